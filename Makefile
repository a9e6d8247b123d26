# make run: install what is missing, build, start the sketch.
# make test: install what is missing, build, run every test.
# make bench: install what is missing, build the benchmarks, run them and
#   print their tables (BENCH_ARGS passes options, e.g. --benchmark_filter=).
JOBS := $(shell nproc)
BENCH_ARGS ?=

.PHONY: run test bench deps build
deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run.sh build/sketch/sketch

test: deps
	@scripts/test.sh

bench: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS) --target benchmarks
	@build/bench/bench_update $(BENCH_ARGS)
	@scripts/with-xvfb.sh build/bench/bench_draw $(BENCH_ARGS)
	@build/bench/bench_memory $(BENCH_ARGS)

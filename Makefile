# make run: install what is missing, build the sketch, start it.
# make test: install what is missing, build, run every test.
# make bench: install what is missing, build the benchmarks, run them and
#   print their tables (BENCH_ARGS passes options, e.g. --benchmark_filter=).
BENCH_ARGS ?=
# The build's own make calls nest several deep: their directory lines would
# bury its progress.
MAKEFLAGS += --no-print-directory

.PHONY: run test bench deps build
deps:
	@scripts/install-deps.sh

build: deps
	@scripts/build.sh build all

run: deps
	@scripts/build.sh build sketch
	@scripts/run.sh build/sketch/sketch

test: deps
	@scripts/test.sh

bench: deps
	@scripts/build.sh build benchmarks
	@build/bench/bench_update $(BENCH_ARGS)
	@scripts/with-xvfb.sh build/bench/bench_draw $(BENCH_ARGS)
	@build/bench/bench_memory $(BENCH_ARGS)

# make run: install what is missing, build, start the sketch.
# make test: install what is missing, build, run every test.
JOBS := $(shell nproc)

.PHONY: run test deps build
deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@if [ ! -x build/sketch/sketch ]; then echo "There is no sketch to run yet."; exit 1; fi
	@scripts/run.sh build/sketch/sketch

test: deps
	@scripts/test.sh

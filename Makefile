# The two commands of the README, and the developer's others.
#   make demo    build and run the demo (a window on X11, else a headless picture)
#   make test    build and pass every test
#   make asan    the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   make bench   the benchmarks, with the figures they report
#   make fuzz    the libFuzzer targets (clang); FUZZ_SECONDS=n runs each for n seconds
#   make gallery the example programs' pictures, rendered headless, as PNG files in doc/gallery/
#   make dist    the distribution folder build/dist/Dizivava and its tarball
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps build demo test asan bench fuzz gallery dist format clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@scripts/run-demo $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDZ_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && scripts_dir=$(CURDIR)/scripts . $(CURDIR)/scripts/sanitizer-env && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDZ_BENCH=ON -DDZ_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@scripts/run-benchmarks build-bench

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDZ_FUZZ=ON -DDZ_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

gallery: build
	@scripts/make-gallery $(BUILD) doc/gallery

dist: build
	@scripts/make-dist $(BUILD) $(BUILD)/dist

format:
	@find platform tests bench fuzz examples -name '*.[ch]' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-bench build-fuzz

# The two set-up commands, test and play, and the benchmarks. Each installs what
# is missing, then builds.
JOBS := $(shell nproc)

.PHONY: test test-build test-run play bench deps fuzz

deps:
	tools/install-deps.sh

test: test-build
	$(MAKE) --no-print-directory test-run

test-build: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Test
	cmake --build build/test

test-run:
	cd build/test && ctest --output-on-failure -j$(JOBS)

play: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release
	@if [ -x build/release/game/ombrix-dravlin ]; then \
	  exec build/release/game/ombrix-dravlin; \
	else \
	  echo "The game is not built yet: only the framework's first layers exist so far." >&2; \
	  exit 1; \
	fi

bench: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVRA_BUILD_BENCH=ON
	cmake --build build/release --target vra_bench
	build/release/bench/vra_bench

# Seconds each fuzz target runs; the seed corpora also run in `make test`.
FUZZ_SECONDS ?= 60

fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Test -DCMAKE_CXX_COMPILER=clang++-14 -DVRA_FUZZ=ON
	cmake --build build/fuzz --target vra_fuzzers
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The two everyday commands. Both install what the build needs first.
.PHONY: play test bench deps clean

JOBS ?= $(shell nproc)

deps:
	bash tools/install-deps

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target tovrin
	./build/release/app/tovrin $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target tovrin
	ctest --test-dir build/release --output-on-failure --no-tests=error

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build

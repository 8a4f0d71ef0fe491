# Quick start:  make run   (build and start Quadlex)
#               make test  (build and run every test)
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test build deps clean bench

deps:
	@./scripts/deps.sh

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADLEX_WERROR=ON $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Builds only what it starts (the two programs and the word lists beside them), not the tests.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target quadlex quadlex-cli quadlex_data
	./bin/quadlex

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/*_bench; do QT_QPA_PLATFORM=offscreen $$b; done

# Removes the build tree only: bin/ keeps the program and the puzzles saved beside it.
clean:
	rm -rf $(BUILD)

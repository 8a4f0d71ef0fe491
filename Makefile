# Quick start:  make run   (build and start Quadlex)
#               make test  (build and run every test)
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Warnings stay warnings for a user's build; WERROR=1 (as .ci/run sets) makes them errors.
WERROR ?= 0
WERROR_OPT := $(if $(filter 1 ON on yes YES true TRUE,$(WERROR)),ON,OFF)
# Records the choice, so that switching WERROR configures the build tree again.
CONFIGURED := $(BUILD)/.configured-werror-$(WERROR_OPT)

.PHONY: run test build deps clean bench

deps:
	@./scripts/deps.sh

$(CONFIGURED): CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADLEX_WERROR=$(WERROR_OPT) $(CMAKE_FLAGS)
	rm -f $(BUILD)/.configured-werror-*
	touch $@

build: deps $(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS)

# Builds only what it starts (the two programs and the word lists beside them), not the tests.
run: deps $(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS) --target quadlex quadlex-cli quadlex_data
	./bin/quadlex

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/*_bench; do QT_QPA_PLATFORM=offscreen $$b; done

# Removes the build tree only: bin/ keeps the program and the puzzles saved beside it.
clean:
	rm -rf $(BUILD)

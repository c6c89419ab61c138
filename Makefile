# Two entry points on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
# The project's own builds treat warnings as errors; a plain `cmake` build (a packager's) does not.
OWN_FLAGS := -DTHREETABLES_WERROR=ON
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# make's notes about the folders it enters are not worth reading.
MAKEFLAGS += --no-print-directory

# Builds $(1) (targets $(2)) quietly: the compiler's output is shown only when the build fails,
# and kept in $(1)/build.log.
quiet_build = cmake --build $(1) -j $(JOBS) $(2) >$(1)/build.log 2>&1 || { cat $(1)/build.log; exit 1; }
# Runs the tests of tree $(1) (environment $(3), timeout $(2) s), printing each result and the
# output of each failure but not the line ctest writes as a test starts.
run_tests = { $(3) ctest --test-dir $(1) -j $(JOBS) --output-on-failure --progress --timeout $(2); \
  echo $$? >$(1)/ctest.status; } | grep -v -E '^ +Start +[0-9]+: '; exit $$(cat $(1)/ctest.status)

.PHONY: deps configure build play package test test-release test-asan bench clean

deps:
	@./scripts/install-deps

# The release tree uses the build type a packager uses, so what only it warns about shows here.
configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(OWN_FLAGS) >/dev/null

build: configure
	@echo "building $(BUILD) (compiler output: $(BUILD)/build.log)"
	@$(call quiet_build,$(BUILD))

# Only the game, so the first window opens as soon as it can.
play: configure
	@echo "building the game (compiler output: $(BUILD)/build.log)"
	@$(call quiet_build,$(BUILD),--target threetables)
	@./$(BUILD)/threetables

# The Debian package of the release tree: $(BUILD)/threetables_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack >cpack.log 2>&1 || { cat cpack.log; exit 1; }
	@sed -n 's/^CPack: - package: \(.*\) generated\.$$/\1/p' $(BUILD)/cpack.log

test-release: build
	@$(call run_tests,$(BUILD),600)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTHREETABLES_SANITIZE=ON $(OWN_FLAGS) >/dev/null
	@echo "building $(ASAN_BUILD) (compiler output: $(ASAN_BUILD)/build.log)"
	@$(call quiet_build,$(ASAN_BUILD))
	@$(call run_tests,$(ASAN_BUILD),1200,$(SANITIZER_ENV))

test: test-release test-asan

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

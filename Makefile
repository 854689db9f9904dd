# The everyday commands. Each one installs what is missing first.
PRESET ?= default
BUILD  := build/$(PRESET)
PREFIX ?= /usr/local

.PHONY: deps configure build run test bench asan tsan fuzz crash-test soak format format-check types \
        scenes clean install uninstall

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@scripts/run-game $(BUILD)/rigway $(ARGS)

test: build
	@ctest --preset $(PRESET)

# The game, its assets, desktop entry, icons, AppStream file and manual page under PREFIX. The
# installed tree finds its assets beside its binary, so it may be moved whole afterwards.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the last `make install` of this build put down.
uninstall:
	@scripts/uninstall $(BUILD)

bench: build
	@scripts/run-bench $(BUILD)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

tsan:
	@$(MAKE) --no-print-directory test PRESET=tsan

# Each fuzz target for FUZZ_SECONDS seconds (clang 14 with libFuzzer).
FUZZ_SECONDS ?= 60
fuzz: deps
	@scripts/run-fuzz $(FUZZ_SECONDS)

# The game killed at random moments of play that writes saved values, TRIALS times.
TRIALS ?= 200
crash-test: build
	@scripts/crash-test --trials $(TRIALS) --binary $(BUILD)/rigway

# CYCLES menu and level cycles in one run, memory at the start and at the end.
CYCLES ?= 3000
soak: build
	@scripts/soak --cycles $(CYCLES) --binary $(BUILD)/rigway

# The component types, fields and operations the scene generator checks its names against.
types: build
	@$(BUILD)/rigway --dump-types > tools/scenegen/types.json

scenes:
	@tools/make_scenes.py

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build

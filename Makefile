# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

FUZZ_SECONDS ?= 600
FUZZ_TARGETS = settings graduation readout
# The sanitizer run: any report, a leak included, ends it.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	QT_QPA_PLATFORM=offscreen

.PHONY: setup configure build run test test-wayland test-sanitized fuzz package bench clean

setup:
	bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests, fuzzers and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target zentrel
	$(BUILD)/app/zentrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE wayland-desktop
	$(MAKE) test-sanitized

# The ruler in the desktops' own Wayland sessions: headless Mutter and KWin, and
# weston, once scripts/setup-wayland.sh has installed them (about 300 MB).
test-wayland:
	bash scripts/setup-wayland.sh
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target zentrel zentrel_fake_input
	cd $(BUILD) && ctest --output-on-failure -R '^e2e_wayland'

# The core and widget tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: setup
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_WERROR=ON -DZENTREL_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(BUILD)-asan -j $(JOBS) --target core_tests ui_tests
	$(SANITIZER_ENV) $(BUILD)-asan/tests/core/core_tests --gtest_brief=1
	$(SANITIZER_ENV) $(BUILD)-asan/tests/ui/ui_tests --gtest_brief=1

# Each fuzz target for FUZZ_SECONDS, from the seed corpus; what it finds lands in $(BUILD)-fuzz/.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	status=0; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(BUILD)-fuzz/corpus/$$t $(BUILD)-fuzz/findings/$$t && \
		$(BUILD)-fuzz/fuzz/fuzz_$$t $(BUILD)-fuzz/corpus/$$t fuzz/corpus/$$t -max_total_time=$(FUZZ_SECONDS) \
			-timeout=10 -rss_limit_mb=2048 -fork=1 -ignore_timeouts=1 -print_final_stats=1 \
			-artifact_prefix=$(BUILD)-fuzz/findings/$$t/ || status=1; \
	done; exit $$status

# A Debian package of the program in $(BUILD)/, for `dpkg -i`.
package: build
	cmake --build $(BUILD) --target package

bench: setup
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTREL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	python3 bench/run_bench.py $(BUILD)-bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz

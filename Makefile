# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test package bench clean

setup:
	bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/zentrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A Debian package of the program in $(BUILD)/, for `dpkg -i`.
package: build
	cmake --build $(BUILD) --target package

bench: setup
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTREL_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	$(BUILD)-bench/bench/zentrel_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench

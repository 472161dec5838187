# The two everyday commands: `make run` builds and starts the program,
# `make test` builds and runs every test. Both install missing Debian packages first.
BUILD   ?= build
EDITION ?= en
JOBS    ?= $(shell nproc)

.PHONY: deps configure build run run-de test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/pivora-$(EDITION)

run-de:
	@$(MAKE) --no-print-directory run EDITION=de

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)

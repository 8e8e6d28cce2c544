#!/usr/bin/env bash
# Sets up the machine (scripts/setup.sh) and builds the project into ${BUILD_DIR:-build}.
# Extra CMake options may be given in CMAKE_ARGS (for instance -DTARQ_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${BUILD_DIR:-build}
read -r -a extra <<<"${CMAKE_ARGS:-}"
cmake -S . -B "$build_dir" "${extra[@]}"
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"

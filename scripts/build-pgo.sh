#!/usr/bin/env bash
# Sets up the machine and builds the module, ust2020 and the main job's benchmark with
# profile-guided and link-time optimisation into ${BUILD_DIR:-build-pgo} (Release). A first build
# records where the code runs while it checks the declarations shipped in samples/ (as EDS and as
# NDS) and runs the main job and the Anlage FV rows of bench/Hauptjob_bench; a second build of the
# same tree in the same folder then uses that record. The result is the build whose speed the
# README states. After a change to the sources, run it again: the compiler refuses the record for
# a function whose branches have changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${BUILD_DIR:-build-pgo}
profile_dir="$(realpath -m -- "$build_dir")/profile"
targets=(tarq_ust2020 ust2020 Hauptjob_bench)
jobs=${JOBS:-$(nproc)}

# $1: the stage; $2: link-time optimisation (ON or OFF).
configure() {
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTARQ_BUILD_TESTS=OFF -DTARQ_BUILD_BENCH=ON \
    -DTARQ_PGO="$1" -DTARQ_PGO_DIR="$profile_dir" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION="$2"
}

# The recording build needs no link-time optimisation: the record is made per object file.
configure generate OFF
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"
rm -rf "$profile_dir" "$build_dir/training"
mkdir -p "$build_dir/training"
check() {
  # 0: no findings, 1: findings; anything else is a failure of the training run.
  local status=0
  "$build_dir/ust2020/ust2020" check "$1" >/dev/null 2>&1 || status=$?
  if [ "$status" -gt 1 ]; then
    echo "training: ust2020 check $1 ended with $status" >&2
    exit 1
  fi
}
# Every sample as it is (EDS) and as NDS text.
for sample in samples/*.xml; do
  check "$sample"
  nds="$build_dir/training/$(basename "$sample" .xml).nds.xml"
  "$build_dir/ust2020/ust2020" nds "$sample" -o "$nds" 2>/dev/null
  check "$nds"
done
"$build_dir/bench/Hauptjob_bench" --benchmark_filter='BM_Hauptjob$|BM_HauptjobFvZeilen' \
  --benchmark_min_time=0.2 >/dev/null

# With link-time optimisation the compiler inlines by the record across the components too.
configure use ON
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"

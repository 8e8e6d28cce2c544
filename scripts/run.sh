#!/usr/bin/env bash
# The main job: sets up the machine, builds the project and checks a declaration with the
# command-line host ust2020. Without an argument it checks the sample declaration shipped in
# samples/; "scripts/run.sh FILE [OPTIONS...]" checks another file (further arguments are passed
# to ust2020, e.g. --xml or --settings FILE). The exit status is that of ust2020: 0 success or
# hints only, 1 errors found, 2 any other result code or a usage error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
file="$root/samples/ust2020_eds.xml"
if [ $# -gt 0 ]; then
  # Relative to the caller's directory, before the script changes to the project.
  file="$(realpath -m -- "$1")"
  shift
fi
build_dir=${BUILD_DIR:-build}
cd "$root"
scripts/build.sh >&2
exec "$build_dir/ust2020/ust2020" "$@" check "$file"

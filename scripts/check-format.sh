#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says; lists those files.
# With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    unformatted+=("$f")
  fi
done
if [ ${#unformatted[@]} -ne 0 ]; then
  printf 'not clang-format clean: %s\n' "${unformatted[@]}"
  echo "run scripts/check-format.sh --fix"
  exit 1
fi
echo "format: ${#files[@]} files clang-format clean"

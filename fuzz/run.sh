#!/usr/bin/env bash
# Runs fuzz targets one after another, each for the given number of seconds.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]     (all targets when none named)
# New inputs go to BUILD_DIR/fuzz/work/<target>/corpus, crashes to
# BUILD_DIR/fuzz/work/<target>/ as crash-*, leak-* or timeout-* files; the
# seed corpus in fuzz/corpus/ is only read. Ends non-zero when a target failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
if [[ $# -eq 0 ]]; then
  set -- $(ls "$here/corpus")
fi

failed=()
for target in "$@"; do
  executable="$build/fuzz/fuzz_$target"
  work="$build/fuzz/work/$target"
  mkdir -p "$work/corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/")
  if [[ -f "$here/$target.dict" ]]; then
    options+=(-dict="$here/$target.dict")
  fi
  echo "== $target: $seconds s"
  if "$executable" "${options[@]}" "$work/corpus" "$here/corpus/$target" > "$work/log" 2>&1; then
    # The last status line carries the executions and the edges covered.
    grep -E '^#[0-9]+' "$work/log" | tail -n 1 || true
  else
    echo "!! $target failed; see $work/log" >&2
    grep -E 'ERROR|SUMMARY|Test unit written' "$work/log" >&2 || true
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Measures what CI pays: a cold `make test` from a fresh clone, compiler cache
# disabled, limited to N cores. Prints build seconds, test seconds and the
# number of tests run.
#
#   tools/build-budget.sh [cores] [git-ref]     (defaults: 2, HEAD)
set -euo pipefail

cores=${1:-2}
ref=${2:-HEAD}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse --verify "$ref^{commit}")

first_core=${BUDGET_FIRST_CORE:-0}
cpu_list="$first_core-$((first_core + cores - 1))"

work=$(mktemp -d "${TMPDIR:-/tmp}/vra-budget.XXXXXX")
trap 'rm -rf "$work"' EXIT

git clone --quiet --no-hardlinks "$repo" "$work/src"
git -C "$work/src" checkout --quiet "$commit"
cd "$work/src"

export CCACHE_DISABLE=1
run() { taskset -c "$cpu_list" "$@"; }

make --no-print-directory deps >/dev/null

start=$(date +%s.%N)
run make --no-print-directory test-build >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }
built=$(date +%s.%N)
run make --no-print-directory test-run >"$work/test.log" 2>&1 || { tail -80 "$work/test.log"; test_failed=1; }
tested=$(date +%s.%N)

tests_run=$(find build/test -path '*/gtest-results/*.xml' -print0 | xargs -0 cat 2>/dev/null \
  | grep -o '<testcase ' | wc -l)
ctest_summary=$(grep -E 'tests passed|tests failed' "$work/test.log" | tail -1)

printf 'commit         %s\n' "$(git log -1 --format='%h %s')"
printf 'cores          %s (cpus %s)\n' "$cores" "$cpu_list"
printf 'build seconds  %.0f\n' "$(echo "$built - $start" | bc)"
printf 'test seconds   %.0f\n' "$(echo "$tested - $built" | bc)"
printf 'tests run      %s\n' "$tests_run"
printf 'ctest          %s\n' "$ctest_summary"
[[ -z ${test_failed:-} ]]

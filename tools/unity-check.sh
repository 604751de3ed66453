#!/usr/bin/env bash
# Compiles every source folder (each library and each tests/ folder) as one
# translation unit, syntax only. Unity builds put several sources in one unit
# and the split moves as files are added, so a folder is only safe when all of
# its sources compile together.
#
#   tools/unity-check.sh [folder ...]      (default: every folder with sources)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -I. -isystem /usr/include/SDL2
  -DHAS_STRING_VIEW=1 -DONLY_C_LOCALE=1 -DUSE_OS_TZDB=1 -DGTEST_HAS_PTHREAD=1)

if [[ $# -gt 0 ]]; then
  folders=("$@")
else
  mapfile -t folders < <(find runtime framework engine game testsupport -name '*.cpp' \
    -not -path '*/fuzz/*' -printf '%h\n' 2>/dev/null | sort -u)
fi

failed=0
for folder in "${folders[@]}"; do
  unit=$(mktemp --suffix=.cpp)
  for source in "$folder"/*.cpp; do
    printf '#include "%s"\n' "$source" >>"$unit"
  done
  # Warnings count too: some (-Wsubobject-linkage) appear only when a source
  # is included into another.
  if ! g++ "${flags[@]}" "$unit" 2>"$unit.log" || grep -q 'warning:' "$unit.log"; then
    echo "== $folder"
    grep -E 'error|warning' "$unit.log" | head -${UNITY_CHECK_LINES:-40}
    failed=1
  fi
  rm -f "$unit" "$unit.log"
done
exit $failed

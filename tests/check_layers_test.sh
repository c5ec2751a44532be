#!/usr/bin/env bash
# tools/check-layers against small trees of its own: a tree that keeps the
# rules passes; each case below breaks one rule and must fail, naming the
# file at fault.
set -euo pipefail
checker="$(cd "$(dirname "$0")/.." && pwd)/tools/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree holding the checker and one good file in each kind of folder, plus
# the file $1 with the line $2.
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/tools" "$work/tree/platform" "$work/tree/render" "$work/tree/desktop/qt" "$work/tree/tests"
  cp "$checker" "$work/tree/tools/check-layers"
  printf '#pragma once\n' >"$work/tree/platform/scheduler.h"
  printf '#include "platform/scheduler.h"\n' >"$work/tree/render/compositor.h"
  printf '#include <QImage>\n#include "render/compositor.h"\n' >"$work/tree/desktop/qt/canvas.cpp"
  printf '#include "desktop/qt/canvas.h"\n#include <gtest/gtest.h>\n' >"$work/tree/tests/canvas_test.cpp"
  if [ $# -eq 2 ]; then
    mkdir -p "$work/tree/$(dirname "$1")"
    printf '%s\n' "$2" >"$work/tree/$1"
  fi
}

tree
bash "$work/tree/tools/check-layers" || { echo "FAIL: a tree that keeps the rules did not pass" >&2; exit 1; }

# File, its line, what the failure must name.
CASES=(
  "rooms/new.cpp|#pragma once|rooms/new.cpp lies in a folder with no place"
  "platform/deep/x.h|#include <vector>|platform/deep/x.h lies in a folder with no place"
  "platform/timer.cpp|#include \"render/compositor.h\"|platform may not include render"
  "render/paint.cpp|#include \"desktop/qt/canvas.h\"|render may not include desktop/qt"
  "desktop/qt/menu.cpp|#include \"desktop/ui/menu.h\"|desktop/qt may not include desktop/ui"
  "render/paint.cpp|#include \"platform/deep/x.h\"|render may not include that folder"
  "platform/helper.cpp|#include \"tests/temp_dir.h\"|platform may not include tests"
  "render/image.cpp|#include <QImage>|render is built without them"
  "platform/sound.cpp|#include <SDL.h>|platform is built without them"
)
for row in "${CASES[@]}"; do
  IFS='|' read -r file line expected <<<"$row"
  tree "$file" "$line"
  if output=$(bash "$work/tree/tools/check-layers" 2>&1); then
    echo "FAIL: $file with '$line' passed" >&2
    exit 1
  fi
  [[ "$output" == *"$expected"* ]] || { echo "FAIL: $file with '$line' said: $output" >&2; exit 1; }
done
echo "check-layers: ok (${#CASES[@]} broken trees failed)"

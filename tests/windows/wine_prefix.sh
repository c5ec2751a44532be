#!/usr/bin/env bash
# Makes the tests' Wine prefix (wine_env.sh) afresh, or with `--end` stops
# its wine server once the tests are done. Exits 77 (skipped) when the
# Windows edition is not built (VORN_WINDOWS_BUILD_DIR).
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
if [ "${1:-}" = --end ]; then
  "$WINESERVER_PROGRAM" -k 2>/dev/null || true
  exit 0
fi
if ! compgen -G "${VORN_WINDOWS_BUILD_DIR:?}/Vorn-*-windows-x64.zip" >/dev/null; then
  echo "skipped: the Windows edition is not built (tools/dev windows makes it)"
  exit 77
fi
"$WINESERVER_PROGRAM" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
# No display: nothing of the prefix's making needs one. wineboot fails on
# the 32-bit half of a prefix, which Debian's wine64 alone cannot run and the
# tests do not need: what counts is the 64-bit system it made.
# Wine's own processes outlive the command and keep what it writes to:
# a file, not the test's output, which would then never end.
log="$(dirname "$WINEPREFIX")/wineboot.log"
env -u DISPLAY -u WAYLAND_DISPLAY "$WINE" wineboot --init </dev/null >"$log" 2>&1 || true
cat "$log"
if [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
  echo "FAIL: wineboot made no Wine prefix at $WINEPREFIX"
  exit 1
fi
# A persistent server, once wineboot's has ended: each test's programs
# start without making one again.
"$WINESERVER_PROGRAM" -w
"$WINESERVER_PROGRAM" -p </dev/null >/dev/null 2>&1
echo "Wine prefix ready: $WINEPREFIX"

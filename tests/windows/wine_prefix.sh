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
# No display: nothing of the prefix's making needs one.
env -u DISPLAY -u WAYLAND_DISPLAY "$WINE" wineboot --init
# A persistent server: each test's programs start without making one again.
"$WINESERVER_PROGRAM" -p
echo "Wine prefix ready: $WINEPREFIX"

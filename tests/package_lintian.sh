#!/usr/bin/env bash
# The Debian package as `tools/dev package` makes it (packaging/make_deb.sh:
# a release build with Debian's hardening flags, configured with no prefix,
# packed by cpack), made in a folder of the test build's own and checked as
# a reviewer checks one: `lintian -I --pedantic` shows every tag, and any
# error or warning fails the test (the overrides the package carries,
# packaging/lintian-overrides, each say why). Every path in the package lies
# below /usr, none below /usr/local.
# The first run builds the program once more (minutes); later runs rebuild
# only what changed, and ccache serves a fresh folder.
# Requires: VORN_PACKAGE_DIR (the package's build folder), LINTIAN.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
log="$VORN_PACKAGE_DIR.log"
if ! deb=$("$here/packaging/make_deb.sh" "$VORN_PACKAGE_DIR" 2>"$log"); then
  tail -n 40 "$log" >&2
  echo "FAIL: the package was not made (the whole log: $log)" >&2
  exit 1
fi
echo "package: $deb"

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || { echo "FAIL: paths outside /usr: $outside" >&2; exit 1; }
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -q '^\./usr/local/'; then
  echo "FAIL: the package installs into /usr/local" >&2
  exit 1
fi

status=0
"$LINTIAN" -I --pedantic --fail-on error,warning "$deb" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: lintian reports errors or warnings (status $status)" >&2
  exit 1
fi
echo "lintian: no errors, no warnings"

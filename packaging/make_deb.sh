#!/usr/bin/env bash
# The Debian package, built as a distribution builds it:
#   packaging/make_deb.sh <build folder>
# configures <build folder> from the source folder this script lies in as a
# release build without tests (no prefix given: the package is for /usr
# whatever the prefix, packaging/CMakeLists.txt), compiled and linked with
# Debian's hardening flags as dpkg-buildflags gives them (every feature,
# bind-now included), builds it and runs cpack there, which writes
# vorn_<version>-1_<arch>.deb into the folder; prints the package's path.
# The flags are handed to CMake on every run, so a folder configured before
# gets them too. Fails when the configure, the build or cpack fails.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <build folder>" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
# dpkg-buildflags maps the folder it runs in out of the debug information.
cd "$source_dir"

flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# CMake has no variable for the preprocessor's flags: they go with each
# compiler's, as debhelper hands them.
cppflags=$(flag CPPFLAGS)
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_C_FLAGS="$(flag CFLAGS) $cppflags" -DCMAKE_CXX_FLAGS="$(flag CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flag LDFLAGS)" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" >&2
(cd "$build_dir" && cpack >&2)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
ls "$build_dir"/vorn_"$version"-*_"$(dpkg --print-architecture)".deb

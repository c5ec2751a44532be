#!/usr/bin/env bash
# The program's command line without a display: DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset, each case's exit status, standard output and
# standard error. Arguments: the program, the project's version number.
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Arguments (one string, split on blanks) | status | a line standard output
# must hold ("" for empty output) | a line standard error must hold ("" for
# empty).
CASES=(
  "--help|0|Usage: vorn [OPTION]...|"
  "-h|0|  -h, --help     show this help and exit|"
  "--version|0|Vorn (Orbanta) Simulator S3/$version|"
  "-platform offscreen --version|0|Vorn (Orbanta) Simulator S3/$version|"
  "--style=fusion -reverse --help|0|Usage: vorn [OPTION]...|"
  "--frobnicate|2||vorn: unknown option '--frobnicate'; try 'vorn --help'"
  "-v|2||vorn: unknown option '-v'; try 'vorn --help'"
  "-reverse=1 --help|2||vorn: unknown option '-reverse=1'; try 'vorn --help'"
  "scores.txt|2||vorn: unknown argument 'scores.txt'; try 'vorn --help'"
  "--version -platform|0|Vorn (Orbanta) Simulator S3/$version|"
  "-platform|2||vorn: a value is missing after '-platform'; try 'vorn --help'"
)

for case in "${CASES[@]}"; do
  IFS='|' read -r args status out err <<<"$case"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args >"$work/out" 2>"$work/err"
  got=$?
  problem=""
  [ "$got" -eq "$status" ] || problem="exit status $got, not $status"
  if [ -z "$out" ]; then
    [ ! -s "$work/out" ] || problem="$problem; standard output not empty"
  else
    grep -qxF -- "$out" "$work/out" || problem="$problem; standard output lacks the line '$out'"
  fi
  if [ -z "$err" ]; then
    [ ! -s "$work/err" ] || problem="$problem; standard error not empty"
  else
    # One line, and only that line.
    [ "$(cat "$work/err")" = "$err" ] || problem="$problem; standard error is not the one line '$err'"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: vorn $args: ${problem#; }" >&2
    sed 's/^/  out: /' "$work/out" >&2
    sed 's/^/  err: /' "$work/err" >&2
    failed=1
  fi
done

# --version is one line.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version >"$work/out"
[ "$(wc -l <"$work/out")" -eq 1 ] || { echo "FAIL: --version printed more than one line" >&2; failed=1; }
exit $failed

#!/usr/bin/env bash
# Another edition's core plays every golden trace script exactly as the
# desktop build does: its vorn-trace (the WebAssembly one under node, the
# Windows one under Wine) and the native vorn-trace give byte-identical
# standard output and error and the same exit status, for each script of
# tests/data/trace and for the ways a run can fail (a malformed script, a
# file that cannot be read, wrong arguments, a script on standard input).
#   trace_equality.sh NATIVE_VORN_TRACE TRACE_DATA_DIR BUILT_FILE COMMAND...
# COMMAND... runs the other vorn-trace (the script's arguments follow it);
# BUILT_FILE is the file it needs. Exits 77 (skipped) when that is not built.
set -uo pipefail
native=$1
data=$2
built=$3
shift 3
other=("$@")

if [ ! -f "$built" ]; then
  echo "skipped: $built is not built (tools/dev web build, tools/dev windows make it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '100 press Puls_Gamea\n' >"$work/malformed.script"

failed=0
passed=0
# run NAME [ARGS...]: runs both with ARGS (standard input from $work/stdin)
# and compares what they print and how they end.
run() {
  local name=$1
  shift
  "$native" "$@" <"$work/stdin" >"$work/native.out" 2>"$work/native.err"
  local native_status=$?
  "${other[@]}" "$@" <"$work/stdin" >"$work/other.out" 2>"$work/other.err"
  local other_status=$?
  if [ "$native_status" != "$other_status" ]; then
    echo "FAIL $name: exit status $native_status native, $other_status from ${other[*]}"
    failed=$((failed + 1))
  elif ! cmp -s "$work/native.out" "$work/other.out"; then
    echo "FAIL $name: standard output differs:"
    diff "$work/native.out" "$work/other.out" | head -5
    failed=$((failed + 1))
  elif ! cmp -s "$work/native.err" "$work/other.err"; then
    echo "FAIL $name: standard error differs:"
    diff "$work/native.err" "$work/other.err" | head -5
    failed=$((failed + 1))
  else
    echo "ok   $name ($(wc -l <"$work/native.out") lines, exit status $native_status)"
    passed=$((passed + 1))
  fi
}

: >"$work/stdin"
scripts=("$data"/*.script)
for script in "${scripts[@]}"; do
  run "$(basename "$script")" "$script"
done
run "malformed script" "$work/malformed.script"
run "missing file" "$work/no-such.script"
run "no argument"
run "two arguments" "${scripts[0]}" "${scripts[0]}"
cp "${scripts[0]}" "$work/stdin"
run "script on standard input" -

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

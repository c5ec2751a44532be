#!/usr/bin/env bash
# Another edition's core plays every script exactly as the desktop build
# does: its vorn-trace (the WebAssembly one under node, the Windows one under
# Wine) and the native vorn-trace give byte-identical standard output and
# error and the same exit status, the one docs/trace.md gives: for each
# script of tests/data/trace, for the ways a run can fail (a malformed
# script, a file that cannot be read, a folder, wrong arguments), for a
# script on standard input or read from a pipe by its path, and for large
# and hostile scripts made here (many lines, huge lines, times at and far
# beyond the latest a script may use).
#   trace_equality.sh [--no-dev-stdin] NATIVE_VORN_TRACE TRACE_DATA_DIR BUILT_FILE COMMAND...
# COMMAND... runs the other vorn-trace (the script's arguments follow it);
# BUILT_FILE is the file it needs. Exits 77 (skipped) when that is not built.
# --no-dev-stdin leaves out the script given as /dev/stdin, for a program
# that cannot open it as its own standard input (under Wine the wine server
# opens every file, and /dev/stdin is its own).
set -uo pipefail
dev_stdin=1
if [ "$1" = --no-dev-stdin ]; then
  dev_stdin=
  shift
fi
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
mkdir "$work/folder.script"

# The large and hostile scripts (the limits are those of
# tools/trace/script.h: 1000 characters a line, 1000000 lines, 100000000 ms).
game='100 press Puls_GameA\n200 release Puls_GameA\n'
awk 'BEGIN { for (i = 0; i < 100000; i++) print i * 10 " dump" }' >"$work/100k_lines.script"
{ printf '# %998s\r\n' x; printf '%.0s\n' $(seq 999998); printf '100000000 end\n'; } >"$work/at_the_limits.script"
{ printf '\n%.0s' $(seq 1000000); printf '100 end\n'; } >"$work/1000001_lines.script"
{ printf '# %999s\n' x; printf '100 end\n'; } >"$work/1001_characters.script"
{ printf 'store HiscoreA='; head -c 3000000 /dev/zero | tr '\0' 1; printf '\n100 end\n'; } >"$work/3mb_line.script"
{ printf '#'; head -c 10000000 /dev/zero | tr '\0' x; printf '\n100 end\n'; } >"$work/10mb_comment.script"
{ printf 'store Key1='; head -c 10000000 /dev/zero | tr '\0' 7; printf '\n100 end\n'; } >"$work/10mb_store.script"
printf "$game"'100000000 end\n' >"$work/game_to_the_latest_time.script"
printf "$game"'100000001 end\n' >"$work/game_to_a_time_too_late.script"
printf "$game"'9223372036854775000 end\n' >"$work/time_near_2^63.script"
printf '100 dump\n9223372036854775807 dump\n' >"$work/time_2^63-1.script"

failed=0
passed=0
# run NAME STATUS [ARGS...]: runs both with ARGS and compares what they print
# and how they end; both must end with STATUS. Standard input is
# $work/stdin, given through a pipe when $piped is set, and with $expected
# set the trace must be that file's.
run() {
  local name=$1 status=$2
  shift 2
  feed "$native" "$@" >"$work/native.out" 2>"$work/native.err"
  local native_status=$?
  feed "${other[@]}" "$@" >"$work/other.out" 2>"$work/other.err"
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
  elif [ "$native_status" != "$status" ]; then
    echo "FAIL $name: both end with status $native_status, not $status: $(head -c 200 "$work/native.err")"
    failed=$((failed + 1))
  elif [ -n "${expected:-}" ] && ! cmp -s "$work/native.out" "$expected"; then
    echo "FAIL $name: both print another trace than $expected"
    failed=$((failed + 1))
  else
    echo "ok   $name ($(wc -l <"$work/native.out") lines, exit status $native_status) $(head -c 200 "$work/native.err")"
    passed=$((passed + 1))
  fi
}
feed() {
  if [ -n "${piped:-}" ]; then
    cat "$work/stdin" | "$@"
    return "${PIPESTATUS[1]}"
  fi
  "$@" <"$work/stdin"
}

: >"$work/stdin"
scripts=("$data"/*.script)
for script in "${scripts[@]}"; do
  run "$(basename "$script")" 0 "$script"
done
run "malformed script" 2 "$work/malformed.script"
run "missing file" 2 "$work/no-such.script"
run "a folder" 2 "$work/folder.script"
run "no argument" 2
run "two arguments" 2 "${scripts[0]}" "${scripts[0]}"
for name in 100k_lines at_the_limits game_to_the_latest_time; do
  run "$name" 0 "$work/$name.script"
done
for name in 1000001_lines 1001_characters 3mb_line 10mb_comment 10mb_store game_to_a_time_too_late "time_near_2^63" \
  "time_2^63-1"; do
  run "$name" 2 "$work/$name.script"
done
cp "${scripts[0]}" "$work/stdin"
first_trace=${scripts[0]%.script}.trace
expected=$first_trace run "script on standard input" 0 -
expected=$first_trace piped=1 run "script on standard input from a pipe" 0 -
if [ -n "$dev_stdin" ]; then
  expected=$first_trace run "/dev/stdin from a file" 0 /dev/stdin
  expected=$first_trace piped=1 run "/dev/stdin from a pipe (as a FIFO or <(...))" 0 /dev/stdin
fi
rm "$work/stdin"
mkdir "$work/stdin"
run "a folder on standard input" 2 -

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

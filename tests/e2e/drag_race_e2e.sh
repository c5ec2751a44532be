#!/usr/bin/env bash
# End to end, in a real X server: a drag whose last motion the X server makes
# while the program is still handling the first one, as on a busy machine.
# The program runs under gdb, which holds it where it asks the window to
# move for the first motion and, just then, has xdotool make the last motion
# and the release: the X server reports that motion relative to where the
# window stood before the drag. The window must still end with the grasped
# point under the pointer.
source "$(dirname "$0")/x11_session.sh"

# The last motion and the release, made from inside the stop once this
# file exists; it removes itself, so it runs once.
late="$E2E_TMP/late-motion"
cat >"$E2E_TMP/gdb-commands" <<EOF2
set pagination off
set confirm off
break vorn::WidgetWindowHost::MoveTo
commands
  silent
  shell [ ! -e "$late" ] || { sh "$late"; rm -f "$late"; }
  continue
end
run
EOF2
APP_COMMAND=(gdb -q -batch -x "$E2E_TMP/gdb-commands" --args ./Vorn)
start_playing

read -r -a m <<<"$(geometry "$main")"
tx=100 ty=50
gx=$((m[0] + 300)) gy=$((m[1] + 200))
xdotool mousemove "$gx" "$gy" mousedown 1
echo "xdotool mousemove $((gx + tx - m[0])) $((gy + ty - m[1])) mouseup 1" >"$late"
xdotool mousemove "$((gx + (tx - m[0]) / 2))" "$((gy + (ty - m[1]) / 2))"
for _ in $(seq 100); do
  [ -e "$late" ] || break
  sleep 0.1
done
[ -e "$late" ] && fail "the program never moved the window for the drag's first motion"
for _ in $(seq 100); do
  read -r -a n <<<"$(geometry "$main")"
  (( n[0] == tx && n[1] == ty )) && break
  sleep 0.1
done
(( n[0] == tx && n[1] == ty )) ||
  fail "a drag from ${m[0]},${m[1]} to $tx,$ty, its last motion made before the window had moved, left it at ${n[0]},${n[1]}"
app_running || fail "the program ended"
echo "late drag end to end: ok"

#!/usr/bin/env bash
# End to end, in a real X server under a window manager (openbox), at the
# screen size E2E_SCREEN: nothing of the main window is on the screen before
# PLAY (it is not even mapped); a zoom change near each edge keeps the window
# inside the screen; a place the window is moved to is stored and opens
# again at the next start, one beyond every screen opens centred; a stored
# zoom too large for the screen opens at the largest that fits and stays
# stored; full screen and back, then "Always on top", leaves no full-screen
# state and the window where it was; the About box opens over the handheld.
source "$(dirname "$0")/x11_session.sh"

command -v openbox >/dev/null || fail "openbox is not installed (tools/install-deps)"
# Under a window manager a window sits in the manager's frame, and xdotool
# adds the frame's offset twice: the geometry here is the X server's own.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
start_x
read -r W H <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; cleanup' EXIT
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 10 wm_running || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"

# The zoom's window sizes (the face is 654 x 392 at 100 %).
size_at() { echo "$(( (654 * $1 + 50) / 100 ))x$(( (392 * $1 + 50) / 100 ))"; }
largest_fitting() {
  local z best=100
  for z in 100 150 200 300 400; do
    read -r zw zh <<<"$(size_at "$z" | tr x ' ')"
    (( z <= $1 && zw <= W && zh <= H )) && best=$z
  done
  echo "$best"
}
inside() {
  read -r -a m <<<"$(geometry "$main")"
  (( m[0] >= 0 && m[1] >= 0 && m[0] + m[2] <= W && m[1] + m[3] <= H ))
}
sized() {
  read -r -a m <<<"$(geometry "$main")"
  [ "${m[2]}x${m[3]}" = "$1" ]
}
at() {
  read -r -a m <<<"$(geometry "$main")"
  [ "${m[0]},${m[1]}" = "$1,$2" ]
}
centred() { at $(( (W - m[2]) / 2 )) $(( (H - m[3]) / 2 )); }

# The menu from a right click on the face's screen; $@ are the keys that
# choose in it.
menu_keys() {
  read -r -a m <<<"$(geometry "$main")"
  xdotool mousemove "$((m[0] + m[2] / 2))" "$((m[1] + m[3] / 3))" click 3
  wait_until 10 open_menu >/dev/null || fail "the right click opened no menu"
  xdotool key "$@"
  menu_closed() { ! open_menu >/dev/null; }
  wait_until 10 menu_closed || fail "the menu stayed open after $*"
}
# View, then the zoom levels from 100 %: $1 more Downs (greyed ones are
# skipped by the keys, and none below the largest that fits is greyed).
choose_zoom() {
  local downs=()
  for _ in $(seq "$1"); do downs+=(Down); done
  menu_keys Down Down Down Down Down Down Right "${downs[@]}" Return
}
# Ends the program as its Exit does, which stores the window's place.
exit_program() {
  focus_window "$main"
  xdotool key Escape
  ended() { ! app_running; }
  wait_until 10 ended || fail "Esc did not end the program"
}
# Starts the program again on the same store and plays; the main window is
# the one window with the application's title (no notice comes), at any size.
titled() { main=$(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null | head -n1) && [ -n "$main" ]; }
play_again() {
  start_app
  wait_splash
  click_in "$splash" 127 306
  wait_until 10 titled || fail "no main window"
  wait_until 10 on_screen || fail "the main window never came on the screen"
  wait_until 10 face_shown "$main" || fail "the main window shows no face"
}

# Before PLAY: no main window mapped, and the screen's upper-left corner,
# where a window parked above and left of the screen would show, is bare.
store_second_start 2
start_app
wait_splash
for id in $(xdotool search --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
  xwininfo -id "$id" | grep -q 'Map State: IsUnMapped' ||
    fail "the main window is mapped before PLAY: $(xwininfo -id "$id" | grep -E 'Absolute|Map State')"
done
sleep 0.5
import -window root "$E2E_TMP/before.png"
colours=$(convert "$E2E_TMP/before.png" -crop 200x120+0+0 +repage -format '%k' info:)
[ "$colours" = 1 ] || fail "the screen's corner shows $colours colours before PLAY"
click_in "$splash" 127 306
main_window_shown
sized "$(size_at 100)" || fail "the main window is ${m[2]}x${m[3]} at 100 %"
centred || fail "the main window opened at ${m[0]},${m[1]}, not centred on $W x $H"

# A zoom change keeps the window's centre, away from the edges.
centre_x=$((m[0] + m[2] / 2)) centre_y=$((m[1] + m[3] / 2))
choose_zoom 1
wait_until 10 sized "$(size_at 150)" || fail "150 % gave ${m[2]}x${m[3]}"
(( ${m[0]} + ${m[2]} / 2 - centre_x <= 1 && centre_x - ${m[0]} - ${m[2]} / 2 <= 1 &&
   ${m[1]} + ${m[3]} / 2 - centre_y <= 1 && centre_y - ${m[1]} - ${m[3]} / 2 <= 1 )) ||
  fail "150 % moved the centre from $centre_x,$centre_y: ${m[*]}"
choose_zoom 0
wait_until 10 sized "$(size_at 100)" || fail "100 % gave ${m[2]}x${m[3]}"

# Near each edge, the largest zoom that fits keeps the window inside.
big=$(largest_fitting 400)
big_downs=$(( big == 200 ? 2 : 1 ))
for edge in "5 $(( (H - 392) / 2 ))" "$((W - 654 - 5)) $(( (H - 392) / 2 ))" "$(( (W - 654) / 2 )) 5" \
  "$(( (W - 654) / 2 )) $((H - 392 - 5))"; do
  read -r ex ey <<<"$edge"
  xdotool windowmove "$main" "$ex" "$ey"
  wait_until 10 at "$ex" "$ey" || fail "the window did not move to $ex,$ey: ${m[*]}"
  choose_zoom "$big_downs"
  wait_until 10 sized "$(size_at "$big")" || fail "$big % near $ex,$ey gave ${m[2]}x${m[3]}"
  wait_until 10 inside || fail "$big % from $ex,$ey runs off the $W x $H screen: ${m[*]}"
  choose_zoom 0
  wait_until 10 sized "$(size_at 100)" || fail "back to 100 % near $ex,$ey gave ${m[2]}x${m[3]}"
  inside || fail "100 % from $ex,$ey off the screen: ${m[*]}"
done

# A place the window is moved to is stored once the move ends, and the next
# start opens there.
px=$((W / 5)) py=$((H / 6))
xdotool windowmove "$main" "$px" "$py"
wait_until 10 stored_is WindowLeft "$px" || fail "WindowLeft is '$(stored WindowLeft)', not $px"
stored_is WindowTop "$py" || fail "WindowTop is '$(stored WindowTop)', not $py"

# The About box opens centred over the handheld, not over the screen.
focus_window "$main"
xdotool key F1
about=$(wait_window '^About the author\.\.\.$') || fail "F1 opened no About box"
read -r -a m <<<"$(geometry "$main")"
read -r -a a <<<"$(geometry "$about")"
dx=$(( a[0] + a[2] / 2 - m[0] - m[2] / 2 )) dy=$(( a[1] + a[3] / 2 - m[1] - m[3] / 2 ))
(( dx * dx <= 4 && dy * dy <= 30 * 30 )) ||
  fail "the About box (${a[*]}) is not centred over the main window (${m[*]})"
import -window root "$E2E_TMP/about.png"
focus_window "$about"
xdotool key alt+F4
about_closed() { ! xdotool search --onlyvisible --name '^About the author\.\.\.$' >/dev/null; }
wait_until 10 about_closed || fail "the About box did not close"

exit_program
play_again
at "$px" "$py" || fail "the stored place $px,$py opened at ${m[0]},${m[1]}"

# Full screen and back, then "Always on top": no full-screen state left and
# the window stays where it was.
focus_window "$main"
xdotool key F11
full() { read -r -a m <<<"$(geometry "$main")"; [ "${m[*]}" = "0 0 $W $H" ]; }
wait_until 10 full || fail "F11 did not fill the screen: ${m[*]}"
xdotool key F11
wait_until 10 at "$px" "$py" || fail "leaving full screen put the window at ${m[0]},${m[1]}, not $px,$py"
sized "$(size_at 100)" || fail "leaving full screen left the window ${m[2]}x${m[3]}"
menu_keys Down Down Down Down Down Down Down Right Return
on_top() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# The window may be made again for the flag: look it up afresh.
on_top_again() { main=$(wait_titled_window main) && on_top; }
wait_until 10 on_top_again || fail "Always on top did not keep the window above: $(xprop -id "$main" _NET_WM_STATE)"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
  fail "the window is full screen again after Always on top: $(xprop -id "$main" _NET_WM_STATE)"
sleep 0.5
at "$px" "$py" || fail "Always on top moved the window to ${m[0]},${m[1]} from $px,$py"
sized "$(size_at 100)" || fail "Always on top made the window ${m[2]}x${m[3]}"
exit_program

# A stored place beyond every screen opens centred; a stored zoom too large
# opens at the largest that fits, and stays stored for a larger screen.
STORE_EXTRA=$'WindowLeft=9000\nWindowTop=9000\nZoom=400'
store_second_start 2
play_again
shown=$(largest_fitting 400)
sized "$(size_at "$shown")" || fail "Zoom=400 on $W x $H opened ${m[2]}x${m[3]}, not $shown %"
centred || fail "a place beyond the screen opened at ${m[0]},${m[1]}, not centred"
import -window root "$E2E_TMP/zoom.png"
exit_program
[ "$(stored Zoom)" = 400 ] || fail "the stored zoom became '$(stored Zoom)'"

[ -z "${WINDOW_PLACE_SHOTS:-}" ] || cp "$E2E_TMP/before.png" "$E2E_TMP/about.png" "$E2E_TMP/zoom.png" "$WINDOW_PLACE_SHOTS"
echo "window place at $W x $H end to end: ok"

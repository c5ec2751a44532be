#!/usr/bin/env bash
# End to end, in a real X server: a store asking for "OnTop" gives a main
# window that asks the desktop to keep it above the others; in Game B, F5
# pauses (the "PAUSE" mark shows below the screen, the LCD stands still),
# and F5 again resumes (the mark goes, the game runs on).
source "$(dirname "$0")/x11_session.sh"

STORE_EXTRA="OnTop=1"
start_playing

xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "OnTop=1 did not keep the main window above: $(xprop -id "$main" _NET_WM_STATE)"

read -r -a mark <<<"$(place PauseMark)"

shot lit
read -r bx by <<<"$(centre Puls_GameB)"
xdotool mousemove "$((m[0] + bx))" "$((m[1] + by))" click 1
# The pointer off the LCD and the buttons, below the mark.
xdotool mousemove "$((m[0] + mark[0] + mark[2] / 2))" "$((m[1] + mark[1] + mark[3] + 10))"
running() {
  shot running
  [ "$(lcd_changes lit running)" != 0 ]
}
wait_until 10 running || fail "GAME B began no game"
mark_running=$(brightness running "${mark[@]}")

focus_window "$main"
xdotool key F5
paused() {
  shot paused
  mark_paused=$(brightness paused "${mark[@]}")
  darker "$mark_paused" "$mark_running"
}
wait_until 10 paused || fail "no PAUSE mark (brightness $mark_running -> $mark_paused)"
# A game runs on by the second: over a second and a half nothing may change.
sleep 1.5
shot still
[ "$(lcd_changes paused still)" = 0 ] || fail "the LCD changed while paused"

xdotool key F5
mark_gone() {
  shot resumed
  mark_resumed=$(brightness resumed "${mark[@]}")
  darker "$mark_paused" "$mark_resumed"
}
wait_until 10 mark_gone || fail "the PAUSE mark stayed (brightness $mark_resumed)"
ran_on() {
  shot resumed
  [ "$(lcd_changes still resumed)" != 0 ]
}
wait_until 10 ran_on || fail "the game did not run on after F5"
app_running || fail "the program ended"
echo "pause and always on top end to end: ok"

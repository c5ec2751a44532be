#!/usr/bin/env bash
# End to end, in a real X server: the start window comes first with PLAY
# disabled; "(no sound)" and PLAY bring the first-run notice, then the main
# window centred on the screen, and the store holds the choice.
source "$(dirname "$0")/x11_session.sh"

start_x
start_app
wait_splash
read -r -a g <<<"$(geometry "$splash")"
[ "${g[2]}x${g[3]}" = "255x329" ] || fail "start window is ${g[2]}x${g[3]}"

# PLAY is disabled while no mode is chosen: clicking it changes nothing.
click_in "$splash" 127 306
sleep 0.5
[ -z "$(stored SoundMode)" ] || fail "PLAY acted without a sound mode"
xdotool search --onlyvisible --name '^About Vorn\.\.\.$' >/dev/null || fail "the start window went away"

# Choose "(no sound)", the third item of the list, then PLAY.
choose_in_list "$splash" 181 268 Down Down Down Return
click_in "$splash" 127 306

# The notice and the main window share the application title; the main
# window is the one of 654 x 392.
notice=$(wait_titled_window notice) || fail "no first-run notice"
for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
  read -r -a m <<<"$(geometry "$id")"
  [ "${m[2]}x${m[3]}" = "654x392" ] && fail "the main window is on the screen during the notice (${m[0]},${m[1]})"
done
xdotool search --onlyvisible --name '^About Vorn\.\.\.$' >/dev/null && fail "the start window is still shown"
focus_window "$notice"
xdotool key Return
main=$(wait_titled_window main) || fail "no main window"

centred() {
  read -r -a m <<<"$(geometry "$main")"
  [ "${m[0]},${m[1]}" = "185,188" ]
}
wait_until 10 centred || fail "main window at ${m[0]},${m[1]}, not centred"
[ "$(stored SoundMode)" = "2" ] || fail "SoundMode is '$(stored SoundMode)'"
[ "$(stored FirstRun)" = "1" ] || fail "FirstRun is '$(stored FirstRun)'"
app_running || fail "the program ended"
echo "start window end to end: ok"

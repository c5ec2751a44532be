#!/usr/bin/env bash
# End to end, the Windows edition under Wine: Vorn.exe from the unpacked zip
# shows the start window; "(no sound)" chosen with the keys and PLAY bring
# the first-run notice, then the main window with its face; a letter key
# moves the wolf; Game B played to its end writes the best score into the
# settings file of the Wine user's local application data. Started again in
# "Windows MM" and in "DirectSound", it opens Wine's sound and comes to the
# main window as well.
source "$(dirname "$0")/windows_session.sh"

first_start_without_sound
wait_until 10 stored_is SoundMode 2 || fail "SoundMode is '$(stored SoundMode)' in $STORE"

# Game B, then Q: the wolf's upper-left place lights up; L takes it back to
# the lower right before the first enemy gets there.
read -r bx by <<<"$(centre Puls_GameB)"
xdotool mousemove "$((m[0] + bx))" "$((m[1] + by))" click 1
read -r -a nw <<<"$(place Im_PosNW)"
nw_pixels() { import -window "$main" -crop "${nw[2]}x${nw[3]}+${nw[0]}+${nw[1]}" +repage -format '%#' info: 2>/dev/null; }
before=$(nw_pixels)
focus_window "$main"
xdotool key q
moved() { [ "$(nw_pixels)" != "$before" ]; }
wait_until 5 moved || fail "Q did not move the wolf"
xdotool key l

score=$(wait_stored HiScoreB 90)
[ -n "$score" ] || fail "no best score stored in $STORE within 90 s"
(( score >= 1 )) || fail "HiScoreB is $score"
app_running || fail "the program ended"
kill "$APP_PID"
reap_app

# A start in each sound mode with sound, through Wine's sound (SDL's winmm
# and directsound drivers, as the modes' names say): PLAY opens the device
# and comes to the main window, with no sound error box.
unset SDL_AUDIODRIVER
for mode in 0 1; do
  store_second_start "$mode"
  start_app
  wait_start_window "the start window did not appear in mode $mode"
  click_in "$splash" 127 306
  main_window_shown
  [ "$(window_count)" = 1 ] || fail "$(window_count) windows in sound mode $mode (a sound error box?)"
  wait_until 10 stored_is SoundMode "$mode" || fail "SoundMode is '$(stored SoundMode)'"
  app_running || fail "the program ended in sound mode $mode"
  kill "$APP_PID"
  reap_app
done
echo "Windows edition under Wine, end to end: ok (HiScoreB=$score)"

#!/usr/bin/env bash
# End to end, in a real X server: SIGTERM, SIGINT and SIGHUP end the program
# within a second, with status 0 and the settings as they were: in play with
# a sound mode (SDL's silent driver) or with "(no sound)", while the
# first-run notice waits for its OK, and while the start window is still
# shown. A second SIGTERM or SIGINT that comes while the first is still on
# its way ends it at once, with 128 + its number, the settings kept.
source "$(dirname "$0")/x11_session.sh"
# Job control: the program then gets SIGINT as from a terminal, instead of
# ignoring it as a script's background command does.
set -m

# Signal, sound mode stored (0 "Windows MM", 1 "DirectSound", 2 "(no sound)"),
# where the program stands when the signal comes.
CASES=(
  "TERM 1 playing"
  "INT 0 playing"
  "HUP 1 playing"
  "TERM 2 playing"
  "TERM 1 notice"
  "INT 1 splash"
)

for row in "${CASES[@]}"; do
  read -r signal mode at <<<"$row"
  case "$at" in
    playing) start_playing "$mode" ;;
    notice | splash)
      store_second_start "$mode" first
      start_x
      start_app
      wait_splash
      if [ "$at" = notice ]; then
        click_in "$splash" 127 306
        wait_titled_window notice >/dev/null || fail "$row: no first-run notice"
      fi
      ;;
  esac
  kill -s "$signal" "$APP_PID"
  wait_until 1 eval '! app_running' || fail "$row: the program did not end within a second of SIG$signal"
  reap_app
  [ "$APP_STATUS" = 0 ] || fail "$row: the program ended with status $APP_STATUS"
  [ "$(stored SoundMode)" = "$mode" ] || fail "$row: SoundMode is '$(stored SoundMode)', not $mode"
done
# The second signal while the first is still on its way: the program is
# stopped while both come, so that the first cannot have ended it before the
# second is handled, as when its main thread is stuck. Which of the two the
# system hands over second is its own choice. (Two of the same kind would
# wait as one while the program is stopped.)
for pair in "TERM INT" "INT TERM"; do
  read -r first second <<<"$pair"
  start_playing 1
  kill -s STOP "$APP_PID"
  kill -s "$first" "$APP_PID"
  kill -s "$second" "$APP_PID"
  kill -s CONT "$APP_PID"
  wait_until 1 eval '! app_running' || fail "SIG$first, SIG$second: the program did not end within a second"
  reap_app
  case "$APP_STATUS" in
    $((128 + $(kill -l "$first"))) | $((128 + $(kill -l "$second")))) ;;
    *) fail "SIG$first, SIG$second: the program ended with status $APP_STATUS, not 128 + the second signal" ;;
  esac
  [ "$(stored SoundMode)" = 1 ] || fail "SIG$first, SIG$second: SoundMode is '$(stored SoundMode)', not 1"
done
echo "signals end to end: ok"

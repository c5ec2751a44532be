#!/usr/bin/env bash
# End to end, in a real X server and real time: a Game B played to its game
# over (no key pressed: the enemies drop), then "Watch the last game" from
# the menu's Replays: the REPLAY mark shows below the screen, the game plays
# again, and a key ends it at once (the mark goes, the handheld shows the
# clock). Watched again at 2x, it reaches the very LCD the game ended with,
# the mark saying "REPLAY 2x", and ends by itself in the clock. The store's
# best score stays the game's own.
source "$(dirname "$0")/x11_session.sh"

start_playing

read -r -a lcd <<<"$(place Im_SchermoTop)"
# The middle of the REPLAY mark's area, where its letters are.
read -r -a mark <<<"$(place ReplayMark)"
mark=("$((mark[0] + mark[2] / 4))" "${mark[1]}" "$((mark[2] / 2))" "${mark[3]}")
# Takes shot $1: whether the REPLAY mark has gone since it was as dark as $2.
mark_gone() {
  shot "$1"
  darker "$2" "$(brightness "$1" "${mark[@]}")"
}
# The menu at the LCD's centre, then the keys of its items: R opens Replays.
menu_keys() {
  xdotool mousemove "$((m[0] + lcd[0] + lcd[2] / 2))" "$((m[1] + lcd[1] + lcd[3] / 2))" click 3
  wait_until 10 open_menu >/dev/null || fail "the right click opened no menu"
  xdotool key "$@"
  wait_until 10 menu_closed || fail "the menu stayed open after $*"
}
menu_closed() { ! open_menu >/dev/null; }

read -r bx by <<<"$(centre Puls_GameB)"
xdotool mousemove "$((m[0] + bx))" "$((m[1] + by))" click 1
# The pointer off the LCD, the buttons and the marks.
xdotool mousemove "$((m[0] + 20))" "$((m[1] + 200))"
score=$(wait_stored HiScoreB 90)
[ -n "$score" ] || fail "no game over within 90 s"
replays="$XDG_CONFIG_HOME/Tarvelle/replays"
wait_until 10 test -f "$replays/last.replay" || fail "the game's replay was not kept"
shot over
mark_off=$(brightness over "${mark[@]}")

focus_window "$main"
menu_keys r l
watching() {
  shot watching
  mark_on=$(brightness watching "${mark[@]}")
  darker "$mark_on" "$mark_off" && [ "$(lcd_changes over watching)" != 0 ]
}
wait_until 10 watching || fail "no REPLAY mark, or the game over still shown (mark $mark_off -> $mark_on)"
xdotool mousemove "$((m[0] + 20))" "$((m[1] + 200))"
xdotool key q
wait_until 10 mark_gone ended "$mark_on" || fail "a key did not end watching"
[ "$(lcd_changes over ended)" != 0 ] || fail "the handheld did not go to the clock"

menu_keys r l
wait_until 10 watching || fail "the last game could not be watched again"
menu_keys r 2
game_over_again() {
  shot again
  [ "$(lcd_changes over again)" = 0 ]
}
wait_until 60 game_over_again || fail "the watched game did not end as the game did"
mark_again=$(brightness again "${mark[@]}")
darker "$mark_again" "$mark_off" || fail "no REPLAY 2x mark at the watched game over"
wait_until 20 mark_gone clock "$mark_again" || fail "watching did not end by itself after the game over"
[ "$(lcd_changes over clock)" != 0 ] || fail "the handheld did not go to the clock after the replay"
[ "$(stored HiScoreB)" = "$score" ] || fail "HiScoreB is $(stored HiScoreB), not the game's $score"
app_running || fail "the program ended"
echo "watching end to end: ok (Game B, $score points, watched and seen ending alike)"

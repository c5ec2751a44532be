#!/usr/bin/env bash
# End to end, in a real X server and real time: the first Game B after the
# start sends its first enemy down the lower-right ramp, where the wolf
# already holds the basket; with no key pressed after that, the enemies that
# follow drop until the game is over, and the new best score is in the store
# at once.
source "$(dirname "$0")/x11_session.sh"

start_playing

read -r bx by <<<"$(centre Puls_GameB)"
xdotool mousemove "$((m[0] + bx))" "$((m[1] + by))" click 1
score=$(wait_stored HiScoreB 90)
[ -n "$score" ] || fail "no best score stored within 90 s"
(( score >= 1 )) || fail "HiScoreB is $score: the first enemy should have been caught"
[ -z "$(stored HiScoreA)" ] || fail "a Game B over wrote the Game A best"
app_running || fail "the program ended"
echo "game over end to end: ok (HiScoreB=$score)"

#!/usr/bin/env bash
# End to end, in a real X server and real time: the first Game B after the
# start sends its first enemy down the lower-right ramp, where the wolf
# already holds the basket; with no key pressed after that, the enemies that
# follow drop until the game is over, and the new best score is in the store
# at once. The game's replay, recorded from the mouse's real click through
# the real event loop, is kept as the last game and as Game B's best, and
# verifies (VORN_TRACE: vorn-trace).
source "$(dirname "$0")/x11_session.sh"

start_playing

read -r bx by <<<"$(centre Puls_GameB)"
xdotool mousemove "$((m[0] + bx))" "$((m[1] + by))" click 1
score=$(wait_stored HiScoreB 90)
[ -n "$score" ] || fail "no best score stored within 90 s"
(( score >= 1 )) || fail "HiScoreB is $score: the first enemy should have been caught"
[ -z "$(stored HiScoreA)" ] || fail "a Game B over wrote the Game A best"
app_running || fail "the program ended"
replays="$XDG_CONFIG_HOME/Tarvelle/replays"
for _ in $(seq 50); do
  [ -f "$replays/best-b.replay" ] && break
  sleep 0.1
done
[ -f "$replays/last.replay" ] && [ -f "$replays/best-b.replay" ] || fail "no replay kept: $(ls "$replays" 2>&1)"
cmp -s "$replays/last.replay" "$replays/best-b.replay" || fail "the last game is not Game B's best"
verdict=$("${VORN_TRACE:?vorn-trace}" --verify "$replays/last.replay") || fail "the replay does not verify: $verdict"
# Three misses count 6 or 7 half misses: a hen hidden at a miss (she
# blinks with the seconds of the computer's clock) counts 2.
grep -Eq "^game: Game B, $score points, [67] half misses, over at [0-9]+ ms: agree$" <<<"$verdict" ||
  fail "the replay made another game: $verdict"
echo "game over end to end: ok (HiScoreB=$score, its replay verified)"

#!/usr/bin/env bash
# Soak, in a real X server and real time: the program, past its start window,
# is driven for VORN_SOAK_SECONDS (150 by default) by random clicks on the
# face's buttons and elsewhere, right clicks whose menu is then closed,
# drags of the window and letter keys. Throughout: the program never ends,
# every drag moves the window (it still answers), and at the end its memory
# (resident set) is within a small margin of what it was after a warm-up.
# Esc is only ever sent to an open menu, never to the main window, where it
# is the Exit shortcut: any end of the program is a failure.
source "$(dirname "$0")/x11_session.sh"

SECONDS_TOTAL=${VORN_SOAK_SECONDS:-150}
WARM_UP=$(( SECONDS_TOTAL / 5 ))
# Growth allowed over the warm-up figure: 4 MB plus 5 %.
MARGIN_KB=4096

start_playing
# A different walk each run; VORN_SOAK_SEED repeats one.
SEED=${VORN_SOAK_SEED:-$$}
RANDOM=$SEED
echo "soak: seed $SEED, ${SECONDS_TOTAL} s"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status"; }
alive() { app_running || fail "the program ended after $1"; }

# Presses at a point of the face (client coordinates), with button $3.
click_face() {
  read -r -a m <<<"$(geometry "$main")"
  xdotool mousemove "$((m[0] + $1))" "$((m[1] + $2))" click "$3"
}

# A right click opens the menu; Esc, sent only while the menu is open (it
# holds the keyboard), closes it again.
menu_round() {
  click_face "$((RANDOM % 600 + 20))" "$((RANDOM % 350 + 20))" 3
  local menu=""
  for _ in $(seq 50); do
    menu=$(open_menu) && break
    alive "a right click"
    sleep 0.1
  done
  [ -n "$menu" ] || fail "a right click opened no menu"
  xdotool key Escape
  for _ in $(seq 50); do
    open_menu >/dev/null || break
    sleep 0.1
  done
  open_menu >/dev/null && fail "Esc did not close the menu"
  alive "closing the menu"
}

# Drags the window by its LCD to a random place on the screen (1024 x 768)
# and waits until it stands there: the program is still answering.
drag_round() {
  read -r -a m <<<"$(geometry "$main")"
  local tx=$((RANDOM % 360 + 5)) ty=$((RANDOM % 360 + 5))
  local gx=$((m[0] + lcd[0] + 10 + RANDOM % (lcd[2] - 20))) gy=$((m[1] + lcd[1] + 10 + RANDOM % (lcd[3] - 20)))
  xdotool mousemove "$gx" "$gy" mousedown 1
  xdotool mousemove "$((gx + (tx - m[0]) / 2))" "$((gy + (ty - m[1]) / 2))"
  xdotool mousemove "$((gx + tx - m[0]))" "$((gy + ty - m[1]))" mouseup 1
  for _ in $(seq 100); do
    read -r -a m <<<"$(geometry "$main")"
    (( m[0] == tx && m[1] == ty )) && return 0
    alive "a drag"
    sleep 0.1
  done
  fail "a drag to $tx,$ty left the window at ${m[0]},${m[1]}: the program does not answer"
}

# The face's buttons: GAME A, GAME B, TIME (the three a long press shows a
# view of), ACL, ALARM, the four move buttons; their centres.
BUTTONS=()
for name in Puls_GameA Puls_GameB Puls_Time Puls_ACL Puls_Alarm Puls_NW Puls_SW Puls_NE Puls_SE; do
  BUTTONS+=("$(centre "$name")")
done
# The LCD, where a drag grasps the window.
read -r -a lcd <<<"$(place Im_SchermoTop)"

act() {
  local what=$((RANDOM % 20)) b
  if (( what < 7 )); then
    read -r -a b <<<"${BUTTONS[RANDOM % ${#BUTTONS[@]}]}"
    click_face "${b[0]}" "${b[1]}" 1
  elif (( what < 9 )); then
    # A long press: GAME A or GAME B shows the best score, TIME the alarm.
    read -r -a b <<<"${BUTTONS[RANDOM % 3]}"
    read -r -a m <<<"$(geometry "$main")"
    xdotool mousemove "$((m[0] + b[0]))" "$((m[1] + b[1]))" mousedown 1 sleep 0.4 mouseup 1
  elif (( what < 11 )); then
    click_face "$((RANDOM % 654))" "$((RANDOM % 392))" 1
  elif (( what < 12 )); then
    # Outside the window, on the bare screen.
    read -r -a m <<<"$(geometry "$main")"
    xdotool mousemove "$(( (m[0] + 654 + RANDOM % 300) % 1024 ))" "$(( (m[1] + 392 + RANDOM % 300) % 768 ))" click 1
  elif (( what < 13 )); then
    menu_round
  elif (( what < 15 )); then
    drag_round
  else
    local keys=() letters=abcdefghijklmnopqrstuvwxyz
    for _ in $(seq $((RANDOM % 6 + 1))); do keys+=("${letters:RANDOM % 26:1}"); done
    xdotool windowfocus "$main" 2>/dev/null || true
    xdotool key --delay 40 "${keys[@]}"
  fi
  alive "action $what"
}

start=$(date +%s)
warm_rss=""
rounds=0
while (( $(date +%s) - start < SECONDS_TOTAL )); do
  act
  rounds=$((rounds + 1))
  if [ -z "$warm_rss" ] && (( $(date +%s) - start >= WARM_UP )); then
    drag_round
    warm_rss=$(rss_kb)
  fi
done
drag_round
menu_round
end_rss=$(rss_kb)
limit=$((warm_rss + MARGIN_KB + warm_rss / 20))
(( end_rss <= limit )) ||
  fail "memory grew from ${warm_rss} kB after the warm-up to ${end_rss} kB (limit ${limit} kB)"
echo "soak end to end: ok ($rounds actions in ${SECONDS_TOTAL} s, RSS ${warm_rss} -> ${end_rss} kB)"

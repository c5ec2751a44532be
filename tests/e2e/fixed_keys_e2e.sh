#!/usr/bin/env bash
# End to end, in a real X server, the keys as X11 gives them: the top row's 1
# pressed and released starts Game A, the keypad's 7 with Num Lock off
# (KP_Home) brings the basket to the upper left, the keypad's 3 as a digit
# (KP_3) to the lower right.
source "$(dirname "$0")/x11_session.sh"

start_playing

# Mean brightness (0..1) of a rectangle of the main window's client area.
brightness() {
  local shot="$E2E_TMP/shot.png"
  import -window root "$shot"
  read -r -a g <<<"$(geometry "$main")"
  convert "$shot" -crop "$3x$4+$((g[0] + $1))+$((g[1] + $2))" +repage -colorspace Gray -format '%[fx:mean]' info:
}
# Whether the place's brightness $1 went up (out) or down (lit) from $2.
went_out() { awk -v now="$1" -v was="$2" 'BEGIN { exit !(now > was + 0.05) }'; }
went_lit() { awk -v now="$1" -v was="$2" 'BEGIN { exit !(now < was - 0.05) }'; }

# The basket's upper-left and lower-right places: lit (dark) on the lit
# screen; a game begins with the basket at the lower right.
read -r -a nw <<<"$(place Im_PosNW)"
read -r -a se <<<"$(place Im_PosSE)"
nw_lit=$(brightness "${nw[@]}")
focus_window "$main"

xdotool key 1
game_begun() { nw_now=$(brightness "${nw[@]}"); went_out "$nw_now" "$nw_lit"; }
wait_until 10 game_begun || fail "1 began no game (upper-left basket brightness $nw_lit -> $nw_now)"
nw_out=$nw_now
se_lit=$(brightness "${se[@]}")

xdotool key KP_Home
at_nw() { nw_now=$(brightness "${nw[@]}"); went_lit "$nw_now" "$nw_out"; }
wait_until 10 at_nw || fail "the keypad's 7 did not bring the basket to the upper left ($nw_out -> $nw_now)"
se_out=$(brightness "${se[@]}")
went_out "$se_out" "$se_lit" || fail "the lower-right basket stayed lit ($se_lit -> $se_out)"

xdotool key KP_3
at_se() { se_now=$(brightness "${se[@]}"); went_lit "$se_now" "$se_out"; }
wait_until 10 at_se || fail "the keypad's 3 did not bring the basket to the lower right ($se_out -> $se_now)"

xdotool key Escape
ended() { ! app_running; }
wait_until 5 ended || fail "Esc did not end the program"
echo "fixed keys end to end: ok"

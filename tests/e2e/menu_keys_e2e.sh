#!/usr/bin/env bash
# End to end, in a real X server: a right click opens the menu, "Keys
# settings" changes the upper-left key to W, W then moves the wolf's basket to
# the upper left in a game, and Esc ends the program at once.
source "$(dirname "$0")/x11_session.sh"

start_playing

# Mean brightness (0..1) of a rectangle of the main window's client area.
brightness() {
  local shot="$E2E_TMP/shot.png"
  import -window root "$shot"
  read -r -a g <<<"$(geometry "$main")"
  convert "$shot" -crop "$3x$4+$((g[0] + $1))+$((g[1] + $2))" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# Right click on the face: the menu; its "Keys settings" item.
click_at() { xdotool mousemove "$((m[0] + $1))" "$((m[1] + $2))" click "$3"; }
read -r sx sy <<<"$(centre Im_SchermoTop)"
read -r ax ay <<<"$(centre Puls_GameA)"
click_at "$sx" "$sy" 3
menu=$(wait_until 10 open_menu) || fail "the right click opened no menu"
read -r -a pm <<<"$(geometry "$menu")"
# "Keys settings" from the top: below About, the two views, the manual and
# Reset Hiscores, and the separators between them (the submenus that follow
# it may grow).
xdotool mousemove "$((pm[0] + pm[2] / 2))" "$((pm[1] + 128))" click 1
keys=$(wait_window '^Keys settings$') || fail "the keys dialog did not open"

# Upper-left list: Q (17th letter) down six to W, then ACCEPT.
choose_in_list "$keys" 40 27 Down Down Down Down Down Down Return
click_in "$keys" 140 105
key1_is_w() { [ "$(stored Key1)" = "23" ]; }
wait_until 10 key1_is_w || fail "Key1 is '$(stored Key1)', not W (23)"
keys_closed() { ! xdotool search --onlyvisible --name '^Keys settings$' >/dev/null; }
wait_until 10 keys_closed || fail "the keys dialog stayed open"

# The upper-left basket's place on the LCD: lit (dark) on the lit screen,
# out once a game has begun with the basket at the lower right.
read -r -a basket <<<"$(place Im_PosNW)"
lit=$(brightness "${basket[@]}")
# GAME A (a click), then W: the basket moves to the upper left.
focus_window "$main"
click_at "$ax" "$ay" 1
xdotool mousemove "$((m[0] + sx))" "$((m[1] + sy))"
game_begun() {
  before=$(brightness "${basket[@]}")
  awk -v b="$before" -v l="$lit" 'BEGIN { exit !(b > l + 0.05) }'
}
wait_until 10 game_begun || fail "GAME A began no game (upper-left basket brightness $lit -> $before)"
xdotool key w
basket_up() {
  after=$(brightness "${basket[@]}")
  awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.05) }'
}
wait_until 10 basket_up || fail "W did not bring the basket to the upper left (brightness $before -> $after)"

# Esc: the program ends at once.
xdotool key Escape
ended() { ! app_running; }
wait_until 5 ended || fail "Esc did not end the program"
echo "menu and keys end to end: ok"

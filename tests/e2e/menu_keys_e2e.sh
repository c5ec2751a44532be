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
click_at 120 200 3
sleep 0.5
menu=$(xdotool search --onlyvisible --class 'Vorn' 2>/dev/null | while read -r id; do
  read -r -a g <<<"$(geometry "$id")"
  (( g[2] > 100 && g[2] < 400 && g[3] > 150 && g[3] < 400 )) && echo "$id"
done | head -n1)
[ -n "$menu" ] || fail "the right click opened no menu"
read -r -a pm <<<"$(geometry "$menu")"
# "Keys settings" from the top: below About, the two views, the manual and
# Reset Hiscores, and the separators between them (the submenus that follow
# it may grow).
xdotool mousemove "$((pm[0] + pm[2] / 2))" "$((pm[1] + 128))" click 1
keys=$(wait_window '^Keys settings$') || fail "the keys dialog did not open"

# Upper-left list: Q (17th letter) down six to W, then ACCEPT.
click_in "$keys" 40 27
sleep 0.5
xdotool key Down Down Down Down Down Down Return
sleep 0.3
click_in "$keys" 140 105
sleep 0.5
[ "$(stored Key1)" = "23" ] || fail "Key1 is '$(stored Key1)', not W (23)"
xdotool search --onlyvisible --name '^Keys settings$' >/dev/null && fail "the keys dialog stayed open"

# GAME A (a click), then W: the basket moves to the upper left.
xdotool windowfocus "$main" 2>/dev/null || true
click_at 568 53 1
sleep 0.5
before=$(brightness 237 190 52 33)
xdotool mousemove "$((m[0] + 300))" "$((m[1] + 200))"
xdotool key w
sleep 0.4
after=$(brightness 237 190 52 33)
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.05) }' ||
  fail "W did not bring the basket to the upper left (brightness $before -> $after)"

# Esc: the program ends at once.
xdotool key Escape
for _ in $(seq 50); do app_running || break; sleep 0.1; done
app_running && fail "Esc did not end the program"
echo "menu and keys end to end: ok"

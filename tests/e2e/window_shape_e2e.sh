#!/usr/bin/env bash
# End to end, in a real X server without a compositor: the main window has
# the handheld's rounded shape at 100 % and at 200 % (its corners show the
# screen's root behind them, the case itself is drawn to its edges), and the
# main window, the start window and the About dialog carry the program's
# icon (_NET_WM_ICON). Full screen covers the whole screen, corners too.
source "$(dirname "$0")/x11_session.sh"
export QT_QPA_PLATFORM=xcb
E2E_SCREEN=1600x1000x24
ROOT=magenta  # the root's colour, which no part of the face has

# Whether window $1 has an icon of the window manager's kind.
has_icon() {
  xprop -id "$1" _NET_WM_ICON >"$E2E_TMP/icon.txt" 2>/dev/null || return 1
  grep -q '^_NET_WM_ICON(CARDINAL) = ' "$E2E_TMP/icon.txt"
}

# The colour of screen pixel $1,$2 of the shot $3, as ImageMagick names it.
pixel() { convert "$3" -format "%[pixel:p{$1,$2}]" info:; }
is_root() { [ "$(pixel "$1" "$2" "$3")" = "$(convert xc:$ROOT -format '%[pixel:p{0,0}]' info:)" ]; }

# check_shape ZOOM: the main window of that zoom on the screen (`main`, its
# geometry `g`), its corners transparent and its sides drawn, with its icon.
check_shape() {
  local zoom=$1 w=$((654 * $1 / 100)) h=$((392 * $1 / 100)) id
  main=""
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
      read -r -a g <<<"$(geometry "$id" 2>/dev/null)"
      [ "${#g[@]}" -eq 4 ] && [ "${g[2]}x${g[3]}" = "${w}x${h}" ] && ((g[0] >= 0)) && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || fail "no main window of ${w}x${h} on the screen at $zoom %"
  xdotool mousemove 0 0
  wait_until 10 face_shown "$main" || fail "the main window shows no face at $zoom %"
  local shot="$E2E_TMP/shot-$zoom.png" x0=${g[0]} y0=${g[1]} x1=$((g[0] + w - 1)) y1=$((g[1] + h - 1))
  drawn() {
    import -window root "$shot"
    ! is_root $((x0 + w / 2)) "$y0" "$shot"
  }
  wait_until 10 drawn || fail "the top of the case is not drawn at $zoom %"
  # Each corner pixel shows the root; so does the pixel a fifth of the
  # corner's radius in along the diagonal. The middle of each side, and the
  # first pixel inside each corner's rounding, show the case.
  local r=$((24 * zoom / 100))
  local in=$((r / 5)) deep=$((r * 3 / 10 + 1))
  for corner in "$x0 $y0 1 1" "$x1 $y0 -1 1" "$x0 $y1 1 -1" "$x1 $y1 -1 -1"; do
    read -r cx cy sx sy <<<"$corner"
    is_root "$cx" "$cy" "$shot" || fail "corner $cx,$cy is not transparent at $zoom % ($(pixel "$cx" "$cy" "$shot"))"
    is_root $((cx + sx * in)) $((cy + sy * in)) "$shot" ||
      fail "the rounding at $((cx + sx * in)),$((cy + sy * in)) is not transparent at $zoom %"
    is_root $((cx + sx * deep)) $((cy + sy * deep)) "$shot" &&
      fail "the case at $((cx + sx * deep)),$((cy + sy * deep)) is not drawn at $zoom %"
  done
  for side in "$((x0 + w / 2)) $y0" "$((x0 + w / 2)) $y1" "$x0 $((y0 + h / 2))" "$x1 $((y0 + h / 2))"; do
    read -r px py <<<"$side"
    is_root "$px" "$py" "$shot" && fail "the side of the case at $px,$py is not drawn at $zoom %"
  done
  has_icon "$main" || fail "the main window has no icon at $zoom %"
}

start_x
xsetroot -solid "$ROOT"

# 100 %, first start: the start window and the About dialog carry the icon.
store_second_start
start_app
wait_splash
has_icon "$splash" || fail "the start window has no icon"
click_in "$splash" 127 306
check_shape 100
# The About dialog, from the menu's first item.
read -r sx sy <<<"$(centre Im_SchermoTop)"
xdotool mousemove "$((g[0] + sx))" "$((g[1] + sy))" click 3
menu=$(wait_until 10 open_menu) || fail "the right click opened no menu"
read -r -a pm <<<"$(geometry "$menu")"
xdotool mousemove "$((pm[0] + pm[2] / 2))" "$((pm[1] + 12))" click 1
about=$(wait_window '^About the author\.\.\.$') || fail "the About dialog did not open"
has_icon "$about" || fail "the About dialog has no icon"
# Full screen (F11) the whole screen is the window, its corners the black
# surround; back (F11) the window has its shape again.
focus_window "$main"
xdotool key F11
full() {
  read -r -a f <<<"$(geometry "$main")"
  [ "${f[*]}" = "0 0 1600 1000" ] || return 1
  import -window root "$E2E_TMP/full.png"
  ! is_root 0 0 "$E2E_TMP/full.png" && ! is_root 1599 999 "$E2E_TMP/full.png"
}
wait_until 10 full || fail "full screen does not cover the screen's corners (${f[*]})"
xdotool key F11
check_shape 100
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# 200 %.
STORE_EXTRA="Zoom=200" store_second_start
start_app
wait_splash
click_in "$splash" 127 306
check_shape 200
echo "window shape end to end: ok"

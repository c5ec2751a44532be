#!/usr/bin/env bash
# End to end, in a real X server: on a screen scaled twice over
# (QT_SCALE_FACTOR=2) the start window's small picture of the handheld and
# the About dialog's banner are drawn at the screen's own resolution from
# their drawings, as sharp as the face, not their 1:1 pictures smoothly
# scaled up; scaled back down they show what the program shows at 1:1.
source "$(dirname "$0")/x11_session.sh"
export QT_QPA_PLATFORM=xcb
E2E_SCREEN=1600x1000x24

store_second_start
start_x

# shoot SCALE: the small picture (209 x 113 at 23,56 of the start window)
# and the banner (252 x 84 at 9,9 of the About dialog, opened with F1 from
# the main window) at that scale, into piccina-SCALE.png and foto-SCALE.png.
shoot() {
  local s=$1 g
  QT_SCALE_FACTOR=$s start_app
  wait_splash
  read -r -a g <<<"$(geometry "$splash")"
  # Painted and standing still: two shots in a row the same.
  settled() {
    import -window root -crop "$2+$((g[0] + $3 * s))+$((g[1] + $4 * s))" +repage "$E2E_TMP/settling.png"
    [ -f "$1" ] && [ "$(compare -metric AE "$1" "$E2E_TMP/settling.png" null: 2>&1 || true)" = 0 ] && return 0
    mv "$E2E_TMP/settling.png" "$1"
    return 1
  }
  rm -f "$E2E_TMP/piccina-$s.png" "$E2E_TMP/foto-$s.png"
  wait_until 10 settled "$E2E_TMP/piccina-$s.png" "$((209 * s))x$((113 * s))" 23 56 ||
    fail "the start window's picture did not stand still at scale $s"
  click_in "$splash" $((127 * s)) $((306 * s))
  main=""
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
      read -r -a g <<<"$(geometry "$id" 2>/dev/null)"
      [ "${#g[@]}" -eq 4 ] && [ "${g[2]}x${g[3]}" = "$((654 * s))x$((392 * s))" ] && ((g[0] >= 0)) && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || fail "no main window at scale $s"
  focus_window "$main"
  xdotool key F1
  about=$(wait_window '^About the author\.\.\.$') || fail "F1 opened no About dialog at scale $s"
  read -r -a g <<<"$(geometry "$about")"
  wait_until 10 settled "$E2E_TMP/foto-$s.png" "$((252 * s))x$((84 * s))" 9 9 ||
    fail "the About banner did not stand still at scale $s"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
}

# The share (%) of a picture's pixels that differ from their left
# neighbour by more than a fifth of full scale: steep edges.
steep() {
  convert "$1" -colorspace Gray \( +clone -roll +1+0 \) -compose difference -composite -crop +1+0 +repage \
    -threshold 20% -format '%[fx:mean*100]' info:
}

shoot 1
shoot 2
for picture in piccina foto; do
  one="$E2E_TMP/$picture-1.png" two="$E2E_TMP/$picture-2.png"
  # Sharp: far more steep edges than the 1:1 picture smoothly scaled up
  # (as the window system scales a picture of the window's size; measured:
  # 2.9 % against 0.46 % for the small picture).
  convert "$one" -filter triangle -resize 200% "$E2E_TMP/up.png"
  sharp=$(steep "$two") smooth=$(steep "$E2E_TMP/up.png")
  awk -v a="$sharp" -v b="$smooth" 'BEGIN { exit !(a > 2 * b && a > 1) }' ||
    fail "the $picture at scale 2 is not sharp: $sharp % steep edges, $smooth % for the 1:1 picture scaled up"
  # The same picture: scaled down (each 2 x 2 block averaged) it shows
  # what the 1:1 one does, both softened (sigma 1 window pixel) since the
  # grain and the edges fall on other pixels at each size; fewer than 1 %
  # of the pixels may differ by more than 15 % of full scale.
  convert "$two" -filter box -resize 50% -gaussian-blur 0x1 "$E2E_TMP/down.png"
  convert "$one" -gaussian-blur 0x1 "$E2E_TMP/soft.png"
  differing=$(compare -metric AE -fuzz 15% "$E2E_TMP/down.png" "$E2E_TMP/soft.png" null: 2>&1 || true)
  pixels=$(identify -format '%[fx:w*h]' "$one")
  awk -v d="$differing" -v n="$pixels" 'BEGIN { exit !(d + 0 < n / 100) }' ||
    fail "scaled down, the $picture at scale 2 differs from the 1:1 one in $differing of $pixels pixels"
  echo "$picture: $sharp % steep edges at 2x, $smooth % scaled up from 1x; $differing pixels differ scaled down"
done
echo "high-DPI dialogs end to end: ok"

#!/usr/bin/env bash
# End to end, in a real X server: on a screen scaled twice over
# (QT_SCALE_FACTOR=2) the screen window is drawn at the screen's own
# resolution, not with each pixel repeated, and scaled back down it shows
# what the program shows at 1:1.
source "$(dirname "$0")/x11_session.sh"
export QT_QPA_PLATFORM=xcb
E2E_SCREEN=1600x1000x24

mkdir -p "$(dirname "$STORE")"
printf '[General]\nSoundMode=2\nFirstRun=1\n' >"$STORE"
start_x

# shoot SCALE OUT.png: the lit screen after PLAY, the main window cut out.
shoot() {
  local scale=$1 splash main g
  QT_SCALE_FACTOR=$scale start_app
  splash=$(wait_window '^About Vorn\.\.\.$') || fail "the start window did not appear at scale $scale"
  click_in "$splash" $((127 * scale)) $((306 * scale))
  main=""
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
      read -r -a g <<<"$(geometry "$id")"
      [ "${g[2]}x${g[3]}" = "$((654 * scale))x$((392 * scale))" ] && ((g[0] >= 0)) && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || fail "no main window of $((654 * scale))x$((392 * scale)) on the screen at scale $scale"
  # The pointer away from the face (no hint shows), and the window painted
  # and standing still: two shots in a row the same.
  xdotool mousemove 0 0
  wait_until 10 face_shown "$main" || fail "the main window shows no face at scale $scale"
  settled() {
    import -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$E2E_TMP/settling.png"
    [ -f "$1" ] && [ "$(compare -metric AE "$1" "$E2E_TMP/settling.png" null: 2>&1 || true)" = 0 ] && return 0
    mv "$E2E_TMP/settling.png" "$1"
    return 1
  }
  rm -f "$2"
  wait_until 10 settled "$2" || fail "the main window did not stand still at scale $scale"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
}

shoot 1 "$E2E_TMP/one.png"
shoot 2 "$E2E_TMP/two.png"

# Pixel repetition: the share of the screen window's 2 x 2 blocks whose
# four pixels are all the same. A picture drawn at 1:1 and doubled has
# every block uniform.
screen="$E2E_TMP/screen.png"
convert "$E2E_TMP/two.png" -crop 642x402+336+192 +repage "$screen"
for o in 25x25 75x25 25x75 75x75; do convert "$screen" -define sample:offset=$o -sample 50% "$E2E_TMP/s$o.png"; done
for o in 75x25 25x75 75x75; do
  convert "$E2E_TMP/s25x25.png" "$E2E_TMP/s$o.png" -compose difference -composite "$E2E_TMP/d$o.png"
done
uniform=$(convert "$E2E_TMP"/d*.png -evaluate-sequence max -separate -evaluate-sequence max -threshold 0 \
  -format '%[fx:100*(1-mean)]' info:)
awk -v u="$uniform" 'BEGIN { exit !(u < 97) }' || fail "the screen window is pixel-repeated: $uniform % of its 2x2 blocks are uniform"

# Scaled back down (each 2 x 2 block averaged) the window must show what
# it shows at 1:1. The two differ by nature where ink meets ground: at 1:1
# a segment's edge is decided per window pixel, at 2:1 per quarter of one,
# and the film grain of the face is new at each size. Both pictures are
# therefore softened (Gaussian, sigma 1 window pixel) before comparing;
# then fewer than 1 % of the pixels may differ by more than 15 % of full
# scale. Measured: 0.2 %; the 1:1 picture moved by a single pixel against
# itself gives 6 %, so a face drawn out of place, at a wrong size or with
# missing segments does not pass.
convert "$E2E_TMP/two.png" -filter box -resize 50% -gaussian-blur 0x1 "$E2E_TMP/down.png"
convert "$E2E_TMP/one.png" -gaussian-blur 0x1 "$E2E_TMP/soft.png"
differing=$(compare -metric AE -fuzz 15% "$E2E_TMP/down.png" "$E2E_TMP/soft.png" null: 2>&1 || true)
awk -v d="$differing" 'BEGIN { exit !(d + 0 < 654 * 392 / 100) }' ||
  fail "scaled down, the 2x window differs from the 1x window in $differing pixels"
echo "high-DPI end to end: ok ($uniform % uniform blocks, $differing pixels differ)"

#!/usr/bin/env bash
# End to end, in a real X server: what is no file of the program's in place
# of one (a pipe, a folder, a link to a device, a missing file) ends in that
# file's ordinary way at once, never holding up the start or PLAY: a picture
# or the controller mappings are named on standard error and the start
# window comes; a sound other than NW's is named and PLAY brings the main
# window; NW's brings the "Sound folder unproperly installed" box, is named,
# and the program ends with status 1, asking again at the next start; a
# drawing of the face is drawn from the picture instead (at a scale of 2,
# where the drawings are read).
source "$(dirname "$0")/x11_session.sh"
# Room for the main window at a scale of 2.
E2E_SCREEN=1600x1000x24

# Whether the main window stands on the screen at scale $1, its face
# painted.
main_window_at() {
  local id g
  for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
    read -r -a g <<<"$(geometry "$id" 2>/dev/null)"
    [ "${#g[@]}" -eq 4 ] || continue
    [ "${g[2]}x${g[3]}" = "$((654 * $1))x$((392 * $1))" ] && ((g[0] >= 0)) && face_shown "$id" && return 0
  done
  return 1
}

# File (in the program's folder, or "mappings" for the user's controller
# mappings), what stands in its place, what happens.
CASES=(
  "SOUND/NW.WAV pipe sound-missing"
  "SOUND/Over.wav folder plays"
  "SOUND/Point.wav zero-link plays"
  "pictures/Im_Base.jpg pipe starts"
  "pictures/Puls_NW.jpg null-link starts"
  "pictures/Im_Piccina.jpg missing starts"
  "pictures/Im_Foto.jpg folder starts"
  "pictures/vector/face/plate.svg pipe plays-scaled"
  "mappings pipe starts"
)

start_x
for row in "${CASES[@]}"; do
  read -r file stand_in outcome <<<"$row"
  # A fresh copy of the program and a fresh store for each.
  rm -rf "$E2E_TMP/app" "$XDG_CONFIG_HOME/Tarvelle"
  cp -r "${VORN_RUN_DIR:?}" "$E2E_TMP/app"
  APP_FOLDER="$E2E_TMP/app"
  store_second_start 1
  if [ "$file" = mappings ]; then
    path="$(dirname "$STORE")/gamecontrollerdb.txt"
    named="$path"
  else
    path="$APP_FOLDER/$file"
    # The program names a sound as it opens it, from its working folder.
    case "$file" in
      SOUND/*) named="./$file" ;;
      *) named="$path" ;;
    esac
  fi
  rm -f "$path"
  case "$stand_in" in
    pipe) mkfifo "$path" ;;
    folder) mkdir "$path" ;;
    zero-link) ln -s /dev/zero "$path" ;;
    null-link) ln -s /dev/null "$path" ;;
    missing) ;;
  esac
  scale=1
  [ "$outcome" = plays-scaled ] && scale=2
  QT_SCALE_FACTOR=$scale start_app
  wait_splash
  case "$outcome" in
    starts)
      grep -qF "Vorn: " "$APP_LOG" && grep -qF "$named" "$APP_LOG" ||
        fail "$row: the start window came, but $named was not named"
      kill -s TERM "$APP_PID"
      wait_until 10 eval '! app_running' || fail "$row: the program did not end at SIGTERM"
      ;;
    plays | plays-scaled)
      click_in "$splash" $((127 * scale)) $((306 * scale))
      wait_until 10 main_window_at "$scale" || fail "$row: no main window with its face after PLAY"
      if [ "$outcome" = plays ]; then
        grep -qF "$named is missing or damaged" "$APP_LOG" || fail "$row: $named was not named"
      fi
      kill -s TERM "$APP_PID"
      wait_until 10 eval '! app_running' || fail "$row: the program did not end at SIGTERM"
      ;;
    sound-missing)
      click_in "$splash" 127 306
      box=$(wait_window '^Error$') || fail "$row: no error box after PLAY"
      focus_window "$box"
      xdotool key Return
      wait_until 10 eval '! app_running' || fail "$row: the program did not end after the error box"
      reap_app
      [ "$APP_STATUS" = 1 ] || fail "$row: the program ended with status $APP_STATUS, not 1"
      grep -qF "Vorn: $named is missing or damaged" "$APP_LOG" || fail "$row: $named was not named"
      [ "$(stored SoundMode)" = -1 ] || fail "$row: SoundMode is '$(stored SoundMode)', not -1"
      ;;
  esac
  reap_app
  if [ "$outcome" != sound-missing ]; then
    [ "$APP_STATUS" = 0 ] || fail "$row: the program ended with status $APP_STATUS"
  fi
  APP_PID=""
done
echo "strange files end to end: ok"

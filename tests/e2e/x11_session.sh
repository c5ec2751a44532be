# Helpers for end-to-end tests in a real X server: sourced by the test
# scripts. Starts a private Xvfb, runs the program (by default the built one
# in its run directory) with an empty settings folder, and cleans everything
# up at exit. Nothing of the caller's environment decides how the program
# runs: its display, Qt platform, sound driver and settings folder are set
# here, and the caller's desktop session is kept from it (x11_env.sh). A
# failure prints the program's own output and whether it is still running.
# Requires: VORN_RUN_DIR (unless APP_FOLDER and APP_COMMAND are set),
# VORN_PLACES (for place and centre), Xvfb, xdotool, ImageMagick's import.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_env.sh"

E2E_TMP=$(mktemp -d /tmp/vorn-e2e-XXXXXX)
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
# No display until the private one runs (start_x).
unset DISPLAY
# The folder the program starts in and the command that starts it.
APP_FOLDER=${VORN_RUN_DIR:-}
APP_COMMAND=(./Vorn)
STORE="$XDG_CONFIG_HOME/Tarvelle/Vorn.ini"
APP_LOG="$E2E_TMP/app.log"
XVFB_PID=""
APP_PID=""
APP_STATUS=""

# The program may still be saving its settings when it is told to end: the
# folders are removed only once it has gone (killed outright after 10 s).
cleanup() {
  if [ -n "$APP_PID" ] && [ -z "$APP_STATUS" ]; then
    kill "$APP_PID" 2>/dev/null || true
    local tries=0
    while app_running && [ "$tries" -lt 100 ]; do
      sleep 0.1
      tries=$((tries + 1))
    done
    kill -9 "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# A failure's screenshot: one file a test and run, so tests failing side by
# side keep their own.
FAILURE_SHOT="${TMPDIR:-/tmp}/vorn-e2e-failure-$(basename "$0" .sh)-$$.png"

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && import -window root "$FAILURE_SHOT" 2>/dev/null; then
    echo "the screen at the failure: $FAILURE_SHOT" >&2
  fi
  [ -f "$STORE" ] && { echo "store:"; cat "$STORE"; } >&2
  if [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "the X server has ended; its output:" >&2
    cat "$E2E_TMP/xvfb.log" >&2
  fi
  if [ -n "$APP_PID" ]; then
    if app_running; then
      echo "the program is still running; its output:" >&2
    else
      reap_app
      echo "the program has ended (status $APP_STATUS); its output:" >&2
    fi
    cat "$APP_LOG" >&2
  fi
  exit 1
}

# The screen's size and depth; a test may set another before start_x.
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}

# Starts the private X server, once; every program started afterwards uses
# it and only it.
start_x() {
  [ -z "$XVFB_PID" ] || return 0
  exec 5> "$E2E_TMP/display"
  # -noreset: by default the server resets when its last client leaves, and
  # a program started again at that moment finds no display.
  Xvfb -displayfd 5 -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.1
  done
  [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  x11_only_environment
}

# Starts the program; its output goes to APP_LOG, which a failure prints.
start_app() {
  (cd "$APP_FOLDER" && exec "${APP_COMMAND[@]}") >"$APP_LOG" 2>&1 &
  APP_PID=$!
  APP_STATUS=""
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

# Once the program has ended: sets APP_STATUS to its exit status.
reap_app() {
  [ -n "$APP_STATUS" ] && return 0
  APP_STATUS=0
  wait "$APP_PID" 2>/dev/null || APP_STATUS=$?
}

# Runs a command every 0.1 s until it succeeds, for at most $1 seconds;
# fails as the command last did. Every test waits for what it checks this way,
# never for a fixed time, so a busy machine makes it slower, not wrong.
wait_until() {
  local tries=$(( $1 * 10 ))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Waits for a visible window whose name matches $1; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the visible window titled with the application title that is
# the main window ($1 = main: 654 x 392) or another one ($1 = notice).
wait_titled_window() {
  local id g
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Vorn \(Orbanta\) Simulator$' 2>/dev/null); do
      # A window may go between the search and this look (a closing one).
      read -r -a g <<<"$(geometry "$id" 2>/dev/null)"
      [ "${#g[@]}" -eq 4 ] || continue
      if [ "${g[2]}x${g[3]}" = "654x392" ]; then
        [ "$1" = main ] && { echo "$id"; return 0; }
      elif [ "$1" != main ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# The number of the program's visible windows, its menus and drop-down
# lists among them.
window_count() { xdotool search --onlyvisible --class 'Vorn' 2>/dev/null | wc -l; }
windows_are() { [ "$(window_count)" = "$1" ]; }

# The open popup menu's window id, if any: a visible window of the program
# of a menu's size.
open_menu() {
  local id g
  for id in $(xdotool search --onlyvisible --class 'Vorn' 2>/dev/null); do
    read -r -a g <<<"$(geometry "$id" 2>/dev/null)"
    [ "${#g[@]}" -eq 4 ] || continue
    (( g[2] > 100 && g[2] < 400 && g[3] > 150 && g[3] < 400 )) && { echo "$id"; return 0; }
  done
  return 1
}

# Opens the drop-down list clicked at $2,$3 of window $1, sends it the keys
# that follow and waits until it has closed again. Keys reach a list only
# once it is open (before, they would act on the window below), so the list
# is waited for, never a fixed time.
choose_in_list() {
  local window=$1 x=$2 y=$3 shown
  shift 3
  shown=$(window_count)
  click_in "$window" "$x" "$y"
  wait_until 10 windows_are $((shown + 1)) || fail "the list at $x,$y did not open"
  xdotool key "$@"
  wait_until 10 windows_are "$shown" || fail "the list at $x,$y did not close after $*"
}

# Gives window $1 the keyboard focus, as a click would under a window
# manager, and waits until the X server has given it.
focus_window() { timeout 10 xdotool windowfocus --sync "$1" || fail "window $1 did not take the keyboard focus"; }

# Whether window $1 has been painted: a face shows thousands of colours, an
# empty window one.
face_shown() { (( $(import -window "$1" -format '%k' info: 2>/dev/null || echo 0) > 1000 )); }

# The face's places from the catalogue (vorn-places, VORN_PLACES): "LEFT TOP
# WIDTH HEIGHT" of control $1, or of "PauseMark" or "ReplayMark", in window
# pixels at 1:1; and the centre of one, "X Y".
place() {
  [ -s "$E2E_TMP/places" ] || "${VORN_PLACES:?the places tool (vorn-places)}" >"$E2E_TMP/places"
  awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$E2E_TMP/places" ||
    { echo "no place named $1" >&2; return 1; }
}
centre() {
  local p
  read -r -a p <<<"$(place "$1")"
  echo "$((p[0] + p[2] / 2)) $((p[1] + p[3] / 2))"
}

# A screenshot of the whole screen, $E2E_TMP/$1.png (a copy kept in the
# folder VORN_SHOTS, when set, to look at).
shot() {
  import -window root "$E2E_TMP/$1.png"
  [ -z "${VORN_SHOTS:-}" ] || cp "$E2E_TMP/$1.png" "$VORN_SHOTS/$1.png"
}
# Mean brightness (0..1) of the rectangle $2 $3 $4 $5 (left, top, width,
# height) of the main window (at `m`) in shot $1.
brightness() {
  convert "$E2E_TMP/$1.png" -crop "$4x$5+$((m[0] + $2))+$((m[1] + $3))" +repage -colorspace Gray -format '%[fx:mean]' info:
}
# Whether brightness $1 is darker than $2, by more than a trace.
darker() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b - 0.05) }'; }
# How many pixels of the LCD differ between shots $1 and $2.
lcd_changes() {
  local lcd a="$E2E_TMP/$1-lcd.png" b="$E2E_TMP/$2-lcd.png"
  read -r -a lcd <<<"$(place Im_SchermoTop)"
  convert "$E2E_TMP/$1.png" -crop "${lcd[2]}x${lcd[3]}+$((m[0] + lcd[0]))+$((m[1] + lcd[1]))" +repage "$a"
  convert "$E2E_TMP/$2.png" -crop "${lcd[2]}x${lcd[3]}+$((m[0] + lcd[0]))+$((m[1] + lcd[1]))" +repage "$b"
  compare -metric AE "$a" "$b" null: 2>&1 || true
}

# Prints "X Y W H" of a window.
geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}

# Clicks at a point of a window's client area.
click_in() {
  local g
  read -r -a g <<<"$(geometry "$1")"
  xdotool mousemove "$((g[0] + $2))" "$((g[1] + $3))" click 1
}

# The value of a name in the store, or nothing (the store's lines end in CR
# LF on Windows); and whether it is $2 (for wait_until, which runs its
# command afresh each time).
stored() { [ -f "$STORE" ] && tr -d '\r' <"$STORE" | sed -n "s/^$1=//p" || true; }
stored_is() { [ "$(stored "$1")" = "$2" ]; }

# Waits for the start window; sets `splash` to its id.
wait_splash() {
  splash=$(wait_window '^About Vorn\.\.\.$') || fail "the start window did not appear"
}

# The store of a second start: sound mode $1 ("(no sound)" = 2 by default)
# and, unless $2 is "first", the first-run notice seen; then the lines of
# STORE_EXTRA, when set ("Name=value", one a line).
store_second_start() {
  mkdir -p "$(dirname "$STORE")"
  printf '[General]\nSoundMode=%s\n' "${1:-2}" >"$STORE"
  [ "${2:-}" = first ] || echo "FirstRun=1" >>"$STORE"
  [ -z "${STORE_EXTRA:-}" ] || echo "$STORE_EXTRA" >>"$STORE"
}

# A second start of the program (store_second_start $1): PLAY at once, then
# waits for the main window on the screen with its face painted. Sets `main`
# to its id and `m` to its geometry (X Y W H).
start_playing() {
  store_second_start "${1:-2}"
  start_x
  start_app
  wait_splash
  click_in "$splash" 127 306
  main_window_shown
}

# Waits for the main window on the screen with its face painted; sets `main`
# to its id and `m` to its geometry (X Y W H).
main_window_shown() {
  main=$(wait_titled_window main) || fail "no main window"
  wait_until 10 on_screen || fail "the main window never came on the screen"
  wait_until 10 face_shown "$main" || fail "the main window shows no face"
}
# Whether the main window stands on the screen; sets `m` to its geometry.
on_screen() {
  read -r -a m <<<"$(geometry "$main")"
  (( m[0] >= 0 ))
}

# Waits, for at most $2 seconds and while the program runs, until the store
# holds name $1; prints its value.
wait_stored() {
  for _ in $(seq $(( $2 * 10 ))); do
    [ -n "$(stored "$1")" ] && break
    app_running || fail "the program ended while waiting for $1"
    sleep 0.1
  done
  stored "$1"
}

# Helpers for end-to-end tests in a real X server: sourced by the test
# scripts. Starts a private Xvfb, runs the built program in its run directory
# with an empty settings folder, and cleans everything up at exit.
# Requires: VORN_RUN_DIR, Xvfb, xdotool, ImageMagick's import.

set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/vorn-e2e-XXXXXX)
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
STORE="$XDG_CONFIG_HOME/Tarvelle/Vorn.ini"
XVFB_PID=""
APP_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "/tmp/vorn-e2e-failure.png" 2>/dev/null || true; fi
  [ -f "$STORE" ] && { echo "store:"; cat "$STORE"; } >&2
  exit 1
}

# The screen's size and depth; a test may set another before start_x.
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}

start_x() {
  exec 5> "$E2E_TMP/display"
  Xvfb -displayfd 5 -screen 0 "$E2E_SCREEN" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  [ "$DISPLAY" != ":" ] || fail "Xvfb did not start"
}

start_app() {
  (cd "$VORN_RUN_DIR" && exec ./Vorn) >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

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
      read -r -a g <<<"$(geometry "$id")"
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

# The value of a name in the store, or nothing.
stored() { [ -f "$STORE" ] && sed -n "s/^$1=//p" "$STORE" || true; }

# A second start of the program (a sound mode stored, the first-run notice
# seen): PLAY at once, then waits for the main window on the screen. Sets
# `main` to its id and `m` to its geometry (X Y W H).
start_playing() {
  mkdir -p "$(dirname "$STORE")"
  printf '[General]\nSoundMode=2\nFirstRun=1\n' >"$STORE"
  start_x
  start_app
  local splash
  splash=$(wait_window '^About Vorn\.\.\.$') || fail "the start window did not appear"
  click_in "$splash" 127 306
  main=$(wait_titled_window main) || fail "no main window"
  for _ in $(seq 50); do
    read -r -a m <<<"$(geometry "$main")"
    (( m[0] >= 0 )) && return 0
    sleep 0.1
  done
  fail "the main window never came on the screen"
}

# The end-to-end tests of the Windows edition: the program unpacked from its
# zip and run under the tests' Wine (wine_env.sh) on a private X server, with
# the helpers of the Linux edition's tests (../e2e/x11_session.sh). Sourced
# by the tests. The settings are those of the Wine prefix's user, cleared
# first. Exits 77 (skipped) when the Windows edition is not built.
# Requires VORN_WINDOWS_BUILD_DIR, VORN_WINE_PREFIX and VORN_PLACES.
here_windows=$(dirname "${BASH_SOURCE[0]}")
source "$here_windows/../e2e/x11_session.sh"
source "$here_windows/wine_env.sh"

zips=("${VORN_WINDOWS_BUILD_DIR:?}"/Vorn-*-windows-x64.zip)
if [ ! -f "${zips[0]}" ]; then
  echo "skipped: the Windows edition is not built (tools/dev windows makes it)"
  exit 77
fi
[ -d "$WINEPREFIX/drive_c" ] || fail "no Wine prefix at $WINEPREFIX (the test wine_prefix makes it)"

# The zip unpacked as a user would: one folder holding everything.
unpack_zip() {
  (cd "$E2E_TMP" && cmake -E tar xf "${zips[0]}") || fail "cannot unpack ${zips[0]}"
  APP_FOLDER=$(echo "$E2E_TMP"/Vorn-*-windows-x64)
  [ -f "$APP_FOLDER/Vorn.exe" ] || fail "the zip holds no Vorn-*-windows-x64/Vorn.exe"
}

unpack_zip
APP_COMMAND=("$WINE" ./Vorn.exe)
STORE=$(wine_user_store)
rm -rf "$(dirname "$STORE")"

# Waits for the start window, longer than on Linux (Wine's first start of a
# program takes seconds); sets `splash` to its id. $1 names the failure.
wait_start_window() {
  wait_until 60 xdotool search --onlyvisible --name '^About Vorn\.\.\.$' >/dev/null || fail "${1:-the start window did not appear}"
  wait_splash
}

# The program's windows, Wine's names for them.
window_count() { xdotool search --onlyvisible --class 'vorn\.exe' 2>/dev/null | wc -l; }

# The first start: the start window, "(no sound)" chosen with the keys,
# PLAY, the first-run notice answered with Return, then the main window on
# the screen with its face (main_window_shown sets `main` and `m`).
first_start_without_sound() {
  start_x
  start_app
  wait_start_window
  choose_in_list "$splash" 181 268 Down Down Down Return
  click_in "$splash" 127 306
  notice=$(wait_titled_window notice) || fail "no first-run notice"
  focus_window "$notice"
  xdotool key Return
  main_window_shown
}

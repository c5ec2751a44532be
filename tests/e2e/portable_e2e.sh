#!/usr/bin/env bash
# End to end, portable mode: a copy of the program with portable.txt beside
# it keeps the choices of its start window in Vorn.ini beside it, and the
# user's settings folder stays empty; without the file, the copy uses the
# user's folder again.
source "$(dirname "$0")/x11_session.sh"

APP_FOLDER="$E2E_TMP/portable"
cp -r "${VORN_RUN_DIR:?}" "$APP_FOLDER"
rm -f "$APP_FOLDER/Vorn.ini"
touch "$APP_FOLDER/portable.txt"
user_store=$STORE
STORE="$APP_FOLDER/Vorn.ini"

start_x
start_app
wait_splash
choose_in_list "$splash" 181 268 Down Down Down Return
click_in "$splash" 127 306
wait_until 10 stored_is SoundMode 2 || fail "no sound mode stored beside the program"
kill "$APP_PID"
reap_app
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "written into the user's settings folder: $(find "$XDG_CONFIG_HOME")"

# Without the marker and the file, the same copy is no longer portable.
rm "$APP_FOLDER/portable.txt" "$APP_FOLDER/Vorn.ini"
STORE=$user_store
start_app
wait_splash
choose_in_list "$splash" 181 268 Down Down Down Return
click_in "$splash" 127 306
wait_until 10 stored_is SoundMode 2 || fail "no sound mode stored in the user's folder"
[ ! -e "$APP_FOLDER/Vorn.ini" ] || fail "a store was made beside a program that is not portable"
echo "portable mode end to end: ok"

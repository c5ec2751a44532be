#!/usr/bin/env bash
# End to end, the Windows edition's portable mode under Wine: with
# portable.txt beside Vorn.exe, the choices made at the start window are
# kept in Vorn.ini beside it, and nothing is written into the user's
# profile (no file there is newer than the start). The folder it lies in
# has a name that is not ASCII: the pictures are found and the settings
# kept there all the same.
source "$(dirname "$0")/windows_session.sh"

# Unpacked into a folder whose name is not ASCII, as many users' are.
mkdir -p "$E2E_TMP/Spiele für Größere"
mv "$APP_FOLDER" "$E2E_TMP/Spiele für Größere/"
APP_FOLDER="$E2E_TMP/Spiele für Größere/$(basename "$APP_FOLDER")"
touch "$APP_FOLDER/portable.txt"
profile_listing() { find "$(wine_user_folder)" -newer "$APP_FOLDER/portable.txt" -type f 2>/dev/null | sort; }
STORE="$APP_FOLDER/Vorn.ini"
first_start_without_sound
wait_until 10 stored_is FirstRun 1 || fail "FirstRun was not stored beside the program ($STORE)"
wait_until 10 stored_is SoundMode 2 || fail "SoundMode is '$(stored SoundMode)' beside the program"
kill "$APP_PID"
reap_app
[ ! -e "$(dirname "$(wine_user_store)")" ] || fail "the user's settings folder was made: $(dirname "$(wine_user_store)")"
written=$(profile_listing)
[ -z "$written" ] || fail "files written into the user's profile: $written"
echo "portable mode under Wine: ok"

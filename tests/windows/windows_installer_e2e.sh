#!/usr/bin/env bash
# The Windows edition's installer under Wine: `setup.exe /S` installs for the
# user alone into their programs folder (the program, its DLLs, plugins,
# data and licences, as in the zip), with a Start menu entry and an entry in
# the list of programs; the installed program starts; `Uninstall.exe /S`
# removes every file, folder and entry it made and leaves the user's
# settings.
source "$(dirname "$0")/windows_session.sh"

installers=("$VORN_WINDOWS_BUILD_DIR"/Vorn-*-windows-x64-setup.exe)
[ -f "${installers[0]}" ] || fail "no installer in $VORN_WINDOWS_BUILD_DIR"
user=$(wine_user_folder)
installed="$user/AppData/Local/Programs/Vorn"
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vorn (Orbanta) Simulator.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tarvelle.Vorn'
rm -rf "$installed" "$shortcut"

# The display first: Wine's processes that the installer starts stay for
# the programs after it.
start_x
"$WINE" "${installers[0]}" /S || fail "the installer failed"
[ -f "$installed/Vorn.exe" ] || fail "nothing installed at $installed"
# The same files as the zip, and the uninstaller.
(cd "$APP_FOLDER" && find . -type f | sort) >"$E2E_TMP/zip.list"
(cd "$installed" && find . -type f ! -name Uninstall.exe | sort) >"$E2E_TMP/installed.list"
diff "$E2E_TMP/zip.list" "$E2E_TMP/installed.list" || fail "the installed files differ from the zip's"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start menu entry at $shortcut"
"$WINE" reg query "$key" /v DisplayName 2>/dev/null | grep -q 'Vorn (Orbanta) Simulator' ||
  fail "no entry in the list of programs"

# The installed program runs and keeps its settings in the user's folder.
APP_FOLDER=$installed
start_app
wait_start_window "the installed program shows no start window"
choose_in_list "$splash" 181 268 Down Down Down Return
click_in "$splash" 127 306
wait_until 10 stored_is SoundMode 2 || fail "the installed program stored no sound mode in $STORE"
kill "$APP_PID"
reap_app

# The uninstaller runs a copy of itself and returns at once: wait for it.
"$WINE" "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
gone() { [ ! -e "$installed" ]; }
wait_until 60 gone || fail "left behind: $(find "$installed" | head)"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
"$WINE" reg query "$key" >/dev/null 2>&1 && fail "the entry in the list of programs is left"
[ "$(stored SoundMode)" = 2 ] || fail "the uninstaller removed the user's settings"
echo "installer under Wine: ok"

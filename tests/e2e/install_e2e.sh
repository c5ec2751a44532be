#!/usr/bin/env bash
# End to end, in a real X server: the tree `cmake --install` makes in a
# temporary prefix works as a desktop program. Started as its desktop entry
# says, from the root folder, with "Windows MM" chosen, the installed program
# finds its pictures and its sounds in the installed data folder (PLAY ends
# the program with an error when the sounds are missing), F2 opens the
# installed readme.txt, and nothing is written into the tree. The main
# window's X11 class is the one the desktop entry names (StartupWMClass), so
# a dock finds the entry, and its icon, for the window.
# Requires: VORN_BUILD_DIR, VORN_CMAKE, VORN_APP_ID, VORN_INSTALL_PROGRAM_DIR,
# VORN_INSTALL_DATA_DIR (set by the test's registration).
source "$(dirname "$0")/x11_session.sh"

prefix="$E2E_TMP/prefix"
"$VORN_CMAKE" --install "$VORN_BUILD_DIR" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }

data="$prefix/$VORN_INSTALL_DATA_DIR"
icons="$prefix/share/icons/hicolor"
for file in "$VORN_INSTALL_PROGRAM_DIR/vorn" "$VORN_INSTALL_DATA_DIR/SOUND/NW.WAV" \
            "$VORN_INSTALL_DATA_DIR/SOUND/Over.wav" "$VORN_INSTALL_DATA_DIR/pictures/Im_Base.jpg" \
            "$VORN_INSTALL_DATA_DIR/readme.txt" "$VORN_INSTALL_DATA_DIR/whatsnew.txt" \
            "share/applications/$VORN_APP_ID.desktop" "share/metainfo/$VORN_APP_ID.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$VORN_APP_ID.svg" share/man/man6/vorn.6.gz share/doc/vorn/copyright \
            share/doc/vorn/changelog.Debian.gz share/doc/vorn/readme.txt share/doc/vorn/whatsnew.txt; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/$VORN_INSTALL_PROGRAM_DIR/vorn" ] || fail "the program is not executable"
for text in readme.txt whatsnew.txt; do
  cmp -s "$prefix/share/doc/vorn/$text" "$data/$text" || fail "share/doc/vorn/$text is not the data folder's"
done
gzip -t "$prefix/share/man/man6/vorn.6.gz" || fail "the manual page is not gzip-compressed"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$VORN_APP_ID.png"
  [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" = "PNG ${size}x${size}" ] || fail "no ${size} px icon"
done

appstreamcli validate-tree --no-net "$prefix" >"$E2E_TMP/validate.log" 2>&1 ||
  { cat "$E2E_TMP/validate.log" >&2; fail "the installed metainfo, desktop entry or icon is not valid"; }

# The desktop's default program is a stand-in, first on PATH, that notes
# what it was asked to open. The installed program is found on PATH, as the
# desktop entry's Exec line expects.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_TMP/opened.new" && mv "$E2E_TMP/opened.new" "$E2E_TMP/opened"
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$prefix/$VORN_INSTALL_PROGRAM_DIR:$PATH"

tree_listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(tree_listing)

APP_FOLDER=/
read -r -a APP_COMMAND <<<"$(sed -n 's/^Exec=//p' "$prefix/share/applications/$VORN_APP_ID.desktop")"
start_playing 0
app_running || fail "the program ended at PLAY"
[ "$(stored SoundMode)" = "0" ] || fail "SoundMode is '$(stored SoundMode)': the sounds were not found"
if grep -q '^Vorn: ' "$E2E_TMP/app.log"; then
  cat "$E2E_TMP/app.log" >&2
  fail "pictures were not found"
fi
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$VORN_APP_ID.desktop")
[ -n "$startup_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "the main window's class is '$wm_class', the desktop entry names '$startup_class'"
colours=$(import -window "$main" -format '%k' info:)
(( colours > 1000 )) || fail "the main window shows $colours colours: no face"

focus_window "$main"
xdotool key F2
for _ in $(seq 100); do
  [ -f "$E2E_TMP/opened" ] && break
  sleep 0.1
done
[ "$(cat "$E2E_TMP/opened" 2>/dev/null)" = "file://$data/readme.txt" ] ||
  fail "F2 opened '$(cat "$E2E_TMP/opened" 2>/dev/null)', not the installed readme.txt"

xdotool key Escape
for _ in $(seq 50); do
  app_running || break
  sleep 0.1
done
app_running && fail "Esc did not end the program"
[ "$(tree_listing)" = "$before" ] || fail "the installed tree changed: $(diff <(echo "$before") <(tree_listing))"
echo "installed program end to end: ok"

# The Wine every test of the Windows edition runs its programs in: sourced
# by the tests and by wine_run.sh. Debian's wine64, in the tests' own prefix
# (VORN_WINE_PREFIX, kept between the tests since Wine takes seconds to
# make one; wine_prefix.sh makes it), with nothing of the caller's Wine or
# desktop: no debug output, no offer to install Mono or Gecko. Wine's sound
# goes to ALSA, whose default device is made a null one (alsa-null.conf),
# so that the sound modes open a device on a machine without a sound card,
# as CI's is.
# Requires VORN_WINE_PREFIX.
export WINEPREFIX=${VORN_WINE_PREFIX:?the tests\' Wine prefix (VORN_WINE_PREFIX)}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset WINELOADER WINESERVER WINEDLLPATH
export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/alsa-null.conf"
WINE=/usr/lib/wine/wine64
WINESERVER_PROGRAM=/usr/lib/wine/wineserver

# The Windows user's folders in the prefix.
wine_user_folder() { echo "$WINEPREFIX/drive_c/users/$(id -un)"; }
# The settings file the program keeps for that user (Qt's per-user
# configuration folder on Windows is the local application data).
wine_user_store() { echo "$(wine_user_folder)/AppData/Local/Tarvelle/Vorn.ini"; }

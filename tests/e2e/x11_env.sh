# The environment of programs run on a private X server, whatever the caller's
# own desktop: sourced by x11_session.sh and tools/bench.
#
# x11_only_environment, called once DISPLAY names the private server and
# XDG_RUNTIME_DIR a private folder, makes every program started afterwards
# from this shell use that server through Qt's xcb platform, and keeps from
# it what the caller's desktop session would otherwise pass on: Wayland,
# every QT_ setting (platform, scaling, theme, style, input method, plugin
# paths), the desktop's name, the input method of X, the session manager and
# the session bus (pointed at an address where none listens).
x11_only_environment() {
  local name
  for name in $(compgen -e); do
    case "$name" in
      QT_* | WAYLAND_*) unset "$name" ;;
    esac
  done
  unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID SESSION_MANAGER XMODIFIERS
  export QT_QPA_PLATFORM=xcb
  export DBUS_SESSION_BUS_ADDRESS="unix:path=${XDG_RUNTIME_DIR:?}/no-session-bus"
}

// Desktop operations: opening a file or link with the desktop's default
// program, the standard beep and modal message boxes; QtDesktop offers them
// to the windows' logic (platform/desktop.h).
//
// All run on the user-interface thread and need a QApplication. Nothing here
// goes through a shell: a file is handed to the desktop as a file URL, so a
// name such as "a;rm -rf x $(y).txt" is only ever a name. Nothing here tells
// the user of a failure: an open reports what came of it to its caller, and
// the program is left as it was.
//
// Each operation can be replaced through SetDesktopHooks, so that tests (and
// headless runs) see what would be shown or opened without a real modal box
// blocking or a real viewer starting. An empty hook means the real operation.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

#include "platform/desktop.h"

namespace vorn {

// What a message box shows; it always has one "OK" button.
struct MessageBoxContent {
  MessageKind kind = MessageKind::Custom;
  QString caption;
  QString text;
};

struct DesktopHooks {
  std::function<void(const MessageBoxContent&)> show_message;  // returns once dismissed
  std::function<bool(const QUrl&)> open_url;                   // true when the desktop took it
  std::function<void()> beep;
};

// Installs `hooks` and returns the ones they replace.
DesktopHooks SetDesktopHooks(DesktopHooks hooks);

// The caption and text of a box of this kind; the custom caption is the
// application title (QGuiApplication::applicationDisplayName).
MessageBoxContent MakeMessage(MessageKind kind, const QString& text);

// Shows a modal box centred on the screen and returns once "OK" closes it.
void ShowMessage(MessageKind kind, const QString& text);

// Opens the file at `path` with its default program and calls `done` once
// with what came of it. Where xdg-open is on the PATH it is started, without
// waiting, and its exit status tells: 0 opened, 2 no such file, anything else
// nothing could open it. `done` then runs from the event loop once xdg-open
// ends: at once on desktops that open files themselves (GNOME, KDE, Xfce and
// the like), only when the viewer closes where xdg-open runs the viewer
// itself. Without xdg-open, Qt's desktop services tell at once whether a
// program was started. A running xdg-open belongs to `context`: destroying
// `context` stops it (not the viewer), and `done` is then never called.
void OpenFile(const QString& path, QObject& context, std::function<void(OpenResult)> done);

// Opens a link ("https://...", "mailto:...") with its default program;
// returns false when the link is not a valid URL or cannot be opened.
bool OpenLink(const QString& link);

// The standard system beep.
void Beep();

// The operations above as the windows' logic asks for them.
class QtDesktop : public Desktop {
 public:
  void OpenFile(const std::string& path, std::function<void(OpenResult)> done) override;
  void ShowMessage(MessageKind kind, const std::string& text) override;

 private:
  QObject opening_;  // owns the xdg-open processes still running
};

}  // namespace vorn

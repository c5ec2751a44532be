// Desktop operations: opening a file or link with the desktop's default
// program, the standard beep and modal message boxes.
//
// All run on the user-interface thread and need a QApplication. Nothing here
// goes through a shell: a file is handed to the desktop as a file URL, so a
// name such as "a;rm -rf x $(y).txt" is only ever a name. Failures are not
// reported to the user: an open that cannot happen returns false and leaves
// the program as it was.
//
// Each operation can be replaced through SetDesktopHooks, so that tests (and
// headless runs) see what would be shown or opened without a real modal box
// blocking or a real viewer starting. An empty hook means the real operation.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "platform/data_folders.h"

namespace vorn {

enum class MessageKind {
  Error,   // caption "Error", the error icon
  Custom,  // caption the application title, no icon
};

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

// Opens the file `file_name` of the current directory with its default
// program; a file missing there is opened from the first of `data_folders`
// that has it (FindWorkingFile, platform/data_folders.h). A file found
// nowhere does nothing; returns false then, or when the desktop cannot open
// it.
bool OpenDocument(const QString& file_name, const DataFolders& data_folders = {});

// Opens a link ("https://...", "mailto:...") with its default program;
// returns false when the link is not a valid URL or cannot be opened.
bool OpenLink(const QString& link);

// The standard system beep.
void Beep();

}  // namespace vorn

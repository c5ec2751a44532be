#include "platform/qt/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace vorn {
namespace {

DesktopHooks& Hooks() {
  static DesktopHooks hooks;
  return hooks;
}

void ShowRealMessage(const MessageBoxContent& content) {
  QMessageBox box(content.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  content.caption, content.text, QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  // Having no parent, the box is centred on the screen when it shows.
  box.exec();
}

bool OpenUrl(const QUrl& url) {
  return Hooks().open_url ? Hooks().open_url(url) : QDesktopServices::openUrl(url);
}

}  // namespace

DesktopHooks SetDesktopHooks(DesktopHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }

MessageBoxContent MakeMessage(MessageKind kind, const QString& text) {
  const QString caption =
      kind == MessageKind::Error ? QStringLiteral("Error") : QGuiApplication::applicationDisplayName();
  return {kind, caption, text};
}

void ShowMessage(MessageKind kind, const QString& text) {
  const MessageBoxContent content = MakeMessage(kind, text);
  if (Hooks().show_message) {
    Hooks().show_message(content);
  } else {
    ShowRealMessage(content);
  }
}

bool OpenDocument(const QString& file_name, const DataFolders& data_folders) {
  const QString found = QString::fromStdString(FindWorkingFile(data_folders, file_name.toStdString()));
  const QString path = QDir::current().absoluteFilePath(found);
  if (!QFileInfo::exists(path)) return false;
  return OpenUrl(QUrl::fromLocalFile(path));
}

bool OpenLink(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) return false;
  return OpenUrl(url);
}

void Beep() {
  if (Hooks().beep) {
    Hooks().beep();
  } else {
    QApplication::beep();
  }
}

}  // namespace vorn

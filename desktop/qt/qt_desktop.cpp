#include "desktop/qt/qt_desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <utility>

#include "desktop/qt/screen_centre.h"

namespace vorn {
namespace {

DesktopHooks& Hooks() {
  static DesktopHooks hooks;
  return hooks;
}

// Having no parent, a box centres itself on the screen when it shows; while
// the main window is shown it is centred over that instead, once the box has
// taken its size (as it shows, before it is mapped).
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (MainWindowShown()) move(CentredOverMainWindow(frameGeometry().size()));
  }
};

void ShowRealMessage(const MessageBoxContent& content) {
  CentredBox box(content.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, content.caption,
                 content.text, QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

bool OpenUrl(const QUrl& url) { return Hooks().open_url ? Hooks().open_url(url) : QDesktopServices::openUrl(url); }

// What xdg-open's end says (its exit statuses are those of xdg-utils).
OpenResult XdgOpenResult(int exit_code, QProcess::ExitStatus status) {
  constexpr int kNoSuchFile = 2;
  if (status != QProcess::NormalExit) return OpenResult::NoProgram;
  if (exit_code == 0) return OpenResult::Opened;
  return exit_code == kNoSuchFile ? OpenResult::NotFound : OpenResult::NoProgram;
}

// Starts xdg-open on `url` and reports its end to `done`.
void StartXdgOpen(const QString& xdg_open, const QUrl& url, QObject& context, std::function<void(OpenResult)> done) {
  auto* process = new QProcess(&context);
  // Its messages go where the program's go; no pipe ties it to this program.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, [process, done](int exit_code, QProcess::ExitStatus status) {
    process->deleteLater();
    done(XdgOpenResult(exit_code, status));
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // the other errors end in finished()
    process->deleteLater();
    done(OpenResult::NoProgram);
  });
  process->start(xdg_open, {QString::fromLatin1(url.toEncoded())});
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

void OpenFile(const QString& path, QObject& context, std::function<void(OpenResult)> done) {
  const QUrl url = QUrl::fromLocalFile(path);
  const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (Hooks().open_url || xdg_open.isEmpty()) {
    done(OpenUrl(url) ? OpenResult::Opened : OpenResult::NoProgram);
    return;
  }
  StartXdgOpen(xdg_open, url, context, std::move(done));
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

void QtDesktop::OpenFile(const std::string& path, std::function<void(OpenResult)> done) {
  vorn::OpenFile(QFile::decodeName(QByteArray::fromStdString(path)), opening_, std::move(done));
}

void QtDesktop::ShowMessage(MessageKind kind, const std::string& text) {
  vorn::ShowMessage(kind, QString::fromStdString(text));
}

}  // namespace vorn

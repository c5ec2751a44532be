// The desktop operations: what reaches the desktop when a file or link is
// opened and what an open answers, and the look of the two message-box kinds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/screen_centre.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

using ::testing::ElementsAre;

QApplication& App() {
  static int argc = 1;
  static char name[] = "desktop_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Routes every desktop operation to a recorder for the life of a test.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    QApplication::setApplicationDisplayName("Vorn (Orbanta) Simulator");
    previous_ = SetDesktopHooks({
        [this](const MessageBoxContent& m) {
          const char* kind = m.kind == MessageKind::Error ? "error" : "custom";
          shown_.push_back(kind + (" [" + m.caption + "] " + m.text).toStdString());
        },
        [this](const QUrl& url) {
          opened_.push_back(url);
          return true;
        },
        [this] { shown_.push_back("beep"); },
    });
  }
  void TearDown() override { SetDesktopHooks(previous_); }

  DesktopHooks previous_;
  std::vector<std::string> shown_;  // boxes and beeps, in order
  std::vector<QUrl> opened_;
};

// Opens `path` and returns what came of it, which the hooks tell at once.
std::optional<OpenResult> OpenNow(Desktop& desktop, const std::string& path) {
  std::optional<OpenResult> result;
  desktop.OpenFile(path, [&result](OpenResult r) { result = r; });
  return result;
}

TEST_F(DesktopTest, FilePathReachesTheDesktopAsAPlainFileUrl) {
  QtDesktop desktop;
  const std::vector<std::string> names = {"readme.txt", "a;rm -rf x $(y).txt", "it's \"quoted\" & `ticked`.txt",
                                          "-n --help.txt"};
  for (const std::string& name : names) {
    const std::string path = "/tmp/vorn docs/" + name;
    opened_.clear();
    EXPECT_EQ(OpenNow(desktop, path), OpenResult::Opened) << name;
    EXPECT_THAT(opened_, ElementsAre(QUrl::fromLocalFile(QString::fromStdString(path))));
  }
}

TEST_F(DesktopTest, AFileTheDesktopDoesNotTakeHasNoProgram) {
  SetDesktopHooks({{}, [](const QUrl&) { return false; }, {}});
  QtDesktop desktop;
  EXPECT_EQ(OpenNow(desktop, "/tmp/readme.txt"), OpenResult::NoProgram);
}

TEST_F(DesktopTest, LinksPassUnchangedAndNonLinksAreRefused) {
  struct Case {
    QString link;
    bool valid;
  };
  for (const Case& c : {Case{"https://example.org/vorn?a=1&b=$(x)", true}, Case{"mailto:someone@example.org", true},
                        Case{"not a link", false}, Case{"", false}}) {
    opened_.clear();
    EXPECT_EQ(OpenLink(c.link), c.valid) << c.link.toStdString();
    if (c.valid) {
      EXPECT_THAT(opened_, ElementsAre(QUrl(c.link)));
    } else {
      EXPECT_TRUE(opened_.empty());
    }
  }
}

TEST_F(DesktopTest, MessageKindsGetTheirCaptionsAndBeepGoesToTheHook) {
  ShowMessage(MessageKind::Error, "Sound folder missing.");
  Beep();
  ShowMessage(MessageKind::Custom, "Welcome.");
  QtDesktop desktop;
  desktop.ShowMessage(MessageKind::Error, "Cannot open 'x.txt'.");
  EXPECT_THAT(shown_, ElementsAre("error [Error] Sound folder missing.", "beep",
                                  "custom [Vorn (Orbanta) Simulator] Welcome.", "error [Error] Cannot open 'x.txt'."));
}

// The real box, inspected while it is up and then dismissed with its button.
TEST_F(DesktopTest, RealBoxIsModalCentredWithOneOkButton) {
  SetDesktopHooks({});
  struct Seen {
    QString title;
    QMessageBox::Icon icon;
    QStringList buttons;
    QPoint centre;
  };
  for (const MessageKind kind : {MessageKind::Error, MessageKind::Custom}) {
    std::optional<Seen> seen;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QStringList buttons;
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      seen = Seen{box->windowTitle(), box->icon(), buttons, box->frameGeometry().center()};
      box->button(QMessageBox::Ok)->click();
    });
    ShowMessage(kind, "Text");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, MakeMessage(kind, "Text").caption);
    EXPECT_EQ(seen->icon, kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QStringList{"OK"});
    const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((seen->centre - screen_centre).manhattanLength(), 4);
  }
}

// While the main window is shown the box is centred over it instead.
TEST_F(DesktopTest, RealBoxIsCentredOverTheMainWindowWhileItShows) {
  SetDesktopHooks({});
  QWidget handheld;
  handheld.setGeometry(60, 50, 420, 300);
  handheld.show();
  SetMainWindow(&handheld);
  std::optional<QPoint> centre;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    centre = box->frameGeometry().center();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessage(MessageKind::Custom, "Text");
  SetMainWindow(nullptr);
  ASSERT_TRUE(centre.has_value());
  EXPECT_LE((*centre - handheld.frameGeometry().center()).manhattanLength(), 4);
}

}  // namespace
}  // namespace vorn

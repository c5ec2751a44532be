// The main window's Qt view: keys as the player types them, auto-repeat,
// and what the canvas paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/main/main_window.h"
#include "desktop/qt/letter_keys.h"
#include "display/lcd_segments.h"
#include "render/compositor.h"
#include "render/shadow_mask.h"
#include "tests/form_harness.h"
#include "tests/qt_environment.h"
#include "tests/short_replay.h"

namespace vorn {
namespace {

// The window is zoomed up to 300 % here, which fits only on a screen larger
// than the offscreen platform's own: it is given one of 2800 x 1700.
class LargeScreen : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORN_TEST_DATA_DIR "/offscreen_large_screen.json");
  }
};
const auto* const kLargeScreen = ::testing::AddGlobalTestEnvironment(new LargeScreen);
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QApplication>);

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : h_(store_), driver_(h_.form), window_(h_.form, driver_) {
    // A game runs, the wolf at SE.
    GameCore().Puls_GameAMouseDown(TMouseButton::Left);
    GameCore().Puls_GameAMouseUp(TMouseButton::Left);
  }
  Game& GameCore() { return h_.form.GameCore(); }

  void Send(QEvent::Type type, int key, bool repeat, Qt::KeyboardModifiers mods = Qt::NoModifier,
            const QString& text = QString()) {
    QKeyEvent event(type, key, mods, text, repeat);
    QApplication::sendEvent(&window_, &event);
  }

  // At every zoom the marks lie on the face, over no other control nor each
  // other, their letters grown with the face; they take no mouse.
  void ExpectOnTheBareFace(const std::vector<const QWidget*>& marks) {
    window_.show();
    std::vector<int> letters_at_100;
    for (const QWidget* mark : marks) letters_at_100.push_back(mark->font().pixelSize());
    for (int zoom : {100, 300}) {
      SCOPED_TRACE(zoom);
      h_.form.View().SetZoom(zoom);
      for (size_t m = 0; m < marks.size(); ++m) {
        const QRect area = marks[m]->geometry();
        EXPECT_TRUE(window_.rect().contains(area));
        EXPECT_GT(area.width(), 0);
        for (size_t id = 0; id < kControlCount; ++id) {
          const ControlSpec& c = kCatalogue[id];
          if (ControlId(id) == Im_Base) continue;
          const QRect control(c.left * zoom / 100, c.top * zoom / 100, c.width * zoom / 100, c.height * zoom / 100);
          EXPECT_FALSE(area.intersects(control)) << c.name;
        }
        for (size_t other = m + 1; other < marks.size(); ++other) {
          EXPECT_FALSE(area.intersects(marks[other]->geometry()));
        }
        EXPECT_EQ(marks[m]->font().pixelSize(), letters_at_100[m] * zoom / 100);
      }
    }
    for (const QWidget* mark : marks) EXPECT_TRUE(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
  }

  MemorySettingsStore store_;
  testing::FormHarness h_;
  SchedulerDriver driver_;
  MainWindow window_;
};

TEST_F(MainWindowTest, LettersMoveTheWolfWhateverShiftOrCtrl) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int wolf;
  };
  const Case cases[] = {
      {Qt::Key_Q, Qt::NoModifier, 1},
      {Qt::Key_P, Qt::ShiftModifier, 2},
      {Qt::Key_A, Qt::ControlModifier, 3},
      {Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier, 4},
  };
  for (const Case& c : cases) {
    Send(QEvent::KeyPress, c.key, false, c.mods);
    EXPECT_EQ(h_.form.State().WolfPos, c.wolf);
    Send(QEvent::KeyRelease, c.key, false, c.mods);
    EXPECT_TRUE(h_.form.Controls()[kMoveButton[c.wolf]].Visible());
  }
}

TEST_F(MainWindowTest, AutoRepeatReleasesNeverReachTheKeyUp) {
  Send(QEvent::KeyPress, Qt::Key_Q, false);
  EXPECT_EQ(h_.form.State().WolfPos, 1);
  // X11 sends held keys as release + press pairs marked as auto-repeat.
  for (int i = 0; i < 3; ++i) {
    Send(QEvent::KeyRelease, Qt::Key_Q, true);
    EXPECT_FALSE(h_.form.Controls()[Puls_NW].Visible()) << "the button stays down while the key is held";
    EXPECT_TRUE(h_.form.State().KeyHeld);
    Send(QEvent::KeyPress, Qt::Key_Q, true);
  }
  // A second key pressed while Q is held and auto-repeating does not move.
  Send(QEvent::KeyPress, Qt::Key_L, false);
  Send(QEvent::KeyRelease, Qt::Key_Q, true);
  Send(QEvent::KeyPress, Qt::Key_Q, true);
  EXPECT_EQ(h_.form.State().WolfPos, 1);
  Send(QEvent::KeyRelease, Qt::Key_Q, false);
  EXPECT_FALSE(h_.form.State().KeyHeld);
  EXPECT_TRUE(h_.form.Controls()[Puls_NW].Visible());
}

TEST_F(MainWindowTest, OtherKeysNeverReachTheMoveKeys) {
  for (int key : {int(Qt::Key_1), int(Qt::Key_F1), int(Qt::Key_Space), int(Qt::Key_Left)}) {
    Send(QEvent::KeyPress, key, false);
    EXPECT_FALSE(h_.form.State().KeyHeld) << key;
  }
}

TEST_F(MainWindowTest, CanvasShowsWhatTheSurfaceComposes) {
  window_.Flush();
  const ImageSurface& surface = h_.form.Controls().Surface();
  std::vector<uint32_t> expected(size_t(surface.Width()) * size_t(surface.Height()));
  Compose(surface, Rect{0, 0, surface.Width(), surface.Height()}, expected.data(), surface.Width());
  const QImage& shown = window_.Buffer();
  for (int y = 0; y < surface.Height(); y += 7) {
    for (int x = 0; x < surface.Width(); x += 5) {
      ASSERT_EQ(shown.pixel(x, y), expected[size_t(y) * size_t(surface.Width()) + size_t(x)]) << x << "," << y;
    }
  }
}

// The region of the window's paint events, as they come.
struct PaintedRegion : QObject {
  QRegion region;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

QRect QRectOf(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

TEST_F(MainWindowTest, ARepaintLeavesOutTheSpaceBetweenChangesFarApart) {
  PaintedRegion painted;
  window_.installEventFilter(&painted);
  window_.show();
  window_.Flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return painted.region.contains(window_.rect()); }, 5000));
  painted.region = QRegion();
  // The wolf goes from the lower right to the upper left, the upper-left
  // button goes down; the face between that button and the screen stays.
  Send(QEvent::KeyPress, Qt::Key_Q, false);
  window_.Flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.region.isEmpty(); }, 5000));
  EXPECT_TRUE(painted.region.contains(QPoint(76, 265))) << "the button";
  EXPECT_TRUE(painted.region.contains(QPoint(260, 200))) << "the wolf's arms at the upper left";
  EXPECT_FALSE(painted.region.contains(QPoint(130, 265)));
}

// The canvas paints what the main window's repaint policy gives, and
// nothing else: an area noted to the policy alone, and a segment's change
// with the reach of its shadow on the screen's backing.
TEST_F(MainWindowTest, ARepaintCoversWhatTheRepaintPolicyGivesAndNothingElse) {
  PaintedRegion painted;
  window_.installEventFilter(&painted);
  h_.form.View().SetLcdShadow(true);
  window_.show();
  h_.form.PauseGame();  // no timer changes anything from now on
  window_.Flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return painted.region.contains(window_.rect()); }, 5000));

  painted.region = QRegion();
  const Rect noted{100, 40, 130, 60};
  h_.form.Repaints().Note(noted);
  window_.Flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.region.isEmpty(); }, 5000));
  EXPECT_EQ(painted.region, QRegion(QRectOf(noted)));

  painted.region = QRegion();
  TImage& wolf = h_.form.Controls()[Im_WolfW];
  wolf.SetVisible(!wolf.Visible());
  window_.Flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.region.isEmpty(); }, 5000));
  const Rect own = ControlRect(wolf);
  const Rect reach = WithShadowAt(own, 1).Intersected(LcdScreenRect());
  EXPECT_GT(reach.bottom, own.bottom) << "the shadow reaches below the wolf";
  EXPECT_EQ(painted.region, QRegion(QRectOf(own)) + QRegion(QRectOf(reach)));
}

TEST_F(MainWindowTest, RepaintsWithTheLooksLeaveTheFaceAsComposingItWholeShowsIt) {
  window_.show();
  h_.form.View().SetUnlitSegments(15);
  h_.form.View().SetLcdShadow(true);
  h_.form.View().SetLcdResponse(30);
  window_.Flush();
  // The wolf goes round the screen and the buttons up and down, the ink
  // turning and its shadows moving in repaints of their own areas.
  for (int key : {Qt::Key_Q, Qt::Key_L, Qt::Key_A, Qt::Key_P}) {
    Send(QEvent::KeyPress, key, false);
    window_.Flush();
    Send(QEvent::KeyRelease, key, false);
    window_.Flush();
  }
  h_.form.PauseGame();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.Turning(); }, 5000));
  window_.Flush();
  const QImage repainted = window_.Buffer().copy();
  // Another look and back: the whole face composed again.
  h_.form.View().SetLcdResponse(0);
  h_.form.View().SetLcdResponse(30);
  window_.Flush();
  EXPECT_TRUE(window_.Buffer() == repainted);
}

TEST_F(MainWindowTest, ZoomAndFullScreenSizeTheWindowAndLeavingPutsItBack) {
  window_.move(50, 60);
  window_.show();
  h_.form.View().SetZoom(200);
  EXPECT_EQ(window_.size(), QSize(1308, 784));
  window_.Flush();
  EXPECT_EQ(window_.Buffer().size(), QSize(1308, 784)) << "the face is composed at the window's own size";

  window_.move(50, 60);  // the growth moved it; full screen begins from here
  h_.form.View().SetFullScreen(true);
  EXPECT_EQ(window_.geometry(), window_.screen()->geometry());
  h_.form.View().SetZoom(100);  // chosen in full screen: shows when it ends
  EXPECT_EQ(window_.geometry(), window_.screen()->geometry());
  h_.form.View().SetFullScreen(false);
  EXPECT_EQ(window_.pos(), QPoint(50, 60));
  EXPECT_EQ(window_.size(), QSize(654, 392));
}

TEST_F(MainWindowTest, AZoomChangeKeepsTheCentreAndTheWindowOnTheScreen) {
  ASSERT_EQ(window_.screen()->availableGeometry(), QRect(0, 0, 2800, 1700));
  struct Case {
    QPoint from;
    int zoom;
    QRect expected;
  };
  const Case cases[] = {
      {{1000, 600}, 200, {673, 404, 1308, 784}},    // the centre stays
      {{2100, 1250}, 200, {1492, 916, 1308, 784}},  // moved in from the lower right
      {{20, 10}, 300, {0, 0, 1962, 1176}},          // moved in from the upper left
  };
  window_.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    h_.form.View().SetZoom(100);
    window_.move(c.from);
    h_.form.View().SetZoom(c.zoom);
    EXPECT_EQ(window_.geometry(), c.expected);
  }
}

TEST_F(MainWindowTest, APlaceIsStoredWhereAMoveEndsAndAtTheClose) {
  window_.ShowAt(QPoint(100, 120));
  EXPECT_EQ(window_.pos(), QPoint(100, 120));
  window_.Closing();
  EXPECT_FALSE(h_.form.View().Place()) << "a window left where it opened stores nothing";

  window_.move(300, 200);
  EXPECT_TRUE(QTest::qWaitFor([this] { return h_.form.View().Place() == WindowPoint{300, 200}; }, 5000));
  std::string text;
  EXPECT_TRUE(store_.GetText("WindowLeft", text) && text == "300") << text;
  EXPECT_TRUE(store_.GetText("WindowTop", text) && text == "200") << text;

  // In full screen the close stores where the window stood before it.
  window_.move(310, 210);
  h_.form.View().SetFullScreen(true);
  window_.Closing();
  EXPECT_EQ(h_.form.View().Place(), (WindowPoint{310, 210}));
  h_.form.View().SetFullScreen(false);
  EXPECT_EQ(window_.pos(), QPoint(310, 210));
  EXPECT_EQ(window_.windowState(), Qt::WindowNoState);
}

TEST_F(MainWindowTest, TurningSegmentsKeepATimerOnlyWhileTheyTurn) {
  window_.show();
  window_.Flush();
  Send(QEvent::KeyPress, Qt::Key_Q, false);  // the wolf moves
  window_.Flush();
  EXPECT_FALSE(window_.Turning()) << "no response time: nothing turns";
  Send(QEvent::KeyRelease, Qt::Key_Q, false);

  h_.form.View().SetLcdResponse(60);
  window_.Flush();
  Send(QEvent::KeyPress, Qt::Key_P, false);
  window_.Flush();
  EXPECT_EQ(h_.form.State().WolfPos, 2) << "the game moves on at once";
  EXPECT_TRUE(window_.Turning());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.Turning(); }, 5000));
}

// What the window's close runs, and what the program runs when it ends as
// that close does: the sound released, once per close.
TEST_F(MainWindowTest, ClosingReleasesTheSoundAsTheCloseDoes) {
  const std::vector<std::string>& calls = h_.sound_library.Calls();
  const auto releases = [&] { return std::count(calls.begin(), calls.end(), "FSOUND_Close()"); };
  window_.Closing();
  EXPECT_EQ(releases(), 1);
  QCloseEvent close;
  QApplication::sendEvent(&window_, &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_EQ(releases(), 2);
}

TEST_F(MainWindowTest, ThePauseMarkShowsOnlyWhilePausedOnTheBareFace) {
  const QWidget& mark = window_.Mark();
  EXPECT_TRUE(mark.isHidden());
  h_.form.PauseGame();
  EXPECT_FALSE(mark.isHidden());
  EXPECT_EQ(static_cast<const QLabel&>(mark).text(), "PAUSE");
  h_.form.TogglePause();
  EXPECT_TRUE(mark.isHidden());

  ExpectOnTheBareFace({&mark});
}

TEST_F(MainWindowTest, TheReplayMarkShowsWhileWatchingWithItsSpeedBelowThePauseMark) {
  const auto& replay = static_cast<const QLabel&>(window_.ReplayMark());
  EXPECT_TRUE(replay.isHidden());
  const Result<bool> watched = h_.form.WatchReplay(testing::ShortReplay());
  ASSERT_TRUE(watched.ok()) << watched.error();
  EXPECT_FALSE(replay.isHidden());
  EXPECT_EQ(replay.text(), "REPLAY");
  h_.form.SetReplaySpeed(4);
  EXPECT_EQ(replay.text(), "REPLAY 4x");
  h_.form.TogglePause();
  EXPECT_FALSE(window_.Mark().isHidden());
  EXPECT_FALSE(replay.isHidden());
  ExpectOnTheBareFace({&window_.Mark(), &replay});
  // A key the program has no code for ends it; a modifier alone does not.
  Send(QEvent::KeyPress, Qt::Key_Shift, false);
  EXPECT_TRUE(h_.form.Watching());
  Send(QEvent::KeyPress, Qt::Key_Space, false, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_FALSE(h_.form.Watching());
  EXPECT_TRUE(replay.isHidden());
  EXPECT_TRUE(window_.Mark().isHidden());
}

TEST_F(MainWindowTest, WithPauseInactiveTheGamePausesWhileAnotherWindowIsActive) {
  h_.form.SetPauseInactive(true);
  window_.show();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(h_.form.Paused());
  EXPECT_TRUE(window_.Mark().isVisible());
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  EXPECT_FALSE(h_.form.Paused());
  EXPECT_FALSE(window_.Mark().isVisible());
}

TEST(LetterKeysTest, PhysicalKeysOfAUsKeyboard) {
  struct Case {
    uint32_t evdev;
    char letter;
  };
  const Case cases[] = {{16, 'Q'}, {25, 'P'}, {30, 'A'}, {38, 'L'}, {44, 'Z'}, {50, 'M'}, {26, 0}, {39, 0}, {2, 0}};
  for (const Case& c : cases) EXPECT_EQ(LetterAtPhysicalKey(c.evdev), uint16_t(c.letter)) << c.evdev;
}

TEST(LetterKeysTest, PhysicalDigitsOfTheTopRow) {
  struct Case {
    uint32_t evdev;
    char digit;
  };
  const Case cases[] = {{2, '1'}, {3, '2'}, {4, '3'}, {10, '9'}, {11, '0'}, {1, 0}, {12, 0}, {16, 0}, {71, 0}};
  for (const Case& c : cases) EXPECT_EQ(DigitAtPhysicalKey(c.evdev), uint16_t(c.digit)) << c.evdev;
}

TEST_F(MainWindowTest, TheKeypadsCornersMoveWithNumLockOnOrOff) {
  struct Case {
    int key;
    int wolf;
  };
  // Num Lock on gives the digits, off the keys printed beneath them.
  const Case cases[] = {{Qt::Key_7, 1},    {Qt::Key_3, 4},        {Qt::Key_9, 2},      {Qt::Key_1, 3},
                        {Qt::Key_Home, 1}, {Qt::Key_PageDown, 4}, {Qt::Key_PageUp, 2}, {Qt::Key_End, 3}};
  for (const Case& c : cases) {
    Send(QEvent::KeyPress, c.key, false, Qt::KeypadModifier);
    EXPECT_EQ(h_.form.State().WolfPos, c.wolf) << c.key;
    Send(QEvent::KeyRelease, c.key, false, Qt::KeypadModifier);
    EXPECT_FALSE(h_.form.State().KeyHeld) << c.key;
  }
  // The keys of the same names off the keypad move nothing.
  for (int key : {int(Qt::Key_Home), int(Qt::Key_PageUp), int(Qt::Key_7)}) {
    Send(QEvent::KeyPress, key, false);
    EXPECT_EQ(h_.form.State().WolfPos, 3) << key;
    Send(QEvent::KeyRelease, key, false);
  }
}

TEST_F(MainWindowTest, TheTopRowsDigitsHoldTheFaceButtonsThroughTheRepeat) {
  struct Case {
    int key;
    ControlId button;
  };
  for (const Case& c : {Case{Qt::Key_1, Puls_GameA}, Case{Qt::Key_2, Puls_GameB}, Case{Qt::Key_3, Puls_Time}}) {
    Send(QEvent::KeyPress, c.key, false);
    EXPECT_FALSE(h_.form.Controls()[c.button].Visible()) << c.key;
    Send(QEvent::KeyRelease, c.key, true);
    Send(QEvent::KeyPress, c.key, true);
    EXPECT_FALSE(h_.form.Controls()[c.button].Visible()) << c.key;
    Send(QEvent::KeyRelease, c.key, false);
    EXPECT_TRUE(h_.form.Controls()[c.button].Visible()) << c.key;
    EXPECT_TRUE(h_.form.State().Playing) << "during a game they change only their look";
  }
}

}  // namespace
}  // namespace vorn

// The keys settings dialog, the popup menu with its shortcut keys and the
// about dialog, on a headless main window with its settings in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "codecs/bmp.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/screen_centre.h"
#include "desktop/ui/about_form.h"
#include "desktop/ui/keys_form.h"
#include "desktop/ui/popup_menu.h"
#include "platform/file_bytes.h"
#include "tests/form_harness.h"
#include "tests/qt_environment.h"
#include "tests/short_replay.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QApplication>);

std::string StoredText(const MemorySettingsStore& store, const std::string& name) {
  std::string text;
  return store.GetText(name, text) ? text : "<missing>";
}

// The main window's logic over a store the test owns, and the keys dialog
// created after it, as at start-up. Desktop operations are recorded.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_hooks_ = SetDesktopHooks({
        [this](const MessageBoxContent& m) { events_.push_back("message " + m.text.toStdString()); },
        [this](const QUrl& url) {
          events_.push_back("open " + QFileInfo(url.toLocalFile()).fileName().toStdString());
          return true;
        },
        [this] { events_.push_back("beep"); },
    });
  }
  void TearDown() override { SetDesktopHooks(previous_hooks_); }

  void Start() {
    keys_.reset();
    harness_ =
        std::make_unique<testing::FormHarness>([this] { return std::make_unique<testing::BorrowedStore>(store_); },
                                               testing::AllSoundFiles(), DataFolders{}, &replays_);
    keys_ = std::make_unique<TKeysForm>(harness_->form);
  }
  TForm1& Form() { return harness_->form; }

  QComboBox* List(int i) { return keys_->findChild<QComboBox*>(QStringLiteral("CB_%1").arg(i)); }
  QPushButton* Accept() { return keys_->findChild<QPushButton*>(QStringLiteral("Puls_Accept")); }
  // The user picks a letter in list i.
  void Pick(int i, char letter) {
    const int index = letter - 'A';
    List(i)->setCurrentIndex(index);
    emit List(i)->activated(index);
  }
  // The four label colours: R pure red, W white, ? anything else.
  std::string Colours() {
    std::string colours;
    for (int i = 1; i <= 4; ++i) {
      const QColor c = keys_->findChild<QLabel*>(QStringLiteral("La_%1").arg(i))->palette().color(QPalette::WindowText);
      colours += c == QColor(255, 0, 0) ? 'R' : c == QColor(255, 255, 255) ? 'W' : '?';
    }
    return colours;
  }
  std::string Letters() {
    std::string letters;
    for (int i = 1; i <= 4; ++i) letters += List(i)->currentText().toStdString() + ".";
    return letters;
  }

  DesktopHooks previous_hooks_;
  std::vector<std::string> events_;
  MemorySettingsStore store_;
  MemoryReplayStore replays_;
  std::unique_ptr<testing::FormHarness> harness_;
  std::unique_ptr<TKeysForm> keys_;
};

// --- Keys settings dialog ---------------------------------------------------

TEST_F(DialogsTest, KeysDialogLayout) {
  Start();
  EXPECT_EQ(keys_->windowTitle(), "Keys settings");
  EXPECT_EQ(keys_->size(), QSize(279, 129));
  EXPECT_EQ(keys_->minimumSize(), keys_->maximumSize());
  EXPECT_TRUE(keys_->isHidden());
  for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowSystemMenuHint}) {
    EXPECT_FALSE(keys_->windowFlags().testFlag(button)) << button;
  }
  struct Control {
    const char* name;
    QRect place;
    const char* text;
  };
  const Control controls[] = {
      {"CB_1", {18, 17, 44, 21}, "Q"},
      {"La_1", {71, 20, 55, 14}, "upper-left"},
      {"La_2", {157, 20, 57, 14}, "upper-right"},
      {"CB_2", {218, 17, 44, 21}, "P"},
      {"CB_3", {18, 57, 44, 21}, "A"},
      {"La_3", {71, 60, 55, 14}, "lower-left"},
      {"La_4", {157, 60, 57, 14}, "lower-right"},
      {"CB_4", {218, 57, 44, 21}, "L"},
      {"Puls_Accept", {99, 93, 82, 25}, "- ACCEPT -"},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.name);
    auto* widget = keys_->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.place);
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    const QString text = widget->property("currentText").isValid() ? widget->property("currentText").toString()
                                                                   : widget->property("text").toString();
    EXPECT_EQ(text, c.text);
  }
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  for (int i = 1; i <= 4; ++i) {
    QStringList items;
    for (int k = 0; k < List(i)->count(); ++k) items << List(i)->itemText(k);
    EXPECT_EQ(items, letters);
    EXPECT_FALSE(List(i)->isEditable());
  }
  EXPECT_TRUE(Accept()->font().bold());
  EXPECT_EQ(Accept()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Colours(), "WWWW");
  EXPECT_TRUE(Accept()->isEnabled());
}

TEST_F(DialogsTest, ClashesMarkTheLabelsAndDisableAccept) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, char>> picks;  // from Q, P, A, L
    const char* colours;
    bool accept_enabled;
  };
  const Case cases[] = {
      {"upper-left takes P", {{1, 'P'}}, "RRWW", false},
      {"and Q again", {{1, 'P'}, {1, 'Q'}}, "WWWW", true},
      {"lower-right takes Q", {{4, 'Q'}}, "RWWR", false},
      {"three lists on A", {{1, 'A'}, {2, 'A'}}, "RRRW", false},
      {"one of three moves away", {{1, 'A'}, {2, 'A'}, {2, 'Z'}}, "RWRW", false},
      {"two pairs", {{1, 'P'}, {3, 'L'}}, "RRRR", false},
      {"all four new and different", {{1, 'W'}, {2, 'E'}, {3, 'S'}, {4, 'D'}}, "WWWW", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_ = {};
    Start();
    keys_->Open();
    for (const auto& [list, letter] : c.picks) Pick(list, letter);
    EXPECT_EQ(Colours(), c.colours);
    EXPECT_EQ(Accept()->isEnabled(), c.accept_enabled);
  }
}

constexpr ControlId kMoveButtons[] = {Puls_NW, Puls_NE, Puls_SW, Puls_SE};

TEST_F(DialogsTest, AcceptStoresAndAppliesTheKeysAndGivesBackTheMainWindow) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, char>> picks;
    std::string letters;  // what the four lists show at ACCEPT
  };
  const Case cases[] = {
      {"new letters", {{1, 'W'}, {2, 'E'}, {3, 'S'}, {4, 'D'}}, "WESD"},
      {"nothing changed", {}, "QPAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_ = {};
    Start();
    // Spoil the stored keys: ACCEPT must write all four again.
    for (int i = 1; i <= 4; ++i) store_.PutText("Key" + std::to_string(i), "stale");

    keys_->Open();
    EXPECT_TRUE(keys_->isVisible());
    EXPECT_FALSE(Form().Window().IsEnabled());
    const QPoint screen_centre = QApplication::primaryScreen()->geometry().center();
    EXPECT_LE((keys_->frameGeometry().center() - screen_centre).manhattanLength(), 2);

    for (const auto& [list, letter] : c.picks) Pick(list, letter);
    Accept()->click();

    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      const char letter = c.letters[size_t(i - 1)];
      EXPECT_EQ(StoredText(store_, "Key" + std::to_string(i)), std::to_string(letter - 'A' + 1));
      EXPECT_EQ(Form().Keys().KeyIndex[i], letter - 'A' + 1);
      EXPECT_EQ(Form().Keys().KeyCode[i], uint16_t(letter));
      EXPECT_EQ(Form().Controls()[kMoveButtons[i - 1]].Hint, std::string("Use key ") + letter);
    }
    EXPECT_TRUE(Form().Window().IsEnabled());
    EXPECT_TRUE(keys_->isHidden());

    std::string shown;
    for (char letter : c.letters) shown += std::string(1, letter) + ".";
    keys_->Open();
    EXPECT_EQ(Letters(), shown) << "reopened";
    Start();
    EXPECT_EQ(Letters(), shown) << "next start";
  }
}

TEST_F(DialogsTest, HandEditedEqualKeysOpenWithoutClashUntilAChange) {
  store_.PutText("Key1", "5");
  store_.PutText("Key2", "5");
  Start();
  keys_->Open();
  EXPECT_EQ(Letters(), "E.E.A.L.");
  EXPECT_EQ(Colours(), "WWWW");
  ASSERT_TRUE(Accept()->isEnabled());
  Accept()->click();
  EXPECT_EQ(StoredText(store_, "Key1"), "5");
  EXPECT_EQ(StoredText(store_, "Key2"), "5");

  keys_->Open();
  Pick(3, 'Z');
  EXPECT_EQ(Colours(), "RRWW");
  EXPECT_FALSE(Accept()->isEnabled());
}

TEST_F(DialogsTest, AnIndexOutsideTheAlphabetSelectsNothingAndAcceptsAsZero) {
  for (const char* stored : {"0", "27", "-3"}) {
    SCOPED_TRACE(stored);
    store_ = {};
    store_.PutText("Key2", stored);
    Start();
    EXPECT_EQ(List(2)->currentIndex(), -1);
    EXPECT_EQ(List(2)->currentText(), "");
    const uint16_t code_before = Form().Keys().KeyCode[2];

    keys_->Open();
    Accept()->click();
    EXPECT_EQ(StoredText(store_, "Key2"), "0");
    EXPECT_EQ(Form().Keys().KeyIndex[2], 0);
    EXPECT_EQ(Form().Keys().KeyCode[2], code_before);
    EXPECT_EQ(Form().Controls()[Puls_NE].Hint, std::string("Use key ") + char(64));
  }
}

TEST_F(DialogsTest, AWindowManagerCloseLeavesTheKeysAndEnablesTheMainWindow) {
  Start();
  const std::string stored = StoredText(store_, "Key1");
  keys_->Open();
  Pick(1, 'P');
  ASSERT_FALSE(Accept()->isEnabled());

  keys_->close();
  EXPECT_TRUE(Form().Window().IsEnabled());
  EXPECT_TRUE(keys_->isHidden());
  EXPECT_EQ(StoredText(store_, "Key1"), stored);
  EXPECT_EQ(Form().Keys().KeyCode[1], uint16_t('Q'));

  keys_->Open();
  EXPECT_EQ(Letters(), "Q.P.A.L.");
  EXPECT_EQ(Colours(), "WWWW");
  EXPECT_TRUE(Accept()->isEnabled());
}

// --- Popup menu -------------------------------------------------------------

class MenuTest : public DialogsTest {
 protected:
  void TearDown() override {
    shortcut_window_.reset();
    menu_.reset();
    about_.reset();
    DialogsTest::TearDown();
  }
  // The menu over a fresh main window, its keys dialog and an about dialog.
  void StartMenu() {
    menu_.reset();
    about_.reset();
    Start();
    about_ = std::make_unique<TAboutForm>("/nonexistent-picture-folder");
    menu_ = std::make_unique<PopupMenu>(Form(), *about_, *keys_, [this] { events_.push_back("quit"); });
  }
  QAction* Item(const char* name) { return menu_->Menu().findChild<QAction*>(QString::fromLatin1(name)); }
  // A main window carrying the menu's shortcuts, shown and asked to become
  // active (a test waits for that with QTest::qWaitForWindowActive).
  QWidget& ShortcutWindow() {
    shortcut_window_ = std::make_unique<QWidget>();
    menu_->AttachShortcutsTo(shortcut_window_.get());
    shortcut_window_->show();
    shortcut_window_->activateWindow();
    return *shortcut_window_;
  }

  std::unique_ptr<TAboutForm> about_;
  std::unique_ptr<PopupMenu> menu_;
  std::unique_ptr<QWidget> shortcut_window_;
};

TEST_F(MenuTest, ItemsInOrder) {
  StartMenu();
  std::vector<std::string> items;
  for (QAction* a : menu_->Menu().actions()) {
    items.push_back(a->objectName().toStdString() + "|" + a->text().toStdString() + "|" +
                    a->shortcut().toString().toStdString() + "|" + (a->isSeparator() ? "separator" : "") +
                    (a->isEnabled() ? "" : "disabled"));
    if (!a->shortcut().isEmpty()) {
      EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut) << items.back();
    }
  }
  EXPECT_THAT(items, ElementsAre("PM_1About|About...|F1|", "PM_2N1|||separator", "PM_3Readme|View 'Readme.txt'|F2|",
                                 "PM_4Whatsnew|View 'Whatsnew.txt'|F3|", "PM_5N2|||separator",
                                 "PM_6Instruct|Open 'Manual.exe'|F4|disabled", "PM_7N3|||separator",
                                 "PM_10Hiscore|Reset Hiscores||", "PM_11N1|||separator", "PM_12Keys|Keys settings||",
                                 "PM_View|View||", "PM_Options|Options||", "PM_Replays|&Replays||",
                                 "PM_13N5|||separator", "PM_14Exit|E&xit|Esc|"));
  EXPECT_EQ(menu_->Menu().defaultAction(), Item("PM_1About"));
  EXPECT_TRUE(Item("PM_1About")->font().bold());
}

TEST_F(MenuTest, ShortcutKeysActWhileTheMainWindowIsActive) {
  struct Case {
    const char* name;
    Qt::Key key;
    bool files_present;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"F1", Qt::Key_F1, true, {"about shown"}},
      {"F2", Qt::Key_F2, true, {"open readme.txt"}},
      {"F3", Qt::Key_F3, true, {"open whatsnew.txt"}},
      {"F2 without the file", Qt::Key_F2, false, {"error box"}},
      {"F3 without the file", Qt::Key_F3, false, {"error box"}},
      {"F4", Qt::Key_F4, true, {}},
      {"Esc", Qt::Key_Escape, true, {"quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempCurrentDir dir("dialogs");
    if (c.files_present) {
      for (const char* name : {"readme.txt", "whatsnew.txt"}) std::ofstream(dir.path() / name) << "text\n";
    }
    StartMenu();
    events_.clear();
    QWidget& main_window = ShortcutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window));

    QTest::keyClick(&main_window, c.key);
    if (about_->isVisible()) events_.push_back("about shown");
    for (const std::string& path : harness_->desktop.opened) {
      events_.push_back("open " + fs::path(path).filename().string());
    }
    for (const HeadlessDesktop::Message& m : harness_->desktop.messages) {
      events_.push_back(m.kind == MessageKind::Error ? "error box" : "custom box");
    }
    EXPECT_THAT(events_, ElementsAreArray(c.events));
  }
}

// The Options submenu: its items, what they show each time it opens, and
// what choosing them does.
class OptionsMenuTest : public MenuTest {
 protected:
  QMenu& Options() { return menu_->Options().Menu(); }
  QAction* Option(const char* name) { return Options().findChild<QAction*>(QString::fromLatin1(name)); }
  // The submenu opened and closed again, as the player does.
  void OpenAndClose() {
    Options().popup(QPoint(0, 0));
    Options().hide();
  }
  // "caption|shortcuts|enabled|checked" of each item.
  std::vector<std::string> Shown() {
    Options().popup(QPoint(0, 0));
    std::vector<std::string> shown;
    for (QAction* a : Options().actions()) {
      if (a->isSeparator()) continue;
      QStringList keys;
      for (const QKeySequence& key : a->shortcuts()) keys << key.toString();
      shown.push_back(a->text().toStdString() + "|" + keys.join(' ').toStdString() + "|" +
                      (a->isEnabled() ? "on" : "greyed") + "|" + (a->isChecked() ? "checked" : "-"));
    }
    Options().hide();
    return shown;
  }
};

TEST_F(OptionsMenuTest, ItemsShowTheLogicEachTimeTheMenuOpens) {
  StartMenu();
  EXPECT_THAT(Shown(), ElementsAre("Pause|F5 Pause|greyed|-", "Sound||greyed|-", "Always on top||on|-",
                                   "Pause when the window is inactive||on|-", "Volume||on|-", "Speaker||on|-"));
  ASSERT_TRUE(Form().ChooseSoundMode("Windows MM"));
  Form().GameCore().Puls_GameBMouseDown(TMouseButton::Left);
  Form().GameCore().Puls_GameBMouseUp(TMouseButton::Left);
  Form().PauseGame();
  Form().SetPauseInactive(true);
  EXPECT_THAT(Shown(), ElementsAre("Pause|F5 Pause|on|checked", "Sound||on|checked", "Always on top||on|-",
                                   "Pause when the window is inactive||on|checked", "Volume||on|-", "Speaker||on|-"));
}

// Volume and Speaker: submenus of exclusive choices after the handheld's
// own options, the choice in use checked as each opens (a stored 30 reads as
// 25 %), a choice handed to the logic, which stores it.
TEST_F(OptionsMenuTest, VolumeAndSpeakerShowTheChoiceInUseAndChooseAnother) {
  store_.PutText("Volume", "30");
  StartMenu();
  const auto submenu = [this](const char* name) {
    for (QAction* a : Options().actions()) {
      if (a->objectName() == QLatin1String(name)) return a->menu();
    }
    return static_cast<QMenu*>(nullptr);
  };
  // "caption" of each choice, "[caption]" for the one checked.
  const auto shown = [](QMenu& menu) {
    menu.popup(QPoint(0, 0));
    std::vector<std::string> choices;
    for (QAction* a : menu.actions()) {
      const std::string caption = a->text().toStdString();
      choices.push_back(a->isChecked() ? "[" + caption + "]" : caption);
    }
    menu.hide();
    return choices;
  };
  QMenu* volume = submenu("PM_OptVolume");
  QMenu* speaker = submenu("PM_OptSpeaker");
  ASSERT_NE(volume, nullptr);
  ASSERT_NE(speaker, nullptr);
  EXPECT_THAT(shown(*volume), ElementsAre("5 %", "10 %", "[25 %]", "50 %", "75 %", "100 %"));
  EXPECT_THAT(shown(*speaker), ElementsAre("[Clean]", "Handheld"));

  volume->findChild<QAction*>(QStringLiteral("PM_OptVolume75"))->trigger();
  speaker->findChild<QAction*>(QStringLiteral("PM_OptSpeaker1"))->trigger();
  EXPECT_EQ(Form().Volume(), 75);
  EXPECT_EQ(Form().SpeakerModel(), Speaker::kHandheld);
  EXPECT_EQ(StoredText(store_, "Volume"), "75");
  EXPECT_EQ(StoredText(store_, "Speaker"), "1");
  EXPECT_THAT(shown(*volume), ElementsAre("5 %", "10 %", "25 %", "50 %", "[75 %]", "100 %"));
  EXPECT_THAT(shown(*speaker), ElementsAre("Clean", "[Handheld]"));
}

TEST_F(OptionsMenuTest, ChoosingAnItemTellsTheLogicWhichStoresIt) {
  StartMenu();
  ASSERT_TRUE(Form().ChooseSoundMode("DirectSound"));
  Options().popup(QPoint(0, 0));
  Option("PM_OptSound")->trigger();
  Option("PM_OptOnTop")->trigger();
  Option("PM_OptPauseInactive")->trigger();
  Options().hide();
  EXPECT_TRUE(Form().Muted());
  EXPECT_TRUE(Form().OnTop());
  EXPECT_TRUE(Form().PauseInactive());
  EXPECT_EQ(StoredText(store_, "Mute"), "1");
  EXPECT_EQ(StoredText(store_, "OnTop"), "1");
  EXPECT_EQ(StoredText(store_, "PauseInactive"), "1");
  Options().popup(QPoint(0, 0));
  Option("PM_OptSound")->trigger();
  Options().hide();
  EXPECT_FALSE(Form().Muted());
  EXPECT_EQ(StoredText(store_, "Mute"), "0");
}

TEST_F(OptionsMenuTest, PauseKeysActInAGameAfterTheMenuShowedTheItemGreyed) {
  StartMenu();
  QWidget& main_window = ShortcutWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window));
  OpenAndClose();  // no game: the item shows greyed
  QTest::keyClick(&main_window, Qt::Key_F5);
  EXPECT_FALSE(Form().Paused());

  Form().GameCore().Puls_GameAMouseDown(TMouseButton::Left);
  Form().GameCore().Puls_GameAMouseUp(TMouseButton::Left);
  QTest::keyClick(&main_window, Qt::Key_F5);
  EXPECT_TRUE(Form().Paused());
  QTest::keyClick(&main_window, Qt::Key_Pause);
  EXPECT_FALSE(Form().Paused());
  QTest::keyClick(&main_window, Qt::Key_Pause);
  EXPECT_TRUE(Form().Paused());
}

// The Replays submenu: what it shows each time it opens, and what choosing
// its items does.
class ReplaysMenuTest : public MenuTest {
 protected:
  QMenu& Replays() { return menu_->Replays().Menu(); }
  // "caption|enabled|checked" of each item, the submenu opened as the player
  // opens it.
  std::vector<std::string> Shown() {
    Replays().popup(QPoint(0, 0));
    std::vector<std::string> shown;
    for (QAction* a : Replays().actions()) {
      if (a->isSeparator()) continue;
      shown.push_back(a->text().toStdString() + "|" + (a->isEnabled() ? "on" : "greyed") + "|" +
                      (a->isChecked() ? "checked" : "-"));
    }
    Replays().hide();
    return shown;
  }
  void Choose(const char* name) {
    Replays().popup(QPoint(0, 0));
    Replays().findChild<QAction*>(QString::fromLatin1(name))->trigger();
    Replays().hide();
  }
};

TEST_F(ReplaysMenuTest, ItemsShowWhatIsKeptAndWatchedAndChoosingThemWatches) {
  StartMenu();
  EXPECT_THAT(Shown(), ElementsAre("Watch the best Game &A|greyed|-", "Watch the best Game &B|greyed|-",
                                   "Watch the &last game|greyed|-", "&Open a replay\u2026|on|-", "&1x|greyed|checked",
                                   "&2x|greyed|-", "&4x|greyed|-", "&Stop watching|greyed|-"));
  replays_.texts["last"] = testing::ShortReplay();
  replays_.texts["best-b"] = "replay 1\n";
  Choose("PM_ReplayBestB");
  EXPECT_THAT(events_, ElementsAre("message This replay cannot be watched: the replay has no 'rules' line"));
  EXPECT_FALSE(Form().Watching());
  Choose("PM_ReplayLast");
  EXPECT_TRUE(Form().Watching());
  Choose("PM_ReplaySpeed4");
  EXPECT_EQ(Form().ReplaySpeed(), 4);
  EXPECT_THAT(Shown(), ElementsAre("Watch the best Game &A|greyed|-", "Watch the best Game &B|on|-",
                                   "Watch the &last game|on|-", "&Open a replay\u2026|on|-", "&1x|on|-", "&2x|on|-",
                                   "&4x|on|checked", "&Stop watching|on|-"));
  Choose("PM_ReplayStop");
  EXPECT_FALSE(Form().Watching());
  EXPECT_EQ(Form().State().GameMode, kModeClock);
}

TEST_F(MenuTest, TheViewMenuShowsAndSetsTheZoomAndF11TogglesFullScreen) {
  StartMenu();
  QWidget& main_window = ShortcutWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window));

  QMenu* view = nullptr;
  for (QAction* a : menu_->Menu().actions()) {
    if (a->objectName() == QLatin1String("PM_View")) view = a->menu();
  }
  ASSERT_NE(view, nullptr);
  view->findChild<QAction*>(QStringLiteral("View_Zoom300"))->trigger();
  EXPECT_EQ(Form().View().Zoom(), 300);
  EXPECT_EQ(StoredText(store_, "Zoom"), "300");
  emit view->aboutToShow();
  std::vector<std::string> checked;
  for (QAction* a : view->actions()) {
    if (a->isChecked()) checked.push_back(a->text().toStdString());
  }
  // On the offscreen screen (800 pixels wide) only 100 % fits: it is the
  // one shown and checked; the larger ones are greyed, saying why.
  const QRect usable = QApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(usable.width(), 800);
  const QString screen_size = QStringLiteral("%1 x %2").arg(usable.width()).arg(usable.height());
  EXPECT_THAT(checked, ElementsAre("100 %"));
  for (int level : kZoomLevels) {
    SCOPED_TRACE(level);
    const QAction* item = view->findChild<QAction*>(QStringLiteral("View_Zoom") + QString::number(level));
    EXPECT_EQ(item->isEnabled(), level == 100);
    EXPECT_EQ(item->statusTip().contains(screen_size), level != 100) << item->statusTip().toStdString();
  }

  QTest::keyClick(&main_window, Qt::Key_F11);
  EXPECT_TRUE(Form().View().FullScreen());
  QTest::keyClick(&main_window, Qt::Key_F11);
  EXPECT_FALSE(Form().View().FullScreen());
}

TEST_F(MenuTest, ResetHiscoresStoresZerosThenBeepsWithoutAsking) {
  store_.WriteInteger("HiScoreA", 37);
  store_.WriteInteger("HiScoreB", 52);
  StartMenu();
  ASSERT_NE(Form().State().HiscoreA, 0);
  ASSERT_NE(Form().State().HiscoreB, 0);
  SetDesktopHooks({[this](const MessageBoxContent&) { events_.push_back("message"); },
                   {},
                   [this] {
                     events_.push_back("beep with A=" + StoredText(store_, "HiscoreA") +
                                       " B=" + StoredText(store_, "HiscoreB"));
                   }});
  events_.clear();

  Item("PM_10Hiscore")->trigger();
  EXPECT_EQ(Form().State().HiscoreA, 0);
  EXPECT_EQ(Form().State().HiscoreB, 0);
  EXPECT_THAT(events_, ElementsAre("beep with A=0 B=0"));
  EXPECT_EQ(store_.Values().find("HiscoreA")->first, "HiScoreA");
  EXPECT_EQ(store_.Values().find("HiscoreB")->first, "HiScoreB");
}

TEST_F(MenuTest, KeysSettingsOpensTheDialogAndDisablesTheMainWindow) {
  StartMenu();
  Item("PM_12Keys")->trigger();
  EXPECT_TRUE(keys_->isVisible());
  EXPECT_FALSE(Form().Window().IsEnabled());
}

TEST_F(MenuTest, AboutShowsTheOneDialogFirstCentred) {
  StartMenu();
  const auto visible_abouts = [] {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->windowTitle() == "About the author...") shown.push_back(w);
    }
    return shown;
  };
  Item("PM_1About")->trigger();
  Item("PM_1About")->trigger();
  EXPECT_THAT(visible_abouts(), ElementsAre(about_.get()));
  const QPoint screen_centre = QApplication::primaryScreen()->geometry().center();
  EXPECT_LE((about_->frameGeometry().center() - screen_centre).manhattanLength(), 2)
      << "with no main window shown, centred on the screen";

  // Moved by the user and closed, it comes back where it was left.
  const QPoint moved = about_->pos() + QPoint(120, 80);
  about_->move(moved);
  about_->close();
  EXPECT_TRUE(about_->isHidden());
  Item("PM_1About")->trigger();
  EXPECT_THAT(visible_abouts(), ElementsAre(about_.get()));
  EXPECT_EQ(about_->pos(), moved);
}

TEST_F(MenuTest, DialogsOpenCentredOverTheMainWindow) {
  StartMenu();
  QWidget handheld;
  handheld.setGeometry(330, 240, 420, 300);
  handheld.show();
  SetMainWindow(&handheld);
  Item("PM_1About")->trigger();
  EXPECT_LE((about_->frameGeometry().center() - handheld.frameGeometry().center()).manhattanLength(), 2);
  Item("PM_12Keys")->trigger();
  EXPECT_LE((keys_->frameGeometry().center() - handheld.frameGeometry().center()).manhattanLength(), 2);
  keys_->close();
  SetMainWindow(nullptr);
}

TEST_F(MenuTest, ExitEndsTheEventLoopWithoutClosingTheMainWindow) {
  Start();
  about_ = std::make_unique<TAboutForm>("/nonexistent-picture-folder");
  menu_ = std::make_unique<PopupMenu>(Form(), *about_, *keys_);  // the real quit
  QWidget main_window;
  main_window.show();
  QTimer give_up;  // keeps a broken Exit from hanging the test
  give_up.setSingleShot(true);
  QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  give_up.start(10000);
  QTimer::singleShot(0, Item("PM_14Exit"), &QAction::trigger);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(main_window.isVisible());
}

// --- About dialog -----------------------------------------------------------

TEST_F(DialogsTest, AboutDialogLayout) {
  TAboutForm about("/nonexistent-picture-folder");
  EXPECT_EQ(about.windowTitle(), "About the author...");
  EXPECT_EQ(about.size(), QSize(275, 224));
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(about.isHidden());

  auto* bevel = about.findChild<QFrame*>(QStringLiteral("Bevel_Foto"));
  ASSERT_NE(bevel, nullptr);
  EXPECT_EQ(bevel->geometry(), QRect(9, 9, 256, 84));
  EXPECT_EQ(bevel->frameStyle(), QFrame::Panel | QFrame::Raised);
  auto* foto = about.findChild<QLabel*>(QStringLiteral("Im_Foto"));
  ASSERT_NE(foto, nullptr);
  EXPECT_EQ(foto->geometry(), QRect(9, 9, 252, 84));
  EXPECT_TRUE(foto->pixmap().isNull());

  struct Line {
    const char* caption_name;
    QRect caption_place;
    const char* caption;
    const char* value_name;
    int value_left;
  };
  const Line lines[] = {
      {"La_Name1", {13, 104, 67, 14}, "My real name:", "La_Name2", 152},
      {"La_Place1", {13, 128, 81, 14}, "My birthplace:", "La_Place2", 160},
      {"La_Date1", {13, 152, 89, 14}, "My birth date:", "La_Date2", 160},
      {"La_Occupation1", {13, 176, 120, 14}, "My current occupation:", "La_Occupation2", 136},
      {"La_Hobby1", {13, 200, 50, 14}, "My hobby:", "La_Hobby2", 168},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.caption);
    auto* caption = about.findChild<QLabel*>(QString::fromLatin1(line.caption_name));
    auto* value = about.findChild<QLabel*>(QString::fromLatin1(line.value_name));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(value, nullptr);
    // At its place and never narrower than its text (a wider face grows it).
    EXPECT_EQ(caption->geometry().topLeft(), line.caption_place.topLeft());
    EXPECT_EQ(caption->geometry().height(), line.caption_place.height());
    EXPECT_GE(caption->geometry().width(), std::max(line.caption_place.width(), caption->sizeHint().width()));
    EXPECT_EQ(caption->text(), line.caption);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(caption->font().pixelSize(), 11);
    EXPECT_LE(value->geometry().left(), line.value_left);
    EXPECT_GE(value->geometry().width(), value->sizeHint().width());
    EXPECT_EQ(value->geometry().left() + value->geometry().width(), 261);
    EXPECT_EQ(value->geometry().top(), caption->geometry().top());
    EXPECT_FALSE(value->text().isEmpty());
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_TRUE(value->font().bold());
    EXPECT_TRUE(value->alignment().testFlag(Qt::AlignRight));
  }
}

TEST_F(DialogsTest, AboutBannerShowsThePictureFile) {
  testing::TempCurrentDir dir("dialogs");
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 84; ++y) {
    for (int x = 0; x < 252; ++x) pixels.push_back(x < 126 ? (y < 42 ? 0xFFC00000u : 0xFF00A000u) : 0xFF2040F0u);
  }
  const Picture source(252, 84, PictureKind::Bitmap8, pixels);
  const auto bytes = EncodeBmp(source, BmpDepth::Eight);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  ASSERT_TRUE(WriteFileBytes((dir.path() / "Im_Foto.jpg").string(), bytes.value()).ok());

  TAboutForm about(dir.path().string());
  const QImage shown =
      about.findChild<QLabel*>(QStringLiteral("Im_Foto"))->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(252, 84));
  for (const QPoint p : {QPoint(0, 0), QPoint(125, 41), QPoint(10, 60), QPoint(200, 10), QPoint(251, 83)}) {
    EXPECT_EQ(shown.pixel(p), source.Pixel(p.x(), p.y())) << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace vorn

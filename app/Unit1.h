// TForm1: the main window's logic, without any widget.
//
// TForm1 owns the 75 picture controls, the segment groups, the game state,
// the nine timers, the random source, the sample set, the move-key data, the
// view settings with the face's place in the window (FaceView: pointer
// positions arrive through it), the LCD's model, whose look follows the view
// settings, the repaint policy its front end paints by, and the settings
// store it opens in FormCreate; the scheduler, the time of day,
// the sound library, the real window (WindowHost) and the desktop belong to
// the caller and must outlive it. The Qt view beside it only forwards mouse
// and key events to the surface and these handlers, and paints the surface.
// Creation does nothing visible: the caller runs FormCreate once, as the
// window is created, before any other window of the program exists.
//
// What the dialogs and the menu do to the program is done here too (the
// commands below); their Qt views only show, and forward to these. The
// commands need FormCreate to have run (it opens the store).
//
// Beyond the handheld itself: a pause, the menu's options (each stored at
// once and read again by FormCreate), the fixed keys and the game
// controller's buttons, which act through the same paths as the move keys
// and the mouse, and the replays of games (below, and docs/replays.md):
// recorded, kept and watched in the window.
//
// Its front end drives virtual time through it (ClockDriven), never the
// scheduler itself: outside watching, virtual time is the real time the
// driver tells plus an offset (0 until a replay has been watched faster than
// real time); while a replay is watched, the replay's own time at its speed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/sound_mode.h"
#include "app/view_settings.h"
#include "display/lcd_segments.h"
#include "display/main_controls.h"
#include "display/segments.h"
#include "game/game.h"
#include "game/game_state.h"
#include "game/game_timers.h"
#include "game/random.h"
#include "input/fixed_keys.h"
#include "input/key_data.h"
#include "input/move_keys.h"
#include "input/pad_buttons.h"
#include "platform/clock_driven.h"
#include "platform/data_folders.h"
#include "platform/desktop.h"
#include "platform/pad_button.h"
#include "platform/replay_store.h"
#include "platform/result.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "platform/sound_library.h"
#include "platform/time_of_day.h"
#include "platform/window_host.h"
#include "render/face_view.h"
#include "render/lcd_model.h"
#include "render/repaint_policy.h"
#include "replay/game_clock.h"
#include "replay/recorder.h"
#include "replay/replay_pace.h"
#include "replay/script.h"
#include "replay/state_hash.h"
#include "sound/sample_set.h"

namespace vorn {

// Where TForm1 gets what lives outside it.
struct Form1Services {
  Scheduler& scheduler;
  const TimeOfDaySource& time_of_day;
  WindowHost& window;
  Desktop& desktop;
  SoundLibrary& sound_library;
  // Opens the settings store (called once, by FormCreate).
  std::function<std::unique_ptr<SettingsStore>()> open_settings;
  // Gives each control its picture (called once, at construction).
  PictureProvider pictures;
  // Where readme.txt and whatsnew.txt are read from when the working
  // directory has none (FindWorkingFile).
  DataFolders data_folders = {};
  // Where the replays of games are kept; none: games are not recorded.
  ReplayStore* replays = nullptr;
};

class TForm1 : public ClockDriven {
 public:
  explicit TForm1(Form1Services services);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Window handlers.
  void FormCreate();
  // Also ends a pause that the window's deactivation made.
  void FormActivate();
  // The window is no longer the active one: with "PauseInactive" on, a
  // running game pauses until the window is active again.
  void FormDeactivate();
  void FormClose();
  // Keys by code (input/fixed_keys.h): the move keys and the keypad's
  // positions; a key-down does nothing while paused, a key-up always lets
  // its key go. The top row's 1, 2 and 3 press and release GAME A, GAME B
  // and TIME as the left mouse button does (a press also ends a pause); their
  // auto-repeat presses nothing again, and keys held when the window becomes
  // inactive count as up without a release.
  void FormKeyDown(uint16_t key);
  void FormKeyUp(uint16_t key);

  // The drag handlers shared by the seven drag controls.
  // A drag keeps the grasped point under the pointer on the screen (the
  // face's ScreenX and ScreenY at the event), however late the event is
  // handled, at any zoom, and never moves the window in full screen.
  void Im_BaseMouseDown(TImage& sender, TMouseButton button, TShiftState shift, int x, int y);
  void Im_BaseMouseMove(TImage& sender, TShiftState shift, int x, int y);

  // Commands of the dialogs and the menu.
  //
  // The keys dialog's ACCEPT: position i (1..4) takes the letter index
  // key_index[i] (0 for a list showing nothing; index 0 unused): it is
  // stored under "Key"+i, mapped to its key code by AssegnaWord (an index
  // outside 1..26 leaves the code as it was) and shown in the hint of the
  // position's move button.
  void AcceptMoveKeys(const std::array<int32_t, 5>& key_index);
  // The menu's Reset Hiscores: both best scores become 0, in memory and in
  // the store ("HiScoreA" first). The screen does not change. While a
  // replay is watched, the player's best scores (given back at its end)
  // become 0, not the replay's.
  void ResetHiscores();
  // The stored sound mode the start window preselects, as stored (any
  // number); kNoSoundMode when none is stored or its text is no number.
  int32_t StoredSoundMode();
  // PLAY with the mode of the drop-down caption `caption` (sound_mode.h):
  // switches the sound on or off, stores the mode and, with sound on, starts
  // the library on the mode's output and loads the samples. False when they
  // were to load and the sample set is missing: the caller reports it, then
  // calls ForgetSoundMode and ends the program. Any other caption changes
  // nothing and gives true.
  bool ChooseSoundMode(std::string_view caption);
  // Stores that no mode is chosen, so that the next start asks again.
  void ForgetSoundMode();
  // True when "FirstRun" is not 1, which it then becomes: the caller sounds
  // the beep and shows the first-run notice.
  bool TakeFirstRun();
  // The menu's "View 'Readme.txt'" and "View 'Whatsnew.txt'": ask the
  // desktop to open readme.txt or whatsnew.txt of the working directory with
  // its default program; a file the working directory lacks is taken from
  // the program's data folders where one has it. When the file is not
  // there, or the desktop answers that nothing could open it, an "Error" box
  // names the file and says why; nothing else changes.
  void ViewReadme();
  void ViewWhatsnew();

  // Pause. A game can be paused from the release that starts it to its game
  // over (while Playing). PauseGame stops every timer where it stands
  // (Scheduler::Pause) and every sound; the screen keeps what it shows.
  // While paused, the press of a move key or of a pad direction does
  // nothing (its release still lets it go), and a left press of GAME A,
  // GAME B, TIME or ACL, by the mouse or the pad, resumes first and then
  // acts as usual. ResumeGame lets every timer run on with the time it had
  // left. PauseGame outside a game, or ResumeGame when not paused, does
  // nothing. While a replay is watched, the pause is the viewer's (below).
  bool Paused() const { return services_.scheduler.Paused() || (watch_ && watch_->pace.Paused()); }
  bool CanPause() const { return state_.Playing || watch_.has_value(); }
  void PauseGame();
  void ResumeGame();
  // The menu's "Pause" and its keys, the pad's pause button: pauses, or
  // resumes when paused.
  void TogglePause();
  // Told after every pause and resume (the PAUSE mark's area is noted to
  // paint again).
  std::function<void()> on_pause_changed;

  // "Mute": silences every sound, and restores them, without touching the
  // sound mode; it can change only while the sound mode plays sounds.
  bool Muted() const { return sound_.Muted(); }
  bool CanMute() const { return sound_.SoundOn(); }
  void SetMuted(bool muted);
  // "Volume", in percent of full loudness (sound/volume.h): any percent is
  // taken to the nearest of kVolumeLevels, stored and played at once, muted
  // or not, in any sound mode. FormCreate reads it as the view's levels are
  // read: missing or not a number, full (100); any other number, the
  // nearest step.
  int Volume() const { return sound_.Volume(); }
  void SetVolume(int percent);
  // "Speaker" (sound/speaker.h): stored as its number and heard at once;
  // FormCreate reads 1 as Handheld and anything else as Clean.
  Speaker SpeakerModel() const { return sound_.SpeakerModel(); }
  void SetSpeaker(Speaker speaker);
  // "OnTop": the main window stays above the other windows.
  bool OnTop() const { return services_.window.StaysOnTop(); }
  void SetOnTop(bool on_top);
  // "PauseInactive": pause a running game while the window is inactive.
  bool PauseInactive() const { return pause_inactive_; }
  void SetPauseInactive(bool on);

  // The game controller's buttons (input/pad_buttons.h says what each
  // means). A press of a position's buttons does what that position's key
  // does, GAME A, GAME B, TIME and ACL are pressed and released as the left
  // mouse button does on the face, the pause button toggles the pause.
  // Presses are ignored while the window is disabled (the keys dialog is
  // open), as keys are; releases always let go. PadLost lets go of
  // everything the controller held (it was unplugged).
  void PadButtonDown(PadButton button);
  void PadButtonUp(PadButton button);
  void PadLost();

  // Replays (docs/replays.md). With a replay store in the services every
  // game is recorded in memory, from the input that starts it to its game
  // over, through the inputs' own handlers: the keys, the mouse on the
  // face's buttons, the pad's buttons, the pause. At its game over it is
  // kept as the last game (replay_name::kLast) and, when its score is a new
  // best, as that game's best; a replay that cannot be kept is said once on
  // standard error and the one kept before stays. A game given up (ACL) is
  // not kept. The game reads its time of day through Clock(), which a game
  // anchors at its start (replay/game_clock.h).
  //
  // Playing a replay, or any script, into this window (vorn-trace, the
  // verifier, a replay watched in the window): SetUpReplay once after
  // FormCreate, then for each timed line the caller moves virtual time as
  // AdvanceForLine (replay/line_timing.h) says and calls PlayInput.
  //
  // The state a script starts from beyond the store and the clock: its
  // random state, and with its `wolf` the handheld in clock mode with the
  // wolf there (the screen is not drawn anew: a replay opens with a press
  // of GAME A or GAME B, which draws it).
  void SetUpReplay(const Script& script);
  // One timed line's input, through the path the player's took: a press or
  // release at the centre of the face's button, a key by its code, a pad
  // button, the pause; `deactivate` lets the keys held count as up; `clock`
  // anchors a running game's clock at the line's time of day. Other lines
  // do nothing here.
  void PlayInput(const Command& line);
  GameClock& Clock() { return game_clock_; }
  GameView PlayView() const;
  // Told once a game over has been handled (its replay kept).
  std::function<void()> on_game_over;

  // Watching a replay in the window (docs/replays.md, "Watching a replay").
  //
  // WatchReplay reads `text` (ReadReplay) and, when this program can play
  // it, ends whatever runs (a game is given up as by ACL, without ACL's lit
  // screen; a watch already running ends), sets the window up as the
  // replay's start says and plays it: its lines at their times, at
  // ReplaySpeed() replay ms a real ms, from the next real time the driver
  // tells. Meanwhile nothing is recorded, the game's clock follows only the
  // replay's times, and the replay's game over keeps its best score out of
  // the store and out of the player's best scores. When it cannot play it
  // (a damaged file, a replay of other rules) it fails, saying why in one
  // line, and changes nothing.
  Result<bool> WatchReplay(std::string_view text);
  bool Watching() const { return watch_.has_value(); }
  // Ends watching at once, wherever the replay stands, and gives back the
  // player's random state, best scores, recording and the game's clock
  // following the computer's; the handheld shows the clock, as after a game
  // over. A replay ends so by itself kGameOverShown (replay ms) after its
  // game over. Does nothing when no replay is watched.
  void StopWatching();
  static constexpr Millis kGameOverShown = 5000;
  // The speed (kReplaySpeeds; any other number: the nearest), kept for
  // every replay watched; a change keeps the replay where it stands.
  void SetReplaySpeed(int speed);
  int ReplaySpeed() const { return replay_speed_; }
  // The time of the first checkpoint of the replay watched at which the game
  // played here differs from the recorded one (replay/state_hash.h); none
  // while every one so far agrees, or when none is watched.
  std::optional<Millis> WatchDiffersAt() const { return watch_ ? watch_->differs_at : std::nullopt; }
  // The replay kept under `name` (replay/replay_names.h) in the replay
  // store: whether one is, and watching it (as WatchReplay, or failing
  // because none is kept).
  bool HasKeptReplay(std::string_view name);
  Result<bool> WatchKeptReplay(std::string_view name);
  // The replay in the file at `path` (UTF-8), read through ReadFileBytes
  // (platform/file_bytes.h: at most kMaxReplayBytes, never waiting on a
  // pipe), as WatchReplay, or failing because it cannot be read.
  Result<bool> WatchReplayFile(const std::string& path);
  // While a replay is watched, the player's inputs do not reach the game: a
  // key (any key the front end has: OtherKeyDown for one with no code of its
  // own), a left or middle press on the face, a pad button end watching and
  // do nothing else, up to their release; the pad's pause button and
  // TogglePause pause and resume the watching (the replay's own pauses play
  // as recorded), and with PauseInactive on the window's deactivation
  // pauses it too. Releases, and the window's deactivation otherwise, do
  // nothing to the replay. The right button opens the menu as ever.
  void OtherKeyDown();
  // Told when watching begins or ends, and when its speed changes (the
  // REPLAY mark's area is noted to paint again).
  std::function<void()> on_watching_changed;

  // ClockDriven: what the front end's driver calls.
  void RunTo(Millis real_ms) override;
  bool NextDue(Millis& real_ms) const override;

  MainControls& Controls() { return controls_; }
  Segments& Groups() { return groups_; }
  GameState& State() { return state_; }
  GameTimers& Timers() { return timers_; }
  RandomSource& Random() { return random_; }
  SampleSet& Sound() { return sound_; }
  Game& GameCore() { return game_; }
  KeyData& Keys() { return keys_; }
  SettingsStore& Settings() { return *settings_; }
  WindowHost& Window() { return services_.window; }
  FaceView& Face() { return face_; }
  ViewSettings& View() { return view_; }
  LcdModel& Lcd() { return lcd_; }
  RepaintPolicy& Repaints() { return repaints_; }
  // Told after each change of the view settings, once the LCD shows their
  // look.
  std::function<void()> on_view_change;
  // Names of controls whose picture could not be loaded.
  const std::vector<std::string>& MissingPictures() const { return missing_pictures_; }

  // Shows the splash window (at the first activation).
  std::function<void()> show_splash;

  bool FirstActivate = true;

 private:
  void AttachHandlers();
  // A key of the keyboard down or up (FormKeyDown, FormKeyUp).
  void FormKey(uint16_t key, bool down);
  // A left press of a face button, by any path: it ends a pause, then the
  // game's handler acts.
  void FaceDown(ControlId id);
  // A face button pressed or released as by the left mouse button.
  void FaceButton(ControlId id, bool down);
  void PadControlDown(PadControl control);
  void PadControlUp(PadControl control);
  // A stored option: 1 on, 0 (and anything else) off.
  bool ReadOption(std::string_view name);
  void ViewDocument(const char* file_name);
  // Position i takes letter index k: KeyIndex, the store, KeyCode, the hint.
  void SetMoveKey(int i, int32_t k);

  // One input of the player, held from before it acts to its end: its lines
  // go to the recorder first; the first line of the outermost input is the
  // input a game that it starts begins with; a game it gives up is no
  // longer recorded. An input made by another (the pause of a pad button)
  // is recorded too, and replays as nothing more.
  class InputScope {
   public:
    InputScope(TForm1& form, const std::vector<Command>& lines);
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

   private:
    TForm1& form_;
  };
  // The keypad keys' lines for the positions a key goes down or up at: a
  // keypad corner's own, or those whose move key it is; none for any other,
  // nor for a key-down that changes nothing.
  std::vector<Command> PositionLines(Action action, uint16_t key) const;
  // The game starts: the clock is anchored, the recording begins.
  void GameStarting();
  // The inputs at time 0 that put a fresh main window in the state the
  // starting game found: what is held, the press of the starting input, it.
  std::vector<Command> Opening(const Command& start) const;
  void GameOver(bool new_best);
  void KeepReplay(std::string_view name, const std::string& text);

  // Watching (form_watch.cpp). What the player had, given back at the end.
  struct PlayerState {
    uint32_t random = 0;
    int32_t hiscore_a = 0;
    int32_t hiscore_b = 0;
  };
  struct Watch {
    Script replay;
    size_t next = 0;  // the next line to play
    Millis origin;    // the virtual time of the replay's 0
    ReplayPace pace;
    PlayerState player;
    MemorySettingsStore store;     // the replay's own store: its best scores
    std::optional<Millis> finish;  // when it ends: its game over shown
    std::optional<Millis> differs_at;
  };
  // Whatever runs stops, as ACL stops a game, but for the screen.
  void StopRunning();
  // Every input held counts as up without a release (the surface's left
  // press aside).
  void LetGoOfEverything();
  // StopWatching, keeping the surface's left press when it is the player's.
  void EndWatching(bool forget_capture);
  // The window as FormCreate leaves it (with every timer stopped, as
  // StopRunning leaves them: the game gives each its interval before it
  // runs again).
  void FreshWindow();
  // The replay played to its time `at`: its lines due by then, the events
  // due before the next; it ends once its game over has been shown.
  void PlayWatchTo(Millis at);
  // The replay time of what is due next: a line, an event not held back by
  // the next line's late wake-up, the end.
  std::optional<Millis> WatchNextDue() const;
  void WatchedGameOver();
  // A player's input, true when watching takes it (it ends watching, or is
  // ignored, or the release of an input that ended it): then it does
  // nothing more. Never the lines a watched replay plays.
  bool WatchTakesKey(uint16_t key, bool down);
  bool WatchTakesPad(PadButton button, bool down);
  bool WatchTakesMouse(TMouseButton button, bool down);
  // The viewer's pause, while watching.
  void ToggleWatchPause();
  void WatchDeactivated();
  void ReplayShown();
  void TellDueChanged();

  Form1Services services_;
  MainControls controls_;
  Segments groups_;
  GameState state_;
  GameTimers timers_;
  RandomSource random_;
  SampleSet sound_;
  KeyData keys_;
  GameClock game_clock_;
  Game game_;
  ReplayRecorder recorder_;
  int input_depth_ = 0;
  std::optional<Command> starting_input_;
  bool replay_failure_told_ = false;
  std::optional<Watch> watch_;
  int replay_speed_ = kReplaySpeeds.front();
  bool playing_line_ = false;  // a watched replay's line is acting
  Millis offset_ = 0;          // virtual time less real time, outside watching
  Millis last_real_ = 0;       // the latest real time told to RunTo
  // Inputs of the player that ended watching, ignored until their release.
  std::vector<uint16_t> swallowed_keys_;
  std::vector<PadButton> swallowed_pad_;
  bool swallowed_mouse_ = false;
  MoveKeys move_keys_;
  FaceKeyHold face_keys_;
  PadHold pad_;
  bool pause_inactive_ = false;
  bool paused_by_deactivation_ = false;
  std::unique_ptr<SettingsStore> settings_;
  std::vector<std::string> missing_pictures_;
  // The LCD shows the view settings' look; a new look is painted whole.
  void FollowView();
  // The pause began or ended: the PAUSE mark's area is painted again, the
  // front end told.
  void PauseShown();

  FaceView face_{controls_.Surface()};
  ViewSettings view_;
  LcdModel lcd_{LcdSegments(controls_), LcdScreenRect()};
  RepaintPolicy repaints_{controls_.Surface(), lcd_};
  // The last press on a drag control: DragX, DragY in that control's
  // coordinates, and the same point in window pixels as the press found it
  // under the pointer, which a drag keeps under the pointer.
  int32_t DragX = 0;
  int32_t DragY = 0;
  int grasp_x_ = 0;
  int grasp_y_ = 0;
};

}  // namespace vorn

// Desktop: what a window's logic may ask of the desktop it runs on: to open a
// file with the user's default program for it, and to show a message box.
//
// The logic decides what to open and what to tell the user; the front end
// that shows the windows implements this interface (desktop/qt/qt_desktop.h).
// A headless run uses a desktop that only writes down what it was asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

// The two kinds of message box; both have one "OK" button.
enum class MessageKind {
  Error,   // caption "Error", the error icon
  Custom,  // caption the application title, no icon
};

// What came of asking the desktop to open a file.
enum class OpenResult {
  Opened,     // a program took the file
  NotFound,   // there is no such file
  NoProgram,  // nothing could open it
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Asks the desktop to open the file at `path` (absolute) with its default
  // program, and calls `done` once with what came of it: at once, or later
  // from the event loop when the desktop takes time to answer. `done` is
  // never called after the desktop is destroyed.
  virtual void OpenFile(const std::string& path, std::function<void(OpenResult)> done) = 0;
  // Shows a modal box of `kind` with `text`; returns once "OK" closes it.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
};

// A desktop that opens nothing and shows nothing: it notes each request and
// answers every open at once with `answer`; with no answer set, opens wait
// until Answer(). For tests and headless tools.
class HeadlessDesktop : public Desktop {
 public:
  struct Message {
    MessageKind kind;
    std::string text;
  };

  void OpenFile(const std::string& path, std::function<void(OpenResult)> done) override {
    opened.push_back(path);
    if (answer) {
      done(*answer);
    } else {
      waiting_.push_back(std::move(done));
    }
  }
  void ShowMessage(MessageKind kind, const std::string& text) override { messages.push_back({kind, text}); }

  // Answers every open still waiting, oldest first.
  void Answer(OpenResult result) {
    for (auto& done : std::exchange(waiting_, {})) done(result);
  }

  std::optional<OpenResult> answer = OpenResult::Opened;
  std::vector<std::string> opened;  // paths, oldest first
  std::vector<Message> messages;    // oldest first

 private:
  std::vector<std::function<void(OpenResult)>> waiting_;
};

}  // namespace vorn

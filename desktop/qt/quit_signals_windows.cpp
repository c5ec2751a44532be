// The quit signals of Windows: the console's control events and the end of
// the session, into the event loop, and a second Ctrl+C soon after the first
// ending the process from the console's handler (quit_signals.h).
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <cstdio>
#include <string>

#include "desktop/qt/quit_signals.h"
#include "desktop/qt/second_signal.h"

namespace vorn {

namespace {

// The living instance; null while there is none. Read by the console's
// handler thread, written by the thread that installs and destroys it.
std::atomic<QuitSignals*> g_instance{nullptr};

// Set once the event loop has delivered a console close (which the handler
// thread waits for).
HANDLE g_delivered = nullptr;

// The second Ctrl+C's rule, in milliseconds of GetTickCount64.
SecondSignal g_second;

bool Forcing(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

// Ends the process at once when `event` is a Ctrl+C or Ctrl+Break within
// the window of the one before.
void EndAtOnceWhenSecond(DWORD event) {
  if (!Forcing(event)) return;
  if (g_second.IsSecond(int64_t(GetTickCount64()))) TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
}

bool SystemEndsTheProcess(DWORD event) {
  return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

}  // namespace

struct QuitSignals::System : QAbstractNativeEventFilter {
  explicit System(QuitSignals& quit) : owner(quit) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    // Every top-level window gets it; the first one ends the program.
    if (msg->message == WM_ENDSESSION && msg->wParam == TRUE && !session_ended) {
      session_ended = true;
      owner.Deliver(CTRL_LOGOFF_EVENT);
    }
    return false;
  }

  // The console's handler; runs on a thread the system starts for the
  // event.
  static BOOL WINAPI OnConsoleEvent(DWORD event) {
    QCoreApplication* app = QCoreApplication::instance();
    if (g_instance.load() == nullptr || app == nullptr) return FALSE;
    EndAtOnceWhenSecond(event);
    ResetEvent(g_delivered);
    QMetaObject::invokeMethod(
        app,
        [event] {
          // Looked up again here: the instance may have gone meanwhile.
          if (QuitSignals* instance = g_instance.load()) instance->Deliver(int(event));
          SetEvent(g_delivered);
        },
        Qt::QueuedConnection);
    if (SystemEndsTheProcess(event)) WaitForSingleObject(g_delivered, DWORD(kQuitWaitMs));
    return TRUE;
  }

  QuitSignals& owner;
  bool session_ended = false;
};

namespace {

// Writes the program's reports into the console of the process that started
// it, when there is one (a program of the Windows subsystem has none of its
// own).
void AttachToParentConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::FILE* ignored = nullptr;
  freopen_s(&ignored, "CONOUT$", "w", stdout);
  freopen_s(&ignored, "CONOUT$", "w", stderr);
}

}  // namespace

Result<std::unique_ptr<QuitSignals>> QuitSignals::Install(std::chrono::milliseconds second_signal_window) {
  using Installed = Result<std::unique_ptr<QuitSignals>>;
  if (g_instance.load() != nullptr) return Installed::Fail("the quit signals are caught already");
  g_second.Start(second_signal_window.count());
  if (QCoreApplication::instance() == nullptr) return Installed::Fail("the quit signals need a running Qt application");
  if (g_delivered == nullptr) g_delivered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (g_delivered == nullptr) return Installed::Fail("cannot make the event the console's handler waits on");
  AttachToParentConsole();
  std::unique_ptr<QuitSignals> caught(new QuitSignals(nullptr));
  caught->system_ = std::make_unique<System>(*caught);
  if (!SetConsoleCtrlHandler(System::OnConsoleEvent, TRUE)) {
    return Installed::Fail("cannot handle the console's events (error " + std::to_string(GetLastError()) + ")");
  }
  QCoreApplication::instance()->installNativeEventFilter(caught->system_.get());
  g_instance = caught.get();
  return Installed::Ok(std::move(caught));
}

QuitSignals::QuitSignals(std::unique_ptr<System> system) : system_(std::move(system)) {}

QuitSignals::~QuitSignals() {
  if (g_instance.load() != this) return;
  g_instance = nullptr;
  SetConsoleCtrlHandler(System::OnConsoleEvent, FALSE);
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(system_.get());
}

void QuitSignals::Deliver(int number) {
  if (on_signal) on_signal(number);
}

}  // namespace vorn

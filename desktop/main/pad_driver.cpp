#include "desktop/main/pad_driver.h"

#include <utility>

#include "desktop/qt/qsettings_store.h"
#include "platform/report.h"

namespace vorn {

PadDriver::PadDriver(TForm1& form, std::unique_ptr<SdlGamepad> pad, std::function<void()> before_input,
                     const QString& device_folder, std::chrono::milliseconds settle)
    : form_(form),
      pad_(std::move(pad)),
      before_input_(std::move(before_input)),
      watch_(device_folder),
      settle_(settle) {
  pad_->on_button = [this](PadButton button, bool down) {
    before_input_();
    if (down) {
      form_.PadButtonDown(button);
    } else {
      form_.PadButtonUp(button);
    }
  };
  pad_->on_lost = [this] {
    before_input_();
    form_.PadLost();
  };
  watch_.on_change = [this] { DevicesChanged(); };
  arrivals_.on_change = [this] { DevicesChanged(); };
  connect(&poll_, &QTimer::timeout, this, &PadDriver::Pump);
  Pump();
}

void PadDriver::DevicesChanged() {
  settle_until_ = std::chrono::steady_clock::now() + settle_;
  Pump();
}

void PadDriver::Pump() {
  pad_->Pump();
  const bool settling = std::chrono::steady_clock::now() < settle_until_;
  std::chrono::milliseconds interval{0};
  if (pad_->Connected() || settling) {
    interval = kPadPollInterval;
  } else if (!watch_.Watching() && !arrivals_.Announces()) {
    interval = kPadLookInterval;
  }
  if (interval.count() == 0) {
    poll_.stop();
  } else if (!poll_.isActive() || poll_.intervalAsDuration() != interval) {
    poll_.start(interval);
  }
}

std::unique_ptr<PadDriver> StartPad(TForm1& form, std::function<void()> before_input) {
  Result<std::unique_ptr<SdlGamepad>> opened = SdlGamepad::Open();
  if (!opened.ok()) {
    ReportProblem(opened.error());
    return nullptr;
  }
  std::unique_ptr<SdlGamepad> pad = std::move(opened).value();
  const QString folder = UserSettingsFolder();
  if (!folder.isEmpty()) {
    const Result<int> mappings = pad->AddMappingsFromFile((folder + "/" + kMappingFile).toStdString());
    if (!mappings.ok()) ReportProblem(mappings.error());
  }
  return std::make_unique<PadDriver>(form, std::move(pad), std::move(before_input));
}

}  // namespace vorn

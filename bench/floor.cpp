// The least a repaint costs in this X server: the CPU share of a bare Qt
// widget, the size of the main window at a zoom, that repaints one small
// square `--fps` times a second from an image, drawing nothing of its own.
// Any window that shows something changing that often through Qt's widgets
// pays at least this (the event loop's wake-up, Qt's repaint and its flush
// to the X server), whatever it draws; bench_play prints how often the main
// window is repainted, for a floor at the same rate. Measured as bench_play
// measures (MeasureCpuShares).
//   usage: bench_floor [--fps F] [--side PX] [--zoom Z] [--seconds S] [--runs N]
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/cpu_share.h"
#include "bench/figure.h"
#include "bench/stats.h"
#include "display/main_controls.h"

namespace vorn::bench {
namespace {

struct Options {
  double fps = 24;
  int side = 20;
  int zoom = 300;
  int seconds = 10;
  int runs = 2;
};

// Shows an image and repaints the parts it is told to, as the main window's
// canvas does.
class BareWidget : public QWidget {
 public:
  explicit BareWidget(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(Qt::gray);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& area : event->region()) painter.drawImage(area, image_, area);
  }

 private:
  QImage image_;
};

int Run(const Options& options) {
  const QSize size(kMainWidth * options.zoom / 100, kMainHeight * options.zoom / 100);
  BareWidget widget(size);
  widget.setWindowFlags(Qt::FramelessWindowHint);
  widget.show();
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.setInterval(int(1000 / options.fps + 0.5));
  QObject::connect(&frames, &QTimer::timeout,
                   [&] { widget.update(size.width() / 2, size.height() / 2, options.side, options.side); });
  frames.start();
  const CpuShares measured = MeasureCpuShares(options.seconds, options.runs);
  const Summary share = Summarise(measured.shares);
  char what[200];
  std::snprintf(what, sizeof what,
                "CPU share of a bare Qt widget of %d x %d repainting a %d x %d px square %.1f times a second (%d "
                "windows of %d s)",
                size.width(), size.height(), options.side, options.side, 1000.0 / frames.interval(), options.runs,
                options.seconds);
  PrintFigure(Figure{what, {{"median", share.median}, {"worst", share.worst}}, "%", "", false});
  return measured.status;
}

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorn::bench::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--fps" && has_value) {
      options.fps = std::atof(argv[++i]);
    } else if (arg == "--side" && has_value) {
      options.side = std::atoi(argv[++i]);
    } else if (arg == "--zoom" && has_value) {
      options.zoom = std::atoi(argv[++i]);
    } else if (arg == "--seconds" && has_value) {
      options.seconds = std::atoi(argv[++i]);
    } else if (arg == "--runs" && has_value) {
      options.runs = std::atoi(argv[++i]);
    } else {
      options.fps = 0;
      break;
    }
  }
  if (options.fps <= 0 || options.fps > 1000 || options.side <= 0 || options.zoom <= 0 || options.seconds <= 0 ||
      options.runs <= 0) {
    std::fprintf(stderr, "usage: bench_floor [--fps F] [--side PX] [--zoom Z] [--seconds S] [--runs N]\n");
    return 2;
  }
  return vorn::bench::Run(options);
}

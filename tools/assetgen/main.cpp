// assetgen: draws every picture and synthesises every sound the program
// loads, from the text sources under assets/src, into its run directory; and
// renders the program's icon for the desktop and for the browser edition.
//
//   assetgen <sources folder> <run folder>
//   assetgen --icon <drawing.svg> <theme folder> <name> <size>...
//   assetgen --ico <drawing.svg> <file.ico> <size>...
//
// where a size given as <N>=<drawing.svg> is rendered from that drawing,
// made for N pixels, instead of the first.
//
// The first writes <run>/pictures/*.bmp|*.jpg, the drawings the program
// draws the main window's pictures from at other scales
// (<run>/pictures/vector) and <run>/SOUND/*.wav; the second <theme>/<size>x<size>/apps/<name>.png for each size
// (tools/assetgen/icons.h), the third one Windows icon file holding every
// size. The same sources always give byte-identical
// files. Exits non-zero, naming the problem, when a source is missing or
// broken, a size is not a number or a file cannot be written.
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/icons.h"
#include "tools/assetgen/photos.h"
#include "tools/assetgen/segment_files.h"
#include "tools/assetgen/sound_set.h"
#include "tools/assetgen/vector_sources.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: assetgen <sources folder> <run folder>\n"
               "       assetgen --icon <drawing.svg> <theme folder> <name> <size>...\n"
               "       assetgen --ico <drawing.svg> <file.ico> <size>...\n"
               "       (a size may be <N>=<drawing.svg>: that size drawn from a drawing of its own)\n");
  return 2;
}

int Report(const vorn::Result<bool>& done) {
  if (done.ok()) return 0;
  std::fprintf(stderr, "assetgen: %s\n", done.error().c_str());
  return 1;
}

// The sizes argv[first..argc) name, each "N" or "N=drawing.svg" (the
// drawing made for that size, into `drawn_for`); false (and reported) when
// one is no number.
bool ReadSizes(int argc, char** argv, int first, std::vector<int>& sizes, vorn::assetgen::SizedDrawings& drawn_for) {
  for (int i = first; i < argc; ++i) {
    const QString argument = QString::fromUtf8(argv[i]);
    const qsizetype equals = argument.indexOf(u'=');
    bool number = false;
    sizes.push_back(argument.left(equals).toInt(&number));
    if (number && equals >= 0) drawn_for[sizes.back()] = argument.mid(equals + 1).toStdString();
    if (!number) {
      Report(vorn::Result<bool>::Fail(std::string("icon size '") + argv[i] + "' is not a number"));
      return false;
    }
  }
  return true;
}

int WriteIcons(int argc, char** argv) {
  std::vector<int> sizes;
  vorn::assetgen::SizedDrawings drawn_for;
  if (!ReadSizes(argc, argv, 5, sizes, drawn_for)) return 1;
  return Report(vorn::assetgen::WriteIconPngs(argv[2], argv[3], argv[4], sizes, drawn_for));
}

int WriteIconFile(int argc, char** argv) {
  std::vector<int> sizes;
  vorn::assetgen::SizedDrawings drawn_for;
  if (!ReadSizes(argc, argv, 4, sizes, drawn_for)) return 1;
  return Report(vorn::assetgen::WriteIconFile(argv[2], argv[3], sizes, drawn_for));
}

int WriteRunFiles(char** argv) {
  const std::string sources = argv[1];
  const std::string pictures = std::string(argv[2]) + "/pictures";
  const std::string sounds = std::string(argv[2]) + "/SOUND";
  std::error_code error;
  std::filesystem::create_directories(pictures, error);
  std::filesystem::create_directories(sounds, error);

  const std::function<vorn::Result<bool>()> steps[] = {
      [&] { return vorn::assetgen::WriteSegmentPictures(sources, pictures); },
      [&] { return vorn::assetgen::WritePhotoPictures(sources, pictures); },
      [&] { return vorn::assetgen::WriteVectorSources(sources, pictures); },
      [&] { return vorn::assetgen::WriteSoundSet(sounds); },
  };
  for (const auto& step : steps) {
    const int failed = Report(step());
    if (failed != 0) return failed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool icon = argc >= 6 && std::strcmp(argv[1], "--icon") == 0;
  const bool ico = argc >= 5 && std::strcmp(argv[1], "--ico") == 0;
  if (!icon && !ico && argc != 3) return Usage();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (icon) return WriteIcons(argc, argv);
  return ico ? WriteIconFile(argc, argv) : WriteRunFiles(argv);
}

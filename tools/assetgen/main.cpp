// assetgen: draws every picture and synthesises every sound the program
// loads, from the text sources under assets/src, into its run directory.
//
//   assetgen <sources folder> <run folder>
//
// Writes <run>/pictures/*.bmp|*.jpg, the drawings the program draws the
// main window's pictures from at other scales (<run>/pictures/vector) and
// <run>/SOUND/*.wav; the same sources
// always give byte-identical files. Exits non-zero, naming the problem,
// when a source is missing or broken or a file cannot be written.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/assetgen/photos.h"
#include "tools/assetgen/segments.h"
#include "tools/assetgen/sound_set.h"
#include "tools/assetgen/vector_sources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetgen <sources folder> <run folder>\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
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
    const vorn::Result<bool> done = step();
    if (!done.ok()) {
      std::fprintf(stderr, "assetgen: %s\n", done.error().c_str());
      return 1;
    }
  }
  return 0;
}

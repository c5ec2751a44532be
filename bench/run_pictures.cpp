#include "bench/run_pictures.h"

#include <cstdio>

#include "platform/picture_file.h"

namespace vorn::bench {

PictureProvider RunPictures(const std::string& folder) {
  return [folder](const ControlSpec& control) {
    auto loaded = LoadPictureFile(PictureFileName(folder, control));
    if (!loaded.ok()) {
      std::fprintf(stderr, "bench: %s\n", loaded.error().c_str());
      return Picture{};
    }
    return std::move(loaded).value();
  };
}

}  // namespace vorn::bench

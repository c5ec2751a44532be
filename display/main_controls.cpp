#include "display/main_controls.h"

namespace vorn {

MainControls::MainControls() : surface_(kMainWidth, kMainHeight) {
  for (size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& spec = kCatalogue[i];
    auto control = std::make_unique<TImage>(std::string(spec.name), spec.left, spec.top, spec.width, spec.height);
    control->SetVisible(spec.visible_at_start);
    control->SetTransparent(spec.transparent);
    control->Cursor = spec.cursor;
    control->Hint = std::string(spec.hint);
    control->ShowHint = !spec.hint.empty() || spec.cursor == TCursor::Help;
    surface_.Add(*control);
    controls_[i] = std::move(control);
  }
}

std::vector<std::string> MainControls::LoadPictures(const PictureProvider& provider) {
  std::vector<std::string> missing;
  for (size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& spec = kCatalogue[i];
    if (spec.picture == PictureFile::None || spec.picture == PictureFile::CopyMiss2) continue;
    Picture picture = provider(spec);
    if (picture.Empty()) missing.emplace_back(spec.name);
    controls_[i]->SetPicture(picture);
  }
  return missing;
}

std::string PictureFileName(const std::string& folder, const ControlSpec& spec) {
  switch (spec.picture) {
    case PictureFile::Jpeg:
      return folder + "/" + std::string(spec.name) + ".jpg";
    case PictureFile::Bitmap1:
    case PictureFile::Bitmap8:
      return folder + "/" + std::string(spec.name) + ".bmp";
    case PictureFile::None:
    case PictureFile::CopyMiss2:
      break;
  }
  return {};
}

}  // namespace vorn

// MainControls: the 75 picture controls of the main window, built from the
// catalogue, and the surface that paints them in catalogue order.
//
// The controls are created with their place, size, start visibility,
// transparency, pointer and fixed hint; their pictures come from a provider
// (the program loads files from its picture folder, tests make their own).
// A control whose picture cannot be had stays without one: it paints
// nothing, and the names of such controls are returned to the caller.
// Handlers are attached by the window that owns this object.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/catalogue.h"
#include "platform/image_surface.h"
#include "platform/timage.h"

namespace vorn {

inline constexpr int kMainWidth = 654;
inline constexpr int kMainHeight = 392;

// Returns the picture of a control, or the empty picture when it has none.
using PictureProvider = std::function<Picture(const ControlSpec& spec)>;

class MainControls {
 public:
  MainControls();
  MainControls(const MainControls&) = delete;
  MainControls& operator=(const MainControls&) = delete;

  TImage& operator[](ControlId id) { return *controls_[id]; }
  const TImage& operator[](ControlId id) const { return *controls_[id]; }
  ImageSurface& Surface() { return surface_; }
  const ImageSurface& Surface() const { return surface_; }

  // Gives every control that has a picture file its picture. Returns the
  // names of the controls whose picture could not be had.
  std::vector<std::string> LoadPictures(const PictureProvider& provider);

 private:
  ImageSurface surface_;
  std::array<std::unique_ptr<TImage>, kControlCount> controls_;
};

// The picture file of a control in `folder`: <folder>/<name>.jpg or .bmp;
// empty when the control has no file of its own.
std::string PictureFileName(const std::string& folder, const ControlSpec& spec);

}  // namespace vorn

#include "tools/assetgen/segment_files.h"

#include "art/segment_picture.h"
#include "display/catalogue.h"
#include "tools/assetgen/write_picture.h"

namespace vorn::assetgen {

Result<bool> WriteSegmentPictures(const std::string& sources, const std::string& folder) {
  for (const ControlSpec& c : kCatalogue) {
    if (c.picture != PictureFile::Bitmap1 && c.picture != PictureFile::Bitmap8) continue;
    const std::string name(c.name);
    Result<Picture> picture = art::RenderSegment(sources + "/segments/" + name + ".svg", c, 1);
    if (!picture.ok()) return Result<bool>::Fail(picture.error());
    Result<bool> written = WritePicture(picture.value(), folder + "/" + name + ".bmp");
    if (!written.ok()) return written;
  }
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen

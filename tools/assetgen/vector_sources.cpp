#include "tools/assetgen/vector_sources.h"

#include <filesystem>
#include <fstream>

#include "art/picture_fingerprint.h"
#include "art/vector_pictures.h"
#include "codecs/picture_file.h"
#include "display/main_controls.h"

namespace vorn::assetgen {

namespace {

Result<bool> Copy(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(to).parent_path(), error);
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) return Result<bool>::Fail(from + ": cannot be copied to " + to + ": " + error.message());
  return Result<bool>::Ok(true);
}

}  // namespace

Result<bool> WriteVectorSources(const std::string& sources, const std::string& folder) {
  const std::string vector = folder + "/" + art::kVectorFolder;
  for (const char* layer : {"plate.svg", "scenery.svg", "buttons.svg"}) {
    Result<bool> copied = Copy(sources + "/face/" + layer, vector + "/face/" + layer);
    if (!copied.ok()) return copied;
  }
  std::string fingerprints;
  for (const ControlSpec& c : kCatalogue) {
    const std::string file = PictureFileName(folder, c);
    if (file.empty()) continue;
    const std::string name(c.name);
    if (c.picture != PictureFile::Jpeg) {
      Result<bool> copied = Copy(sources + "/segments/" + name + ".svg", vector + "/segments/" + name + ".svg");
      if (!copied.ok()) return copied;
    }
    Result<Picture> picture = LoadPictureFile(file);
    if (!picture.ok()) return Result<bool>::Fail(picture.error());
    fingerprints += name + " " + art::Fingerprint(picture.value()) + "\n";
  }
  // The dialogs' photographs, drawn from the banner's drawing and from the
  // face's (art/dialog_pictures.h).
  Result<bool> banner = Copy(sources + "/banner/Im_Foto.svg", vector + "/banner/Im_Foto.svg");
  if (!banner.ok()) return banner;
  for (const char* name : {"Im_Foto", "Im_Piccina"}) {
    Result<Picture> picture = LoadPictureFile(folder + "/" + name + ".jpg");
    if (!picture.ok()) return Result<bool>::Fail(picture.error());
    fingerprints += std::string(name) + " " + art::Fingerprint(picture.value()) + "\n";
  }
  const std::string path = vector + "/" + art::kFingerprintsFile;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << fingerprints;
  out.close();
  if (!out) return Result<bool>::Fail(path + ": cannot be written");
  return Result<bool>::Ok(true);
}

}  // namespace vorn::assetgen

#include "art/picture_fingerprint.h"

#include <QCryptographicHash>
#include <sstream>

#include "platform/file_bytes.h"

namespace vorn::art {

std::string Fingerprint(const Picture& picture) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  const int header[] = {int(picture.Kind()), picture.Width(), picture.Height()};
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
  const std::vector<uint32_t>& pixels = picture.Pixels();
  hash.addData(
      QByteArrayView(reinterpret_cast<const char*>(pixels.data()), qsizetype(pixels.size() * sizeof(uint32_t))));
  return hash.result().toHex().toStdString();
}

std::map<std::string, std::string> WrittenFingerprints(const std::string& path) {
  std::map<std::string, std::string> fingerprints;
  const Result<Bytes> bytes = ReadFileBytes(path, kMaxDrawingBytes);
  if (!bytes.ok()) return fingerprints;
  std::istringstream file(std::string(bytes.value().begin(), bytes.value().end()));
  std::string name, fingerprint;
  while (file >> name >> fingerprint) fingerprints[name] = fingerprint;
  return fingerprints;
}

}  // namespace vorn::art

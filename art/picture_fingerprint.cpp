#include "art/picture_fingerprint.h"

#include <QCryptographicHash>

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

}  // namespace vorn::art

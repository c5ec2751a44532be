// Picture files shown by Qt widgets: the start window's picture and the about
// dialog's banner.
//
// LoadPixmap reads a picture file as the program reads all its pictures
// (codecs/picture_file.h) and gives it as a pixmap; the picture's
// 0xAARRGGBB pixels are exactly QImage's ARGB32 ones. A file that cannot be
// loaded gives a null pixmap, and nothing is reported. Needs a
// QGuiApplication.
#pragma once

#include <QPixmap>
#include <string>

namespace vorn {

QPixmap LoadPixmap(const std::string& path);

}  // namespace vorn

// Pictures shown by Qt widgets: the start window's picture and the about
// dialog's banner.
//
// PicturePixmap gives a picture as the program loads its picture files
// (codecs/picture_file.h) as a pixmap; the picture's 0xAARRGGBB pixels are
// exactly QImage's ARGB32 ones. An empty picture gives a null pixmap. Needs
// a QGuiApplication.
#pragma once

#include <QPixmap>

#include "platform/picture.h"

namespace vorn {

QPixmap PicturePixmap(const Picture& picture);

}  // namespace vorn

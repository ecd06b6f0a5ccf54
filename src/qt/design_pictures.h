#pragma once
// Pictures that belong to a window's design rather than to the image folder. The program draws
// its own in their place.
#include <QPixmap>

#include "ui/control.h"

namespace tavrinel::qt::detail {

// The design picture of a control that has one and has loaded no file; a null pixmap otherwise.
QPixmap designPicture(const ui::Control& c);

}  // namespace tavrinel::qt::detail

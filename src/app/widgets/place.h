#pragma once
// Windows are laid out in pixels, as their tables give them: left, top, width, height, relative
// to the parent (a frame's children to the frame).

#include <QWidget>

namespace tessilo {

template <typename T>
T* Place(T* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace tessilo

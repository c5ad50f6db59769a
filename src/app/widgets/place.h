#pragma once
// Windows are laid out in pixels, as their tables give them: left, top, width, height, relative
// to the parent (a frame's children to the frame).

#include <QWidget>

#include "app/widgets/named.h"

namespace tessilo {

template <typename T>
T* Place(T* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

// A control as a row of its window's table gives it: its name (as its object name) and place.
template <typename T>
T* Place(T* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  return Place(widget, left, top, width, height);
}

}  // namespace tessilo

#pragma once
// The wait cursor over every window of the program for as long as the guard lives, on every way
// out of the scope (a failure thrown included).

#include <QGuiApplication>

namespace tessilo {

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tessilo

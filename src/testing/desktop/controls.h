#pragma once
// A window's control found as a test or a benchmark finds it: by its object name (each control
// carries its name, app/widgets/named.h), never through the window's members, which are its
// own. A control that is not there ends the run, saying which: a test has no way on without it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/widgets/named.h"

namespace tessilo::testing {

inline const QObject* WindowObject(const QObject& window) {
  return &window;
}
inline const QObject* WindowObject(const QObject* window) {
  return window;
}
template <typename Window>
const QObject* WindowObject(const QPointer<Window>& window) {
  return window.data();
}
template <typename Window>
const QObject* WindowObject(const std::unique_ptr<Window>& window) {
  return window.get();
}

// The control named `name` among the children of `window`, of type Control.
template <typename Control, typename Window>
Control* ByName(const Window& window, const QString& name) {
  const QObject* parent = WindowObject(window);
  Control* found = parent ? parent->findChild<Control*>(name) : nullptr;
  if (found == nullptr) {
    std::fprintf(stderr, "no control named %s\n", qPrintable(name));
    std::abort();
  }
  return found;
}
template <typename Control, typename Window>
Control* ByName(const Window& window, const char* name) {
  return ByName<Control>(window, QString::fromLatin1(name));
}
// Element `index` of an array of controls: "lblColors(3)".
template <typename Control, typename Window>
Control* ByName(const Window& window, const char* name, int index) {
  return ByName<Control>(window, IndexedName(name, index));
}

// Every element 0..N-1 of an array of controls.
template <typename Control, std::size_t N, typename Window>
std::array<Control*, N> ArrayByName(const Window& window, const char* name) {
  std::array<Control*, N> controls{};
  for (std::size_t i = 0; i < N; ++i) {
    controls[i] = ByName<Control>(window, name, static_cast<int>(i));
  }
  return controls;
}

}  // namespace tessilo::testing

#pragma once
// Every control a window holds by name carries that name as its object name, so that tests and
// assistive tools find it as the layout tables name it (findChild<QPushButton*>("cmdClosest")).
// A control of an indexed array carries its index in brackets, as the tables write it:
// "picTureD(0)" .. "picTureD(16)", "chkColors(15)".

#include <QObject>
#include <QString>

namespace tessilo {

template <typename T>
T* Named(T* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// "name(index)".
inline QString IndexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

template <typename T>
T* Named(T* control, const char* name, int index) {
  control->setObjectName(IndexedName(name, index));
  return control;
}

}  // namespace tessilo

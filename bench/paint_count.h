#pragma once
// Counts the paint events a widget receives (installed as its event filter), so that a benchmark
// shows that the repaint it times did happen.

#include <QEvent>
#include <QObject>

namespace tessilo {

class PaintCount : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;
};

}  // namespace tessilo

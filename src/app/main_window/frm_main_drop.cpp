// Drops on the main window: a file (a picture or a collection) or picture data.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>

#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/open_files.h"

namespace tessilo {

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (WhatIsDropped(*event->mimeData(), services_.decoder).kind != Dropped::Kind::Nothing) {
    event->acceptProposedAction();
  }
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  Dropped dropped = WhatIsDropped(*event->mimeData(), services_.decoder);
  if (dropped.kind == Dropped::Kind::Nothing) return;
  event->acceptProposedAction();
  // After the drag has ended: a message box or a question inside the drop would hold the
  // program the drag came from until it is answered.
  QMetaObject::invokeMethod(
      this,
      [this, dropped = std::move(dropped)] {
        if (dropped.kind == Dropped::Kind::File) {
          emit FileDropped(dropped.path);
        } else {
          TakePicture(dropped.picture);
        }
      },
      Qt::QueuedConnection);
}

}  // namespace tessilo

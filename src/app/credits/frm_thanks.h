#pragma once
// The credits window "Thanks!" (Help, About Tessilo): the version, then fixed acknowledgement
// texts. Made on first use by ShowThanks, deletes itself when closed.

#include <QWidget>

namespace tessilo {

class frmThanks : public QWidget {
  Q_OBJECT
 public:
  explicit frmThanks(QWidget* parent = nullptr);
};

}  // namespace tessilo

#pragma once
// PLACEHOLDER: to be built.

#include <QWidget>

namespace tessilo {

class Forms;

class frmThanks : public QWidget {
  Q_OBJECT
 public:
  explicit frmThanks(Forms& forms);

 private:
  Forms& forms_;
};

// Shows the credits window without blocking; brings it back when open.
void ShowThanks(Forms& forms);

}  // namespace tessilo

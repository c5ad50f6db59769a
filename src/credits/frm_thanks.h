#pragma once
// The credits window "Thanks!": fixed acknowledgement texts and nothing else. Made on first
// use, deletes itself when closed (Forms::Thanks then reads null).

#include <QWidget>

namespace tessilo {

class Forms;

class frmThanks : public QWidget {
  Q_OBJECT
 public:
  explicit frmThanks(QWidget* parent = nullptr);
};

// Shows the credits window without blocking; brings it back to the front when it is open.
void ShowThanks(Forms& forms);

}  // namespace tessilo

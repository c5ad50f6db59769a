#pragma once
// PLACEHOLDER: to be built.

#include <QWidget>

namespace tessilo {

class Forms;

class frmTemplate : public QWidget {
  Q_OBJECT
 public:
  explicit frmTemplate(Forms& forms);

 private:
  Forms& forms_;
};

// Draws DesignGrid in palette DesignPalette; makes the window on first use and shows it.
void DrawDesignView(Forms& forms);

}  // namespace tessilo

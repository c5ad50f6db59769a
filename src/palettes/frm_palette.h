#pragma once
// PLACEHOLDER: to be built.

#include <QWidget>

namespace tessilo {

class Forms;

class frmPalette : public QWidget {
  Q_OBJECT
 public:
  explicit frmPalette(Forms& forms);

 private:
  Forms& forms_;
};

// Fills the 240 swatches from the colour table and shows the viewer, modeless.
void ShowPaletteViewer(Forms& forms);

}  // namespace tessilo

#pragma once
// The help window "How to Use Tessilo": the steps from a picture to a design in the game,
// written for players, with the mouse buttons and keys of every step. Fixed text and no other
// behaviour. Made on first use by ShowHelp, deletes itself when closed.

#include <QWidget>

class QTextBrowser;

namespace tessilo {

class frmHelp : public QWidget {
  Q_OBJECT
 public:
  explicit frmHelp(QWidget* parent = nullptr);

  QTextBrowser* Text = nullptr;
};

// The help text as HTML: data/how-to-use.html, from the program's resources.
QString HowToUseHtml();

}  // namespace tessilo

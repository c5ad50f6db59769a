/*
 * Builds a fixed column of word-wrapped text labels in a small window that closes on Escape;
 * everything happens in the constructor.
 */
#include "app/credits/frm_thanks.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/keyboard.h"

namespace tessilo {

frmThanks::frmThanks(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmThanks"));
  // Closing deletes the window, so it must be made with new, and a pointer kept to it dangles
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Thanks!"));
  CloseOnEscape(this);

  auto* layout = new QVBoxLayout(this);
  const auto addText = [this, layout](const QString& text) {
    auto* label = new QLabel(text, this);
    // Without wrapping, the long texts could not fit the fixed width of 300 set at the end.
    label->setWordWrap(true);
    layout->addWidget(label);
  };
  // The project's version, as --version says it.
  addText(QStringLiteral("Tessilo " TESSILO_VERSION));
  addText(
      QStringLiteral("Thanks to everyone who sat in front of the game and measured its "
                     "colours, one palette at a time, in these four colour sets:"));
  addText(
      QStringLiteral("  \u2022 Fernhollow\n"
                     "  \u2022 Brasswick's New\n"
                     "  \u2022 Velkin's\n"
                     "  \u2022 Brasswick's Old"));
  addText(
      QStringLiteral("Each colour set carries the name of the person who measured it. "
                     "\"Game Data\" holds the colours as the game itself stores them."));
  addText(
      QStringLiteral("Thanks also to the players who tried the early versions, sent in "
                     "their pictures and told us which designs came out wrong."));
  addText(QStringLiteral("And thank you for drawing with Tessilo."));
  // The stretch takes any spare height, so the labels stay together at the top.
  layout->addStretch(1);
  setFixedWidth(300);
}

}  // namespace tessilo

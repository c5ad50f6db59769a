#pragma once
// One colour of the Copy Guide's legend: its swatch with its number, "N of M done" and a bar of
// the same. A checkable button: checked while its colour is the one highlighted; a click asks
// for it (or, when checked, for none). A colour the design does not use says "unused" and
// cannot be chosen. text() is what it says ("12 of 40 done"), for the screen reader and tests.

#include <QAbstractButton>
#include <cstdint>

#include "core/copy_guide/copy_progress.h"

namespace tessilo {

class GuideLegendEntry : public QAbstractButton {
  Q_OBJECT
 public:
  GuideLegendEntry(int colour, QWidget* parent = nullptr);

  int Colour() const { return colour_; }
  void SetSwatch(std::int32_t packed);
  std::int32_t Swatch() const { return swatch_; }
  void SetProgress(const ColourProgress& progress);
  const ColourProgress& Progress() const { return progress_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int colour_;
  std::int32_t swatch_ = 0xFFFFFF;
  ColourProgress progress_;
};

// "12 of 40 done", or "unused" for a colour with no cell.
QString ColourProgressText(const ColourProgress& progress);
// "312 of 1024 done (30 %)": the share rounded down, so 100 % means every cell.
QString OverallProgressText(int done, int total);

}  // namespace tessilo

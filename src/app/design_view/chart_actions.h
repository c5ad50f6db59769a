#pragma once
// The Design View's ways for its chart to leave the screen: "Print…" (a preview, then the
// system's print dialog), "Export Chart…" (a PDF or a PNG, by the file type), "Save Picture…"
// (the design as a PNG of 32 x 32 pixels or a whole multiple) and "Copy Chart" (the chart on
// the clipboard as a picture). Every dialog, message and the clipboard go through the
// program's services.
//
// The chart shows the design as the Design View holds it: DesignGrid in palette DesignPalette
// of the colour table, with the colours whose show/hide boxes are unticked hidden, the name
// of the collection entry it was opened from (DesignName), the selected colour set's name, and
// the divisor colour and little-image layout of the window's last drawing. Every chart
// carries its numbers and quarter lines, whatever "Numbers" and "Quarters" say on the screen.
// Paper: the locale's (A4, or Letter where the US measurement system is used); the printer
// may choose another.
//
// Saves go through a temporary file renamed at the end: a folder that cannot be written or a
// full disk gives a message naming the file, and any file of that name is left as it was.

#include <QByteArray>
#include <QString>
#include <functional>

#include "app/desktop/services.h"
#include "core/chart/chart_content.h"
#include "core/colour/colour_sets.h"
#include "core/model/failure.h"
#include "core/model/workspace.h"

namespace tessilo {

class frmTemplate;

// What a chart of the Design View is drawn from, and the services its dialogs go through.
struct ChartSource {
  const Workspace& ws;
  Services& services;
  // Read through its queries (ColoursShown, DrawnOptions); null while the Design View is closed.
  const frmTemplate* view;
  ColourSet colourSet;  // the set selected on the main window
};

// The save picture's sizes a user picks from, as the dialog's file types list them.
inline constexpr int kPictureFactors[] = {1, 2, 4, 8, 16};

ChartContent ChartOfDesignView(const ChartSource& source, ChartLook look);

void PrintChart(const ChartSource& source, ChartLook look);
// A file name made of a name shown: characters a file name cannot hold become "_"; `fallback`
// for an empty name or one that would hide the file.
QString FileNameOf(QString name, const QString& fallback);
// A chart document saved where the user chooses (the Charts folder's dialog, a PDF or a PNG by
// the name's ending, each drawn only when chosen); `what` names it in a failure's message.
struct ChartDocument {
  QString what;
  QString dialogTitle;
  QString fileName;  // suggested
  std::function<Result<QByteArray>()> pdf;
  std::function<Result<QByteArray>()> png;
  // A document of several pages saved as PNG pictures, one a page: the files of the pages
  // after the first, beside the one chosen (asked about once before any is replaced), and
  // page `index` (0-based among them). Unset: the first page alone.
  std::function<QStringList(const QString& firstPage)> morePngPaths = nullptr;
  std::function<Result<QByteArray>(int index)> morePng = nullptr;
};
void ExportChartDocument(Services& services, const ChartDocument& document);
void ExportChart(const ChartSource& source, ChartLook look);
void SaveDesignPicture(const ChartSource& source);
void CopyChart(const ChartSource& source, ChartLook look);

}  // namespace tessilo

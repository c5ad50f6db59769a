/*
 * Carries out the chart commands: print, export, save as a picture and copy. Each gathers the
 * design and the view's settings into one ChartContent, has it drawn, and hands the outcome to one
 * of the services in Forms. The two saving commands first ask for a path and remember its folder,
 * then go by the path's ending and write through Save, which reports a failure to the user. A
 * cancelled dialog ends the command before anything is remembered or written.
 */
#include "designview/chart_actions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "designview/chart_painter.h"
#include "designview/frm_template.h"
#include "palettes/colour_sets.h"
#include "platform/code_page.h"
#include "platform/save_file.h"
#include "workbench/forms.h"
#include "workbench/frm_main.h"

namespace tessilo {

namespace {

const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG picture (*.png)");

// Trimming drops the blank padding of the stored name, so an all-blank name counts as no name.
QString DesignNameText(const Workspace& ws) {
  return ws.DesignName ? NameText(*ws.DesignName).trimmed() : QString();
}

// A file name made of the design's name: characters a file name cannot hold become "_".
QString SuggestedName(const Workspace& ws, const QString& fallback) {
  QString name = DesignNameText(ws);
  for (QChar& c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
      c = QLatin1Char('_');
    }
  }
  // Tested after the replacement, so "/a" is kept as "_a", while an empty name or one such as ".a"
  // gives way to the fallback.
  return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? fallback : name;
}

QString DocumentTitle(const ChartContent& content) {
  return content.designName.empty() ? QStringLiteral("Tessilo chart")
                                    : QString::fromStdString(content.designName);
}

FileDialogRequest SaveRequest(Forms& forms, const QString& title, const QStringList& filters,
                              const QString& fileName) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = title;
  request.nameFilters = filters;
  request.startFolder = forms.services.folders.StartFolder(Folders::Kind::Charts);
  request.fileName = fileName;
  // Taken from the suggested name, so "design chart.pdf" makes "pdf" the default.
  request.defaultSuffix = QFileInfo(fileName).suffix();
  request.confirmOverwrite = true;
  return request;
}

// Writes and reports a failure; true when the file was written.
bool Save(Forms& forms, const QString& what, const QString& path, const QByteArray& bytes) {
  // Empty bytes mean that the drawing failed; they are not written, so a file already at the path
  // is left as it was.
  std::optional<QString> failure =
      bytes.isEmpty() ? std::optional<QString>(QStringLiteral("It could not be drawn."))
                      : SaveWholeFile(path, bytes);
  if (!failure) return true;
  forms.services.messages.Show(SaveFailedMessage(what, path, *failure));
  return false;
}

}  // namespace

// Starts from a chart with every colour shown and lets an open Design View override that. Without
// the window the defaults of ChartContent stand for the divisor and the little images.
ChartContent ChartOfDesignView(Forms& forms, ChartLook look) {
  const Workspace& ws = forms.ws;
  ChartContent content = MakeChartContent(ws.DesignGrid, ws.DesignPalette, ws.PaletteColor);
  if (frmTemplate* view = forms.DesignView) {
    for (int k = 1; k <= kColors; ++k) {
      // A check box that does not exist leaves its colour shown.
      if (view->chkColors[k] != nullptr) content.shown[k] = view->chkColors[k]->isChecked();
    }
    content.quarterColour = view->DrawnOptions().Divisor;
    content.littleImages = view->DrawnOptions().LittleImages;
  }
  content.designName = DesignNameText(ws).toStdString();
  content.setName = ColorSetName(forms.Main().CurrentColorSet());
  content.look = look;
  return content;
}

void PrintChart(Forms& forms, ChartLook look) {
  const ChartContent content = ChartOfDesignView(forms, look);
  PrintRequest request;
  request.documentName = DocumentTitle(content);
  request.pageSize = PageSizeOf(LocalePaper(QLocale::system()));
  // Holds the content by reference, so it may run only until PrintChart returns.
  request.paint = [&content](QPagedPaintDevice& device) { PaintChartOn(device, content); };
  forms.services.printing.Print(request);
}

void ExportChart(Forms& forms, ChartLook look) {
  const ChartContent content = ChartOfDesignView(forms, look);
  const QString name =
      SuggestedName(forms.ws, QStringLiteral("design")) + QStringLiteral(" chart.pdf");
  const std::optional<FileChoice> choice = forms.services.dialogs.Choose(
      SaveRequest(forms, QStringLiteral("Export Chart"), {kPdfFilter, kPngFilter}, name));
  if (!choice) return;
  const QString& path = choice->path;
  // Remembered before the ending is checked and the file written, so the folder is kept even when
  // nothing is saved.
  forms.services.folders.Remember(Folders::Kind::Charts, path);
  const PaperSize paper = LocalePaper(QLocale::system());
  // The path's ending decides, not the filter picked: "a.pdf" under the PNG filter is written as a
  // PDF.
  switch (ChartFormatOf(path.toStdString())) {
    case ChartFormat::Pdf:
      Save(forms, QStringLiteral("The chart"), path,
           ChartPdf(content, paper, DocumentTitle(content)));
      return;
    case ChartFormat::Png:
      Save(forms, QStringLiteral("The chart"), path, PngBytes(ChartImage(content, paper)));
      return;
    case ChartFormat::Unknown:
      break;
  }
  forms.services.messages.Show(
      QStringLiteral("A chart is exported as a PDF document (.pdf) or a PNG picture (.png); "
                     "\"%1\" ends in neither. Nothing was saved.")
          .arg(QDir::toNativeSeparators(path)));
}

void SaveDesignPicture(Forms& forms) {
  QStringList filters;
  // One filter for each factor in the same order, so that the chosen filter's index also finds the
  // factor below. A factor of 4 would read 128 × 128 pixels, 4 a cell.
  for (const int factor : kPictureFactors) {
    const int side = kSide * factor;
    filters << (factor == 1 ? QStringLiteral("PNG picture, %1 \u00d7 %1 pixels (*.png)").arg(side)
                            : QStringLiteral("PNG picture, %1 \u00d7 %1 pixels, %2 a cell (*.png)")
                                  .arg(side)
                                  .arg(factor));
  }
  const QString name = SuggestedName(forms.ws, QStringLiteral("design")) + QStringLiteral(".png");
  const std::optional<FileChoice> choice = forms.services.dialogs.Choose(
      SaveRequest(forms, QStringLiteral("Save Picture"), filters, name));
  if (!choice) return;
  forms.services.folders.Remember(Folders::Kind::Charts, choice->path);
  if (ChartFormatOf(choice->path.toStdString()) != ChartFormat::Png) {
    forms.services.messages.Show(
        QStringLiteral("The picture is saved as a PNG picture (.png); \"%1\" ends otherwise. "
                       "Nothing was saved.")
            .arg(QDir::toNativeSeparators(choice->path)));
    return;
  }
  // An index outside the list goes to its nearer end: -1 picks the first size.
  const int index = std::clamp(choice->filterIndex, 0, static_cast<int>(filters.size()) - 1);
  const ChartContent content = ChartOfDesignView(forms, ChartLook::Colour);
  Save(forms, QStringLiteral("The picture"), choice->path,
       PngBytes(DesignPicture(content, kPictureFactors[index])));
}

// Draws the same image as the PNG export, at the system locale's paper size.
void CopyChart(Forms& forms, ChartLook look) {
  const ChartContent content = ChartOfDesignView(forms, look);
  forms.services.clipboard.PutImage(ChartImage(content, LocalePaper(QLocale::system())));
}

}  // namespace tessilo

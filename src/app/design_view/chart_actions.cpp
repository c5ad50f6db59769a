/*
 * Gathers the design on screen into a ChartContent and sends it to the printer, a file or the
 * clipboard. ChartOfDesignView makes that content for all four ways out, so they agree on colours
 * and names. The file ways then ask for a path, remember its folder, check the name's ending,
 * draw, and write; a failure to draw or to write ends in the same kind of message.
 * ExportChartDocument does this for any document that supplies its own drawing functions.
 */
#include "app/design_view/chart_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "app/design_view/frm_template.h"
#include "core/design_colours/design_colours.h"
#include "media/chart/chart_painter.h"
#include "media/chart/design_charts.h"
#include "media/file/code_page.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG picture (*.png)");

// A file name made of the design's name.
QString SuggestedName(const Workspace& ws, const QString& fallback) {
  // For DesignGame::NewLeaf the name comes from the design's title, otherwise from DesignName when
  // there is one. TitleText gives a view, which need not end in a null, so its length is passed
  // along.
  if (ws.DesignGameShown == DesignGame::NewLeaf) {
    const std::string_view title = TitleText(ws.DesignTitle);
    return FileNameOf(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                      fallback);
  }
  return FileNameOf(ws.DesignName ? ShownName(*ws.DesignName) : QString(), fallback);
}

}  // namespace

// Works on its own copy: "a/b" becomes "a_b". The fallback is returned as given, so it must
// already be a usable file name.
QString FileNameOf(QString name, const QString& fallback) {
  for (QChar& c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
      c = QLatin1Char('_');
    }
  }
  // Tested after the replacements, so "/x" has become "_x" and is kept, while ".x" and an empty
  // name give the fallback.
  return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? fallback : name;
}

namespace {

FileDialogRequest SaveRequest(Services& services, const QString& title, const QStringList& filters,
                              const QString& fileName) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = title;
  request.nameFilters = filters;
  request.startFolder = services.folders.StartFolder(Folders::Kind::Charts);
  request.fileName = fileName;
  // suffix() takes what follows the last dot, so "v1.2 chart.pdf" gives "pdf".
  request.defaultSuffix = QFileInfo(fileName).suffix();
  return request;
}

// Writes the bytes drawn, or reports why they could not be drawn or written.
void Save(Services& services, const QString& what, const QString& path,
          const Result<QByteArray>& bytes) {
  // The file is touched only when the bytes were drawn; a drawing error is passed on as the error
  // of the save.
  const Result<void> saved = bytes ? SaveWholeFile(path, bytes.Value()) : bytes.Error();
  if (!saved) services.messages.Show(SaveFailedMessage(what, path, saved.Error()));
}

// The pages after the first replace files only when the user says so (the dialog asked about
// the first alone).
bool MayReplacePages(Services& services, const QStringList& pages) {
  int existing = 0;
  for (const QString& page : pages) existing += QFileInfo::exists(page) ? 1 : 0;
  // Also the way out for an empty list, on which front() and back() below must not be called.
  if (existing == 0) return true;
  return services.messages.Ask(
             QStringLiteral("The other %1 pages are saved beside it as %2 \u2026 %3, and %4 of "
                            "those files exist. Replace them?")
                 .arg(pages.size())
                 .arg(QuotedPath(QFileInfo(pages.front()).fileName()),
                      QuotedPath(QFileInfo(pages.back()).fileName()))
                 .arg(existing),
             QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

}  // namespace

// Copies what it needs into one value, so that the drawing functions have no need of the window or
// the workspace.
ChartContent ChartOfDesignView(const ChartSource& source, ChartLook look) {
  const Workspace& ws = source.ws;
  const DesignColours colours = ShownColours(ws);
  ChartContent content =
      ChartOfDesign(ws.DesignGrid, colours.palette, colours.table, source.colourSet, ws.DesignName);
  content.transparentZero = colours.transparentZero;
  if (ws.DesignGameShown == DesignGame::NewLeaf) {
    content.paletteLabel = OwnColoursLabel(ws.DesignPart);
    content.designName = std::string(TitleText(ws.DesignTitle));
  }
  // The set loaded may be another game's, which no ColourSet names.
  if (!ws.LoadedColourSetName.empty()) content.setName = std::string(ws.LoadedColourSetName);
  // With the Design View closed, `shown`, the quarter colour and the little images keep
  // ChartContent's own defaults.
  if (const frmTemplate* view = source.view) {
    content.shown = view->ColoursShown();
    content.quarterColour = view->DrawnOptions().Divisor;
    content.littleImages = view->DrawnOptions().LittleImages;
  }
  content.look = look;
  return content;
}

void PrintChart(const ChartSource& source, ChartLook look) {
  const ChartContent content = ChartOfDesignView(source, look);
  PrintRequest request;
  request.documentName = ChartDocumentTitle(content);
  request.pageSize = PageSizeOf(LocalePaper(QLocale::system()));
  // Borrows `content`, which lives until this function returns, so the painting must be over by
  // the time Print returns.
  request.paint = [&content](QPagedPaintDevice& device) { PaintChartOn(device, content); };
  source.services.printing.Print(request);
}

void ExportChartDocument(Services& services, const ChartDocument& document) {
  const std::optional<FileChoice> choice = services.dialogs.Choose(
      SaveRequest(services, document.dialogTitle, {kPdfFilter, kPngFilter}, document.fileName));
  if (!choice) return;
  const QString& path = choice->path;
  // Remembered before the ending is checked or anything is written, so the folder is kept even
  // when the save then fails.
  services.folders.Remember(Folders::Kind::Charts, path);
  // The name's ending decides, not the file type picked in the dialog.
  switch (ChartFormatOf(path.toStdString())) {
    case ChartFormat::Pdf:
      Save(services, document.what, path, document.pdf());
      return;
    case ChartFormat::Png: {
      const QStringList more = document.morePngPaths ? document.morePngPaths(path) : QStringList();
      // Asked before the first page is written, so a refusal leaves every file as it was.
      if (!MayReplacePages(services, more)) return;
      Save(services, document.what, path, document.png());
      // Page i here is the document's page i + 2, as the first is saved above. A page that fails
      // gives its own message and the rest are still tried. A document that sets morePngPaths must
      // set morePng too.
      for (int i = 0; i < more.size(); ++i)
        Save(services, document.what, more[i], document.morePng(i));
      return;
    }
    case ChartFormat::Unknown:
      break;
  }
  services.messages.Show(
      QStringLiteral("A chart is exported as a PDF document (.pdf) or a PNG picture (.png); "
                     "%1 ends in neither. Nothing was saved.")
          .arg(QuotedPath(path)));
}

// The two drawing functions borrow local variables; that holds because ExportChartDocument calls
// them before it returns.
void ExportChart(const ChartSource& source, ChartLook look) {
  const ChartContent content = ChartOfDesignView(source, look);
  const PaperSize paper = LocalePaper(QLocale::system());
  ExportChartDocument(source.services,
                      {.what = QStringLiteral("The chart"),
                       .dialogTitle = QStringLiteral("Export Chart"),
                       .fileName = SuggestedName(source.ws, QStringLiteral("design")) +
                                   QStringLiteral(" chart.pdf"),
                       .pdf = [&] { return ChartPdf(content, paper, ChartDocumentTitle(content)); },
                       .png = [&] { return PngBytes(ChartImage(content, paper)); }});
}

void SaveDesignPicture(const ChartSource& source) {
  QStringList filters;
  // One file type for each factor, in the array's order, because the index chosen is used below to
  // look the factor up. With a side of 32, factor 4 is listed as 128 × 128 pixels, 4 a cell.
  for (const int factor : kPictureFactors) {
    const int side = kSide * factor;
    filters << (factor == 1 ? QStringLiteral("PNG picture, %1 \u00d7 %1 pixels (*.png)").arg(side)
                            : QStringLiteral("PNG picture, %1 \u00d7 %1 pixels, %2 a cell (*.png)")
                                  .arg(side)
                                  .arg(factor));
  }
  const QString name = SuggestedName(source.ws, QStringLiteral("design")) + QStringLiteral(".png");
  const std::optional<FileChoice> choice = source.services.dialogs.Choose(
      SaveRequest(source.services, QStringLiteral("Save Picture"), filters, name));
  if (!choice) return;
  source.services.folders.Remember(Folders::Kind::Charts, choice->path);
  if (ChartFormatOf(choice->path.toStdString()) != ChartFormat::Png) {
    source.services.messages.Show(
        QStringLiteral("The picture is saved as a PNG picture (.png); %1 ends otherwise. "
                       "Nothing was saved.")
            .arg(QuotedPath(choice->path)));
    return;
  }
  // Keeps the index inside the array: -1 becomes 0, the plain size, and one past the end becomes
  // the last factor.
  const int index = std::clamp(choice->filterIndex, 0, static_cast<int>(filters.size()) - 1);
  // Takes the colour look whatever "In colour" says, as that box is about charts.
  const ChartContent content = ChartOfDesignView(source, ChartLook::Colour);
  Save(source.services, QStringLiteral("The picture"), choice->path,
       PngBytes(DesignPicture(content, kPictureFactors[index])));
}

void CopyChart(const ChartSource& source, ChartLook look) {
  const ChartContent content = ChartOfDesignView(source, look);
  source.services.clipboard.PutImage(ChartImage(content, LocalePaper(QLocale::system())));
}

}  // namespace tessilo

#pragma once
// The Design View "Design View" (frmTemplate): the design in DesignGrid as a grid of 32 x 32
// numbered cells in the colours of palette DesignPalette, with the palette box, the legend
// and its show/hide boxes, the colour column, the little image(s) and the editing tools.
// Made by the first DrawDesignView, deleted when closed (WindowHub::DesignView then reads null);
// the next drawing makes it anew with every control in its first state. The design, the
// palette, the selected colour and the undo copy live in the Workspace, not here. The window
// knows no other window: it is handed the workspace, the random source of the colour tries and
// a way to read the options a repaint needs, and it asks for what lies beyond it by signals.
//
// Choices this window makes where the rules leave room:
// - Unknown colours. A cell value outside 1..15, or any cell while DesignPalette is outside
//   1..16 (only a collection file brings such values), is drawn as a printer-friendly cell
//   with a "?": white, a black "?", a single-line border, the option font size, and the stored
//   value as its tooltip, whatever the show/hide boxes, "Numbers" and "Printer Friendly" say.
//   Its pixel in the little images is white. With an unknown palette the legend labels are
//   white and carry "?" in place of their number, and the palette box shows "Palette N".
// - Window size. The outer size the drawing computes (frame and caption included) is given to
//   the client area (Client()); the toolkit adds its frame around it. The client lies in a
//   scroll area that fills the window: the window takes the client's size where the screen's
//   available area allows and is kept inside that area, so a drawing larger than the screen
//   (large cells, a display scale of 2) scrolls. The window stays resizable.
// - Scrolling never hides the controls. While the client is wider than the window shows, a
//   drawing of a new size opens scrolled across to its end, where every control stands at its
//   own place; scrolling back moves the grid alone, while everything right of it (the colour
//   column, the palette box, the legend and its boxes, the little images, the tools) stands
//   still at the window's right edge on a backdrop of the window's background (Backdrop()).
//   Scrolled to the end the view stays there when the window's width changes. Only where the
//   grid would keep less than kGridShownAtLeast pixels in view does all of the client scroll
//   together. Scrolling down moves everything alike.
// - Hiding during a drawing. The window is not taken off the screen while it is drawn (a
//   desktop would then place it anew and take its focus): nothing is painted before the
//   drawing returns to the event loop, so no half-drawn state is ever seen either way. The
//   drawing ends with the window shown, and raised and activated when it was not active.
// - Marking optColor(15) when the window is made counts as a pick: SelectedColor becomes 15,
//   so that the marked colour is always the one that paints.
// - Screen pixels: positions are computed as fractions and each edge is rounded half up to a
//   pixel (PixelEdge), for the cells as for every other control.
//
// Where everything stands is DesignLayout's (design_layout.h), how a cell and a legend label
// look CellLook's (cell_look.h), which pixels a cell sets LittleImagePixels' (little_images.h).
//
// Cost: the first drawing makes 1024 cell states, 15 legend labels and 15 check boxes; every
// later drawing only sets properties and repaints once. An edit repaints the cells it painted.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "app/design_view/cell_canvas.h"
#include "core/chart/chart_content.h"
#include "core/design/current_design.h"
#include "core/design/design_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace tessilo {

class PixelSurface;
class RandomSource;
struct CellLook;
struct Workspace;

// Whether the run-time controls are made: while the window holds fewer cell labels than this
// (in practice only the template lblCell(0)), they are not made yet.
inline constexpr int kRunTimeControlsMadeFrom = 5;

class frmTemplate : public QWidget {
  Q_OBJECT
 public:
  // Reads "Numbers" and the little-image layout at the moment a tool paints a cell.
  using PaintOptionsSource = std::function<CellPaintOptions()>;

  frmTemplate(Workspace& ws, RandomSource& random, PaintOptionsSource paintOptions);
  ~frmTemplate() override;

  // The drawing by options already read and corrected (DrawDesignView reads and corrects
  // them): background, run-time controls on first use, cells, little images, palette box,
  // legend, divisor lines, tool and colour columns, window size; ends with the window shown,
  // beside `openBeside` (if any) when it was not on the screen yet.
  void Draw(const DesignViewOptions& options, const QWidget* openBeside = nullptr);

  // The client area: every control below stands on it, at the layout's client coordinates
  // (less PinShift() across).
  QWidget* Client() const { return client_; }
  QScrollArea* Scroller() const { return scroller_; }
  // How far left of their own places the controls right of the grid stand now: what scrolling
  // across has yet to bring into view of the client, while they stand still; 0 otherwise.
  int PinShift() const { return -pinOffset_; }
  QWidget* Backdrop() const { return backdrop_; }
  static constexpr int kGridShownAtLeast = 100;

  // The cells and the divisor lines, named as in the layout table: not widgets but what Canvas
  // paints. The window's controls are its own (below, private).
  CellCanvas* Canvas = nullptr;  // paints lblCell(0..1024), lblHorizLine and lblVertLine
  const CellLabel& lblCell(int n) const { return Canvas->Cell(n); }
  int CellLabelCount() const { return Canvas->CellCount(); }  // the template included
  const LineLabel& lblHorizLine() const { return Canvas->GetLine(CellCanvas::Line::Horiz); }
  const LineLabel& lblVertLine() const { return Canvas->GetLine(CellCanvas::Line::Vert); }

  // The pending start of a line; 0 while none is begun.
  int LineStartColumn = 0;
  int LineStartRow = 0;

  // The window's background, packed R + 256 G + 65536 B.
  std::int32_t BackColour() const { return backColour_; }
  void SetBackColour(std::int32_t packed);

  // Redraws one cell and its pixels in the little images from DesignGrid, with "Numbers" and
  // the layout as the options say at this moment; RedrawCells each cell an edit painted.
  void RedrawCell(CellAddress cell);
  void RedrawCells(const DesignEdit& edit);

  // Shows what the workspace says of the design: the title "Design View", "Design View*" while
  // the design holds edits no entry holds (DesignChanged); "Up&date Entry" enabled while it
  // comes from an entry. The window's own edits show at once; to be called after any other
  // change of either (a design opened or kept, the collection changed).
  void ShowDesignState();

  // True once the window is closed and only waits to be deleted; a drawing then makes a new one.
  bool Closing() const { return closing_; }

  // The options of the last drawing, by which the design is shown (the chart's divisor colour
  // and little-image layout come from here).
  const DesignViewOptions& DrawnOptions() const { return drawnOptions_; }
  // The chart's look as chkChartColour says; SetChartInColour ticks it as it was last left
  // (ChartInColourChanged is sent only for the user's own ticks).
  ChartLook ChosenChartLook() const;
  void SetChartInColour(bool inColour);
  // "Contrasting numbers" ticked as it was last left, without a drawing of its own
  // (ContrastingNumbersChanged is sent only for the user's own ticks).
  void SetContrastingNumbers(bool on);
  // A notice beside the keep buttons (what a keep or an update did).
  void ShowKeepNotice(const QString& text);
  // Which colours the grid shows, as the legend's show/hide boxes are ticked: index k (1..15)
  // for colour k, index 0 always true. Every colour before the boxes are made.
  std::array<bool, kColours + 1> ColoursShown() const;

 signals:
  // A double-click on picTureDT, "&Keep Design" or Ctrl+K: keep the design shown in the
  // collection.
  void KeepDesignRequested();
  // "Up&date Entry": write the design over the entry it was opened from.
  void UpdateEntryRequested();
  // An editing tool changed cells of the design (DesignGrid, DesignEdits).
  void DesignEdited();
  // "&Refresh", or a palette picked in the palette box (DesignPalette already set): the window
  // wants a whole drawing.
  void DrawingRequested();
  // The chart's buttons: the window wants its chart printed, exported, copied, or the design
  // saved as a picture.
  void PrintRequested();
  void ExportChartRequested();
  void CopyChartRequested();
  void SavePictureRequested();
  // Ctrl+Shift+E: the design to be written as the game's design file.
  void ExportDesignFileRequested();
  // "Copy Guide…": the window wants the design shown in the Copy Guide.
  void CopyGuideRequested();
  // "&Tidy Lone Cells" is done: it changed `changed` cells (0: there was no lone cell), to be
  // told to the user.
  void Tidied(int changed);
  // The user ticked or unticked "In colour".
  void ChartInColourChanged(bool inColour);
  // The user ticked or unticked "Contrasting numbers".
  void ContrastingNumbersChanged(bool on);
  // File > QR Code…: the design's QR code is to be shown (a 3DS design only).
  void QrCodeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Controls, named as in the layout table, each by its name as its object name ("lblColors(3)"
  // for an element of an array, index 0 the hidden template); tests find them by that name
  // (testing/desktop/controls.h).
  std::array<QLabel*, 16> lblColors{};
  std::array<QCheckBox*, 16> chkColors{};
  QWidget* frmSelectedColor = nullptr;
  std::array<QRadioButton*, 16> optColor{};
  QComboBox* cmbPalette = nullptr;
  // In the palette box's place while the design has colours of its own (the 3DS game's): a
  // read-only line without a frame that says so.
  QLineEdit* txtOwnColours = nullptr;
  PixelSurface* picTureDT = nullptr;
  PixelSurface* picTureDT2 = nullptr;
  PixelSurface* picTureDT3 = nullptr;
  PixelSurface* picTureDT4 = nullptr;
  QLabel* lblToolTipText = nullptr;
  QRadioButton* optSingle = nullptr;
  QRadioButton* optFill = nullptr;
  QRadioButton* optLine = nullptr;
  QPushButton* cmdMirrorHorizontal = nullptr;
  QPushButton* cmdMirrorVertical = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdUndo = nullptr;
  QPushButton* cmdRefresh = nullptr;
  // The chart's controls, below "&Refresh". The box chooses the chart's look for printing,
  // exporting and copying; unticked (at first) it is the printer-friendly one.
  QCheckBox* chkChartColour = nullptr;
  QPushButton* cmdPrint = nullptr;        // also Ctrl+P
  QPushButton* cmdExportChart = nullptr;  // also Ctrl+E
  QPushButton* cmdCopyChart = nullptr;
  QPushButton* cmdSavePicture = nullptr;
  // Below them: the tidy of lone cells (also Ctrl+T), and the design in the Copy Guide (also
  // Ctrl+G).
  QPushButton* cmdTidy = nullptr;
  QPushButton* cmdCopyGuide = nullptr;
  // "Contrasting numbers": unticked (at first) the numbers look as the options say; ticked,
  // each cell's number is black or white, whichever contrasts more, sized to the cell
  // (WithContrastingNumber). Toggling it draws the design again.
  QCheckBox* chkContrast = nullptr;
  // Under the grid: "&Keep Design" (also Ctrl+K) keeps the design as the double-click on
  // picTureDT does; "Up&date Entry" writes it over the entry it was opened from, enabled while
  // there is one.
  QPushButton* cmdKeepDesign = nullptr;
  QPushButton* cmdUpdateEntry = nullptr;

  // The controls of the layout table, made once per window by these steps in their order.
  void BuildControls();
  void BuildBackground();  // lblToolTipText, and Canvas for the cells and the divisor lines
  void BuildLegendTemplates(const DesignViewControls& sizes);  // lblColors(0), chkColors(0)
  void BuildColourColumn(const DesignViewControls& sizes);
  void BuildPaletteBox();
  void BuildLittleImages();
  void BuildTools(const DesignViewControls& sizes);
  void BuildChartTools(const DesignViewControls& sizes);
  void BuildKeepTools(const DesignViewControls& sizes);
  // Ctrl+Shift+E: ExportDesignFileRequested, as the main window's File > Export Design File...
  void AddDesignFileKey();
  // The menu bar of the 3DS game's File > QR Code… and Colour > Paint Transparent
  // (frm_template_qr.cpp): shown only while the
  // design is the 3DS game's, so that the other games' window is as it was; its height is
  // added to the window's.
  QMenuBar* mnuDesign = nullptr;
  void BuildQrCodeMenu();
  void ShowQrCodeMenu();
  // Whether the colour picked paints: 1..15, and 0 (transparent) in a 3DS design.
  bool ColourPaints() const;
  int QrCodeMenuHeight() const;
  bool RunTimeControlsMade() const { return CellLabelCount() >= kRunTimeControlsMadeFrom; }
  void MakeRunTimeControls();  // on the first drawing: cells, legend and boxes

  // The steps of Draw, in their order.
  DesignViewControls MeasureControls(double fontSize);
  void DrawCells(const DesignLayout& layout, const DesignViewOptions& options);
  void DrawLittleImages(const DesignLayout& layout, LittleImageLayout shown);
  void DrawPaletteBox(const DesignLayout& layout);
  void DrawLegend(const DesignLayout& layout, const DesignViewOptions& options);
  void DrawDivisors(const DesignLayout& layout, const DesignViewOptions& options);
  void PlaceTools(const DesignLayout& layout);
  void DrawColourColumn(const DesignLayout& layout, std::int32_t background);
  void ShowDrawn(const QWidget* openBeside);
  // Moves the controls right of the grid by what scrolling across leaves hidden (PinShift),
  // after a drawing, a scroll and a new width of the window.
  void PinControls();
  void MoveControls(int offset);

  bool ColourShown(int value) const;  // the show/hide box of a colour number; false for others
  void SetLittlePixels(CellAddress cell, std::int32_t colour, LittleImageLayout layout);
  std::array<PixelSurface*, 4> LittleImages() const;

  // Runs an editing tool; when it changed a cell, the title shows it and DesignEdited goes out.
  void Edit(const std::function<void()>& tool);
  void lblCell_MouseDown(int n, int button);
  void lblCell_PressedAgain(int n, int button);  // the second press of a double-click
  void FillTool(CellAddress pressed);
  void LineTool(CellAddress pressed);
  void cmdClear_Click();
  void cmdMirrorHorizontal_Click();
  void cmdMirrorVertical_Click();
  // Repaints the lone cells (CurrentDesign::Tidy), after an undo copy when any changes; none is
  // taken when nothing would.
  void cmdTidy_Click();
  void DropLineStart();
  void BackgroundTry();
  void DivisorTry();

  friend class DesignClient;  // the client area: its background, double-clicks and tooltip
  // The undo copy's own steps, which set "&Undo".
  friend void SaveUndo(Workspace& ws, frmTemplate* view);
  friend void RestoreUndo(Workspace& ws, frmTemplate* view);

  Workspace& ws_;
  RandomSource& random_;
  QScrollArea* scroller_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* backdrop_ = nullptr;  // under the controls, over the grid
  int gridRight_ = 0;            // the grid's right edge in the client
  int pinOffset_ = 0;            // how far the controls stand right of their places (<= 0)
  bool acrossAtEnd_ = true;      // scrolled across to the end, and to stay there
  PaintOptionsSource paintOptions_;
  std::int32_t backColour_ = 0;
  bool closing_ = false;
  DesignViewOptions drawnOptions_;
};

// A look applied to a cell label (value: the cell's stored value, its tooltip). What the look
// leaves unset the label keeps.
void ApplyLook(const CellLook& look, int value, CellLabel& cell);
// A transparent cell of a design with colours of its own: a checkerboard, no number, no border.
void ShowTransparent(CellLabel& cell);
// What stands in the palette box's place for such a design ("Own colours", "Part 2 of 4"; the
// tooltip says the rest); `part` 1..4 of a pro design, 0 none.
QString OwnColoursCaption(int part);

// The undo copy (CurrentDesign::KeepUndoCopy); enables "&Undo" of an open Design View.
void SaveUndo(Workspace& ws, frmTemplate* view);
// Brings UndoGrid back (CurrentDesign::Undo), redrawing each cell of an open Design View;
// disables "&Undo".
void RestoreUndo(Workspace& ws, frmTemplate* view);

}  // namespace tessilo

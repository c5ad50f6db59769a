#pragma once
// The main window: picture intake, the four conversions, the 16 results, the colour set and
// the options the Design View reads when it draws. It lives for the whole run; closing it ends
// the program with all its windows, once any unsaved changes of the collection were saved or
// discarded (MayEndProgram). It knows no other window: what lies beyond it (the Design View,
// the collection, the Palette Viewer, the credits and help, the end of the program) it asks for
// by its signals, which the composition root (app/composition/window_hub.h) answers.
//
// A desktop main window: the menu bar on top and, below it, the 385 x 517 area of the layout
// table as the central widget (Area()); every control's place is relative to that area. Each
// menu item runs the handler of the button or mouse action it stands for. On a screen whose
// available area is smaller than the window (a small screen, a display scale of 2), the area
// lies in a scroll area instead (FitScreen), keeping its size and every place in it.
//
// The class is defined across several files by responsibility: frm_main.cpp (layout, start-up,
// colour sets), frm_main_menu.cpp (the menu bar), frm_main_intake.cpp (picture intake),
// frm_main_convert.cpp (conversions), frm_main_results.cpp (result thumbnail actions),
// frm_main_options.cpp (the Design View Options), frm_main_fit.cpp (the picture fit),
// frm_main_colours.cpp (the Colors menu, kept in step with the option buttons),
// frm_main_screen.cpp (the window on a small screen),
// frm_main_convert_options.cpp (the Convert menu's options: at most N colours, the tidy).

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/convert/conversion_options.h"
#include "core/design/design_view_options.h"
#include "core/design_colours/design_colours.h"
#include "core/games/game.h"
#include "core/intake/picture_fit.h"
#include "core/model/failure.h"
#include "core/mural/mural_order.h"
#include "media/picture/picture_intake.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace tessilo {

class CdlgEx;
struct Services;
struct Workspace;
class PixelSurface;
class ThumbnailFrame;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  // The layout's area, below the menu bar.
  static constexpr int kAreaWidth = 385;
  static constexpr int kAreaHeight = 517;

  // `dialog` is the program's one file dialog object, which the picture intake uses.
  frmMain(Workspace& ws, Services& services, CdlgEx& dialog);
  ~frmMain() override;

  // The widget that holds every control of the layout table: the central widget, or the
  // scroll area's widget on a small screen.
  QWidget* Area() const { return area_; }

  // Fits the window to a screen whose available area leaves `available` for the window inside
  // its frame: where the menu bar and the area fit, the area is the central widget and the
  // window exactly as large as both (not resizable); else the area scrolls in a frameless
  // scroll area (Scroller(), null otherwise) and the window takes the available size,
  // resizable up to what shows the whole area. The window fits itself to its own screen when
  // it is first shown, and again when its screen or the screen's available area changes.
  void FitScreen(QSize available);
  QScrollArea* Scroller() const { return scroller_; }

  // Start-up steps 1..7: seed, empty collection, all colours usable, results filled with
  // colour 15, "Brasswick's New" selected, SelectedColor 15.
  void Startup();

  // Redraws the 16 result thumbnails from CandidateDesigns with the loaded colour table.
  void RepaintResults();
  // Loads a colour set into the table, shows it chosen (its option button ticked, or none for
  // "Game Data"; its item of the Colors menu marked), repaints the results and says so
  // (ColourSetLoaded). The handler of the option buttons and of the Colors menu.
  void LoadColorSet(ColourSet set);
  // The set loaded into the colour table ("Brasswick's New" before the first load).
  ColourSet CurrentColourSet() const;
  // The options the next conversion runs with, as the Convert menu shows them. The colour
  // cap is held to 1..15; setting it checks its item (settings give it from outside).
  ConversionOptions CurrentConversionOptions() const;
  int ColourCap() const { return colourCap_; }
  void SetColourCap(int most);

  // Whether the 16 results shown were converted from another picture than the source holds
  // now (a picture was taken in, or the fit changed, since the last conversion). Such results
  // are drawn dimmed, with their best-palette frames and lblBest, and lblOtherPicture says so;
  // their colour numbers and pixels stay, and a click opens them as ever. False before the
  // first conversion, and again after each one.
  bool ResultsOfOtherPicture() const;
  // The conversion that made the results shown, checked in the Convert menu; nothing before
  // the first conversion.
  std::optional<ConversionMethod> ShownMethod() const { return shownMethod_; }
  // The path of the picture file the results shown were converted from; empty before the
  // first conversion and for a picture pasted or dropped as data (no file, no name).
  const QString& ConvertedPictureFile() const { return convertedPictureFile_; }
  QAction* ConversionItem(ConversionMethod method) const;

  // Mouse press on thumbnail index 0..16 with a button code (1 left, 2 right, other).
  void ThumbnailMouseDown(int index, int button);

  // The Design View Options are set here, in the main window's "Design View Options" boxes,
  // and held as a value that follows every change of a box: each number as the drawing will
  // correct it (held to its range), the boxes' own text left as typed.
  const DesignViewOptions& DesignViewOptionsNow() const { return designViewOptions_; }
  // The Design View Options for a drawing: first corrects the text of txtR, txtG, txtB, txtRD,
  // txtGD, txtBD (0..255), txtCellSide (1..100), txtCellBetween (0..100) and txtCellFontSize
  // (1..100) by ClampTextValue in this order, then gives DesignViewOptionsNow().
  DesignViewOptions ReadDesignViewOptions();
  // What the repaint of one cell reads at its moment: "Numbers" and the little-image layout
  // marked, nothing corrected.
  CellPaintOptions CellPaintOptionsNow() const;

  // Pictures from outside the dialog (a drop, the command line), taken in as the left and the
  // right press take theirs: the same decoder, reduction and failure messages.
  // The picture in the file at `path`, as one chosen in the open dialog.
  void OpenPictureFile(const QString& path);
  // A picture given as data, as the clipboard's picture.
  void TakePicture(const QImage& picture);

  // Asked for the square of a picture larger than 32 x 32 under "Choose Square...": the square
  // taken, in picture pixels from `start` (an empty one: the centred square), nothing when the
  // user cancelled, or the failure of the held picture's preview. WindowHub hands in the
  // Choose Square dialog (ChooseSquareOf); without one nothing is chosen.
  using SquareChooser = std::function<Result<std::optional<QRect>>(
      QWidget* parent, const HeldPicture& picture, const QRect& start)>;
  SquareChooser SquareOfPicture;
  // The same for a mural's rectangle of its proportions (Make Mural…'s chosen rectangle);
  // WindowHub hands in ChooseRectangleOf.
  using RectangleChooser = std::function<Result<std::optional<QRect>>(
      QWidget* parent, const HeldPicture& picture, const QRect& start, const MuralShape& shape)>;
  RectangleChooser RectangleOfPicture;

  // The Game menu (frm_main_game.cpp), before Colors: an item for each of `games`, the game in
  // use (the first until ShowGame) checked; an item asks for its game by GameRequested.
  void OfferGames(std::span<const Game* const> games);
  // The 3DS game's items (frm_main_qr.cpp), after OfferGames: File > Open QR Code… below Open
  // Game Save…, and Game > Your Names… below the games.
  void OfferQrCodeItems();
  // The game in use is another: its item checked, the title names it, its start set loaded
  // (LoadColorSet for the GameCube game; another game's sets are the Colors menu's items, the
  // four option buttons disabled and the frame's caption naming the set), the 16 results back
  // to the start's (colour 15, no ranking, no conversion done).
  void ShowGame(const Game& game);
  // File > Open Design File... and File > Export Design File... (frm_main_design_files.cpp),
  // after Open Game Save...; asked for by their signals. Export is enabled while the game in use
  // has design files (ShowDesignFileGame `exports`, told as the game changes); its tooltip `tip`
  // says what it does or why it is disabled.
  void OfferDesignFiles();
  void ShowDesignFileGame(bool exports, const QString& tip);
  // Asked under Picture > Make Mural… for the mural's shape, palettes, fit and name, starting
  // from the order asked last; nothing when the user cancelled. WindowHub hands in the Make
  // Mural dialog (AskMuralOrder); without one nothing is made.
  using MuralAsker =
      std::function<std::optional<MuralOrder>(QWidget* parent, const MuralOrder& start)>;
  MuralAsker MuralOfPicture;
  // Picture > Make Mural… (frm_main_mural.cpp): the order asked, the picture held fitted to the
  // mural's shape, converted as a whole with the conversion of the results shown (Perceptual
  // before the first) and the Convert menu's options, then MuralMade. Without a picture taken
  // in, a message says to take one first.
  void MakeMural();
  // The 3DS game's mural of made.source as made.order asks, into `made` (frm_main_mural.cpp).
  void MakeNewLeafMural(MadeMural& made, const MuralTransparency& transparent);
  // The other windows open now, in the order the Window menu lists them below its items; each
  // item brings its window to the front. WindowHub hands it in; without it none are listed.
  std::function<QList<QWidget*>()> OpenWindows;

  // Window > Game Save shows while `window` lives (a Game Save window just made).
  void FollowGameSave(const QObject* window);

  // The thumbnails' failure trap, for them and for whatever answers their requests: runs `work`;
  // the Failure it returns, or anything it throws (memory running out, a failure of the
  // drawing), is reported in the two message boxes (the Failure's reason as a Sentence) and ends
  // the work; nothing is undone.
  void Trapped(const std::function<Result<void>()>& work);
  // Makes `source` the source picture: the conversions read it, picTureD(0) shows it. Its
  // transparent cells are the 3DS game's alone; the other games' conversions read the colours.
  void ShowSource(const PackedPicture& source, const TransparentCells& transparent = {});
  const PackedPicture& Source() const { return source_; }

  // The marks around each thumbnail: focus ring, and for results the best-palette frame.
  std::array<ThumbnailFrame*, 17> Frames{};

  QAction* ColourSetItem(ColourSet set) const;

  // What "For the Game" chooses at a start, as the user would choose it: Colors > Game Data,
  // then Convert > Perceptual Closest (which converts the source held).
  void ChooseForTheGame();

 signals:
  // A left press on result N (after a conversion): result N is to be opened in the Design
  // View. Emitted inside the thumbnails' failure trap, which a failure of the opening reaches
  // through a direct connection.
  void ResultOpenRequested(int index);
  void KeepDesignRequested();        // File > Keep Design
  void UpdateEntryRequested();       // File > Update Entry
  void DesignViewRequested();        // Window > Design View
  void CollectionWindowRequested();  // "Show &ACS Form", Window > Collection
  void OpenCollectionRequested();    // File > Open Collection...: the collection's "&Load ACS"
  void SaveCollectionRequested();    // File > Save Collection: to its own file
  void SaveCollectionAsRequested();  // File > Save Collection As...: "&Save ACS"
  void PaletteViewerRequested();     // "Show &Palette Form", Window > Palette Viewer
  void OpenGameSaveRequested();      // File > Open Game Save...
  void OpenDesignFileRequested();    // File > Open Design File...
  void ExportDesignFileRequested();  // File > Export Design File...
  void RecentFileRequested(const QString& path);  // an item of File > Open Recent
  void GameSaveWindowRequested();                 // Window > Game Save
  void OpenQrCodeRequested();                     // File > Open QR Code...
  void NamesRequested();                          // Game > Your Names...
  // Another colour set is in the colour table: what shows designs in its colours repaints.
  void ColourSetLoaded();
  // Game menu: game `index` of those offered (OfferGames) is to be the game in use.
  void GameRequested(int index);
  // A mural was made (MakeMural): the Mural window is to show it.
  void MuralMade(const MadeMural& made);
  void ThanksRequested();  // "Thanks!", Help > About Tessilo
  void HelpRequested();    // Help > How to Use
  // A file dropped on the window, a picture, a collection or a game save: to be opened as one
  // named on the command line is, once the drag has ended.
  void FileDropped(const QString& path);
  // The window is being closed, which ends the program (File > Quit, the close box). The event
  // comes accepted; a receiver that keeps the program running ignores it.
  void EndRequested(QCloseEvent* event);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Drops of a picture file, a collection file or picture data anywhere on the window
  // (frm_main_drop.cpp). A drop is taken in once the drag has ended, so that no message box
  // holds the program it came from.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Controls, named as in the layout table, each by its name as its object name; tests find
  // them by that name (testing/desktop/controls.h).
  QLabel* Label8 = nullptr;
  QPushButton* cmdThanks = nullptr;
  // 0: source thumbnail, 1..16: results. Each takes the keyboard focus (Tab reaches them
  // after the conversion buttons) and is named for assistive tools: "Original", "Palette N".
  std::array<PixelSurface*, 17> picTureD{};
  QPushButton* cmdClosest = nullptr;
  QPushButton* cmdClosestTwo = nullptr;
  QLabel* lblBest = nullptr;
  // Under lblBest, shown while the results are of another picture (ResultsOfOtherPicture).
  QLabel* lblOtherPicture = nullptr;
  QGroupBox* frmColorSet = nullptr;
  QRadioButton* optFernhollow = nullptr;
  QRadioButton* optBrasswickNew = nullptr;
  QRadioButton* optVelkin = nullptr;
  QRadioButton* optBrasswickOld = nullptr;
  QLabel* lblColourSetInUse = nullptr;  // "In use: NAME", the set loaded, under frmColorSet
  QGroupBox* frmSmallImages = nullptr;
  QRadioButton* optStretch = nullptr;
  QRadioButton* optCenter = nullptr;
  QPushButton* cmdShowACS = nullptr;
  QPushButton* cmdShowPalette = nullptr;
  QGroupBox* frmDesignViewOptions = nullptr;
  QLineEdit* txtCellSide = nullptr;
  QLineEdit* txtCellBetween = nullptr;
  QLineEdit* txtCellFontSize = nullptr;
  QCheckBox* chkNumbers = nullptr;
  QCheckBox* chkPrinterFriendly = nullptr;
  QCheckBox* chkQuarters = nullptr;
  QRadioButton* optSolo = nullptr;
  QRadioButton* optFour = nullptr;
  QRadioButton* optMix = nullptr;
  QLineEdit* txtR = nullptr;
  QLineEdit* txtG = nullptr;
  QLineEdit* txtB = nullptr;
  QLineEdit* txtRD = nullptr;
  QLineEdit* txtGD = nullptr;
  QLineEdit* txtBD = nullptr;
  // The menu bar. Convert is open to more conversions: each is one more action in mnuConvert.
  QMenu* mnuFile = nullptr;
  QAction* mnuOpenPicture = nullptr;   // the left press on the source thumbnail
  QAction* mnuPastePicture = nullptr;  // the right press on the source thumbnail
  QAction* mnuOpenCollection = nullptr;
  // The files of RememberedOptions::RecentFiles, "mnuRecent(N)" from 1, refilled as it opens.
  QMenu* mnuOpenRecent = nullptr;
  QAction* mnuSaveCollection = nullptr;
  QAction* mnuSaveCollectionAs = nullptr;
  QAction* mnuOpenGameSave = nullptr;
  QAction* mnuOpenDesignFile = nullptr;    // frm_main_design_files.cpp
  QAction* mnuExportDesignFile = nullptr;  // enabled while the game in use has design files
  QAction* mnuKeepDesign = nullptr;        // also Ctrl+K: the Design View's "&Keep Design"
  QAction* mnuUpdateEntry = nullptr;       // enabled while the design comes from an entry
  QAction* mnuQuit = nullptr;
  // How a picture larger than 32 x 32 is fitted (frm_main_fit.cpp): one of three, checked.
  QMenu* mnuPicture = nullptr;
  QActionGroup* mnuFit = nullptr;
  QAction* mnuStretch = nullptr;
  QAction* mnuCropToSquare = nullptr;
  QAction* mnuChooseSquare = nullptr;  // enabled while a picture larger than 32 x 32 is held
  QAction* mnuMakeMural = nullptr;     // frm_main_mural.cpp
  // Every built-in colour set, one of them marked: the four option buttons' and "Game Data".
  QMenu* mnuColors = nullptr;
  QActionGroup* mnuColorSets = nullptr;
  QAction* mnuFernhollow = nullptr;
  QAction* mnuBrasswickNew = nullptr;
  QAction* mnuVelkin = nullptr;
  QAction* mnuBrasswickOld = nullptr;
  QAction* mnuGameData = nullptr;
  QAction* colourSetsApart_ = nullptr;  // the separator before "Game Data"
  std::vector<QAction*> mnuGameSets_;   // another game's sets, while it is in use
  QMenu* mnuGame = nullptr;             // the games offered, the one in use checked
  QActionGroup* mnuGames = nullptr;
  std::vector<const Game*> games_;
  const Game* gameShown_ = nullptr;  // checked in the Game menu
  // "For the Game", remembered: at each start Game Data and Perceptual Closest are chosen.
  QAction* mnuForTheGame = nullptr;
  QMenu* mnuConvert = nullptr;
  QAction* mnuClosest = nullptr;
  QAction* mnuClosestTwo = nullptr;
  QAction* mnuPerceptual = nullptr;  // no button: a wait cursor while it runs
  QAction* mnuDiffusion = nullptr;
  // The options of every conversion after them: "At &Most N Colours" (an item for each N,
  // 15 first and checked at the start) and "&Tidy Lone Cells" (unticked at the start).
  QMenu* mnuColourCap = nullptr;
  QActionGroup* mnuColourCaps = nullptr;
  std::array<QAction*, kColours + 1> mnuAtMost{};  // index N 1..15
  QAction* mnuTidy = nullptr;
  QMenu* mnuWindow = nullptr;
  QAction* mnuDesignView = nullptr;
  QAction* mnuCollection = nullptr;
  QAction* mnuPaletteViewer = nullptr;
  QAction* mnuGameSave = nullptr;  // shown only while a Game Save window is open (FollowGameSave)
  // The separator after which the open windows stand, "mnuOpenWindow(N)" from 1.
  QAction* mnuOpenWindows = nullptr;
  void FillOpenWindows();
  QMenu* mnuHelp = nullptr;
  QAction* mnuHowToUse = nullptr;
  QAction* mnuAbout = nullptr;

  // The layout table, built in its order (which Tab follows) by these steps.
  void BuildLayout(QWidget* area);
  void BuildHeading(QWidget* area);  // Label8, "Thanks!"
  void BuildThumbnails(QWidget* area);
  void BuildConversions(QWidget* area);  // the two buttons, lblBest
  void BuildColourSets(QWidget* area);
  void BuildSmallImages(QWidget* area);
  void BuildWindowButtons(QWidget* area);  // "Show &ACS Form", "Show &Palette Form"
  void BuildDesignViewOptions(QWidget* area);
  // Keeps designViewOptions_ up to date as each of its boxes changes (frm_main_options.cpp).
  void FollowDesignViewOptions();
  void GroupOptions();     // the option groups, one per frame
  void BuildMenu();        // frm_main_menu.cpp
  void BuildKeepItems();   // File > Keep Design, Update Entry
  void BuildRecentMenu();  // File > Open Recent
  void FillRecentMenu();
  void BuildWindowAndHelpMenus();  // Window and Help, after Convert
  std::array<std::pair<QRadioButton*, ColourSet>, 4> ColourSetButtons() const;
  // The Colors menu and the choice it shows (frm_main_colours.cpp).
  void BuildColorsMenu();
  void ShowColourSetChoice(ColourSet set);
  void UntickColourSetButtons();  // none ticked: a set without a button is loaded
  // The game in use checked in the Game menu; another game's set loaded and shown chosen
  // (frm_main_game.cpp).
  void ShowGameChoice();
  void LoadGameColourSet(const GameColourSet& set, QAction* item);
  void ForgetResults();
  QButtonGroup* colourSetGroup_ = nullptr;
  Result<void> SourceMouseDown(int button);     // frm_main_intake.cpp
  void ResultMouseDown(int index, int button);  // frm_main_results.cpp
  void cmdClosest_Click();                      // frm_main_convert.cpp
  void cmdClosestTwo_Click();                   // frm_main_convert.cpp
  // The one path of every conversion: the source read, the 16 results drawn one after the
  // other, the result kept in CandidateDesigns and PaletteError (the only place a conversion's
  // result enters the workspace), ConversionDone, the ranking named in lblBest. Callers show
  // that it runs.
  void Convert(ConversionMethod method);
  // The Convert menu's options (frm_main_convert_options.cpp).
  void BuildConvertOptions();
  // Writes result p's pixels from its colour numbers (CandidateDesigns, or a running
  // conversion's designs) and the loaded colour table; the caller brings them to the screen:
  // RepaintResults at the next paint, a running conversion at once (ShowResultNow,
  // frm_main_convert.cpp).
  void DrawResult(int p, const CandidateTable& designs);
  void ShowResultNow(int p, const CandidateTable& designs);
  // The 3DS game's places (frm_main_new_leaf.cpp): the headings of its rows and columns, shown
  // with the places' own labels while it is in use; its conversion, which fills all 16 places
  // whatever the item pressed; and the colours result p is drawn in (its own for that game).
  void BuildNewLeafHeadings(QWidget* area);
  void ShowNewLeafPlaces(bool shown);
  // The source as picTureD(0) shows it: in the 3DS game its transparent cells a checkerboard.
  PackedPicture ShownSource() const;
  void ConvertNewLeaf(ConversionMethod method);
  DesignColours ResultColours(int p) const;
  std::array<QLabel*, 4> lblColourCount{};  // "lblColourCount(1..4)": 15, 12, 9, 6
  std::array<QLabel*, 4> lblPlaceMethod{};  // "lblPlaceMethod(1..4)": the rows' conversions
  // lblBest names the ranking's two palettes, and their result boxes are framed.
  void ShowBest(const PaletteRanking& ranking);
  // The four conversions' items made checkable, to mark the one which made the results
  // (BuildMenu); none is checked at first.
  void MakeConversionItemsCheckable();
  // Dims the results or not (ResultsOfOtherPicture) and checks the conversion that made them;
  // after every conversion and every new source.
  void ShowWhoseResults();
  // The source picture, held as a value and painted from it (ShowSource).
  PackedPicture source_{};
  std::optional<PackedPicture> convertedSource_;  // the source of the results shown
  TransparentCells sourceTransparent_{};          // of source_ (ShowSource)
  TransparentCells convertedTransparent_{};       // of the 3DS game's results shown
  QString heldPictureFile_;                       // the file of heldPicture_, if any
  QString convertedPictureFile_;
  std::optional<ConversionMethod> shownMethod_;

  Workspace& ws_;
  Services& services_;
  CdlgEx& dialog_;
  QWidget* area_ = nullptr;
  QScrollArea* scroller_ = nullptr;  // while the area scrolls
  bool fittedOnce_ = false;
  QMetaObject::Connection screenArea_;  // to the available area of the window's screen
  void FitOwnScreen();
  // The picture taken last, at its own size (the roles of imgBegin and picBegin): a file's
  // bytes, or a picture given as data; none before the first intake.
  HeldPicture heldPicture_;

  // Picture intake (frm_main_intake.cpp). A failure's reason is the second message of the trap.
  void ShowStartPicture();
  Result<void> ReduceHeldPicture();
  Result<PictureWithTransparency> ReducedHeldPicture(PictureFit fit, const QRect& square) const;
  Result<void> TakePictureFile(const QString& path);
  Result<void> TakePictureData(QImage picture, const char* missing);

  // Picture fit (frm_main_fit.cpp). The square chosen belongs to the held picture (empty: none).
  void BuildFitMenu();
  void ChooseFit(PictureFit fit);
  // The fit's item checked; Choose Square... enabled only with a large picture to crop.
  void ShowFit();
  // Makes `picture` the held one and shows it reduced; with Choose Square and a large picture,
  // only once the user has chosen its square (false: cancelled, nothing changed). A failure of
  // its reduction or its preview (a file cut or damaged) changes nothing either.
  Result<bool> HoldPicture(HeldPicture picture);
  bool HoldsLargePicture() const;
  Result<std::optional<QRect>> AskSquare(const HeldPicture& picture, const QRect& start);
  PictureFit fit_ = PictureFit::Stretch;
  std::optional<MuralOrder> lastMural_;  // the order asked last, where the next one starts
  QRect chosenMuralRectangle_;           // the rectangle chosen last for a mural
  QRect chosenSquare_;
  int colourCap_ = kNoColourCap;
  // The Design View Options as their boxes say now (FollowDesignViewOptions).
  DesignViewOptions designViewOptions_;
};

// The order the Make Mural dialog starts from in the 3DS game (its colour count, 15 at first;
// one choice of colours for the whole mural unless each tile's own was asked) and in the games
// of fixed palettes (no colour count; the 3DS game's one choice becomes the joint choice).
MuralOrder OwnColoursOrder(MuralOrder order);
MuralOrder PaletteOrder(MuralOrder order);

// The label of the 3DS game's place p (1..16): its conversion and colour count ("Closest · 15").
QString NewLeafPlaceLabel(int place);

// Corrects an option box: a value below minimum or above maximum is replaced by that bound,
// written as a whole number; any other text, also one without a number, is left alone.
void ClampTextValue(QLineEdit* textBox, short minimum, short maximum);

// The value of an option box (see core/design/number_text.h).
double TextValue(const QLineEdit* textBox);

}  // namespace tessilo

// The command line through the real program, run as a user runs it in a terminal without an X
// server: no DISPLAY, no platform chosen. Exit codes, the one line on standard error, the files
// written, and none left behind on failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/cli/command_line_fixture.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "cli/command_line.h"
#include "core/chart/chart_layout.h"
#include "core/colour/colour_sets.h"
#include "core/design/tidy.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::GridRows;
using testing::PdfText;

// Both options must answer on standard output and leave standard error empty. The version line is
// matched whole, with the TESSILO_VERSION the tests are built with, while the help is held to its
// first word and one option, so its wording can change without touching this test.
TEST_F(CommandLineRun, HelpAndVersionWithoutADisplay) {
  const Finished help = Tessilo({QStringLiteral("--help")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage:"))) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains(QStringLiteral("--chart OUT")));
  EXPECT_EQ(help.err, QString());
  const Finished version = Tessilo({QStringLiteral("--version")});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, QStringLiteral("tessilo " TESSILO_VERSION "\n"));
  EXPECT_EQ(version.err, QString());
}

// A mistyped option is refused before any window: with a display at hand (offscreen) the
// windows would open and the run would not end.
TEST_F(CommandLineRun, AMistypedOptionIsRefusedWithoutAWindow) {
  // The picture is made before the listing is taken, so it belongs to the list, and the comparison
  // after each run fails just for a file that the run itself added or removed.
  const QString picture = Picture(QStringLiteral("pic.png"), QSize(40, 40));
  const QStringList before = Files();
  struct Case {
    QStringList arguments;
    QString says;
  };
  // The cases put the bad option alone, before the input and after it. The line quotes the
  // argument as typed, value and all, but suggests a bare option name: "--entyr=2" is answered
  // with "--entry". "--bogus" resembles no option closely, so its line names the nearest one and
  // points to the help instead of asking "did you mean".
  const Case cases[] = {
      {{QStringLiteral("--bogus")},
       QStringLiteral("unknown option \"--bogus\" (the nearest option is --town; see --help)")},
      {{QStringLiteral("--chrat"), QStringLiteral("x.pdf"), picture},
       QStringLiteral("unknown option \"--chrat\" (did you mean --chart?)")},
      {{picture, QStringLiteral("--entyr=2")},
       QStringLiteral("unknown option \"--entyr=2\" (did you mean --entry?)")},
  };
  for (const Case& c : cases) {
    for (const QString& platform : {QString(), QStringLiteral("QT_QPA_PLATFORM=offscreen")}) {
      // Each case runs twice, so three cases make six runs. An empty platform has to become an
      // empty list: a list holding one empty string would hand the run an environment entry
      // without a name.
      const Finished run = Tessilo(c.arguments, QStringLiteral("C"),
                                   platform.isEmpty() ? QStringList() : QStringList{platform});
      EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
      // Standard error is compared whole, from the program's name to the one line break, so a
      // second line or a warning from a library fails the test as well.
      EXPECT_EQ(run.err, QStringLiteral("tessilo: ") + c.says + QLatin1Char('\n'));
      EXPECT_EQ(run.out, QString());
      EXPECT_EQ(Files(), before) << "x.pdf is not written";
    }
  }
}

// The windows without a display: one line that says so and what works without one, exit 1,
// and no abort (Tessilo() checks that the program exits normally).
TEST_F(CommandLineRun, TheWindowsWithoutADisplaySaySoInOneLine) {
  const QString picture = Picture(QStringLiteral("pic.png"), QSize(40, 40));
  // The tail shared by the expected lines. It ends with the line break, so the comparison below
  // also shows that nothing is printed after it.
  const QString works = QStringLiteral(
      "; the command line's --chart, --list-save and --into-save work without one\n");
  struct Case {
    QStringList arguments;
    QStringList environment;
    QString reason;
  };
  // An empty DISPLAY, as in the second case, counts as one that is not set. The arguments -style
  // and -platform belong to Qt: they must get past the check for unknown options, or these runs
  // would end with exit code 2 and another line.
  const Case cases[] = {
      {{}, {}, QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set")},
      {{picture, QStringLiteral("-style"), QStringLiteral("fusion")},
       {QStringLiteral("DISPLAY=")},
       QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set")},
      // A display named that does not answer: the platform plugin cannot start.
      {{picture},
       {QStringLiteral("DISPLAY=:32767")},
       QStringLiteral("could not connect to display :32767")},
      {{QStringLiteral("-platform"), QStringLiteral("xcb")},
       {QStringLiteral("DISPLAY=:32767")},
       QStringLiteral("could not connect to display :32767")},
  };
  for (const Case& c : cases) {
    const Finished run = Tessilo(c.arguments, QStringLiteral("C"), c.environment);
    EXPECT_EQ(run.exitCode, 1) << c.environment.join(' ').toStdString();
    // The reason stands in brackets between the fixed start and the fixed tail, so the cases
    // differ in that part alone.
    EXPECT_EQ(run.err, QStringLiteral("tessilo: no display to open the windows on (") + c.reason +
                           QLatin1Char(')') + works);
    EXPECT_EQ(run.out, QString());
  }
}

// One run writes both a chart and a picture of the same entry. Each is then read back and compared
// cell by cell with the entry's own data, so a mistake common to both outputs would still show.
TEST_F(CommandLineRun, AChartOfACollectionEntry) {
  // Two designs with different names and palettes, so taking the wrong one shows in the title and
  // in the palette. Entries count from 1, and --entry 2 means Bee. The blanks around the name are
  // there to see them trimmed from the title.
  const QString acs = Collection(
      {testing::SampleEntry("Apple tree", 3, 1), testing::SampleEntry("  Bee  ", 12, 2)});
  const Finished run =
      Tessilo({QStringLiteral("--chart"), QStringLiteral("bee.pdf"), QStringLiteral("--picture"),
               QStringLiteral("bee.png"), QStringLiteral("--entry"), QStringLiteral("2"), acs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, QString()) << "quiet on success";
  EXPECT_EQ(run.out, QString());

  // The design is made again from the same two numbers, 12 and 2. Just its Data is used below, so
  // the name given here plays no part in the comparison.
  const DesignEntry expected = testing::SampleEntry("Bee", 12, 2);
  Grid grid;
  UnpackData(expected.Data, grid);
  const QString text = PdfText(Path(QStringLiteral("bee.pdf")), {QStringLiteral("-layout")});
  const auto rows = GridRows(text);
  // An assertion that stops the test, because the loops below index rows up to 31 without a check
  // of their own, and a chart read with fewer rows would be read past its end.
  ASSERT_EQ(rows.size(), 32u) << text.toStdString();
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      // The grid counts rows and columns from 1, the rows read from the chart from 0: cell (1, 1)
      // is rows[0].numbers[0], and cell (32, 32) is rows[31].numbers[31].
      ASSERT_EQ(rows[r - 1].numbers[c - 1], grid(r, c)) << r << "," << c;
    }
  }
  EXPECT_TRUE(text.startsWith(QStringLiteral("Bee\n"))) << "the entry's name, without blanks";
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 12 \u00b7 Brasswick's New")));

  // The workspace is needed for its colour tables. The run was given no --set, so loading
  // Brasswick's New here also checks that this is the set the command line falls back on.
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  const QImage picture(Path(QStringLiteral("bee.png")));
  ASSERT_EQ(picture.size(), QSize(32, 32));
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      // The picture has one pixel for each cell. QImage takes the column first and the grid the
      // row first, hence pixel(c - 1, r - 1) for grid(r, c); without the swap the design would be
      // compared with its mirror image along the diagonal.
      ASSERT_EQ(PackedFromQRgb(picture.pixel(c - 1, r - 1)), ws.PaletteColor(grid(r, c), 12));
    }
  }
  // The collection, the chart and the picture. A working file left behind by the run would make it
  // four.
  EXPECT_EQ(Files().size(), 3) << Files().join(' ').toStdString();
}

TEST_F(CommandLineRun, APngChartOnTheLocalesPaper) {
  const QString acs = Collection({testing::SampleEntry("one", 1, 1)});
  ASSERT_EQ(Tessilo({QStringLiteral("--chart=a4.png"), acs}).exitCode, 0);
  const QImage a4(Path(QStringLiteral("a4.png")));
  // A4 is 210 by 297 mm: 210 / 25.4 × 150 is 1240.2 and 297 / 25.4 × 150 is 1753.9, which round to
  // 1240 and 1754 pixels.
  EXPECT_EQ(a4.size(), QSize(1240, 1754)) << "A4, 150 dpi";
  // PNG keeps its resolution in dots per metre, in whole numbers: 150 / 0.0254 is 5905.5, stored
  // as 5906.
  EXPECT_EQ(a4.dotsPerMeterX(), 5906) << "the PNG says its resolution, so it prints at size";
  ASSERT_EQ(
      Tessilo({QStringLiteral("--chart=letter.png"), acs}, QStringLiteral("en_US.UTF-8")).exitCode,
      0);
  // Letter is 8.5 by 11 inches, so 8.5 × 150 = 1275 and 11 × 150 = 1650 pixels. The command is the
  // same as before but for the output's name; the locale alone changes the paper.
  EXPECT_EQ(QImage(Path(QStringLiteral("letter.png"))).size(), QSize(1275, 1650))
      << "Letter, 150 dpi";
}

// The picture form against the main window itself: the same picture taken in with "Center it"
// and the fit of the Picture menu, converted from the button or the Convert menu in the set of
// the Colors menu, and the first palette lblBest names, opened from its result.
TEST_F(CommandLineRun, APictureIsTakenInExactlyAsTheMainWindowTakesIt) {
  struct Case {
    QSize size;
    QStringList options;
    // The menu items, by their object names.
    const char* fit;
    const char* conversion;
    // The set's menu item is triggered in every case, so a case that passes no --set checks that
    // the command line's default is this same set.
    const char* set = "mnuBrasswickNew";
    int colours = kNoColourCap;  // the Convert menu's "At Most N Colours"
    bool tidy = false;           // and its "Tidy Lone Cells"
  };
  // The first two cases give no options and so pin the defaults, stretch and closest. The sizes
  // cover a wide picture, a tall one and one smaller than the 32 by 32 grid, which has to be
  // enlarged. Options appear both as "--fit crop" and "--fit=stretch", and "Game-Data" shows that
  // capitals in a set's name make no difference.
  const Case cases[] = {
      {{300, 200}, {}, "mnuStretch", "mnuClosest"},
      {{20, 7}, {}, "mnuStretch", "mnuClosest"},
      {{300, 200},
       {QStringLiteral("--fit"), QStringLiteral("crop"), QStringLiteral("--method"),
        QStringLiteral("diffusion")},
       "mnuCropToSquare",
       "mnuDiffusion"},
      {{200, 300},
       {QStringLiteral("--method=perceptual"), QStringLiteral("--fit=stretch")},
       "mnuStretch",
       "mnuPerceptual"},
      {{300, 200},
       {QStringLiteral("--set"), QStringLiteral("game-data")},
       "mnuStretch",
       "mnuClosest",
       "mnuGameData"},
      {{300, 200},
       {QStringLiteral("--set=Game-Data"), QStringLiteral("--method"), QStringLiteral("diffusion")},
       "mnuStretch",
       "mnuDiffusion",
       "mnuGameData"},
      {{300, 200},
       {QStringLiteral("--colours"), QStringLiteral("4")},
       "mnuStretch",
       "mnuClosest",
       "mnuBrasswickNew",
       4},
      {{300, 200},
       {QStringLiteral("--tidy"), QStringLiteral("--method"), QStringLiteral("perceptual"),
        QStringLiteral("--colours=6")},
       "mnuStretch",
       "mnuPerceptual",
       "mnuBrasswickNew",
       6,
       true},
      {{300, 200},
       {QStringLiteral("--tidy"), QStringLiteral("--method=diffusion")},
       "mnuStretch",
       "mnuDiffusion",
       "mnuBrasswickNew",
       kNoColourCap,
       true},
  };
  for (const Case& each : cases) {
    const QSize size = each.size;
    SCOPED_TRACE(each.options.join(' ').toStdString());
    // The file names are the same in each round, so every run after the first has to replace the
    // chart and the picture left by the round before.
    const QString picture = Picture(QStringLiteral("photo.png"), size);
    testing::Program program;
    // The answer is queued before the click, because the click on thumbnail 0 opens the file
    // dialog at once and takes its answer from this list.
    program.fakes.dialogs.answers.push_back(picture);
    program.Main().ThumbnailMouseDown(0, kLeftButton);
    // Fit, set, cap and tidying are chosen first and the conversion is triggered last, so that it
    // runs with all of them in place. A setting changed after it would leave the label and the
    // results of the earlier choice to be read below.
    testing::ByName<QAction>(program.Main(), each.fit)->trigger();
    testing::ByName<QAction>(program.Main(), each.set)->trigger();
    // The items of the cap share one object name and are told apart by a number, which is the cap
    // itself: 4 for at most four colours. kNoColourCap has an item too, so the cases without a cap
    // go the same way.
    testing::ByName<QAction>(program.Main(), "mnuAtMost",
                             static_cast<int>(static_cast<std::size_t>(each.colours)))
        ->trigger();
    if (each.tidy) testing::ByName<QAction>(program.Main(), "mnuTidy")->trigger();
    testing::ByName<QAction>(program.Main(), each.conversion)->trigger();
    // The label may offer several palettes. The pattern takes the number between "would be" and
    // "or", which is the first: from "would be 7 or 12" it captures 7.
    const QRegularExpressionMatch best =
        QRegularExpression(QStringLiteral("would be (\\d+) or"))
            .match(testing::ByName<QLabel>(program.Main(), "lblBest")->text());
    ASSERT_TRUE(best.hasMatch())
        << testing::ByName<QLabel>(program.Main(), "lblBest")->text().toStdString();
    const int palette = best.captured(1).toInt();
    program.Main().ThumbnailMouseDown(palette, kLeftButton);
    // A reference into this round's program, not a copy. The main window must get no more clicks
    // before the comparisons below, or the grid would change under them.
    const Grid& grid = program.ws.DesignGrid;

    // No --palette is passed, so the run has to find the best palette by itself; the title checked
    // below shows whether it settled on the one the main window names first.
    const Finished run =
        Tessilo(QStringList{QStringLiteral("--chart"), QStringLiteral("photo.pdf"),
                            QStringLiteral("--picture"), QStringLiteral("photo-design.png")} +
                each.options + QStringList{picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = PdfText(Path(QStringLiteral("photo.pdf")), {QStringLiteral("-layout")});
    EXPECT_TRUE(text.contains(
        QStringLiteral("Palette %1 \u00b7 %2")
            .arg(palette)
            .arg(QString::fromUtf8(ColourSetName(program.Main().CurrentColourSet())))))
        << text.left(200).toStdString();
    const auto rows = GridRows(text);
    ASSERT_EQ(rows.size(), 32u);
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(rows[r - 1].numbers[c - 1], grid(r, c)) << size.width() << ": " << r << "," << c;
      }
    }
    const QImage design(Path(QStringLiteral("photo-design.png")));
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        // The workspace still holds the colour tables of the set chosen in the menu, so this
        // compares the colours of that set in the best palette, not just the cell numbers.
        ASSERT_EQ(PackedFromQRgb(design.pixel(c - 1, r - 1)),
                  program.ws.PaletteColor(grid(r, c), palette));
      }
    }
    // What the options promise, beyond being the main window's.
    const ColourCounts counts = CountColours(grid);
    // Entry 0 of the counts is left out, and the entries above zero among the rest are the colours
    // in use. With --colours 4, four such entries pass and a fifth fails; without the option the
    // bound is kNoColourCap.
    EXPECT_LE(std::count_if(counts.begin() + 1, counts.end(), [](int n) { return n > 0; }),
              each.colours);
    // Checked just for the cases that ask for tidying, since a plain conversion promises nothing
    // about lone cells.
    if (each.tidy) {
      EXPECT_EQ(CountLoneCells(grid), 0);
    }
  }
}

// A palette given by number must be used as it is, not replaced by the best one, and the title has
// to name it with the set asked for. The cells themselves are not compared here, just that all 32
// rows are present.
TEST_F(CommandLineRun, ThePaletteSetAndMethodAskedFor) {
  const QString picture = Picture(QStringLiteral("photo.png"), QSize(64, 64));
  Finished run =
      Tessilo({QStringLiteral("--chart"), QStringLiteral("p9.pdf"), QStringLiteral("--palette"),
               QStringLiteral("9"), QStringLiteral("--set"), QStringLiteral("fernhollow"),
               QStringLiteral("--method"), QStringLiteral("semi-random"), picture});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString text = PdfText(Path(QStringLiteral("p9.pdf")), {QStringLiteral("-layout")});
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 9 \u00b7 Fernhollow")));
  EXPECT_EQ(GridRows(text).size(), 32u);
}

TEST_F(CommandLineRun, BadInputGetsOneLineANonZeroExitAndLeavesNoFile) {
  const QString acs = Collection({testing::SampleEntry("one", 1, 1)});
  const QString picture = Picture(QStringLiteral("photo.png"), QSize(40, 40));
  const QByteArray noise("not a picture at all, just some bytes");
  // WriteFile gives back the path, or an empty string if the file could not be written. Stopping
  // here keeps a failed setup from passing as the refusal expected for that file. This one is
  // empty, too short to hold a single design.
  ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("short.acs"), QByteArray()).isEmpty());
  ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("noise.jpg"), noise).isEmpty());
  {
    // Palette 17 is one above the highest, 16. The second argument below gives the file its own
    // name, so it does not take the place of the sound collection made above.
    std::vector<DesignEntry> entries = {testing::SampleEntry("bad", 17, 1)};
    Collection(entries, QStringLiteral("palette17.acs"));
  }
  QDir(dir.path()).mkdir(QStringLiteral("folder.acs"));
  // Taken when all inputs exist and shared by all cases, so a file left by one refused run also
  // fails the cases after it; the first failure is the one to look at.
  const QStringList before = Files();

  struct Case {
    QStringList arguments;
    int exitCode;
    QString says;
  };
  const QString out = QStringLiteral("out.pdf");
  const QString missing = Path(QStringLiteral("no/such/folder/out.pdf"));
  // Exit code 2 is for a command that is wrong in itself: an unknown value, an entry out of range,
  // an output with the wrong ending or one that is the input. Exit code 1 is for a file that
  // cannot be read, used or written. The texts are parts of the line, not the whole of it.
  // chopped(3) drops the ending, so ".../out.pdf" plus "png" becomes ".../out.png".
  const Case cases[] = {
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("missing.acs"))},
       1,
       QStringLiteral("cannot read")},
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("folder.acs"))},
       1,
       QStringLiteral("it is a folder")},
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("short.acs"))},
       1,
       QStringLiteral("is not a valid collection file: it holds no design")},
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("palette17.acs"))},
       1,
       QStringLiteral("design 1 has a palette above 16")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--entry"), QStringLiteral("2"), acs},
       2,
       QStringLiteral("--entry 2 is out of range: \"%1\" holds 1 design").arg(acs)},
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("noise.jpg"))},
       1,
       QStringLiteral("as a picture")},
      {{QStringLiteral("--chart"), out, Path(QStringLiteral("missing.png"))},
       1,
       QStringLiteral("as a picture")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--palette"), QStringLiteral("17"), picture},
       2,
       QStringLiteral("--palette: not a palette")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--set"), QStringLiteral("sepia"), picture},
       2,
       QStringLiteral("--set: not a colour set")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--method"), QStringLiteral("dither"),
        picture},
       2,
       QStringLiteral("--method: not a conversion (closest, semi-random, perceptual, diffusion)")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--fit=square"), picture},
       2,
       QStringLiteral("--fit: not a picture fit (stretch, crop): \"square\"")},
      {{QStringLiteral("--chart"), out, QStringLiteral("--sharpen"), picture},
       2,
       QStringLiteral("unknown option \"--sharpen\"")},
      {{QStringLiteral("--chart"), QStringLiteral("out.gif"), acs},
       2,
       QStringLiteral("must end in .pdf or .png")},
      {{QStringLiteral("--chart"), missing, acs},
       1,
       QStringLiteral("cannot write \"%1\"").arg(missing)},
      // The chart could be written, the picture cannot: neither is left.
      {{QStringLiteral("--chart"), out, QStringLiteral("--picture"), missing.chopped(3) + "png",
        acs},
       1,
       QStringLiteral("cannot write")},
      {{QStringLiteral("--chart"), acs.chopped(3) + QStringLiteral("png"),
        QStringLiteral("--picture"), Path(QStringLiteral("photo.png")), picture},
       2,
       QStringLiteral("is the input")},
  };
  for (const Case& c : cases) ExpectRefused(c.arguments, c.exitCode, c.says, before);
}

// What is said about an input that cannot be read comes from the one read of it: the open's own
// failure, for a collection file in the command line's words, for a picture with its reason.
TEST_F(CommandLineRun, AnUnreadableInputIsNamedByItsOneRead) {
  // Each kind of failure comes once with each ending, because the ending decides whether the input
  // is treated as a collection or as a picture, and with that the wording.
  QDir(dir.path()).mkdir(QStringLiteral("folder.acs"));
  QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
  // Opening a pipe for reading in the ordinary way waits until someone writes to it, and nobody
  // does here. The program has to tell a pipe from a plain file without waiting, or the run would
  // not end.
  ASSERT_EQ(mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.acs"))).constData(), 0600), 0);
  ASSERT_EQ(mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.png"))).constData(), 0600), 0);
  struct Case {
    QString input;
    QString line;
  };
  // A vector, because the cases for locked files are added below if they can be set up on this
  // machine. The %1 in each line is filled with the input's full path when the case runs.
  std::vector<Case> cases = {
      {QStringLiteral("missing.acs"), QStringLiteral("cannot read \"%1\": there is no such file")},
      {QStringLiteral("folder.acs"), QStringLiteral("cannot read \"%1\": it is a folder")},
      {QStringLiteral("pipe.acs"), QStringLiteral("cannot read \"%1\": it is not a plain file")},
      {QStringLiteral("missing.png"),
       QStringLiteral("cannot read \"%1\" as a picture: The file does not exist.")},
      {QStringLiteral("folder.png"),
       QStringLiteral("cannot read \"%1\" as a picture: It is a folder, not a file.")},
      {QStringLiteral("pipe.png"),
       QStringLiteral("cannot read \"%1\" as a picture: It is a pipe, not a file.")},
  };
  // A file that cannot be opened for reading: one without permission, or, for a user whom
  // permissions do not stop, a kernel attribute that can only be written, under a link.
  const QString writeOnly = QStringLiteral("/sys/bus/pci/rescan");
  for (const QString& name : {QStringLiteral("locked.acs"), QStringLiteral("locked.png")}) {
    if (geteuid() != 0) {
      ASSERT_FALSE(
          testing::WriteFile(dir, name, testing::FileBytes({testing::SampleEntry("a", 1, 1)}))
              .isEmpty());
      // The content goes in first and the permission is taken away after it. The owner keeps the
      // right to write, so what fails is the reading alone.
      ASSERT_TRUE(QFile::setPermissions(Path(name), QFileDevice::WriteOwner));
    } else if (!QFileInfo(writeOnly).isFile() || !QFile::link(writeOnly, Path(name))) {
      // Where the kernel offers no such file, or the link cannot be made, the case is left out
      // rather than failed: the test has no other way to get an unreadable file for that user.
      continue;
    }
    // For a collection the line gives the command line's own words, for a picture the reason of
    // the failed open, so one and the same failure is worded in two ways.
    cases.push_back({name, name.endsWith(QStringLiteral(".acs"))
                               ? QStringLiteral("cannot read \"%1\": it cannot be opened or read")
                               : QStringLiteral("cannot read \"%1\" as a picture: Permission "
                                                "denied.")});
  }
  const QStringList before = Files();
  for (const Case& c : cases) {
    const QString input = Path(c.input);
    const Finished run = Tessilo({QStringLiteral("--chart"), QStringLiteral("out.pdf"), input});
    EXPECT_EQ(run.exitCode, 1) << c.input.toStdString();
    EXPECT_EQ(run.err, QStringLiteral("tessilo: ") + c.line.arg(input) + QLatin1Char('\n'));
    EXPECT_EQ(Files(), before) << c.input.toStdString();
  }
}

// The words depend on the failure alone, not on another look at the path: here every failure is
// said of a plain file that reads well.
TEST(CommandLineWords, AnUnreadInputIsWordedFromItsFailureAlone) {
  // This test has no fixture, as it calls the wording function directly and runs no program. The
  // folder and the file in it are removed when this object goes.
  QTemporaryDir dir;
  const QString path = testing::WriteFile(dir, QStringLiteral("sound.acs"),
                                          testing::FileBytes({testing::SampleEntry("a", 1, 1)}));
  ASSERT_FALSE(path.isEmpty());
  const QString quoted = QStringLiteral("\"%1\"").arg(path);
  struct Case {
    Failure failure;
    bool collection;
    QString line;
  };
  // For a collection, the two Unreadable reasons give one and the same line, since the reason is
  // not quoted there; CutShort and Corrupt do quote it and change the line to "is not a valid
  // collection file". For a picture the reason is quoted each time, with a capital letter and a
  // full stop added where they lack; the reason marked true gets its capital but no full stop.
  const Case cases[] = {
      {{FailureKind::Missing, "The file does not exist."},
       true,
       QStringLiteral("cannot read %1: there is no such file")},
      {{FailureKind::Folder, "It is a folder, not a file."},
       true,
       QStringLiteral("cannot read %1: it is a folder")},
      {{FailureKind::NotAFile, "It is a socket, not a file."},
       true,
       QStringLiteral("cannot read %1: it is not a plain file")},
      {{FailureKind::Unreadable, "Permission denied."},
       true,
       QStringLiteral("cannot read %1: it cannot be opened or read")},
      {{FailureKind::Unreadable, "The file could not be read to its end."},
       true,
       QStringLiteral("cannot read %1: it cannot be opened or read")},
      {{FailureKind::CutShort, "it holds no design (fewer than 265 bytes)"},
       true,
       QStringLiteral("%1 is not a valid collection file: it holds no design (fewer than 265 "
                      "bytes)")},
      {{FailureKind::Corrupt, "design 2 has a palette above 16"},
       true,
       QStringLiteral("%1 is not a valid collection file: design 2 has a palette above 16")},
      {{FailureKind::Folder, "It is a folder, not a file."},
       false,
       QStringLiteral("cannot read %1 as a picture: It is a folder, not a file.")},
      // The reasons as their producers write them, phrases: the line makes them sentences.
      {{FailureKind::Missing, "the file does not exist"},
       false,
       QStringLiteral("cannot read %1 as a picture: The file does not exist.")},
      {{FailureKind::Invalid, "unsupported image format", true},
       false,
       QStringLiteral("cannot read %1 as a picture: Unsupported image format")},
      {{FailureKind::TooLarge, "The picture is too large: 20000 \u00d7 10000 pixels."},
       false,
       QStringLiteral("cannot read %1 as a picture: The picture is too large: 20000 \u00d7 "
                      "10000 pixels.")},
  };
  for (const Case& c : cases) {
    // The function returns the bare line, without the program's name in front and without a line
    // break; those are seen in the tests that run the program.
    EXPECT_EQ(UnreadInputLine(path, c.failure, c.collection), c.line.arg(quoted))
        << c.failure.reason;
  }
}

}  // namespace
}  // namespace tessilo

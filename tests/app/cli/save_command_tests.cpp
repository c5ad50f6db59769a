// The save commands through the real program without a display: --list-save, --into-save from
// a collection file and from a picture, and --chart of a save's slot, on the real save and on
// cards made around it; every refusal with one line, its exit code, and the save and the
// backup folder as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/cli/command_line_fixture.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_write.h"
#include "core/gamesave/town_layout.h"
#include "support/chart_text.h"
#include "support/collection_fixtures.h"
#include "support/game_data.h"
#include "testing/core/game_save_builder.h"

namespace tessilo {
namespace {

using testing::GridRows;
using testing::PdfText;

// Copies the bytes, so the result may outlive the span, which matters where a temporary vector is
// passed in. The size is given outright because a save holds zero bytes, at which a plain C string
// would end.
QByteArray Bytes(std::span<const std::uint8_t> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// The way back, for the core functions that take a vector. Each char is converted to an unsigned
// byte with the same bits, so a char of -1 becomes 255.
std::vector<std::uint8_t> Vector(const QByteArray& bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Gives each test its own copy of the real save on disk, with the same bytes kept in memory for
// comparison. It also holds the two parts of the save apart, so that tests can build memory cards
// around them.
class SaveCommandRun : public CommandLineRun {
 protected:
  void SetUp() override {
    testing::GameFile real = testing::RealTownGci();
    // GTEST_SKIP returns from SetUp, and the test's body is then not run. Without the real file
    // these tests are therefore shown as skipped, and none of them meets the fields below still
    // empty.
    if (!real.bytes) GTEST_SKIP() << real.missing;
    original = Bytes(*real.bytes);
    // The file is a directory entry of kEntrySize bytes followed by the town's data. Both lines
    // cut at the same place, so entry and data put together again are the whole file.
    std::copy_n(real.bytes->begin(), kEntrySize, entry.begin());
    data.assign(real.bytes->begin() + kEntrySize, real.bytes->end());
    // The tests write into this copy in the temporary folder. The real save is read for its bytes
    // and not written to.
    save = testing::WriteFile(dir, QStringLiteral("town.gci"), original);
  }

  // Gives no bytes if the file cannot be opened. Compared with the original, which is not empty,
  // that fails the test instead of hiding the error.
  QByteArray Read(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A folder that does not exist lists as empty, so an empty result covers both a backup folder
  // without files and one that was not even created.
  QStringList Backups() const {
    return QDir(DataFolder() + QStringLiteral("/save-backups")).entryList(QDir::Files);
  }

  // The lines a run printed.
  static QStringList Lines(const QString& out) {
    // Output that ends with a line break splits into one empty piece too many: "a\nb\n" gives "a",
    // "b" and "". Just that last piece is dropped, so an extra blank line in the output still
    // counts and upsets the expected number.
    QStringList lines = out.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
  }

  // The save as it was before any run, the measure for both "nothing changed" and "the kept copy
  // is the old file".
  QByteArray original;
  // The directory entry alone, and below it the town's data without the entry: the form in which
  // the card builder takes a file.
  EntryBytes entry{};
  std::vector<std::uint8_t> data;
  QString save;
};

TEST_F(SaveCommandRun, ListsTheRealSave) {
  const Finished run = Tessilo({QStringLiteral("--list-save"), save});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, QString());
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2 + 8 + 8 + 96);
  EXPECT_EQ(lines[0], QStringLiteral("town\tDuckland"));
  EXPECT_EQ(lines[1], QStringLiteral("player\t1\tQuack"));
  EXPECT_EQ(lines[2], QStringLiteral("1:1\t1\tdoor template"));
  // The fields are separated by tabs: the slot, its palette and its name. This is slot 2 of player
  // 1, with palette 9.
  EXPECT_EQ(lines[3], QStringLiteral("1:2\t9\tarrow pattern"));
  EXPECT_EQ(lines[4], QStringLiteral("1:3\t8\tclothing pattern"));
  EXPECT_EQ(lines[5], QStringLiteral("1:4\t8\tumbrella pattern"));
  EXPECT_EQ(lines[6], QStringLiteral("1:5\t1\tblank"));
  EXPECT_EQ(lines[10], QStringLiteral("sisters:1\t8\tclothing pattern"));
  EXPECT_EQ(lines[15], QStringLiteral("sisters:6\t1\tducky umbrella"));
  EXPECT_EQ(lines[18], QStringLiteral("storage:1\t1\tblank"));
  EXPECT_EQ(lines.back(), QStringLiteral("storage:96\t1\tblank"));
  // Naming the town is allowed even when there is just one, and must change nothing in the
  // listing.
  EXPECT_EQ(Tessilo({QStringLiteral("--list-save=") + save, QStringLiteral("--town=1")}).out,
            run.out);
  EXPECT_EQ(Read(save), original) << "listing changes nothing";
  EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(SaveCommandRun, ACardWithSeveralTownsListsEachAndTownPicksOne) {
  const std::vector<std::uint8_t> europe = MakeTownData({"GAFP", 0x4321, "Europa", 2});
  // The first file is laid on a list of blocks of its own, while the second leaves its place to
  // the builder. Its entry carries the code GAFP, which the list of towns shows in its last
  // column.
  const std::vector<std::uint8_t> card = BuildCard(
      {{entry, data, ScatteredBlocks(kTownFileBlocks, 256, 4)}, {MakeEntry("GAFP"), europe, {}}});
  const QString path = testing::WriteFile(dir, QStringLiteral("MemoryCardA.EUR.raw"), Bytes(card));
  const Finished towns = Tessilo({QStringLiteral("--list-save"), path});
  ASSERT_EQ(towns.exitCode, 0) << towns.err.toStdString();
  // With more than one town and no --town, the towns are listed instead of the slots, and the run
  // still succeeds. The number in the second column is what --town takes.
  EXPECT_EQ(towns.out, QStringLiteral("town\t1\tDuckland\tGAFE\ntown\t2\tEuropa\tGAFP\n"));
  const Finished second =
      Tessilo({QStringLiteral("--list-save"), path, QStringLiteral("--town"), QStringLiteral("2")});
  ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
  const QStringList lines = Lines(second.out);
  EXPECT_EQ(lines[0], QStringLiteral("town\tEuropa"));
  EXPECT_EQ(lines[1], QStringLiteral("player\t1\tPlayer 1"));
  EXPECT_EQ(lines[2], QStringLiteral("player\t2\tPlayer 2"));
  EXPECT_EQ(lines[3], QStringLiteral("1:1\t2\tmade 1:1"));
  // The town's line and two players' lines make 3, then come 8 slots for each of the two players,
  // 8 of the sisters and 96 of the storage: 123 lines.
  EXPECT_EQ(lines.size(), 3 + 16 + 8 + 96);

  // Writing into the second town leaves the first as it was.
  const QString acs = Collection({testing::SampleEntry("Apple", 5, 2)});
  const Finished written =
      Tessilo({QStringLiteral("--into-save"), path, QStringLiteral("--town"), QStringLiteral("2"),
               QStringLiteral("--slot"), QStringLiteral("2:3"), acs});
  ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
  // The core counts towns from 0 and the command line from 1, so town 1 here is --town 2. The slot
  // is number 3 of player 2, written 2:3 on the command line.
  const SlotWrite write{
      1,
      {SlotKind::Player, 2, 3},
      DesignOfEntry(testing::SampleEntry("Apple", 5, 2), DesignNameFromText("Apple").Value())};
  // The whole card is compared, not just the slot. The plan starts from the card as it was built,
  // so a byte changed in the first town, or anywhere else beyond the write, fails here.
  EXPECT_EQ(Read(path), Bytes(PlanSlotWrite(card, write).Value()));
}

TEST_F(SaveCommandRun, ACollectionEntryGoesIntoASlotWithACopyKept) {
  // A name with a character of the code page the game does not have, and one it has.
  const QString acs = Collection(
      {testing::SampleEntry("one", 1, 1), testing::SampleEntry("caf\xe9 \xa9 20", 14, 3)});
  const Finished run =
      Tessilo({QStringLiteral("--into-save"), save, QStringLiteral("--slot"),
               QStringLiteral("sisters:3"), acs, QStringLiteral("--entry"), QStringLiteral("2")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, QString());
  const QStringList lines = Lines(run.out);
  // Two lines and no more: where the design went, and where the copy is. No line about a
  // conversion appears, since a collection's design is taken as it is.
  ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
  EXPECT_EQ(lines[0],
            QStringLiteral("slot sisters:3 of \"%1\" now holds \"caf\u00e9 ? 20\" (palette 14)")
                .arg(save));
  ASSERT_EQ(Backups().size(), 1);
  const QString copy = DataFolder() + QStringLiteral("/save-backups/") + Backups()[0];
  EXPECT_EQ(lines[1], QStringLiteral("the copy of the file as it was is kept in \"%1\"").arg(copy));
  // The copy's name starts with that of the save, here town.gci, and keeps its ending; what stands
  // between them is left open.
  EXPECT_TRUE(Backups()[0].startsWith(QStringLiteral("town-")));
  EXPECT_TRUE(Backups()[0].endsWith(QStringLiteral(".gci")));
  // The copy must hold the bytes from before the write. One taken afterwards would have the right
  // name and be of no use.
  EXPECT_EQ(Read(copy), original);

  // The name is built with the question mark already in it, so the core's strict conversion
  // accepts it and the expected bytes do not depend on how the program replaces characters.
  const GameName name = DesignNameFromText("caf\u00e9 ? 20").Value();
  // Town 0 is the first and here the sole town. The sample's own name is left empty, because the
  // name goes to DesignOfEntry apart from the entry.
  const SlotWrite write{
      0, {SlotKind::Sisters, 1, 3}, DesignOfEntry(testing::SampleEntry("", 14, 3), name)};
  EXPECT_EQ(Read(save), Bytes(PlanSlotWrite(Vector(original), write).Value()))
      << "exactly the core's write";
  // The changed file is read once more by the program itself, which shows that it still counts as
  // a valid save and that the é comes back out as it went in.
  const Finished listed = Tessilo({QStringLiteral("--list-save"), save});
  EXPECT_TRUE(listed.out.contains(QStringLiteral("\nsisters:3\t14\tcaf\u00e9 ? 20\n")))
      << listed.out.toStdString();
}

TEST_F(SaveCommandRun, APictureGoesIntoASlotAsItsChartShowsIt) {
  const QString picture = Picture(QStringLiteral("a long picture name.png"), QSize(90, 60));
  // The same options serve the write into the slot and the chart of the picture. Were they to
  // differ, the two designs could differ as well and the comparison at the end would mean nothing.
  const QStringList options = {QStringLiteral("--set"),     QStringLiteral("fernhollow"),
                               QStringLiteral("--method"),  QStringLiteral("perceptual"),
                               QStringLiteral("--palette"), QStringLiteral("6")};
  const Finished run = Tessilo(QStringList{QStringLiteral("--into-save"), save,
                                           QStringLiteral("--slot"), QStringLiteral("storage:40")} +
                               options + QStringList{picture});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Just the start is compared, because more lines follow when a picture is written. Unlike a name
  // given with --name, which is refused when it has 17 characters, a name taken from the file is
  // cut: "a long picture name" keeps "a long picture n".
  EXPECT_TRUE(run.out.startsWith(
      QStringLiteral("slot storage:40 of \"%1\" now holds \"a long picture n\" (palette 6)\n")
          .arg(save)))
      << "the picture's file name cut to 16 characters: " << run.out.toStdString();

  // The slot's chart is the picture's chart.
  ASSERT_EQ(Tessilo(QStringList{QStringLiteral("--chart"), QStringLiteral("picture.pdf")} +
                    options + QStringList{picture})
                .exitCode,
            0);
  // The set has to be given again, since it decides how the slot's design is coloured and named on
  // the chart. Palette and method are not given: the title's palette 6 must come from the slot
  // itself.
  const Finished chart =
      Tessilo({QStringLiteral("--chart"), QStringLiteral("slot.pdf"), QStringLiteral("--set"),
               QStringLiteral("fernhollow"), QStringLiteral("--slot"), QStringLiteral("storage:40"),
               QStringLiteral("--picture"), QStringLiteral("slot.png"), save});
  ASSERT_EQ(chart.exitCode, 0) << chart.err.toStdString();
  const QString fromSlot = PdfText(Path(QStringLiteral("slot.pdf")), {QStringLiteral("-layout")});
  const QString fromPicture =
      PdfText(Path(QStringLiteral("picture.pdf")), {QStringLiteral("-layout")});
  EXPECT_TRUE(fromSlot.startsWith(QStringLiteral("a long picture n\n"))) << "titled by its name";
  EXPECT_TRUE(fromSlot.contains(QStringLiteral("Palette 6 \u00b7 Fernhollow")));
  const auto slotRows = GridRows(fromSlot);
  const auto pictureRows = GridRows(fromPicture);
  ASSERT_EQ(slotRows.size(), 32u);
  ASSERT_EQ(pictureRows.size(), 32u);
  // Whole rows are compared, and a difference is reported by its row, counted here from 0.
  for (int r = 0; r < kSide; ++r) EXPECT_EQ(slotRows[r].numbers, pictureRows[r].numbers) << r;
  EXPECT_EQ(QImage(Path(QStringLiteral("slot.png"))).size(), QSize(32, 32));
}

// One row of three tiles starting at storage:40 fills 40, 41 and 42. The name of each tile is the
// picture's file name with the tile's row and column, so the last one is "cat 1-3".
TEST_F(SaveCommandRun, AMuralGoesIntoSlotsRowByRowInOneWrite) {
  const QString picture = Picture(QStringLiteral("cat.png"), QSize(120, 60));
  const Finished run = Tessilo({QStringLiteral("--into-save"), save, QStringLiteral("--slot"),
                                QStringLiteral("storage:40"), QStringLiteral("--mural"),
                                QStringLiteral("1x3"), picture});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  // Three lines for the slots and at least one more after them. The check comes before the loop
  // because the loop indexes the lines directly.
  ASSERT_GE(lines.size(), 4) << run.out.toStdString();
  for (int t = 0; t < 3; ++t) {
    EXPECT_TRUE(
        lines[t].startsWith(QStringLiteral("slot storage:%1 of \"%2\" now holds \"cat 1-%3\"")
                                .arg(40 + t)
                                .arg(save)
                                .arg(t + 1)))
        << lines[t].toStdString();
  }
  // Were each tile saved as a write of its own, there would be three copies, and two of them would
  // already hold part of the mural.
  EXPECT_EQ(Backups().size(), 1) << "one kept copy for the whole mural";
  const Finished listed = Tessilo({QStringLiteral("--list-save"), save});
  ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  for (int t = 0; t < 3; ++t) {
    EXPECT_TRUE(listed.out.contains(QStringLiteral("storage:%1\t").arg(40 + t)));
    EXPECT_TRUE(listed.out.contains(QStringLiteral("\tcat 1-%1\n").arg(t + 1))) << t;
  }
  EXPECT_FALSE(listed.out.contains(QStringLiteral("cat 1-4")));
}

TEST_F(SaveCommandRun, AMuralThatDoesNotFitFromItsSlotIsRefusedAndChangesNothing) {
  const QString picture = Picture(QStringLiteral("cat.png"), QSize(64, 64));
  const QStringList before = Files();
  // From storage:95 there are just two slots left, 95 and 96, while 2x2 needs four. The mural is
  // refused as a whole, not begun and broken off, so neither the save nor the backup folder may
  // show a trace of it.
  ExpectRefused(
      {QStringLiteral("--into-save"), save, QStringLiteral("--slot"), QStringLiteral("storage:95"),
       QStringLiteral("--mural"), QStringLiteral("2x2"), picture},
      2,
      QStringLiteral("--mural 2x2 needs 4 slots, and from --slot storage:95 on \"%1\" "
                     "holds 2 (in the order --list-save lists them)")
          .arg(save),
      before);
  EXPECT_EQ(Read(save), original);
  EXPECT_TRUE(Backups().isEmpty());
}

// A made-up town (no real file needed) whose slots 1:2 and 1:4 are blank: --free-first lays a
// mural onto them before any slot that holds a design; without it the tiles run on from --slot.
TEST_F(CommandLineRun, FreeFirstPutsAMuralOntoTheBlankSlotsFirst) {
  std::vector<std::uint8_t> town = MakeTownData();
  for (const char* blank : {"1:2", "1:4"}) {
    // The blank design is written straight into the town's bytes, through the same slot names that
    // the command line takes. The other slots keep the designs the builder gave them.
    WriteDesignRecord(BlankDesign(),
                      SlotRecord(std::span<std::uint8_t>(town), ParseSlotName(blank).Value()));
  }
  // The order matters. The save lies in the data twice, so the second copy is made after the slots
  // were blanked, and the checksums are set last, over the bytes as they finally are. Any other
  // order would leave the copies or the checksums at odds.
  std::copy_n(town.begin() + kSaveAt, kSaveSize, town.begin() + kSaveCopyAt);
  SetTownChecksums(town);
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), town);
  const QString picture = Picture(QStringLiteral("cat.png"), QSize(64, 32));
  struct Case {
    QStringList more;
    QStringList targets;  // the tiles', in order
    std::vector<bool> over;
  };
  // Both cases start at --slot 1:1. With --free-first the tiles pass over 1:1 and 1:3, which hold
  // designs, and land on 1:2 and 1:4. Without it they take 1:1 and 1:2, and just the first of
  // these covers a design, hence true and false.
  const Case cases[] = {
      {{QStringLiteral("--free-first")},
       {QStringLiteral("1:2"), QStringLiteral("1:4")},
       {false, false}},
      {{}, {QStringLiteral("1:1"), QStringLiteral("1:2")}, {true, false}},
  };
  for (const Case& c : cases) {
    // The save is written afresh for each case, because the run before has filled the blank slots
    // and the second case would otherwise find another town.
    const QString save = testing::WriteFile(dir, QStringLiteral("town.gci"), Bytes(gci));
    QStringList arguments = {QStringLiteral("--into-save"), save,
                             QStringLiteral("--slot"),      QStringLiteral("1:1"),
                             QStringLiteral("--mural"),     QStringLiteral("1x2")};
    arguments << c.more << picture;
    const Finished run = Tessilo(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3) << run.out.toStdString();
    for (int t = 0; t < 2; ++t) {
      const QString line = lines[t];
      EXPECT_TRUE(line.startsWith(QStringLiteral("slot %1 of ").arg(c.targets[t])))
          << c.more.join(' ').toStdString() << ": " << line.toStdString();
      EXPECT_TRUE(line.contains(QStringLiteral("\"cat 1-%1\"").arg(t + 1))) << line.toStdString();
      // The ending has to be there when a design is covered and absent when the slot was blank, so
      // the comparison works both ways.
      EXPECT_EQ(line.endsWith(QStringLiteral(", over a design")), c.over[t]) << line.toStdString();
    }
    const Finished listed = Tessilo({QStringLiteral("--list-save"), save});
    for (int t = 0; t < 2; ++t) {
      // The line break in front ties the slot's name to the start of a line, so that it is not
      // found inside some other text.
      const qsizetype at = listed.out.indexOf(QStringLiteral("\n%1\t").arg(c.targets[t]));
      ASSERT_GE(at, 0) << c.targets[t].toStdString();
      // Cuts out the one line, without its line breaks. With a break at 10 and the next at 30 it
      // takes the 19 characters from 11 to 29.
      const QString entry = listed.out.mid(at + 1, listed.out.indexOf('\n', at + 1) - at - 1);
      EXPECT_TRUE(entry.endsWith(QStringLiteral("\tcat 1-%1").arg(t + 1))) << entry.toStdString();
    }
  }
  // The file is the one the last round left. The listing is taken at this call, not before the
  // loop, since the loop has written files of its own in the meantime.
  ExpectRefused(
      {QStringLiteral("--into-save"), Path(QStringLiteral("town.gci")), QStringLiteral("--slot"),
       QStringLiteral("1:2"), QStringLiteral("--free-first"), picture},
      2, QStringLiteral("--free-first applies to a mural: give --mural RxC"), Files());
}

// A picture is written into a save in the game's colours, converted perceptually, unless --set
// or --method say otherwise; the run says which it used, and the slot holds what a chart of the
// picture with those shows.
TEST_F(SaveCommandRun, APictureIntoASaveTakesTheGamesColoursPerceptuallyUnlessAsked) {
  const QString picture = Picture(QStringLiteral("cat.png"), QSize(50, 40));
  struct Case {
    QStringList options;
    QString used;
    // The options that make a chart come out the same way. They name both set and method, because
    // a chart's own defaults are others: Brasswick's New and closest. The set has to come first,
    // as it is picked out by its place further down.
    QStringList asChart;
  };
  // Nothing asked, just the set asked, just the method asked: each choice must replace its own
  // default and leave the other as it is.
  const Case cases[] = {
      {{},
       QStringLiteral("game-data (Game Data) by perceptual"),
       {QStringLiteral("--set=game-data"), QStringLiteral("--method=perceptual")}},
      {{QStringLiteral("--set=velkin")},
       QStringLiteral("velkin (Velkin's) by perceptual"),
       {QStringLiteral("--set=velkin"), QStringLiteral("--method=perceptual")}},
      {{QStringLiteral("--method=closest")},
       QStringLiteral("game-data (Game Data) by closest"),
       {QStringLiteral("--set=game-data"), QStringLiteral("--method=closest")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used.toStdString());
    // Each round writes into the same slot of the same save, so from the second round on it
    // replaces the design of the round before.
    const Finished run = Tessilo(QStringList{QStringLiteral("--into-save"), save,
                                             QStringLiteral("--slot"), QStringLiteral("1:5")} +
                                 c.options + QStringList{picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = Lines(run.out);
    // The first line names the slot and the second the colours and the method, so two lines must
    // be there before the second is looked at.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(
        lines[1].toStdString(),
        (QStringLiteral("the picture was converted in the colour set ") + c.used).toStdString());
    ASSERT_EQ(Tessilo(QStringList{QStringLiteral("--chart"), QStringLiteral("picture.pdf")} +
                      c.asChart + QStringList{picture})
                  .exitCode,
              0);
    // The slot's chart gets the set alone. The method has done its work by then and has no bearing
    // on a design that is already stored.
    ASSERT_EQ(Tessilo({QStringLiteral("--chart"), QStringLiteral("slot.pdf"), c.asChart[0],
                       QStringLiteral("--slot=1:5"), save})
                  .exitCode,
              0);
    const auto slotRows =
        GridRows(PdfText(Path(QStringLiteral("slot.pdf")), {QStringLiteral("-layout")}));
    const auto pictureRows =
        GridRows(PdfText(Path(QStringLiteral("picture.pdf")), {QStringLiteral("-layout")}));
    ASSERT_EQ(slotRows.size(), 32u);
    ASSERT_EQ(pictureRows.size(), 32u);
    for (int r = 0; r < kSide; ++r) EXPECT_EQ(slotRows[r].numbers, pictureRows[r].numbers) << r;
  }
}

TEST_F(SaveCommandRun, TheChartOfARealSlot) {
  const Finished run = Tessilo(
      {QStringLiteral("--chart"), QStringLiteral("arrow.pdf"), QStringLiteral("--slot=1:2"), save});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString text = PdfText(Path(QStringLiteral("arrow.pdf")), {QStringLiteral("-layout")});
  EXPECT_TRUE(text.startsWith(QStringLiteral("arrow pattern\n"))) << text.left(100).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 9 \u00b7 Brasswick's New")));
  // The expected design comes from the core's reading of the original bytes, not from the
  // program's output. The town is copied out of the result, which is a temporary and gone after
  // this statement.
  const Town town = ReadGameSave(Vector(original)).Value().towns[0];
  const Grid grid = SlotGrid(town.save.Slot({SlotKind::Player, 1, 2})->design);
  const auto rows = GridRows(text);
  ASSERT_EQ(rows.size(), 32u);
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(rows[r - 1].numbers[c - 1], grid(r, c));
  }
  EXPECT_EQ(Read(save), original);
}

TEST_F(SaveCommandRun, EveryRefusalLeavesTheSaveAndTheBackupsAsTheyWere) {
  const QString acs = Collection({testing::SampleEntry("fine", 2, 1)});
  // One byte of the sound sample is changed so that one of its cells has no colour, and the
  // refusal expected below counts exactly 1. A collection file may hold such a design, but a save
  // may not take it.
  DesignEntry noColour = testing::SampleEntry("holes", 2, 1);
  noColour.Data[10] = 0x05;
  const QString holes = Collection({noColour}, QStringLiteral("holes.acs"));
  // The town's data is that of the real save; what differs is the entry in front of it, with the
  // code GAFJ. The refusal therefore has to come from the entry.
  const QString japanese =
      testing::WriteFile(dir, QStringLiteral("japan.gci"), Bytes(GciOf(MakeEntry("GAFJ"), data)));
  const QString empty = testing::WriteFile(dir, QStringLiteral("empty.raw"), Bytes(BuildCard({})));
  const QString two = testing::WriteFile(
      dir, QStringLiteral("two.raw"),
      Bytes(BuildCard({{entry, data, {}}, {MakeEntry("GAFP"), MakeTownData({"GAFP"}), {}}})));
  // The same bytes as the sound save, so nothing but the missing permission to write can be the
  // reason for the refusal.
  const QString readOnly = testing::WriteFile(dir, QStringLiteral("locked.gci"), original);
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const QStringList before = Files();

  const QString into = QStringLiteral("--into-save");
  const QString slot = QStringLiteral("--slot");
  struct Case {
    QStringList arguments;
    int exitCode;
    QString says;
  };
  // As with charts, exit code 1 is for a file that cannot be used and 2 for a command that does
  // not fit. So a card without a town gives 1, while a card with two towns and no --town gives 2,
  // since another command would work. "seventeen letters" is 9 + 1 + 7 = 17 characters, one too
  // many, and 1:9 is one past a player's eight slots.
  const Case cases[] = {
      {{into, Path(QStringLiteral("missing.gci")), slot, QStringLiteral("1:1"), acs},
       1,
       QStringLiteral("cannot read \"%1\": there is no such file")
           .arg(Path(QStringLiteral("missing.gci")))},
      {{into, empty, slot, QStringLiteral("1:1"), acs},
       1,
       QStringLiteral("cannot use \"%1\": a memory card image with no town save").arg(empty)},
      {{QStringLiteral("--list-save"), japanese},
       1,
       QStringLiteral("cannot use \"%1\": a save of the Japanese game (GAFJ), whose saves have "
                      "another layout")
           .arg(japanese)},
      {{into, save, slot, QStringLiteral("2:1"), acs},
       2,
       QStringLiteral("--slot 2:1: player 2 is not in \"%1\" (it holds player 1)").arg(save)},
      {{into, save, slot, QStringLiteral("1:9"), acs},
       2,
       QStringLiteral("--slot: not a slot (P:N for player P 1 to 4")},
      {{into, save, acs}, 2, QStringLiteral("--slot SLOT is missing")},
      {{into, save, slot, QStringLiteral("1:1"), QStringLiteral("--name"),
        QStringLiteral("5 \u20ac"), acs},
       2,
       QStringLiteral("--name: the name \"5 \u20ac\" holds a character the game does not have: "
                      "\"\u20ac\"")},
      {{into, save, slot, QStringLiteral("1:1"), QStringLiteral("--name"),
        QStringLiteral("seventeen letters"), acs},
       2,
       QStringLiteral("has 17 characters; a design's name has at most 16")},
      {{into, save, slot, QStringLiteral("1:1"), holes},
       1,
       QStringLiteral("cannot write into \"%1\": the design has 1 cell without a colour")
           .arg(save)},
      {{into, two, slot, QStringLiteral("1:1"), acs},
       2,
       QStringLiteral("\"%1\" is a memory card image with 2 town saves (1 Duckland (GAFE), 2 "
                      "Testtown (GAFP)): choose one with --town N")
           .arg(two)},
      {{into, two, QStringLiteral("--town"), QStringLiteral("3"), slot, QStringLiteral("1:1"), acs},
       2,
       QStringLiteral("--town 3 is out of range: \"%1\" holds 2 town saves").arg(two)},
      {{into, readOnly, slot, QStringLiteral("1:1"), acs},
       1,
       QStringLiteral("cannot write into \"%1\": the file is read-only, so nothing was written")
           .arg(readOnly)},
      {{into, save, slot, QStringLiteral("1:1"), save},
       2,
       QStringLiteral("is the save; the design must come from another file")},
      {{QStringLiteral("--list-save"), save, acs},
       2,
       QStringLiteral("--list-save takes no input besides its SAVE")},
      {{QStringLiteral("--list-save"), save, slot, QStringLiteral("1:1")},
       2,
       QStringLiteral("--slot does not apply to --list-save")},
      {{QStringLiteral("--chart"), QStringLiteral("out.pdf"), slot, QStringLiteral("3:1"), save},
       2,
       QStringLiteral("--slot 3:1: player 3 is not in")},
      {{QStringLiteral("--chart"), QStringLiteral("out.pdf"), into, save, acs},
       2,
       QStringLiteral("give one of --chart, --list-save and --into-save")},
  };
  for (const Case& c : cases) {
    const std::string shown = c.arguments.join(' ').toStdString();
    ExpectRefused(c.arguments, c.exitCode, c.says, before);
    // Checked after each case and not once at the end, so that the message names the command that
    // did the damage. The bytes are compared as well as the file list, because a save written over
    // keeps its name.
    EXPECT_EQ(Read(save), original) << shown;
    EXPECT_EQ(Read(readOnly), original) << shown;
    // A refusal must come before the copy is made; otherwise each failed attempt would add a file
    // to the backup folder.
    EXPECT_TRUE(Backups().isEmpty()) << shown;
  }
}

}  // namespace
}  // namespace tessilo

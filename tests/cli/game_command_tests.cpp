// The command line on the DS game's saves and design files and the 3DS game's designs and QR
// codes, from its own library in this process, without a display. Saves are made by the
// builders; the real files beside the project are read in place (skipped where missing).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/acs/acs_file.h"
#include "core/colour/colour_sets.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/match_into.h"
#include "core/games/wild_world/game.h"
#include "core/games/wild_world/layout.h"
#include "core/model/design_entry.h"
#include "media/picture/qt_colour.h"
#include "support/ds_data.h"
#include "support/zxing_decode.h"
#include "testing/core/game_save_builder.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs whole commands through RunCommandLine and checks their exit status, both output streams and
// the files they leave. The fixture gives a test its own folder, builds saves and pictures in it,
// and returns a run as a Ran; ExpectRefused does the same for a command that must fail. What a
// command writes is checked by a second route where there is one: listed or charted by another
// command, decoded by ZXing, or compared with bytes built directly through the core library. Tests
// on real files are skipped where those are missing.
struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

// GoogleTest makes a new object of this class for each test, so no test sees the files of another,
// and the folder is removed with the object.
class GameCommands : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no command starts without a
    // folder to write in.
    ASSERT_TRUE(dir.isValid());
    // The copies of saves go inside the test's folder.
    ::setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
  }

  // Only builds the full name. The file need not exist, so the same call serves for inputs and for
  // outputs still to be made.
  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }

  // Replaces a file that already has this name. The QFile closes as it goes out of scope, so the
  // bytes are on disk before a command opens the returned path.
  std::string Write(const std::string& name, const Bytes& bytes) {
    QFile file(QString::fromStdString(Path(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return Path(name);
  }

  // A file that cannot be opened reads as no bytes, so a missing output shows up as a failed check
  // on size or on known bytes.
  Bytes Read(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
  }

  // A picture with a few colours and some edges.
  std::string Picture(const std::string& name) {
    // Wider than it is tall, so it has to be fitted to a square design, and RGB32 has no alpha, so
    // no pixel is transparent.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(250, 200, 40));
    QPainter painter(&image);
    painter.setBrush(QColor(20, 140, 40));
    painter.drawEllipse(QRect(10, 8, 40, 30));
    painter.fillRect(QRect(0, 40, 64, 8), QColor(30, 60, 200));
    painter.end();
    // QImage takes the file format from the ending of the name.
    EXPECT_TRUE(image.save(QString::fromStdString(Path(name))));
    return Path(name);
  }

  // Runs one command in this process. The list is taken by value because argv needs writable
  // strings that live until RunCommandLine returns; the pointers are taken after the program's
  // name is inserted, since the insert can move the strings.
  Ran Tessilo(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tessilo");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Ran run;
    run.status = RunCommandLine(static_cast<int>(arguments.size()), argv.data());
    // GoogleTest allows one capture of a stream at a time, so both are ended here, before another
    // command can run. Ending them also gives the streams back, so failure messages of the checks
    // are seen again.
    run.out = ::testing::internal::GetCapturedStdout();
    run.err = ::testing::internal::GetCapturedStderr();
    return run;
  }

  // Names of the files directly in the folder, hidden ones too, so a temporary file left behind is
  // noticed. Folders such as data are not entered and contents are not looked at; a test that
  // cares for a save's bytes reads them itself.
  QStringList Files() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  // A run that must fail: its status, one line that says `says`, no file made or changed.
  void ExpectRefused(const std::vector<std::string>& arguments, int status,
                     const std::string& says) {
    // The whole command, put into the failure messages so that a failing row of a table can be
    // told from the others.
    std::string shown;
    for (const std::string& a : arguments) shown += a + " ";
    const QStringList before = Files();
    const Ran run = Tessilo(arguments);
    // In these tests 2 goes with arguments that cannot be used, such as a --set of another game,
    // and 1 with a file whose content fails, such as a damaged save or a blank slot.
    EXPECT_EQ(run.status, status) << shown << "\n" << run.err;
    // rfind with position 0 can match only at the start, so a result of 0 means "starts with". The
    // tests use the same form for the lines of a listing.
    EXPECT_EQ(run.err.rfind("tessilo: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(says), std::string::npos) << shown << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Files(), before) << shown;
  }
};

// Text after the last newline is dropped: "a\nb\n" gives two lines and "a\nb" only one, so a
// listing has to end its last line to have it counted.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The second, independent decoder: ZXing-C++'s bytes of every QR code in the picture.
std::vector<Bytes> ZxingDecode(const std::string& path) {
  // One entry for each code found, so the size counts the codes. The tests assert that size before
  // they call front(), which must not be called on an empty vector.
  std::vector<Bytes> decoded;
  for (const testing::Decoded& code : testing::ZxingDecode(QImage(QString::fromStdString(path)))) {
    decoded.push_back(code.bytes);
  }
  return decoded;
}

// --- The DS game's saves -----------------------------------------------------------------------

TEST_F(GameCommands, ADsSaveIsListedInEachFormWhateverItIsNamed) {
  const Bytes flash = wild_world::MakeFlash({0x4D2E, "Testtown", 2});
  struct Form {
    std::string name;
    Bytes bytes;
  };
  // The same town in three wrappings, which must all give the same listing. The ending .bin says
  // nothing of the game, so without --game the bytes have to tell it.
  const Form forms[] = {{"town.sav", flash},
                        {"town.dsv", wild_world::DsvOf(flash)},
                        {"short.bin", wild_world::ShortOf(flash)}};
  for (const Form& form : forms) {
    const std::string save = Write(form.name, form.bytes);
    // Once without --game and once with the right one: naming the game must not change what is
    // listed.
    for (const std::vector<std::string>& game :
         {std::vector<std::string>{}, std::vector<std::string>{"--game", "wild-world"}}) {
      std::vector<std::string> arguments = {"--list-save", save};
      arguments.insert(arguments.end(), game.begin(), game.end());
      const Ran run = Tessilo(arguments);
      ASSERT_EQ(run.status, 0) << form.name << "\n" << run.err;
      EXPECT_EQ(run.err, "");
      const std::vector<std::string> lines = Lines(run.out);
      // The town, two players, their 16 slots, the sisters' 8 and the flag.
      ASSERT_EQ(lines.size(), 1u + 2u + 16u + 8u + 1u) << run.out;
      EXPECT_EQ(lines[0], "town\tTesttown");
      EXPECT_EQ(lines[1], "player\t1\tPlayer 1");
      EXPECT_EQ(lines[2], "player\t2\tPlayer 2");
      EXPECT_EQ(lines[3].rfind("1:1\t", 0), 0u) << lines[3];
      EXPECT_NE(lines[4].find("\tblank"), std::string::npos) << "an even slot is blank";
      EXPECT_EQ(lines.back().rfind("flag\t", 0), 0u) << lines.back();
    }
  }
}

// Writes one picture into a player's slot and onto the flag, then looks at the result from four
// sides: the raw bytes of the save, its listing, the flag's slot written as a design file, and
// that design file charted again.
TEST_F(GameCommands, APictureGoesIntoADsSlotInTheDsColoursAndChartsBack) {
  const Bytes before = wild_world::MakeFlash();
  const std::string save = Write("town.dsv", wild_world::DsvOf(before));
  const std::string picture = Picture("lake.png");
  // Both commands write to the same save, so the second has to accept the file as the first one
  // left it.
  for (const char* slot : {"1:2", "flag"}) {
    const Ran run = Tessilo(
        {"--into-save", save, "--slot", slot, "--name", "Lake", "--game", "wild-world", picture});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("slot ") + slot + " of "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("save-backups"), std::string::npos) << run.out;
  }
  const Bytes after = Read(save);
  // The flash keeps its size and the footer follows it, so a .dsv stays a .dsv.
  ASSERT_EQ(after.size(), before.size() + wild_world::kDsvFooterSize);
  // The temporary that DsvOf returns lives until the end of this whole expression, so the iterator
  // into it is valid while std::equal runs.
  EXPECT_TRUE(std::equal(after.end() - wild_world::kDsvFooterSize, after.end(),
                         wild_world::DsvOf(before).end() - wild_world::kDsvFooterSize))
      << "the footer is kept";
  EXPECT_FALSE(QDir(dir.filePath("data/Tessilo/save-backups")).isEmpty());

  const Ran listed = Tessilo({"--list-save", save});
  ASSERT_EQ(listed.status, 0) << listed.err;
  for (const char* slot : {"1:2\t", "flag\t"}) {
    // The newline in front ties the match to the start of a line, so "1:2" cannot be found inside
    // another field.
    const std::size_t at = listed.out.find(std::string("\n") + slot);
    ASSERT_NE(at, std::string::npos) << slot;
    // Cuts out the line without its newlines. With the newline before it at 10 and the next at 25,
    // it takes 25 - 10 - 1 = 14 characters from 11 on.
    const std::string line = listed.out.substr(at + 1, listed.out.find('\n', at + 1) - at - 1);
    // The name is the last field of the line, so the five characters "\tLake" must end it.
    EXPECT_EQ(line.substr(line.size() - 5), "\tLake") << line;
  }

  // The slot charted, and written as a design file, without --game: the save says its game.
  const Ran chart = Tessilo({"--chart", Path("flag.pdf"), "--slot", "flag", "--design",
                             Path("flag.acww"), "--picture", Path("flag.png"), save});
  ASSERT_EQ(chart.status, 0) << chart.err;
  const Bytes design = Read(Path("flag.acww"));
  ASSERT_EQ(design.size(), wild_world::kRecordSize);
  const wild_world::TitleCodes title = wild_world::TitleOf("Lake");
  EXPECT_TRUE(std::equal(title.begin(), title.end(), design.begin() + 0x216))
      << "the title, in the game's codes";
  // The design file charts as the slot did, and the design picture is the same.
  const Ran again = Tessilo(
      {"--chart", Path("again.png"), "--picture", Path("again.png.png"), Path("flag.acww")});
  ASSERT_EQ(again.status, 0) << again.err;
  // QImage compares size and pixels, so the two PNG files need not be equal byte for byte.
  EXPECT_EQ(QImage(QString::fromStdString(Path("again.png.png"))),
            QImage(QString::fromStdString(Path("flag.png"))));
}

// A mural into a DS save: its tiles row by row from --slot on in one write (one kept copy),
// or onto the blank slots first with --free-first (a made-up town's even slots are blank).
TEST_F(GameCommands, AMuralGoesIntoADsSaveInOneWriteFreeSlotsFirstWhereAsked) {
  const std::string picture = Picture("lake.png");
  struct Case {
    std::vector<std::string> more;
    std::vector<std::string> targets;
    std::vector<bool> over;
  };
  // The made-up town has designs in its odd slots and none in its even ones. From 1:1 on, the four
  // tiles therefore go over a design, a blank, a design and a blank; with --free-first they skip
  // to 1:2, 1:4, 1:6 and 1:8 and cover nothing.
  const Case cases[] = {
      {{}, {"1:1", "1:2", "1:3", "1:4"}, {true, false, true, false}},
      {{"--free-first"}, {"1:2", "1:4", "1:6", "1:8"}, {false, false, false, false}},
  };
  int run = 0;
  for (const Case& c : cases) {
    // A new save for each case, town1.dsv and town2.dsv, because the first mural fills slots that
    // the second case needs blank.
    const std::string save =
        Write("town" + std::to_string(++run) + ".dsv", wild_world::DsvOf(wild_world::MakeFlash()));
    std::vector<std::string> arguments = {"--into-save", save, "--slot", "1:1", "--mural", "2x2"};
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    arguments.push_back(picture);
    const Ran ran = Tessilo(arguments);
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = Lines(ran.out);
    // Four lines for the tiles and at least one more after them.
    ASSERT_GE(lines.size(), 5u) << ran.out;
    for (std::size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(lines[t].rfind("slot " + c.targets[t] + " of ", 0), 0u) << lines[t];
      // Row, then column, both from 1. Tile 2 is at 2 / 2 + 1 = 2 and 2 % 2 + 1 = 1, so its place
      // is "2-1".
      const std::string place = std::to_string(t / 2 + 1) + "-" + std::to_string(t % 2 + 1);
      EXPECT_NE(lines[t].find("\"lake " + place + "\""), std::string::npos) << lines[t];
      // Compares "the phrase is there" with the expected flag, so it fails both for a covered
      // design that is not mentioned and for a blank slot said to hold one.
      EXPECT_EQ(lines[t].find(", over a design") != std::string::npos, c.over[t]) << lines[t];
    }
    const Ran listed = Tessilo({"--list-save", save});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The listing reads the save itself, so this shows that the tiles are where the first command
    // said it put them.
    for (std::size_t t = 0; t < 4; ++t) {
      const std::size_t at = listed.out.find("\n" + c.targets[t] + "\t");
      ASSERT_NE(at, std::string::npos) << c.targets[t];
      const std::string line = listed.out.substr(at + 1, listed.out.find('\n', at + 1) - at - 1);
      const std::string place = std::to_string(t / 2 + 1) + "-" + std::to_string(t % 2 + 1);
      EXPECT_NE(line.find("\tlake " + place), std::string::npos) << line;
    }
  }
  // Two commands wrote eight slots in all, yet two copies are kept: one for each command and not
  // one for each tile.
  EXPECT_EQ(QDir(dir.filePath("data/Tessilo/save-backups")).entryList(QDir::Files).size(), 2)
      << "one kept copy a mural";
  // Too few targets from --slot on: refused, nothing written. The flag is the last slot.
  const std::string save = Write("full.sav", wild_world::MakeFlash());
  const Bytes before = Read(save);
  ExpectRefused({"--into-save", save, "--slot", "flag", "--mural", "1x2", picture}, 2,
                "--mural 1x2 needs 2 slots, and from --slot flag on");
  // ExpectRefused looks only at the names of the files, so the save's bytes are compared here.
  EXPECT_EQ(Read(save), before);
}

TEST_F(GameCommands, WhatDoesNotFitADsSaveIsRefusedNamingTheProblem) {
  const std::string save = Write("town.sav", wild_world::MakeFlash({0x4D2E, "Testtown", 2}));
  Bytes damaged = wild_world::MakeFlash();
  // XOR with 0xFF flips all eight bits, so the byte is sure to differ from the one MakeFlash
  // wrote.
  damaged[0x100] ^= 0xFF;
  const std::string broken = Write("broken.sav", damaged);
  const std::string cube = Write("town.gci", GciOf(MakeEntry(), MakeTownData()));
  const std::string picture = Picture("lake.png");
  // There are no bytes in it, so only the ending of the name can say that it is a GameCube
  // collection.
  const std::string collection = Write("designs.acs", Bytes(0));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
  };
  // Where the file and the asked game differ, the message has to name the game the file belongs
  // to. Two rows end with 1, as the arguments are fine and the content is not: the damaged save,
  // and slot 1:2, which is blank in the made-up town.
  const Case cases[] = {
      {{"--list-save", save, "--game", "gamecube"},
       2,
       "is a save of Wild World (DS), not of GameCube"},
      {{"--list-save", cube, "--game", "wild-world"}, 2, "is a save of GameCube"},
      {{"--list-save", save, "--game", "new-leaf"}, 2, "not of New Leaf (3DS QR codes)"},
      {{"--into-save", save, "--slot", "3:1", picture}, 2, "player 3 is not in"},
      {{"--into-save", save, "--slot", "1:1", "--set", "velkin", picture},
       2,
       "--set velkin is a colour set of GameCube; "},
      {{"--into-save", save, "--slot", "storage:1", "--game", "wild-world", picture},
       2,
       "--slot: "},
      {{"--into-save", save, "--slot", "1:1", collection}, 2, "is a collection of GameCube"},
      {{"--into-save", save, "--slot", "1:1", "--name", "\x7f", picture}, 2, "--name: "},
      {{"--into-save", broken, "--slot", "1:1", picture}, 1, "cannot use"},
      {{"--chart", Path("c.png"), "--slot", "flag", cube}, 2, "--slot flag: "},
      {{"--into-save", cube, "--slot", "flag", picture}, 2, "whose slots are P:N, sisters:N"},
      {{"--chart", Path("c.png"), "--slot", "1:2", save}, 1, "holds no design"},
      {{"--chart", Path("c.png"), "--game", "wild-world", collection},
       2,
       "is a collection of GameCube designs, not of Wild World (DS)"},
      {{"--design", Path("d.acww"), picture}, 2, "a design file of Wild World (DS)"},
      {{"--design", Path("d.acnl"), "--game", "wild-world", picture},
       2,
       "a design file of New Leaf (3DS QR codes)"},
      {{"--qr", Path("q.png"), "--game", "wild-world", picture}, 2, "--qr "},
  };
  // Nothing is rebuilt between the rows, since a refused command has to leave its inputs fit for
  // the next one.
  for (const Case& c : cases) ExpectRefused(c.arguments, c.status, c.says);
  EXPECT_EQ(Read(broken), damaged) << "a refused save is left as it was";
}

TEST_F(GameCommands, EachGameTakesItsOwnWordsAndTheHelpNamesThem) {
  const std::string picture = Picture("lake.png");
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  // The word velkin belongs to a GameCube set, so it fails in two ways here: for Wild World it is
  // not among that game's sets, and for New Leaf --set does not apply at all. Mistakes in one
  // option are named by that option, and the misspelt --gmae gets a suggestion.
  const Case cases[] = {
      {{"--chart", Path("c.png"), "--game", "wii", picture},
       "--game: not a game (gamecube, wild-world, new-leaf): \"wii\""},
      // --set is read in the game --game names, wherever --game stands.
      {{"--chart", Path("c.png"), "--set", "velkin", "--game", "wild-world", picture},
       "--set: not a colour set of Wild World (DS) (wild-world): \"velkin\""},
      {{"--chart", Path("c.png"), "--game=new-leaf", "--set", "velkin", picture},
       "--set does not apply to New Leaf (3DS QR codes)"},
      {{"--chart", Path("c.png"), "--game", "new-leaf", "--palette", "3", picture},
       "--palette does not apply to New Leaf (3DS QR codes)"},
      {{"--chart", Path("c.png"), "--game", "new-leaf", "--colours", "10", picture},
       "--colours: New Leaf (3DS QR codes) makes designs of 15, 12, 9 or 6 colours"},
      {{"--chart", Path("c.png"), "--code", "1-5", picture}, "--code: not a code's design"},
      {{"--chart", Path("c.png"), "--code", "1", "--fit", "crop", picture},
       "--fit does not apply to a chart of a QR code"},
      {{"--design", Path("d.png"), picture}, "--design: the design file's name must end in"},
      {{"--qr", Path("q.pdf"), picture}, "--qr: the QR code's file name must end in .png"},
      {{"--qr", Path("q.png"), "--chart", Path("q.png"), picture},
       "--chart and --qr name the same file"},
      {{"--read-codes", picture, "--chart", Path("c.png")},
       "give one of --chart, --list-save, --into-save and --read-codes"},
      {{"--gmae", "wild-world"}, "(did you mean --game?)"},
      {{"--into-save", Path("t.sav"), "--slot", "1:1", "--method", "closest", Path("hat.acww")},
       "--method does not apply to --into-save"},
  };
  for (const Case& c : cases) ExpectRefused(c.arguments, 2, c.says);

  // Capitals in the value of --set make no difference, although the messages and the help write it
  // in small letters.
  const Ran ds =
      Tessilo({"--chart", Path("ds.png"), "--game", "wild-world", "--set", "WILD-WORLD", picture});
  EXPECT_EQ(ds.status, 0) << ds.err;
  const Ran help = Tessilo({"--help"});
  // Only these pieces of the help are held fixed, so the text around them can be reworded without
  // touching the test.
  for (const char* needed :
       {"--game GAME", "gamecube, wild-world, new-leaf", "--design OUT", "--qr PNG",
        "tessilo --read-codes PICTURE\n", "--code N|N-P PICTURE",
        "of a DS save: P:N, sisters:N, flag", "with --game wild-world: wild-world"}) {
    EXPECT_NE(help.out.find(needed), std::string::npos) << needed;
  }
}

TEST_F(GameCommands, TheRealDsDesignFilesChartAndWriteBackAsTheyWere) {
  const testing::DsFile hat = testing::ReadDsFile("hat-design.acww");
  // The real file is not part of every checkout; the reader then returns no bytes and a text that
  // says what is missing, which becomes the reason for the skip.
  if (!hat.bytes) GTEST_SKIP() << hat.missing;
  const std::string path = testing::DsDataPath("hat-design.acww");
  const Ran run = Tessilo({"--chart", Path("hat.pdf"), "--design", Path("hat.acww"), path});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(Path("hat.acww")), *hat.bytes) << "every byte kept";
  ExpectRefused({"--chart", Path("c.pdf"), "--game", "gamecube", path}, 2,
                "is a design file of Wild World (DS), not of GameCube");
  // The name's ending is right and the content is not, so this ends with 1, whereas asking for the
  // wrong game above ends with 2.
  ExpectRefused({"--chart", Path("c.pdf"), testing::DsDataPath("empty-jpn.acww")}, 1,
                "is not a valid design file");

  // Into a DS save's slot, its title as the file holds it; not into a GameCube save.
  const std::string save = Write("town.sav", wild_world::MakeFlash());
  // No --name is given, so the title has to come from the design file.
  const Ran into = Tessilo({"--into-save", save, "--slot", "sisters:2", path});
  ASSERT_EQ(into.status, 0) << into.err;
  const Ran chart =
      Tessilo({"--chart", Path("s.pdf"), "--slot", "sisters:2", "--design", Path("s.acww"), save});
  ASSERT_EQ(chart.status, 0) << chart.err;
  const Bytes slot = Read(Path("s.acww"));
  ASSERT_EQ(slot.size(), hat.bytes->size());
  // The first 0x200 = 512 bytes are the cells, 32 × 32 at two a byte. The title's 16 bytes from
  // 0x216 are compared next. The bytes between the two, and any after the title, are left out of
  // the comparison.
  EXPECT_TRUE(std::equal(slot.begin(), slot.begin() + 0x200, hat.bytes->begin()))
      << "the cells as the file holds them";
  EXPECT_TRUE(std::equal(slot.begin() + 0x216, slot.begin() + 0x226, hat.bytes->begin() + 0x216))
      << "the title as the file holds it";
  // A DS design file is not converted into a GameCube save; the command is refused and no slot is
  // written.
  const std::string cube = Write("town.gci", GciOf(MakeEntry(), MakeTownData()));
  ExpectRefused({"--into-save", cube, "--slot", "1:1", path}, 2,
                "is a design file of Wild World (DS); ");
}

// --- The 3DS game's designs and QR codes -----------------------------------------------------

TEST_F(GameCommands, APicturesNewLeafDesignIsOneCodeThatReadsBackToItsFile) {
  const std::string picture = Picture("sunny.png");
  // One command writes three outputs from one conversion, so the code and the design file must
  // hold the same design.
  const Ran made = Tessilo({"--game", "new-leaf", "--method", "perceptual", "--colours", "9",
                            "--qr", Path("sunny-qr.png"), "--design", Path("sunny.acnl"), "--chart",
                            Path("sunny.pdf"), picture});
  ASSERT_EQ(made.status, 0) << made.err;
  const Bytes design = Read(Path("sunny.acnl"));
  ASSERT_EQ(design.size(), 620u);
  const std::vector<Bytes> decoded = ZxingDecode(Path("sunny-qr.png"));
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded.front(), design) << "the code holds the file's bytes exactly";

  // Read by the program's own reader: listed, and the code's design is the file's.
  const Ran listed = Tessilo({"--read-codes", Path("sunny-qr.png")});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The fields are the number, the kind, the title, the creator and the town, with tabs between
  // them. The title comes from the picture's file name; the last two are empty because neither
  // --creator nor --creator-town was given.
  EXPECT_EQ(listed.out, "1\tnormal\tsunny\t\t\n");
  const Ran charted = Tessilo({"--chart", Path("code.png"), "--design", Path("code.acnl"), "--code",
                               "1", Path("sunny-qr.png")});
  ASSERT_EQ(charted.status, 0) << charted.err;
  EXPECT_EQ(Read(Path("code.acnl")), design);

  // At most 9 colours of the picture's own: the cells use no more than 9 palette entries.
  std::set<int> used;
  // The cells begin at 0x6C and fill 0x200 bytes, 108 + 512 = 620, so they run to the end of the
  // file. Each byte holds two cells, one in the low four bits and one in the high four, and both
  // are counted.
  for (std::size_t i = 0x6C; i < 0x6C + 0x200; ++i) {
    used.insert(design[i] & 0x0F);
    used.insert(design[i] >> 4);
  }
  EXPECT_LE(used.size(), 9u);
}

TEST_F(GameCommands, APicturesTransparentPixelsAreTransparentCellsInTheThreeDsGameOnly) {
  // 64 x 64: the top half clear, the bottom half green; and the same laid on white.
  QImage clear(64, 64, QImage::Format_ARGB32);
  // The clear pixels are red underneath, so a conversion that ignored alpha would give red cells
  // instead of transparent or white ones.
  clear.fill(qRgba(200, 30, 30, 0));
  QPainter painter(&clear);
  painter.fillRect(QRect(0, 32, 64, 32), QColor(20, 140, 40));
  painter.end();
  // Only the size and the RGB32 format are wanted from this conversion. The pixels are painted
  // over with white at once, and the picture is then drawn on top with its alpha.
  QImage onWhite = clear.convertToFormat(QImage::Format_RGB32);
  onWhite.fill(Qt::white);
  QPainter white(&onWhite);
  white.drawImage(0, 0, clear);
  white.end();
  ASSERT_TRUE(clear.save(QString::fromStdString(Path("clear.png"))));
  ASSERT_TRUE(onWhite.save(QString::fromStdString(Path("white.png"))));

  const Ran made =
      Tessilo({"--game", "new-leaf", "--design", Path("clear.acnl"), "--qr", Path("clear-qr.png"),
               "--chart", Path("clear-chart.png"), Path("clear.png")});
  ASSERT_EQ(made.status, 0) << made.err;
  const Bytes design = Read(Path("clear.acnl"));
  ASSERT_EQ(design.size(), 620u);
  // A row of cells is 16 bytes, two cells in each. The 64 rows of pixels become 32 rows of cells,
  // so the clear half is rows 0 to 15, where two cells of 15 make the byte 0xFF.
  for (std::size_t row = 0; row < 32; ++row) {
    for (std::size_t pair = 0; pair < 16; ++pair) {
      const std::uint8_t cells = design[0x6C + row * 16 + pair];
      if (row < 16) {
        ASSERT_EQ(cells, 0xFF) << "row " << row << ": both cells transparent (15)";
      } else {
        ASSERT_NE(cells & 0x0F, 0x0F) << "row " << row;
      }
    }
  }
  const std::vector<Bytes> decoded = ZxingDecode(Path("clear-qr.png"));
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded.front(), design);

  // The other games' designs lie on white, as before: the clear picture's is the white one's.
  for (const char* game : {"gamecube", "wild-world"}) {
    const Ran a = Tessilo(
        {"--game", game, "--chart", Path("a.pdf"), "--picture", Path("a.png"), Path("clear.png")});
    const Ran b = Tessilo(
        {"--game", game, "--chart", Path("b.pdf"), "--picture", Path("b.png"), Path("white.png")});
    ASSERT_EQ(a.status, 0) << game << a.err;
    ASSERT_EQ(b.status, 0) << game << b.err;
    // The pictures of the designs are compared and not the charts.
    EXPECT_EQ(QImage(QString::fromStdString(Path("a.png"))),
              QImage(QString::fromStdString(Path("b.png"))))
        << game;
  }
}

// The pages of a PDF Qt wrote.
int PdfPages(const Bytes& pdf) {
  // Searches the raw bytes as text, so it counts page dictionaries only where they stand
  // uncompressed in the file.
  const std::string text(pdf.begin(), pdf.end());
  int pages = 0;
  for (std::size_t at = 0; (at = text.find("/Type /Page", at)) != std::string::npos; ++at) {
    // "/Type /Page" also begins "/Type /Pages", the node that holds the pages together. Comparing
    // 12 characters tells them apart: a file with one such node and four pages has five matches
    // and counts 4.
    pages += text.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

TEST_F(GameCommands, AProDesignsPartsAreChartedOneByOneOrAllInOnePdf) {
  // Four parts, each of one colour: entry p - 1 for part p.
  new_leaf::Design pro;
  pro.title = "Dress";
  pro.kind = 0x00;
  for (std::size_t e = 0; e < pro.palette.size(); ++e) {
    // Takes every tenth row of the game's colour table, rows 0 to 140 for the 15 entries, so the
    // colours lie apart. The palette stores the row's index value, not its position in the table.
    pro.palette[e] = new_leaf::kGameColourTable[e * 10].index;
  }
  pro.parts.assign(new_leaf::kProParts, new_leaf::Cells{});
  for (std::size_t p = 0; p < pro.parts.size(); ++p) pro.parts[p].fill(std::uint8_t(p));
  // WriteDesign can fail, so the result is asserted before Value() is called on it.
  const Result<Bytes> bytes = new_leaf::WriteDesign(pro);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes.Value().size(), 2160u);
  const std::string file = Write("dress.acnl", bytes.Value());
  // Counts parts from 0, as the design does: part p is filled with entry p, which is row p * 10.
  // The 0xFF in the top byte makes the table's colour opaque, as a pixel read from a picture is.
  const auto partColour = [&](std::size_t p) {
    return QColor(QRgb(0xFF000000u | new_leaf::kGameColourTable[p * 10].rgb));
  };
  // A part is of one colour, so any cell will do. The size is checked first, so that the cell lies
  // inside the picture.
  const auto pictureColour = [&](const std::string& path) {
    const QImage picture(QString::fromStdString(path));
    EXPECT_EQ(picture.size(), QSize(32, 32)) << path;
    return picture.pixelColor(5, 5);
  };

  // Whole: every part a page of the PDF; the .acnl and the codes are the whole design.
  const Ran whole = Tessilo({"--chart", Path("dress.pdf"), "--design", Path("again.acnl"), "--qr",
                             Path("dress-qr.png"), file});
  ASSERT_EQ(whole.status, 0) << whole.err;
  // A PDF holds all four parts, so there is nothing to remark on. The PNG chart of the same file
  // further down does print a note.
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(PdfPages(Read(Path("dress.pdf"))), 4);
  EXPECT_EQ(Read(Path("again.acnl")), bytes.Value());
  // One part: --part P, the same as the code's part N-P.
  for (const int p : {1, 3, 4}) {
    const std::string n = std::to_string(p);
    const Ran part = Tessilo(
        {"--chart", Path("part.pdf"), "--picture", Path("part" + n + ".png"), "--part", n, file});
    ASSERT_EQ(part.status, 0) << part.err;
    EXPECT_EQ(PdfPages(Read(Path("part.pdf"))), 1);
    EXPECT_EQ(pictureColour(Path("part" + n + ".png")), partColour(std::size_t(p - 1))) << p;
    const Ran code = Tessilo({"--chart", Path("code.png"), "--picture", Path("code" + n + ".png"),
                              "--code", "1-" + n, Path("dress-qr.png")});
    ASSERT_EQ(code.status, 0) << code.err;
    // These are compared as files, byte for byte: the part taken from the code and the part taken
    // from the design file must give the very same PNG.
    EXPECT_EQ(Read(Path("code" + n + ".png")), Read(Path("part" + n + ".png"))) << p;
  }
  // The whole pro design is one line with one number. That number is what --code takes, alone for
  // the whole design or as 1-3 for its third part.
  const Ran listed = Tessilo({"--read-codes", Path("dress-qr.png")});
  EXPECT_EQ(listed.out, "1\tpro\tDress\t\t\n");
  // The code whole, as the file: all four in a PDF, the same bytes back.
  const Ran code = Tessilo({"--chart", Path("code.pdf"), "--design", Path("code.acnl"), "--code",
                            "1", Path("dress-qr.png")});
  ASSERT_EQ(code.status, 0) << code.err;
  EXPECT_EQ(PdfPages(Read(Path("code.pdf"))), 4);
  EXPECT_EQ(Read(Path("code.acnl")), bytes.Value());

  // A one-page output of the whole file is of part 1, as before --part, saying so.
  const Ran first =
      Tessilo({"--chart", Path("first.png"), "--picture", Path("first.png.png"), file});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find("is a pro design of four parts; a PNG shows part 1"), std::string::npos)
      << first.err;
  EXPECT_EQ(pictureColour(Path("first.png.png")), partColour(0));

  // A Design whose parts are left at their default is written as a normal design, which the
  // refusal of --part 2 below depends on.
  const std::string normal = Write("one.acnl", [] {
    new_leaf::Design design;
    design.title = "One";
    design.palette.fill(new_leaf::kGameColourTable.front().index);
    return new_leaf::WriteDesign(design).Value();
  }());
  ExpectRefused({"--chart", Path("n.pdf"), "--part", "2", normal}, 2,
                "is a normal design of one part");
  ExpectRefused({"--chart", Path("n.pdf"), "--part", "5", file}, 2,
                "--part: not a pro design's part");
  ExpectRefused({"--chart", Path("n.pdf"), "--game", "new-leaf", "--part", "2", Picture("p.png")},
                2, "--part");
  // A design file charted to a PNG falls back on part 1 with a note, but for a code the part has
  // to be named, so this one is refused.
  ExpectRefused({"--chart", Path("n.png"), "--code", "1", Path("dress-qr.png")}, 2,
                "give 1-1 to 1-4 (a PDF chart holds all four)");
}

TEST_F(GameCommands, TheCreatorAndTownGivenAreWrittenIntoTheCodeAndTheFile) {
  const std::string picture = Picture("sunny.png");
  // "Mia:258" is a name and a number. "Oak:Vale" has no number after the colon, so all of it is
  // the town's name.
  const Ran made =
      Tessilo({"--game", "new-leaf", "--creator", "Mia:258", "--creator-town", "Oak:Vale", "--qr",
               Path("q.png"), "--design", Path("q.acnl"), "--chart", Path("q.pdf"), picture});
  ASSERT_EQ(made.status, 0) << made.err;
  const Bytes design = Read(Path("q.acnl"));
  const std::vector<Bytes> decoded = ZxingDecode(Path("q.png"));
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded.front(), design);
  const Ran listed = Tessilo({"--read-codes", Path("q.png")});
  EXPECT_EQ(listed.out, "1\tnormal\tsunny\tMia\tOak:Vale\n")
      << "a colon without a number is the name's";
  // The number is stored low byte first: 258 is 0x0102, so 0x2A holds 2 and 0x2B holds 1. The two
  // bytes differ, so the wrong order would show, as 513.
  EXPECT_EQ(design[0x2A] | design[0x2B] << 8, 258);
  // No number was given for the town, so its two bytes are zero.
  EXPECT_EQ(design[0x40] | design[0x41] << 8, 0);
  ExpectRefused(
      {"--chart", Path("c.pdf"), "--game", "new-leaf", "--creator", "Bartholomew", picture}, 2,
      "--creator: the creator's name can hold at most 9 characters; it has 11");
  // The listing puts tabs between its fields, so a tab inside a name would shift the fields after
  // it.
  ExpectRefused({"--chart", Path("c.pdf"), "--game", "new-leaf", "--creator-town", "a\tb", picture},
                2, "--creator-town: the town's name");
}

TEST_F(GameCommands, ACollectionsEntryIsMatchedAnewIntoTheThreeDsGamesColoursSayingSo) {
  DesignEntry entry;
  entry.Palette = 3;
  // The name has a fixed width and is padded with spaces, so it is filled before the letters are
  // copied over its start.
  entry.Name.fill(' ');
  const std::string name = "Stripes";
  std::copy(name.begin(), name.end(), entry.Name.begin());
  // Stripes of colours 1 and 9 of palette 3, two rows each.
  for (std::size_t i = 0; i < entry.Data.size(); ++i) {
    // A row is 16 bytes, so i / 16 is the row and rows 0 and 1 of every four take colour 1, the
    // others colour 9. Byte 40 is in row 2 and gets 0x99, two cells of colour 9.
    entry.Data[i] = (i / 16) % 4 < 2 ? 0x11 : 0x99;
  }
  const std::string collection = Write("designs.acs", WriteCollection(std::vector{entry}));
  const Ran run = Tessilo(
      {"--game", "new-leaf", "--qr", Path("s.png"), "--design", Path("s.acnl"), collection});
  ASSERT_EQ(run.status, 0) << run.err;
  // The run succeeds and still writes to the error stream: new colours are a change to the design,
  // which the player is told of.
  EXPECT_NE(run.err.find("note: entry 1 of"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("matched anew"), std::string::npos) << run.err;
  const Bytes design = Read(Path("s.acnl"));
  ASSERT_EQ(design.size(), 620u);
  // The title is stored as two bytes a letter, low byte first, so seven letters take 14 bytes. The
  // length is passed to std::string because the literal would otherwise end at its first zero.
  EXPECT_EQ(std::string(design.begin(), design.begin() + 14),
            std::string("S\0t\0r\0i\0p\0e\0s\0", 14))
      << "titled with the entry's name";
  // Two colours in stripes: the first rows' cells are one entry, the next rows' another.
  const std::uint8_t first = design[0x6C];
  // Two rows of 16 bytes further on, in the first stripe of the other colour.
  const std::uint8_t second = design[0x6C + 2 * 16];
  EXPECT_EQ(first & 0x0F, first >> 4);
  EXPECT_NE(first, second);
  // The windows' Match Anew of the same entry: the same own colours, the same cells.
  const Result<MatchedDesign> windows = new_leaf::MatchIntoNewLeaf(
      entry, FixedPaletteColours(ColourSetTable(ColourSet::BrasswickNew), entry.Palette),
      new_leaf::UsableGameColours());
  ASSERT_TRUE(windows);
  EXPECT_EQ(Bytes(design.begin() + 0x58, design.begin() + 0x58 + kOwnColours),
            Bytes(windows.Value().entry.Colours.begin(), windows.Value().entry.Colours.end()));
  // Compares the whole file and not only colours and cells. The creator's name is emptied in the
  // design built here, because the command was given no --creator.
  EXPECT_EQ(Read(Path("s.acnl")),
            new_leaf::WriteDesign([&] {
              new_leaf::Design d = new_leaf::NormalDesignOfEntry(windows.Value().entry).Value();
              d.creatorName.clear();
              return d;
            }())
                .Value());
  const std::vector<Bytes> decoded = ZxingDecode(Path("s.png"));
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded.front(), design);
}

TEST_F(GameCommands, TheRealQrCodesAndDesignFilesOfTheThreeDsGame) {
  const std::string folder = TESSILO_NEWLEAF_DATA;
  // This one file stands for the whole folder: where it is missing, the test is skipped before any
  // other file is asked for.
  if (!QFile::exists(QString::fromStdString(folder + "/audie-pro-qr.png"))) {
    GTEST_SKIP() << "the 3DS game's real files are not there: " << folder
                 << " (a clone without ../shared/data/newleaf)";
  }
  const Ran pro = Tessilo({"--read-codes", folder + "/audie-pro-qr.png"});
  ASSERT_EQ(pro.status, 0) << pro.err;
  EXPECT_EQ(pro.out, "1\tpro\tAudie\tLotte\tKareraisu\n");
  for (const char* part : {"1-1", "1-2", "1-3", "1-4"}) {
    const Ran run = Tessilo({"--chart", Path(std::string(part) + ".png"), "--picture",
                             Path(std::string(part) + "-design.png"), "--code", part,
                             folder + "/audie-pro-qr.png"});
    EXPECT_EQ(run.status, 0) << part << "\n" << run.err;
  }
  // Each part's picture is like its place in the expected sheet (drawn by another tool in colours
  // of its own): the cells of one colour of its are of one colour of ours. Not back: the design
  // holds some game colours twice (two whites), which the other tool draws apart.
  const QImage sheet(QString::fromStdString(folder + "/audie-pro-expected.png"));
  std::map<QRgb, QRgb> theirsOf;  // only to count our colours
  // Holds, for each colour of the sheet, the colour of ours first met in the same place. Every
  // later cell of that sheet colour must agree with it.
  std::map<QRgb, QRgb> oursOf;
  int unlike = 0;
  for (int part = 0; part < 4; ++part) {
    const QImage ours(
        QString::fromStdString(Path("1-" + std::to_string(part + 1) + "-design.png")));
    ASSERT_EQ(ours.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
      // The third and fourth parts are each cut in two on the sheet, with the halves side by side:
      // the third on rows 48 to 63, the fourth on rows 32 to 47. Cell (5, 20) of the third is in
      // its second half and lies at (32 + 5, 32 + 20) = (37, 52).
      for (int x = 0; x < 32; ++x) {
        // Where the sheet shows the part's cell (x, y): the two sleeves are halves.
        const QPoint at = part == 0   ? QPoint(32 + x, y)
                          : part == 1 ? QPoint(x, y)
                          : part == 2 ? (y < 16 ? QPoint(x, 48 + y) : QPoint(32 + x, 32 + y))
                                      : (y < 16 ? QPoint(32 + x, 32 + y) : QPoint(x, 16 + y));
        const QRgb mine = ours.pixel(x, y);
        const QRgb theirs = sheet.pixel(at);
        theirsOf.emplace(mine, theirs);
        // emplace leaves an existing pair alone and returns it either way. The first meeting of a
        // colour therefore compares equal and adds 0; a later cell adds 1 where our colour differs
        // from the first one.
        unlike += oursOf.emplace(theirs, mine).first->second != mine;
      }
    }
  }
  // With one colour everywhere the comparison below would hold whatever the layout, so the picture
  // must first be shown to have many.
  EXPECT_GT(theirsOf.size(), 10u) << "a picture of something, not of one colour";
  EXPECT_EQ(unlike, 0);
  ExpectRefused({"--chart", Path("c.png"), "--code", "1", folder + "/audie-pro-qr.png"}, 2,
                "is a pro design of four parts: give 1-1 to 1-4");
  // The picture holds one design, which may have four parts but is still number 1, so 2 is out of
  // range.
  ExpectRefused({"--chart", Path("c.png"), "--code", "2", folder + "/audie-pro-qr.png"}, 2,
                "--code 2 is out of range");
  ExpectRefused({"--chart", Path("c.png"), "--code", "1-1", folder + "/audie-normal-qr.png"}, 2,
                "is a normal design of one part");
  ExpectRefused({"--read-codes", folder + "/audie-normal-qr.png", "--game", "wild-world"}, 2,
                "not of Wild World (DS)");
  // The picture opens well and has no code in it, so this ends with 1, as the content is at fault
  // and not the arguments.
  ExpectRefused({"--read-codes", Picture("none.png")}, 1, "holds no QR code");

  // The output names are the same in each pass, so all comparisons are made before the next file
  // overwrites them.
  for (const char* name : {"LeafEdit.acnl", "StackZ.acnl", "bigbruh.acnl"}) {
    const std::string path = folder + "/" + name;
    const Ran run = Tessilo(
        {"--chart", Path("n.pdf"), "--design", Path("n.acnl"), "--qr", Path("n.png"), path});
    ASSERT_EQ(run.status, 0) << name << "\n" << run.err;
    EXPECT_EQ(Read(Path("n.acnl")), Read(path)) << name << ": every byte kept";
    const std::vector<Bytes> decoded = ZxingDecode(Path("n.png"));
    ASSERT_EQ(decoded.size(), 1u) << name;
    EXPECT_EQ(decoded.front(), Read(path)) << name;
    ExpectRefused({"--chart", Path("w.pdf"), "--game", "wild-world", path}, 2,
                  "is a design file of New Leaf (3DS QR codes), not of Wild World (DS)");
  }
}

// --- Murals of the later games ------------------------------------------------------------------

// A picture of four quadrants, each two shades of its own hue: red, green, blue, yellow.
std::string Quadrants(const std::string& path, bool clearTop = false) {
  // 128 × 128 gives each tile of a 2x2 mural a quadrant of 64 × 64 pixels to itself, so a tile in
  // the wrong place shows by its hue.
  QImage image(128, 128, QImage::Format_ARGB32);
  const QColor hues[4][2] = {{QColor(200, 30, 30), QColor(250, 120, 110)},
                             {QColor(30, 150, 40), QColor(120, 230, 120)},
                             {QColor(30, 50, 200), QColor(120, 140, 250)},
                             {QColor(230, 210, 30), QColor(250, 240, 150)}};
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // The first index picks the quadrant, the second the shade, in a checkerboard of 8 × 8 pixel
      // squares. Pixel (70, 10) is in quadrant 0 * 2 + 1 = 1, green, and takes shade (8 + 1) % 2 =
      // 1, the lighter one.
      const QColor& c = hues[(y / 64) * 2 + x / 64][(x / 8 + y / 8) % 2];
      image.setPixel(x, y, clearTop && y < 64 ? qRgba(0, 0, 0, 0) : c.rgba());
    }
  }
  EXPECT_TRUE(image.save(QString::fromStdString(path)));
  return path;
}

// The text pdftotext reads off a PDF.
std::string PdfWords(const std::string& path) {
  QProcess reader;
  // Needs pdftotext on the PATH; the "-" sends the text to standard output instead of a file.
  // waitForFinished also returns false where the program cannot be started, so a missing tool
  // fails here.
  reader.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
  EXPECT_TRUE(reader.waitForFinished(30000)) << path;
  return reader.readAllStandardOutput().toStdString();
}

// The designs of every code ZXing finds in the picture, by title.
std::map<std::string, new_leaf::Design> DesignsByTitle(const std::string& path) {
  // Two codes with the same title would share one entry, so the size the callers check also shows
  // that the titles differ.
  std::map<std::string, new_leaf::Design> designs;
  for (const Bytes& bytes : ZxingDecode(path)) {
    const Result<new_leaf::Design> design = new_leaf::ReadDesign(bytes);
    // A code that cannot be read is reported and left out, and the others are still collected.
    EXPECT_TRUE(design.Ok()) << path;
    if (design) designs[design.Value().title] = design.Value();
  }
  return designs;
}

// The colour of the entry most cells of a design take.
QColor MostUsedColour(const new_leaf::Design& design) {
  std::map<int, int> counts;
  for (const std::uint8_t cell : design.parts.front()) ++counts[cell];
  // On a tie the lowest entry wins, because the map is in order and max_element keeps the first of
  // equals. The most used cell has to be a coloured one, since a transparent cell has no place in
  // the palette.
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  const std::uint32_t rgb =
      new_leaf::kGameColourTable[new_leaf::ColourPlace(design.palette[most->first])].rgb;
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

TEST_F(GameCommands, AThreeDsMuralsTilesShareTheirColoursOrEachHasItsOwnAndTheirCodesReadBack) {
  const std::string picture = Quadrants(Path("quad.png"));
  std::map<std::string, std::map<std::string, new_leaf::Design>> made;
  // The two runs differ only in --tiles and the output names, so a difference between their
  // palettes comes from that choice.
  for (const char* tiles : {"shared", "each"}) {
    const std::string choice(tiles);
    const Ran run = Tessilo({"--game", "new-leaf", "--mural", "2x2", "--tiles", choice, "--method",
                             "perceptual", "--colours", "12", "--creator", "Mia:7", "--chart",
                             Path(choice + ".pdf"), "--picture", Path(choice + ".png"), "--qr",
                             Path(choice + "-codes.png"), picture});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Two tiles of 32 cells each way, one pixel a cell.
    EXPECT_EQ(QImage(QString::fromStdString(Path(choice + ".png"))).size(), QSize(64, 64));
    // The second decoder reads every tile's code, titled by its place.
    made[choice] = DesignsByTitle(Path(choice + "-codes.png"));
    ASSERT_EQ(made[choice].size(), 4u) << choice;
    const std::string words = PdfWords(Path(choice + ".pdf"));
    EXPECT_NE(words.find("quad: mural of 2 \u00d7 2 tiles"), std::string::npos) << words;
    // The Mural window's sheet: the mural, each tile's line its colours, then the four codes.
    EXPECT_EQ(PdfPages(Read(Path(choice + ".pdf"))), 2);
    for (const char* place : {"1-1", "1-2", "2-1", "2-2"}) {
      const std::size_t line = words.find(std::string("quad ") + place + ": ");
      ASSERT_NE(line, std::string::npos) << place;
      // "quad 1-1: " is 10 characters long, so the number of colours starts right after it, and
      // stoi stops at the first character that is not part of a number.
      EXPECT_LE(std::stoi(words.substr(line + 10)), 12) << place;
    }
    for (const char* place : {"1-1", "1-2", "2-1", "2-2"}) {
      ASSERT_EQ(made[choice].count(std::string("quad ") + place), 1u) << choice << " " << place;
      EXPECT_NE(words.find(std::string("quad ") + place), std::string::npos) << place;
    }
    for (const auto& [title, design] : made[choice]) {
      EXPECT_EQ(design.creatorName, "Mia");
      EXPECT_EQ(design.creatorId, 7);
      std::set<std::uint8_t> entries(design.parts.front().begin(), design.parts.front().end());
      EXPECT_LE(entries.size(), 12u) << title;
    }
  }
  // Each tile's code is of its own place: its hue is its quadrant's.
  const std::map<std::string, int> hues = {
      {"quad 1-1", 0}, {"quad 1-2", 120}, {"quad 2-1", 230}, {"quad 2-2", 55}};
  for (const auto& [title, hue] : hues) {
    const int found = MostUsedColour(made["each"][title]).hsvHue();
    // Hues lie on a circle of 360 degrees, so the shorter way round counts: 355 is 5 from red at
    // 0, not 355.
    EXPECT_LE(std::min(std::abs(found - hue), 360 - std::abs(found - hue)), 30) << title;
  }
  // Shared: one palette for all four; each: four of their own.
  std::set<std::array<std::uint8_t, 15>> shared, each;
  for (const auto& [title, design] : made["shared"]) shared.insert(design.palette);
  for (const auto& [title, design] : made["each"]) each.insert(design.palette);
  EXPECT_EQ(shared.size(), 1u);
  EXPECT_EQ(each.size(), 4u);

  // The sheet of codes as a PDF: every code, each labelled with its place, six a page.
  const Ran pdf =
      Tessilo({"--game", "new-leaf", "--mural", "2x2", "--qr", Path("codes.pdf"), picture});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(PdfPages(Read(Path("codes.pdf"))), 1);
  const std::string labels = PdfWords(Path("codes.pdf"));
  for (const char* place : {"quad 1-1", "quad 1-2", "quad 2-1", "quad 2-2"}) {
    EXPECT_NE(labels.find(place), std::string::npos) << place;
  }
}

TEST_F(GameCommands, AThreeDsMuralKeepsThePicturesTransparentCells) {
  const std::string picture = Quadrants(Path("half.png"), /*clearTop=*/true);
  const Ran run =
      Tessilo({"--game", "new-leaf", "--mural", "2x2", "--qr", Path("half-codes.png"), picture});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::map<std::string, new_leaf::Design> designs = DesignsByTitle(Path("half-codes.png"));
  ASSERT_EQ(designs.size(), 4u);
  for (const auto& [title, design] : designs) {
    // The first number of a title is the row, so 1-1 and 1-2 are the two tiles of the clear upper
    // half.
    const bool top = title.ends_with("1-1") || title.ends_with("1-2");
    for (const std::uint8_t cell : design.parts.front()) {
      // Holds both ways: every cell of the upper tiles must be transparent and no cell of the
      // lower ones may be.
      ASSERT_EQ(cell == new_leaf::kTransparentCell, top) << title;
    }
  }
}

TEST_F(GameCommands, ADsMuralIsConvertedInTheDsColours) {
  const std::string picture = Quadrants(Path("quad.png"));
  const Ran run = Tessilo({"--game", "wild-world", "--mural", "2x2", "--chart", Path("ds.pdf"),
                           "--picture", Path("ds.png"), picture});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage whole(QString::fromStdString(Path("ds.png")));
  ASSERT_EQ(whole.size(), QSize(64, 64));
  std::set<QRgb> ds;
  // Gathers every colour of every palette in the game's sets; palettes and colours are both
  // numbered from 1.
  for (const GameColourSet& set : wild_world::WildWorldGame().ColourSets()) {
    const ColourTables tables = TablesOfSetTable(*set.colours);
    for (int p = 1; p <= kPalettes; ++p) {
      for (int k = 1; k <= kColours; ++k) ds.insert(ToQRgb(tables.PaletteColor(k, p)));
    }
  }
  for (int y = 0; y < 64; ++y) {
    // An assertion and not an expectation: the first wrong pixel ends the test with its place,
    // instead of up to 4096 messages.
    for (int x = 0; x < 64; ++x) ASSERT_EQ(ds.count(whole.pixel(x, y)), 1u) << x << ", " << y;
  }
  const std::string words = PdfWords(Path("ds.pdf"));
  EXPECT_NE(words.find("Colours: Wild World."), std::string::npos) << words;
  EXPECT_NE(words.find("quad 2-2"), std::string::npos);
}

TEST_F(GameCommands, WhatAMuralOfTheLaterGamesCannotTakeIsRefused) {
  const std::string picture = Quadrants(Path("quad.png"));
  // The words of --tiles depend on the game: shared and each for New Leaf, one, each and joint for
  // the GameCube, which is the game when none is named. The first three rows give a word of one
  // game to the other.
  const struct {
    std::vector<std::string> arguments;
    std::string says;
  } cases[] = {
      {{"--game", "new-leaf", "--mural", "2x2", "--tiles", "joint", "--chart", Path("m.pdf"),
        picture},
       "--tiles: New Leaf (3DS QR codes) chooses a mural's 15 colours once for all its tiles or "
       "for each tile"},
      {{"--game", "new-leaf", "--mural", "2x2", "--tiles", "one", "--chart", Path("m.pdf"),
        picture},
       "(shared, each): \"one\""},
      {{"--mural", "2x2", "--tiles", "shared", "--chart", Path("m.pdf"), picture},
       "--tiles: not a palette choice (one, each, joint)"},
      {{"--game", "wild-world", "--mural", "2x2", "--qr", Path("m.png"), picture},
       "--qr applies to a mural of New Leaf (3DS QR codes) only"},
      {{"--game", "new-leaf", "--mural", "2x2", "--design", Path("m.acnl"), picture},
       "--design does not apply to a mural"},
      {{"--game", "new-leaf", "--mural", "2x2", "--colours", "10", "--qr", Path("m.png"), picture},
       "--colours: New Leaf (3DS QR codes) makes designs of 15, 12, 9 or 6 colours"},
      {{"--game", "new-leaf", "--qr", Path("m.pdf"), picture},
       "--qr: the QR code's file name must end in .png (a mural's sheet of codes"},
  };
  for (const auto& c : cases) ExpectRefused(c.arguments, 2, c.says);
  // The name ends in .png and would pass as an output, but it is also the picture being read, so
  // writing the codes there would destroy the input.
  ExpectRefused({"--game", "new-leaf", "--mural", "2x2", "--qr", picture, picture}, 2,
                "is the input");
}

}  // namespace
}  // namespace tessilo

// The reasons of every kind of producer, and how the places that show them make sentences of
// them: one capital at the start, one full stop at the end, never two.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/cli/command_line_parse.h"
#include "core/copy_guide/progress_text.h"
#include "core/games/new_leaf/design.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "core/model/collection.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"
#include "media/games/new_leaf/design_file.h"
#include "media/games/new_leaf/qr_write.h"
#include "media/gamesave/game_save_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/picture_readers.h"
#include "media/picture/png_writer.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

Failure FailureOfOpening(const QString& path) {
  QFile file;
  const Result<void> opened = OpenRegularFile(path, file);
  return opened ? Failure{FailureKind::Invalid, ""} : opened.Error();
}

template <typename T>
Failure FailureIn(const Result<T>& result) {
  return result ? Failure{FailureKind::Invalid, ""} : result.Error();
}

// A phrase: no blank around it, no full stop at its end, and its first letter small unless its
// first word is all capitals ("IDAT: …") or it opens with what is no word ("--chart …").
void ExpectPhrase(const QString& reason) {
  ASSERT_FALSE(reason.isEmpty());
  EXPECT_EQ(reason, reason.trimmed());
  EXPECT_FALSE(reason.endsWith(QLatin1Char('.'))) << reason.toStdString();
  const bool capitalsWord = reason.size() > 1 && reason.at(1).isUpper();
  EXPECT_TRUE(!reason.at(0).isUpper() || capitalsWord) << reason.toStdString();
}

TEST(FailureGrammar, EveryProducersReasonIsAPhraseThatEndsItsSentenceOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("folder"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString missing = dir.filePath(QStringLiteral("missing"));
  const QString noise = testing::WriteFile(dir, QStringLiteral("noise.png"), QByteArray(300, 'x'));
  const QString cutPng = testing::WriteFile(dir, QStringLiteral("cut.png"),
                                            QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
  const QString empty = testing::WriteFile(dir, QStringLiteral("empty.gci"), QByteArray());
  const QString tiny = testing::WriteFile(dir, QStringLiteral("tiny.acs"), QByteArray(10, '\0'));
  const QString shortDesign =
      testing::WriteFile(dir, QStringLiteral("short.acnl"), QByteArray(5, '\0'));
  QtPictureDecoder decoder;
  const struct {
    const char* producer;
    Failure failure;
  } cases[] = {
      {"opening a missing file", FailureOfOpening(missing)},
      {"opening a folder", FailureOfOpening(folder)},
      {"opening a pipe", FailureOfOpening(pipe)},
      {"opening a device", FailureOfOpening(QStringLiteral("/dev/zero"))},
      {"the decoder, Qt's words", FailureIn(DecodePictureFile(decoder, noise))},
      {"the decoder on a folder", FailureIn(DecodePictureFile(decoder, folder))},
      {"the PNG reader", FailureIn(DecodePictureFile(decoder, cutPng))},
      {"a reader's corrupt data", CorruptFailure()},
      {"a reader's corrupt data, the library's words",
       CorruptFailure(QStringLiteral("IDAT: incorrect data check"))},
      {"a picture over the bound", TooLargeFailure(20000, 10000, QtPictureDecoder::kMaxPixels)},
      {"a picture memory does not hold", NoMemoryFailure(20000, 10000)},
      {"the PNG writer", FailureIn(WritePng(QImage()))},
      {"the collection file", FailureIn(ReadCollectionFile(tiny))},
      {"the game save on disk", FailureIn(OpenGameSave(empty))},
      {"the game save's bytes", FailureIn(ReadGameSave(std::vector<std::uint8_t>(64, 0x89)))},
      {"a design's name in the game", FailureIn(DesignNameFromText("\xE2\x82\xAC"))},
      {"the atomic save",
       FailureIn(SaveWholeFile(dir.filePath(QStringLiteral("no/such/file")), QByteArray("x")))},
      {"the command line's parse", FailureIn(ParseCommandLine({"--chart"}))},
      {"the full collection", {FailureKind::TooLarge, FullCollectionReason()}},
      {"the Copy Guide's progress file", FailureIn(ReadProgressText("no progress"))},
      {"the 3DS game's design file", FailureIn(new_leaf::ReadDesignFile(shortDesign))},
      {"the 3DS game's design name",
       FailureIn(new_leaf::CheckName(std::string(21, 'a'), 20, "the title"))},
      {"the 3DS game's QR codes",
       FailureIn(new_leaf::DesignCodes(std::vector<std::uint8_t>(3, 0)))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.producer);
    const QString reason = ReasonText(c.failure);
    ExpectPhrase(reason);
    // Inside or at the end of a sentence the caller writes: no full stop of its own.
    const QString clause = ReasonClause(c.failure);
    EXPECT_FALSE(clause.endsWith(QLatin1Char('.'))) << clause.toStdString();
    EXPECT_EQ(clause.toLower(), reason.toLower());
    // Alone: a sentence, one full stop at its end, none for a library's words shown as they end.
    const QString sentence = Sentence(c.failure);
    EXPECT_TRUE(sentence.at(0).isUpper() || !sentence.at(0).isLetter()) << sentence.toStdString();
    EXPECT_EQ(sentence.endsWith(QLatin1Char('.')), !c.failure.bare) << sentence.toStdString();
    EXPECT_FALSE(sentence.endsWith(QStringLiteral(".."))) << sentence.toStdString();
  }
}

TEST(FailureGrammar, APhraseBecomesASentenceAndASentenceStaysOne) {
  EXPECT_EQ(Sentence(QStringLiteral("the collection is full")),
            QStringLiteral("The collection is full."));
  EXPECT_EQ(Sentence(QStringLiteral("Permission denied.")), QStringLiteral("Permission denied."));
  EXPECT_EQ(Sentence(QString()), QString());
  EXPECT_EQ(ReasonClause({FailureKind::Unreadable, "Permission denied."}),
            QStringLiteral("Permission denied"));
  EXPECT_EQ(ReasonClause({FailureKind::Invalid, "an empty file, not a save"}),
            QStringLiteral("an empty file, not a save"));
  // A library's words as a phrase, and shown again as the library wrote them.
  EXPECT_EQ(PhraseOf(QStringLiteral("Permission denied.")), QStringLiteral("permission denied"));
  EXPECT_EQ(PhraseOf(QStringLiteral("IDAT: incorrect data check")),
            QStringLiteral("IDAT: incorrect data check"));
  const Failure qt =
      LibraryFailure(FailureKind::Invalid, QStringLiteral("Unsupported image format"));
  EXPECT_TRUE(qt.bare);
  EXPECT_EQ(qt.reason, "unsupported image format");
  EXPECT_EQ(Sentence(qt), QStringLiteral("Unsupported image format"));
  EXPECT_EQ(ReasonClause(qt), QStringLiteral("Unsupported image format"));
  // After the colon of a message about a named file: what is wrong with the file as a whole
  // reads as a sentence, what it holds goes on in small letters.
  EXPECT_EQ(FileReasonClause({FailureKind::Missing, "the file does not exist"}),
            QStringLiteral("The file does not exist"));
  EXPECT_EQ(FileReasonClause({FailureKind::CutShort, "a memory card image cut short"}),
            QStringLiteral("a memory card image cut short"));
  EXPECT_EQ(ReasonClause({FailureKind::Missing, "the file does not exist"}),
            QStringLiteral("the file does not exist"));
  EXPECT_EQ(FullCollectionReason(),
            "the collection is full: it already holds 32,768 designs, the most a collection "
            "can hold");
}

TEST(FailureGrammar, AFileIsNamedInQuotesInTheSystemsSeparators) {
  EXPECT_EQ(QuotedPath(QStringLiteral("/a b/c.gci")),
            QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(QStringLiteral("/a b/c.gci"))));
  EXPECT_EQ(NativePath(QStringLiteral("/x/y")), QDir::toNativeSeparators(QStringLiteral("/x/y")));
}

}  // namespace
}  // namespace tessilo

// The reasons of every kind of producer, and how the places that show them make sentences of
// them: one capital at the start, one full stop at the end, never two.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/cli/command_line_parse.h"
#include "core/gamesave/game_save.h"
#include "core/model/collection.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"
#include "media/gamesave/game_save_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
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

TEST(FailureGrammar, EveryProducersReasonEndsItsSentenceOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("folder"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString missing = dir.filePath(QStringLiteral("missing"));
  const QString noise = testing::WriteFile(dir, QStringLiteral("noise.png"), QByteArray(300, 'x'));
  const QString empty = testing::WriteFile(dir, QStringLiteral("empty.gci"), QByteArray());
  const QString tiny = testing::WriteFile(dir, QStringLiteral("tiny.acs"), QByteArray(10, '\0'));
  QtPictureDecoder decoder;
  const struct {
    const char* producer;
    Failure failure;
  } cases[] = {
      {"opening a missing file", FailureOfOpening(missing)},
      {"opening a folder", FailureOfOpening(folder)},
      {"opening a pipe", FailureOfOpening(pipe)},
      {"opening a device", FailureOfOpening(QStringLiteral("/dev/zero"))},
      {"the decoder", FailureIn(DecodePictureFile(decoder, noise))},
      {"the decoder on a folder", FailureIn(DecodePictureFile(decoder, folder))},
      {"the collection file", FailureIn(ReadCollectionFile(tiny))},
      {"the game save on disk", FailureIn(OpenGameSave(empty))},
      {"the game save's bytes", FailureIn(ReadGameSave(std::vector<std::uint8_t>(64, 0x89)))},
      {"the atomic save",
       FailureIn(SaveWholeFile(dir.filePath(QStringLiteral("no/such/file")), QByteArray("x")))},
      {"the command line's parse", FailureIn(ParseCommandLine({"--chart"}))},
      {"the full collection", {FailureKind::TooLarge, FullCollectionReason()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.producer);
    const QString reason = ReasonText(c.failure);
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(reason, reason.trimmed());
    EXPECT_FALSE(reason.endsWith(QStringLiteral(".."))) << reason.toStdString();
    // Inside or at the end of a sentence the caller writes: no full stop of its own.
    const QString clause = ReasonClause(c.failure);
    EXPECT_FALSE(clause.endsWith(QLatin1Char('.'))) << clause.toStdString();
    EXPECT_TRUE(reason.startsWith(clause));
    // Alone: a sentence.
    const QString sentence = Sentence(reason);
    // A capital, unless it starts with what is no word ("--chart needs a value").
    EXPECT_TRUE(sentence.at(0).isUpper() || !sentence.at(0).isLetter()) << sentence.toStdString();
    EXPECT_TRUE(sentence.endsWith(QLatin1Char('.')));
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

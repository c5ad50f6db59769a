// The installed desktop entry against the decoder of this build: a file manager offers Tessilo
// for exactly the picture types it can open, and for its collection files.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSet>
#include <QString>

namespace tessilo {
namespace {

QSet<QString> DeclaredTypes() {
  QFile entry(QStringLiteral(TESSILO_DATA "/tessilo.desktop"));
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QSet<QString> types;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
    if (!line.startsWith(QStringLiteral("MimeType="))) continue;
    for (const QString& type : line.mid(9).split(u';', Qt::SkipEmptyParts)) types.insert(type);
  }
  return types;
}

TEST(DesktopEntry, DeclaresEveryPictureTypeTheDecoderReadsAndTheCollection) {
  QSet<QString> declared = DeclaredTypes();
  ASSERT_FALSE(declared.isEmpty()) << "no MimeType line in data/tessilo.desktop";
  EXPECT_TRUE(declared.remove(QStringLiteral("application/x-tessilo-collection")));

  // What the reader opens, by its own MIME names and by the file name extensions it knows
  // (the icon plugin also reads cursors, which it lists under no MIME type of its own).
  const QMimeDatabase mime;
  QSet<QString> read;
  for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
    read.insert(mime.mimeTypeForName(QString::fromLatin1(type)).name());
  }
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    const QString name = QStringLiteral("picture.") + QString::fromLatin1(format);
    const QMimeType type = mime.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (!type.isDefault()) read.insert(type.name());
  }
  for (const char* usual : {"image/jpeg", "image/bmp", "image/gif", "image/png"}) {
    EXPECT_TRUE(read.contains(QString::fromLatin1(usual))) << usual;
  }
  for (const QString& type : read - declared)
    ADD_FAILURE() << "read, not declared: " << qPrintable(type);
  for (const QString& type : declared - read)
    ADD_FAILURE() << "declared, not read: " << qPrintable(type);
}

}  // namespace
}  // namespace tessilo

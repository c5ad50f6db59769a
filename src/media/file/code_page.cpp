/*
 * Converts between the fixed-size names kept in entries and Qt text, through the code page for
 * GameCube names and UTF-8 for the other titles. Text to be stored is composed first and counted
 * in whole Unicode characters, so an accent or a surrogate pair does not use up a second place.
 */
#include "media/file/code_page.h"

#include <QList>
#include <algorithm>

namespace tessilo {

namespace {

constexpr char kUnheld = '?';

}  // namespace

QString NameText(const EntryName& name) {
  QString text;
  text.reserve(kNameLength);
  for (const char byte : name) {
    const char32_t character = CodePageToUnicode(static_cast<unsigned char>(byte));
    // Every character of the code page lies in the basic plane: one UTF-16 unit each.
    text.append(QChar(static_cast<char16_t>(character)));
  }
  return text;
}

QString ShownName(const DesignEntry& entry) {
  if (entry.Game == DesignGame::GameCube) return ShownName(entry.Name);
  const std::string_view title = TitleText(entry.Title);
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString ShownName(const EntryName& name) {
  const QString text = NameText(name);
  // The two ends close in until they meet, so a name of blanks alone gives an empty text.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

EntryName NameFromText(const QString& text) {
  EntryName name;
  name.fill(' ');
  // An "e" followed by a combining acute becomes one "é" here and takes one of the 16 places, not
  // two.
  const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
  for (qsizetype i = 0; i < characters.size() && i < kNameLength; ++i) {
    const int byte = UnicodeToCodePage(characters[i]);
    name[static_cast<std::size_t>(i)] = byte < 0 ? kUnheld : static_cast<char>(byte);
  }
  return name;
}

EntryTitle TitleFromText(const QString& text, std::size_t limit) {
  const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
  // The limit counts characters, while the array's size counts bytes: ten "é" are within a limit
  // of 10 but fill 20 bytes.
  const QByteArray bytes =
      QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                        std::min(characters.size(), static_cast<qsizetype>(limit)))
          .toUtf8();
  EntryTitle title{};
  // A 0 ends a title: none inside.
  std::size_t at = 0;
  for (const char byte : bytes) {
    if (byte == '\0' || at == title.size()) break;
    title[at++] = byte;
  }
  return title;
}

}  // namespace tessilo

/*
 * Runs pdftotext on a PDF and picks grid rows, legend lines and number heights out of its output.
 * SmallestNumberHeight calls PdfText itself, while GridRows and LegendLines work on text the
 * caller already has. Text that does not fit the expected form is skipped without a test failure,
 * so callers have to check how many items came back.
 */
#include "support/chart_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <limits>

namespace tessilo::testing {

QString PdfText(const QString& pdfPath, const QStringList& extra) {
  QProcess reader;
  QStringList arguments = extra;
  arguments << pdfPath << QStringLiteral("-");
  reader.start(QStringLiteral("pdftotext"), arguments);
  // waitForFinished is false both when the program cannot start and when 30 seconds pass.
  if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit ||
      reader.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString() << ": "
                  << reader.errorString().toStdString() << " "
                  << reader.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

std::vector<ReadRow> GridRows(const QString& text) {
  std::vector<ReadRow> rows;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // 34 words are the row number, 32 colours and the row number again.
    if (words.size() != 34 || words.front() != words.back()) continue;
    ReadRow row;
    bool allNumbers = true;
    row.row = words.front().toInt(&allNumbers);
    // toInt overwrites the flag on every call, so the loop must stop at the first bad word or a
    // later good one would hide it.
    for (qsizetype i = 1; i + 1 < words.size() && allNumbers; ++i) {
      row.numbers.push_back(words.at(i).toInt(&allNumbers));
    }
    if (allNumbers) rows.push_back(row);
  }
  return rows;
}

std::vector<ReadLegendLine> LegendLines(const QString& text) {
  // Groups 1 to 5 belong to the used form and 6 to 9 to the unused one, so a new group shifts the
  // numbers below.
  static const QRegularExpression line(QStringLiteral(
      R"((\d+|\?)\s+(RGB (\d+, \d+, \d+)|no such palette|not a colour)\s+(\d+) cells?(, hidden)?|)"
      R"((\d+|\?)\s+(RGB (\d+, \d+, \d+)|no such palette|not a colour)\s+unused(, hidden)?)"));
  std::vector<ReadLegendLine> lines;
  auto found = line.globalMatch(text);
  while (found.hasNext()) {
    const QRegularExpressionMatch match = found.next();
    ReadLegendLine read;
    const bool used = match.capturedStart(1) >= 0;
    const int base = used ? 1 : 6;
    // "?" is not a number, so toInt gives 0.
    read.colour = match.captured(base).toInt();
    read.rgb =
        match.captured(base + 2).isEmpty() ? match.captured(base + 1) : match.captured(base + 2);
    read.cells = used ? match.captured(4).toInt() : 0;
    read.hidden = !match.captured(used ? 5 : 9).isEmpty();
    lines.push_back(read);
  }
  return lines;
}

double SmallestNumberHeight(const QString& pdfPath) {
  const QString boxes = PdfText(pdfPath, {QStringLiteral("-bbox")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(\d+)</word>)re"));
  // Stays infinity when no digit-only word is found, as after a failed read.
  double smallest = std::numeric_limits<double>::infinity();
  auto found = word.globalMatch(boxes);
  while (found.hasNext()) {
    const QRegularExpressionMatch match = found.next();
    smallest = std::min(smallest, match.captured(2).toDouble() - match.captured(1).toDouble());
  }
  return smallest;
}

}  // namespace tessilo::testing

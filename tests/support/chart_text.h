#pragma once
// Reading a chart back as a PDF reader reads it: the text pdftotext (poppler-utils) finds in a
// PDF, and the grid rows and legend lines in that text.

#include <QString>
#include <QStringList>
#include <vector>

namespace tessilo::testing {

// What `pdftotext -layout` (and `extra` options) reads from a PDF file. Fails the current test
// when pdftotext cannot be run (scripts/deps installs it).
QString PdfText(const QString& pdfPath, const QStringList& extra = {});

// A grid row as read: its row number on both edges with 32 colour numbers between them.
struct ReadRow {
  int row = 0;
  std::vector<int> numbers;
};
// Every line of `text` that reads as a whole grid row, in the order read.
std::vector<ReadRow> GridRows(const QString& text);

// A legend line as read: "12  RGB 255, 99, 0  37 cells" (colour 0 stands for "?").
struct ReadLegendLine {
  int colour = 0;
  QString rgb;    // "255, 99, 0", or the text in its place
  int cells = 0;  // 0 for "unused"
  bool hidden = false;
};
std::vector<ReadLegendLine> LegendLines(const QString& text);

// The smallest height, in points, of the words pdftotext finds that consist of digits only
// (the cells' and edges' numbers, the legend's numbers): `pdftotext -bbox` gives every word's box.
double SmallestNumberHeight(const QString& pdfPath);

}  // namespace tessilo::testing

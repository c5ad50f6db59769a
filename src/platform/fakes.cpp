/*
 * Answers the program's dialogs at once from queues filled beforehand and keeps what was asked, so
 * nothing waits for a user.
 */
#include "platform/fakes.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace tessilo {

void RecordingMessageBoxes::Show(const QString& text) {
  shown.push_back(text);
  // The text is recorded first, so the hook already finds it in shown.
  if (onShow) onShow(text);
}

std::optional<QString> ScriptedFileDialogs::Run(const FileDialogRequest& request) {
  const std::optional<FileChoice> choice = Choose(request);
  if (!choice) return std::nullopt;
  return choice->path;
}

std::optional<FileChoice> ScriptedFileDialogs::Choose(const FileDialogRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  if (answer.isNull()) return std::nullopt;
  int filter = request.filterIndex;
  // Reached only for a confirmed choice, so a cancelled dialog uses up no filter answer.
  if (!filterAnswers.empty()) {
    filter = filterAnswers.front();
    filterAnswers.pop_front();
  }
  return FileChoice{answer, filter};
}

bool ScriptedPrintDialogs::Print(const PrintRequest& request) {
  documentNames.push_back(request.documentName);
  pageSizes.push_back(request.pageSize);
  // An empty queue counts as a cancel, and a cancel leaves the PDF of the print before it in
  // place.
  const bool print = !answers.empty() && answers.front();
  if (!answers.empty()) answers.pop_front();
  if (!print) return false;
  printed.clear();
  QBuffer buffer(&printed);
  buffer.open(QIODevice::WriteOnly);
  // Declared after buffer, so it is destroyed first, while its device still exists.
  QPdfWriter printer(&buffer);
  printer.setResolution(resolution);
  printer.setPageLayout(
      QPageLayout(request.pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  request.paint(printer);
  return true;
}

DecodedPicture ProbedDecoder::Decode(const QString& path) {
  if (onDecode) onDecode(path);
  return real.Decode(path);
}

FakeServices::FakeServices()
    : services_{messages, dialogs, clipboard, decoder, random, folders, printing} {}

}  // namespace tessilo

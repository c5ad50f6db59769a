/*
 * Answers message boxes and file, print and choice dialogs at once from queues a test fills
 * beforehand, and records what was asked for checking afterwards. A call takes at most one answer
 * from the front of its queue, and an empty queue counts as closing the box or cancelling.
 * FakeServices ties these fakes and the hooked decoder into the one Services object that the code
 * under test gets.
 */
#include "testing/desktop/fakes.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>

namespace tessilo {

void RecordingMessageBoxes::Show(const QString& text) {
  shown.push_back(text);
  if (onShow) onShow(text);
}

QString RecordingMessageBoxes::Question::CaptionOf(QMessageBox::StandardButton button) const {
  for (const ButtonCaption& caption : captions) {
    if (caption.button == button) return caption.text;
  }
  return {};
}

QMessageBox::StandardButton RecordingMessageBoxes::Ask(const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       const std::vector<ButtonCaption>& captions,
                                                       QMessageBox::StandardButton defaultButton) {
  // Resolved before recording, so `asked` holds the button Enter would press, not NoButton.
  if (defaultButton == QMessageBox::NoButton) {
    defaultButton = buttons.testFlag(QMessageBox::Save) ? QMessageBox::Save : QMessageBox::Yes;
  }
  asked.push_back({text, buttons, captions, defaultButton});
  // Runs before the queue is looked at, so the hook can still push the answer to this very
  // question.
  if (onAsk) onAsk(asked.back());
  if (answers.empty()) {
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
  }
  const QMessageBox::StandardButton answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<FileChoice> ScriptedFileDialogs::Choose(const FileDialogRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return std::nullopt;
  QString answer = answers.front();
  answers.pop_front();
  if (answer.isNull()) return std::nullopt;
  int filter = request.filterIndex;
  // Taken only for a confirmed path: a cancelled dialog needs no entry in `filterAnswers`.
  if (!filterAnswers.empty()) {
    filter = filterAnswers.front();
    filterAnswers.pop_front();
  }
  // The platform dialog's rule: a file name without any dot gets the suffix.
  const QString suffix = SaveSuffix(request, filter);
  // With the suffix "png", "chart" becomes "chart.png" while "my.chart" stays. Only the file name
  // counts, not a dot in a folder's name.
  if (!suffix.isEmpty() && !QFileInfo(answer).fileName().contains(QLatin1Char('.'))) {
    answer += QLatin1Char('.') + suffix;
  }
  return FileChoice{answer, filter};
}

bool ScriptedPrintDialogs::Print(const PrintRequest& request) {
  documentNames.push_back(request.documentName);
  pageSizes.push_back(request.pageSize);
  const bool print = !answers.empty() && answers.front();
  if (!answers.empty()) answers.pop_front();
  // A cancelled print has its name and paper recorded, but leaves the last PDF in `printed`.
  if (!print) return false;
  printed.clear();
  QBuffer buffer(&printed);
  buffer.open(QIODevice::WriteOnly);
  // Declared after the buffer, so it is destroyed before the buffer it writes to.
  QPdfWriter printer(&buffer);
  printer.setResolution(resolution);
  printer.setPageLayout(
      QPageLayout(request.pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  request.paint(printer);
  return true;
}

std::optional<int> ScriptedChoices::Choose(const QString& question, const QStringList& items) {
  asked.push_back({question, items});
  if (answers.empty()) return std::nullopt;
  // An entry can itself be nullopt, which cancels this question and leaves the later answers for
  // the next ones.
  const std::optional<int> answer = answers.front();
  answers.pop_front();
  return answer;
}

Result<QImage> ProbedDecoder::Decode(const QString& path) {
  if (onDecode) onDecode(path);
  return real.Decode(path);
}

Result<HeldPicture> ProbedDecoder::Hold(const QString& path) {
  if (onDecode) onDecode(path);
  return real.Hold(path);
}

// Members are built in the order the class declares them: `data` first, because the options' path
// may lie in it, and `services_` last, because it takes all the others.
FakeServices::FakeServices(const QString& settingsFile)
    : options(settingsFile.isEmpty() ? data.filePath(QStringLiteral("settings.conf"))
                                     : settingsFile),
      services_{messages, dialogs, clipboard, decoder, random,
                folders,  options, printing,  choices, data.path()} {}

}  // namespace tessilo

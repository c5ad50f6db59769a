#include "platform/fakes.h"

namespace tessilo {

void RecordingMessageBoxes::Show(const QString& text) {
  shown.push_back(text);
  if (onShow) onShow(text);
}

std::optional<QString> ScriptedFileDialogs::Run(const FileDialogRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  if (answer.isNull()) return std::nullopt;
  return answer;
}

DecodedPicture ProbedDecoder::Decode(const QString& path) {
  if (onDecode) onDecode(path);
  return real.Decode(path);
}

FakeServices::FakeServices() : services_{messages, dialogs, clipboard, decoder, random, folders} {}

}  // namespace tessilo

#include "app/desktop/remembered_options.h"

#include <QSettings>
#include <array>
#include <utility>

namespace tessilo {

namespace {

const QString kFitKey = QStringLiteral("Options/PictureFit");
const QString kChartInColourKey = QStringLiteral("Options/ChartInColour");

// The settings' words for the fits; the command line's words do not name a chosen square.
constexpr std::array<std::pair<PictureFit, const char*>, 3> kFitWords = {{
    {PictureFit::Stretch, "stretch"},
    {PictureFit::CropToSquare, "crop"},
    {PictureFit::ChooseSquare, "choose-square"},
}};

}  // namespace

RememberedOptions::RememberedOptions()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Tessilo"), QStringLiteral("Tessilo"))) {
}

RememberedOptions::RememberedOptions(const QString& settingsFile)
    : settings_(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {}

RememberedOptions::~RememberedOptions() = default;

std::optional<QString> RememberedOptions::Word(const QString& key) const {
  const QVariant value = settings_->value(key);
  if (!value.isValid()) return std::nullopt;
  return value.toString();
}

void RememberedOptions::KeepWord(const QString& key, const QString& word) {
  settings_->setValue(key, word);
  settings_->sync();
}

std::optional<PictureFit> RememberedOptions::Fit() const {
  const std::optional<QString> word = Word(kFitKey);
  for (const auto& [fit, name] : kFitWords) {
    if (word == QLatin1String(name)) return fit;
  }
  return std::nullopt;
}

void RememberedOptions::KeepFit(PictureFit fit) {
  for (const auto& [each, name] : kFitWords) {
    if (each == fit) KeepWord(kFitKey, QLatin1String(name));
  }
}

std::optional<bool> RememberedOptions::ChartInColour() const {
  const std::optional<QString> word = Word(kChartInColourKey);
  if (word == QStringLiteral("true")) return true;
  if (word == QStringLiteral("false")) return false;
  return std::nullopt;
}

void RememberedOptions::KeepChartInColour(bool inColour) {
  KeepWord(kChartInColourKey, inColour ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace tessilo

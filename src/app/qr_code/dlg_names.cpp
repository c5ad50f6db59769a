/*
 * Builds a dialog for two names and two ids out of a player's current values and hands the edited
 * set back by a signal. Each name field has a validator that puts the edited text through the
 * core's name check, blocks the edit when the check fails and passes the outcome to the label
 * below the form. OK sends out what the four fields hold and then closes the dialog; Cancel closes
 * it without sending.
 */
#include "app/qr_code/dlg_names.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <functional>

#include "app/widgets/named.h"

namespace tessilo {

namespace {

// Takes what the game can hold as the name `what`; anything else is refused whole, and
// `refused` is told why (or that all is well, with an empty reason).
class NameValidator final : public QValidator {
 public:
  NameValidator(std::string what, std::function<void(const QString&)> refused, QObject* parent)
      : QValidator(parent), what_(std::move(what)), refused_(std::move(refused)) {}
  State validate(QString& input, int&) const override {
    const Result<void> held =
        new_leaf::CheckName(input.toStdString(), new_leaf::kNameCharacters, what_);
    // Called on success too: the empty reason is what clears the line once a key is accepted
    // again.
    refused_(held ? QString() : QString::fromStdString(held.Error().reason));
    // QLineEdit undoes an edit judged Invalid; Intermediate would let the text into the field.
    return held ? Acceptable : Invalid;
  }

 private:
  std::string what_;
  std::function<void(const QString&)> refused_;
};

QSpinBox* IdBox(std::uint16_t id, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The full range of 16 bits, so the narrowing casts in Chosen() lose nothing.
  box->setRange(0, 0xFFFF);
  box->setValue(id);
  return box;
}

}  // namespace

dlgNames::dlgNames(const new_leaf::Player& now, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgNames"));
  setWindowTitle(QStringLiteral("Your Names"));
  // The dialog deletes itself once closed, so its values have to leave by the signal.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* intro = new QLabel(
      QStringLiteral("The 3DS game writes these into every design's QR code and design file. "
                     "Give your own as the game shows them, so that you can edit in the game "
                     "the designs you made here."),
      this);
  intro->setWordWrap(true);
  lblWhy = Named(new QLabel(this), "lblWhy");
  lblWhy->setWordWrap(true);
  const auto why = [this](const QString& reason) {
    // The reason opens with the validator's `what`-style lower case, so its first letter is
    // raised: "your name" becomes "Your name".
    lblWhy->setText(reason.isEmpty() ? QString()
                                     : reason.left(1).toUpper() + reason.mid(1) +
                                           QStringLiteral(": that key is refused."));
  };
  txtCreator = Named(new QLineEdit(QString::fromStdString(now.creatorName), this), "txtCreator");
  // setValidator() does not take ownership; the field as parent deletes the validator.
  txtCreator->setValidator(new NameValidator("your name", why, txtCreator));
  txtTown = Named(new QLineEdit(QString::fromStdString(now.townName), this), "txtTown");
  txtTown->setValidator(new NameValidator("the town's name", why, txtTown));
  spnCreatorId = Named(IdBox(now.creatorId, this), "spnCreatorId");
  spnTownId = Named(IdBox(now.townId, this), "spnTownId");
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Your &name:"), txtCreator);
  form->addRow(QStringLiteral("Your &id:"), spnCreatorId);
  form->addRow(QStringLiteral("&Town:"), txtTown);
  form->addRow(QStringLiteral("Town i&d:"), spnTownId);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Named(buttons->button(QDialogButtonBox::Ok), "cmdOK");
  Named(buttons->button(QDialogButtonBox::Cancel), "cmdCancel");
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(intro);
  whole->addLayout(form);
  whole->addWidget(lblWhy);
  whole->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Sent before accept(), while the dialog and its fields are sure to exist.
    emit NamesChosen(Chosen());
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

new_leaf::Player dlgNames::Chosen() const {
  // The values go by position: creator's name and id, then town's name and id.
  return {txtCreator->text().toStdString(), static_cast<std::uint16_t>(spnCreatorId->value()),
          txtTown->text().toStdString(), static_cast<std::uint16_t>(spnTownId->value())};
}

}  // namespace tessilo

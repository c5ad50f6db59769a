/*
 * Shows a slot's present design beside the one to put there, and lets the user choose among the
 * offers and name the design. Both constructors bring their slot to one common form and call
 * Build; whether game_ is set then decides the name rules, the suggested name, the length shown
 * and whether sign buttons appear. Choosing an offer refills the name box, and a change of the
 * name runs CheckName, which enables the put button only while the name has no problem. The dialog
 * itself stores nothing in the slot: the caller reads the choice and the name from it.
 */
#include "app/game_save/dlg_put_design.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

#include "app/game_save/design_picture.h"
#include "app/widgets/named.h"
#include "core/convert/game_match.h"
#include "core/gamesave/collection_name.h"
#include "core/gamesave/game_charset.h"
#include "media/file/failure_text.h"
#include "media/gamesave/design_name.h"

namespace tessilo {

namespace {

const QColor kProblemColour(0xB0, 0x00, 0x00);
const QString kBlankWord = QStringLiteral("blank");  // an empty slot, as the lists show it
constexpr int kSignsARow = 16;

// "a", "a or b", "a, b or c".
QString JoinedWithOr(const QStringList& items) {
  // Also keeps an empty list away from last(), which needs an item.
  if (items.size() <= 1) return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
         items.last();
}

QString DesignWords(const QString& name, int palette) {
  return QStringLiteral("\"%1\", palette %2").arg(name).arg(palette);
}

}  // namespace

// Returns an empty text for a usable name, else sentences to show the user. An empty or reserved
// name ends the check at once, while unwritable characters and excess length are reported
// together.
QString NameProblem(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("A design needs a name.");
  // Case and outer spaces don't matter, so " Blank " is refused as well.
  if (trimmed.compare(kBlankWord, Qt::CaseInsensitive) == 0) {
    return QStringLiteral("\"%1\" is how the game shows an empty slot; choose another name.")
        .arg(trimmed);
  }
  const GameTextEncoding encoded = EncodeGameText(ComposedUtf8(text));
  QStringList problems;
  if (!encoded.Writable()) {
    QStringList quoted;
    for (const std::string& character : encoded.unwritable) {
      quoted << QStringLiteral("\"%1\"").arg(QString::fromStdString(character));
    }
    problems << QStringLiteral("The game has no %1.").arg(JoinedWithOr(quoted));
  }
  // Counts the codes of the encoded name, not the UTF-16 units of the typed text.
  if (encoded.codes.size() > kDesignNameLength) {
    problems << QStringLiteral("The name has %1 characters; the game holds %2.")
                    .arg(encoded.codes.size())
                    .arg(kDesignNameLength);
  }
  return problems.join(QLatin1Char(' '));
}

QString TitleProblem(const Game& game, const QString& text) {
  const QString trimmed = text.trimmed();
  // NameProblem is called here for its wording alone: these two cases return there before its own
  // character and length rules, which don't apply to a Game's title.
  if (trimmed.isEmpty() || trimmed.compare(kBlankWord, Qt::CaseInsensitive) == 0) {
    return NameProblem(text);
  }
  if (Result<void> checked = game.CheckTitle(ComposedUtf8(text)); !checked) {
    return Sentence(checked.Error());
  }
  return {};
}

QString PictureNameText(const QString& path) {
  return QString::fromStdString(TrimmedGameText(DesignNameOfPicture(path)));
}

QString GameNameText(const EntryName& name) {
  return QString::fromStdString(TrimmedGameText(GameNameFromCollection(name)));
}

dlgPutDesign::dlgPutDesign(const ColourTable<std::int32_t>& paletteColour, const QString& slotName,
                           const SlotDesign& current, std::vector<DesignOffer> offers,
                           QWidget* parent)
    : QDialog(parent), paletteColour_(paletteColour), offers_(std::move(offers)) {
  Build(slotName, {current.cells, current.palette,
                   QString::fromStdString(TrimmedGameText(current.name)), IsBlank(current)});
}

// Only the address of `game` is kept, so it must outlive the dialog. game_ is set before Build
// runs, because Build and the methods it calls branch on it.
dlgPutDesign::dlgPutDesign(const ColourTable<std::int32_t>& paletteColour, const QString& slotName,
                           const GameDesign& current, const Game& game,
                           std::vector<DesignOffer> offers, QWidget* parent)
    : QDialog(parent), paletteColour_(paletteColour), offers_(std::move(offers)), game_(&game) {
  Build(slotName,
        {current.cells, current.palette, QString::fromStdString(current.title), current.blank});
}

void dlgPutDesign::Build(const QString& slotName, const SlotNow& current) {
  setObjectName(QStringLiteral("dlgPutDesign"));
  setWindowTitle(QStringLiteral("Put Design into Slot %1").arg(slotName));
  BuildDesigns(slotName, current);
  BuildName();
  // With a Game there are no sign buttons; cmdSigns stays empty and LayOut adds an empty grid in
  // their row.
  if (game_ == nullptr) BuildSigns();
  LayOut();
  // Connected only after the list is filled: adding the first item moves its index from -1 to 0,
  // which would run ShowOffer before the name box exists.
  connect(cmbSource, &QComboBox::currentIndexChanged, this, [this] { ShowOffer(); });
  connect(txtName, &QLineEdit::textChanged, this, [this] { CheckName(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  ShowOffer();
  txtName->setFocus();
  txtName->selectAll();
}

void dlgPutDesign::BuildDesigns(const QString& slotName, const SlotNow& current) {
  lblCurrent =
      Named(new QLabel(QStringLiteral("Now in slot %1:").arg(slotName), this), "lblCurrent");
  picCurrent = Named(new QLabel(this), "picCurrent");
  picCurrent->setPixmap(
      Enlarged(DesignPicture(paletteColour_, current.cells, current.palette), kScale));
  lblCurrentDesign = Named(
      new QLabel(current.blank ? kBlankWord : DesignWords(current.name, current.palette), this),
      "lblCurrentDesign");
  lblNew = Named(new QLabel(QStringLiteral("To put there:"), this), "lblNew");
  cmbSource = Named(new QComboBox(this), "cmbSource");
  // Items are added in the order of offers_, so an index in the list is also the index of the
  // offer.
  for (const DesignOffer& offer : offers_) cmbSource->addItem(offer.source);
  cmbSource->setEnabled(offers_.size() > 1);
  picNew = Named(new QLabel(this), "picNew");
  lblNewDesign = Named(new QLabel(this), "lblNewDesign");
}

void dlgPutDesign::BuildName() {
  lblName = Named(new QLabel(QStringLiteral("&Name in the game:"), this), "lblName");
  txtName = Named(new QLineEdit(this), "txtName");
  lblName->setBuddy(txtName);
  lblNameCheck = Named(new QLabel(this), "lblNameCheck");
  buttons = Named(new QDialogButtonBox(this), "buttons");
  cmdPut = buttons->addButton(QStringLiteral("&Put Design"), QDialogButtonBox::AcceptRole);
  cmdPut->setObjectName(QStringLiteral("cmdPut"));
  cmdPut->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);
}

void dlgPutDesign::BuildSigns() {
  for (const GameCharacter& sign : GameSigns()) {
    const QString text =
        QString::fromUcs4(sign.text.data(), static_cast<qsizetype>(sign.text.size()));
    auto* button = new QToolButton(this);
    // The code is written as at least two upper-case hex digits: code 10 gives "cmdSign0A".
    button->setObjectName(
        QStringLiteral("cmdSign%1")
            .arg(QString::number(sign.code, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
    button->setText(text);
    button->setToolTip(QStringLiteral("Types %1 into the name: the game has it").arg(text));
    button->setFocusPolicy(Qt::NoFocus);  // the typing goes on in the name box
    // `text` is captured by value because it ends with the loop pass. insert replaces a selection,
    // so a sign clicked while the whole name is selected, as at the start, replaces that name.
    connect(button, &QToolButton::clicked, this, [this, text] { txtName->insert(text); });
    cmdSigns.push_back(button);
  }
}

void dlgPutDesign::LayOut() {
  // The two designs side by side, the name below across both.
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblCurrent, 0, 0);
  grid->addWidget(lblNew, 0, 1);
  grid->addWidget(picCurrent, 1, 0);
  grid->addWidget(picNew, 1, 1);
  grid->addWidget(lblCurrentDesign, 2, 0, Qt::AlignTop);
  auto* newColumn = new QVBoxLayout;
  newColumn->addWidget(cmbSource);
  newColumn->addWidget(lblNewDesign);
  grid->addLayout(newColumn, 2, 1);
  grid->addWidget(lblName, 3, 0, 1, 2);
  grid->addWidget(txtName, 4, 0, 1, 2);
  auto* signs = new QGridLayout;
  signs->setSpacing(0);
  for (std::size_t i = 0; i < cmdSigns.size(); ++i) {
    const int at = static_cast<int>(i);
    // Fills the rows from the left: sign 17 goes to row 1, column 1.
    signs->addWidget(cmdSigns[i], at / kSignsARow, at % kSignsARow);
  }
  grid->addLayout(signs, 5, 0, 1, 2);
  grid->addWidget(lblNameCheck, 6, 0, 1, 2);
  grid->addWidget(buttons, 7, 0, 1, 2);
}

int dlgPutDesign::ChosenOffer() const {
  // A list without a selection has index -1, which becomes 0.
  return std::max(0, cmbSource->currentIndex());
}

GameName dlgPutDesign::ChosenName() const {
  const Result<GameName> name = DesignNameFromText(ComposedUtf8(txtName->text()));
  // When the strict conversion refuses the text, the replacing one supplies a name, so the caller
  // gets a GameName either way.
  return name ? name.Value() : DesignNameReplacing(ComposedUtf8(txtName->text()));
}

QString dlgPutDesign::TypedName() const {
  return txtName->text();
}

std::string dlgPutDesign::ChosenTitle() const {
  return ComposedUtf8(txtName->text());
}

void dlgPutDesign::Resume(int offer, const QString& typed) {
  // The order matters: a changed index runs ShowOffer, which overwrites the name box, so the typed
  // text must be set afterwards. The list needs at least one item, since clamp requires an upper
  // bound not below 0.
  cmbSource->setCurrentIndex(std::clamp(offer, 0, cmbSource->count() - 1));
  txtName->setText(typed);
  txtName->selectAll();
}

void dlgPutDesign::ShowOffer() {
  const DesignEntry& design = Chosen().design;
  picNew->setPixmap(Enlarged(DesignPicture(paletteColour_, design.Data, design.Palette), kScale));
  lblNewDesign->setText(QStringLiteral("palette %1").arg(design.Palette));
  const QString own =
      game_ == nullptr ? GameNameText(design.Name)
                       : QString::fromStdString(EntryNameText(design)).remove(QChar(0)).trimmed();
  // A name that came with the offer goes before the design's own. Either one replaces what the
  // user has typed.
  txtName->setText(Chosen().name.isEmpty() ? own : Chosen().name);
  // setText sends no textChanged when the text stays the same, as with an empty name in the still
  // empty box, so the check is run here as well.
  CheckName();
}

void dlgPutDesign::CheckName() {
  const QString problem =
      game_ == nullptr ? NameProblem(txtName->text()) : TitleProblem(*game_, txtName->text());
  // Disabling the default button also keeps Enter from accepting the dialog.
  cmdPut->setEnabled(problem.isEmpty());
  // Starts from the dialog's own palette each time, so the problem colour goes away once the name
  // is usable.
  QPalette colours = palette();
  if (!problem.isEmpty()) colours.setColor(QPalette::WindowText, kProblemColour);
  lblNameCheck->setPalette(colours);
  if (problem.isEmpty()) {
    const QString composed = QString::fromStdString(ComposedUtf8(txtName->text()));
    lblNameCheck->setText(QStringLiteral("%1 of %2 characters")
                              .arg(game_ == nullptr
                                       ? EncodeGameText(ComposedUtf8(txtName->text())).codes.size()
                                       : static_cast<std::size_t>(composed.toUcs4().size()))
                              .arg(game_ == nullptr ? kDesignNameLength : game_->TitleLength()));
  } else {
    lblNameCheck->setText(problem);
  }
}

}  // namespace tessilo

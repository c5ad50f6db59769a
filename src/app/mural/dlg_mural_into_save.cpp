/*
 * Shows which save slot each tile of a mural would take and lets the user accept that plan;
 * nothing is written to the save here. Replan is the centre: it runs at the end of the constructor
 * and at each change of first slot or "Free slots first", has PlanMuralSlots lay plan_ anew, and
 * redraws the list, the button and the line beneath from it. AskMuralIntoSave hands out the plan
 * last laid. Slots are list indexes from 0 in the controls but ids from 1 in the plan.
 */
#include "app/mural/dlg_mural_into_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/named.h"

namespace tessilo {

namespace {

QString SlotWords(const MuralSlotShown& slot) {
  return slot.blank ? slot.name : QStringLiteral("%1 \"%2\"").arg(slot.name, slot.title);
}

}  // namespace

QString PlannedTileText(const PlannedTile& tile, const MuralSlotShown& slot) {
  QString text =
      QStringLiteral("%1-%2 \u2192 %3").arg(tile.place.Row).arg(tile.place.Column).arg(slot.name);
  if (tile.overwrites) text += QStringLiteral(", over \"%1\"").arg(slot.title);
  return text;
}

// Keeps its own copy of the ask for Replan to read later. The empty plan is only a start value,
// replaced by the Replan call at the end.
dlgMuralIntoSave::dlgMuralIntoSave(const MuralIntoSaveAsk& ask, QWidget* parent)
    : QDialog(parent), ask_(ask), plan_(MuralSlotPlan{}) {
  setObjectName(QStringLiteral("dlgMuralIntoSave"));
  setWindowTitle(QStringLiteral("Put Mural Into Game Save"));
  lblSave = Named(new QLabel(ask.save, this), "lblSave");
  lblSave->setWordWrap(true);
  cmbFirst = Named(new QComboBox(this), "cmbFirst");
  for (const MuralSlotShown& slot : ask.saveSlots) cmbFirst->addItem(SlotWords(slot));
  // Set before the signals are connected: a Replan at this point would use the list, label and
  // button while they are still null.
  cmbFirst->setCurrentIndex(ask.first);
  chkFreeFirst = Named(new QCheckBox(QStringLiteral("Free slots &first"), this), "chkFreeFirst");
  chkFreeFirst->setChecked(ask.freeFirst);
  chkFreeFirst->setToolTip(
      QStringLiteral("The tiles go onto the blank slots from the first slot on, and onto slots "
                     "that hold a design only when there are too few blank ones"));
  lstPlan = Named(new QListWidget(this), "lstPlan");
  lblOverwritten = Named(new QLabel(this), "lblOverwritten");
  lblOverwritten->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Save:"), lblSave);
  form->addRow(QStringLiteral("F&irst slot:"), cmbFirst);
  form->addRow(QString(), chkFreeFirst);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // Made without words, since Replan writes the tile count on it.
  cmdWrite = Named(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), "cmdWrite");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(cmbFirst, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
  connect(chkFreeFirst, &QCheckBox::toggled, this, [this] { Replan(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("Each tile (row-column) and its slot:"), this));
  layout->addWidget(lstPlan, 1);
  layout->addWidget(lblOverwritten);
  layout->addWidget(buttons);
  resize(460, 520);
  // Must come after every control is made, as it fills or reads nearly all of them.
  Replan();
}

void dlgMuralIntoSave::Replan() {
  std::vector<SlotState> states;
  for (std::size_t i = 0; i < ask_.saveSlots.size(); ++i) {
    // The id is the index plus one, as is the first slot passed below; slotOf takes the one off
    // again.
    states.push_back({static_cast<int>(i) + 1, ask_.saveSlots[i].blank});
  }
  plan_ =
      PlanMuralSlots(ask_.shape, states, cmbFirst->currentIndex() + 1, chkFreeFirst->isChecked());
  lstPlan->clear();
  const int tiles = ask_.shape.Tiles();
  cmdWrite->setText(tiles == 1 ? QStringLiteral("&Write 1 Tile")
                               : QStringLiteral("&Write %1 Tiles").arg(tiles));
  cmdWrite->setEnabled(plan_.Ok());
  // With no plan the list stays empty and the button disabled. The slots counted include the first
  // one: with 10 slots and index 6 chosen, 10 - 6 = 4 are left.
  if (!plan_) {
    lblOverwritten->setText(
        QStringLiteral("The mural's %1 tiles do not fit: from %2 on the save has %3 slots. "
                       "Choose an earlier first slot.")
            .arg(tiles)
            .arg(ask_.saveSlots[static_cast<std::size_t>(cmbFirst->currentIndex())].name)
            .arg(static_cast<int>(ask_.saveSlots.size()) - cmbFirst->currentIndex()));
    return;
  }
  const auto slotOf = [this](int id) -> const MuralSlotShown& {
    return ask_.saveSlots[static_cast<std::size_t>(id - 1)];
  };
  for (const PlannedTile& tile : plan_.Value().tiles) {
    lstPlan->addItem(PlannedTileText(tile, slotOf(tile.slot)));
  }
  // Holds slot ids, so each goes through slotOf to get its name and title.
  const std::vector<int>& over = plan_.Value().overwritten;
  if (over.empty()) {
    lblOverwritten->setText(QStringLiteral("Every slot planned is blank: nothing is overwritten."));
    return;
  }
  QStringList named;
  for (const int id : over) named << SlotWords(slotOf(id));
  lblOverwritten->setText(
      QStringLiteral("Overwrites %1 %2: %3. A copy of the save as it is now is kept first.")
          .arg(over.size())
          .arg(over.size() == 1 ? QStringLiteral("design") : QStringLiteral("designs"))
          .arg(named.join(QStringLiteral(", "))));
}

std::optional<MuralSlotPlan> AskMuralIntoSave(QWidget* parent, const MuralIntoSaveAsk& ask) {
  dlgMuralIntoSave dialog(ask, parent);
  // The plan is tested as well as the answer, so Value is not asked of a failure. The caller gets
  // a copy, because the dialog ends with this function.
  if (dialog.exec() != QDialog::Accepted || !dialog.Plan()) return std::nullopt;
  return dialog.Plan().Value();
}

}  // namespace tessilo

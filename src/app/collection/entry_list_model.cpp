/*
 * Presents a design collection as a flat list of names, marking designs of another game than the
 * one in use. The row count is a snapshot taken by Refill, so call Refill after the collection
 * changes; its model reset makes attached views read everything again.
 */
#include "app/collection/entry_list_model.h"

#include "app/widgets/game_caption.h"
#include "media/file/code_page.h"

namespace tessilo {

EntryListModel::EntryListModel(const DesignCollection& collection, const DesignGame& inUse,
                               QObject* parent)
    : QAbstractListModel(parent), collection_(collection), inUse_(inUse) {}

void EntryListModel::Refill() {
  beginResetModel();
  rows_ = collection_.Count();
  endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QModelIndex EntryListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || row >= rows_ || column != 0 || parent.isValid()) return {};
  return createIndex(row, column);
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  // Tests the collection's own count, not rows_, so a row that outlasts its entry until the next
  // Refill gives an empty value.
  if (!index.isValid() || index.row() >= collection_.Count()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const DesignEntry& entry = collection_.Entry(index.row());
  if (entry.Game == DesignGame::GameCube && inUse_ == DesignGame::GameCube) {
    return NameText(entry.Name);
  }
  if (entry.Game == inUse_) return ShownName(entry);
  return QStringLiteral("%1 [%2]").arg(ShownName(entry), GameText(DesignGameName(entry.Game)));
}

}  // namespace tessilo

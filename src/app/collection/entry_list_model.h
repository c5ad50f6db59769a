#pragma once
// The lines of the collection window's list: line i is the Name of entry i with all 16
// characters as stored, blanks included; an entry of another game shows its Title, and, when
// that game is not the one in use, the game after it ("hat [Wild World (DS)]"). A view onto the
// collection, not a copy: Refill tells the list the collection has changed, which costs the same
// for 10 entries as for 32,768 (with uniform line sizes the list measures one line and makes only
// the lines it shows). The number of lines is the collection's count at the last Refill (none
// before the first), as the list was told.

#include <QAbstractListModel>

#include "core/model/collection.h"

namespace tessilo {

class EntryListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  // `inUse` is read as each line is made (Workspace::GameInUse).
  EntryListModel(const DesignCollection& collection, const DesignGame& inUse, QObject* parent);

  // The list is refilled from the collection: every line anew, nothing selected, no line
  // current.
  void Refill();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Without the virtual count calls of the base: the list's layout asks for every line's index.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const DesignCollection& collection_;
  const DesignGame& inUse_;
  int rows_ = 0;
};

}  // namespace tessilo

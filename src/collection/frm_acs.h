#pragma once
// PLACEHOLDER: to be built.

#include <QWidget>

namespace tessilo {

class Forms;

class frmACS : public QWidget {
  Q_OBJECT
 public:
  explicit frmACS(Forms& forms);

 private:
  Forms& forms_;
};

// "Show &ACS Form": makes or brings back the window, then refills its list.
void ShowCollectionWindow(Forms& forms);
// Refills the list from Entries (also while the window is not open: then nothing to do).
void RefreshEntryList(Forms& forms);
// Keeps the Design View's design as a new entry at the end of the collection.
void KeepCurrentDesign(Forms& forms);

}  // namespace tessilo

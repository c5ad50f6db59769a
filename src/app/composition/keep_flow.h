#pragma once
// The use cases of the design shown that cross windows: opening a design into the Design View,
// keeping it, writing it over its entry, the question asked before a changed design would be
// dropped, and ending or loading over it. The rule of what counts as changed is CurrentDesign's
// (core/design/current_design.h); this flow asks, tells and lets the windows follow through
// DesignWindows. Every text it shows is here.

#include <QMessageBox>
#include <QString>
#include <functional>

#include "core/design/current_design.h"
#include "core/model/workspace.h"

class QWidget;

namespace tessilo {

class CdlgEx;
class DesignWindows;
struct Services;

inline const QString kNoDesignToKeepMessage = QStringLiteral(
    "There is no design to keep yet. Convert a picture and click one of the 16 results, or "
    "open a design in the collection window.");
// The question asked before a changed design would be dropped (another design opened, the
// program ended, a collection loaded over it), with Keep (QMessageBox::Save captioned
// "&Keep"), Discard and Cancel.
inline const QString kKeepChangedDesignQuestion =
    QStringLiteral("Keep the changed design in the collection?");
inline constexpr QMessageBox::StandardButton kKeepAnswer = QMessageBox::Save;

// How a design is opened: one of CurrentDesign's openings (a result, an entry, a design of
// elsewhere, a recovered one).
using DesignLoader = std::function<void(CurrentDesign&)>;

class KeepFlow {
 public:
  // `dialog` is the file dialog the collection's save shares (WindowHub::CommonDialog).
  KeepFlow(Workspace& ws, Services& services, CdlgEx& dialog, DesignWindows& windows)
      : ws_(ws), services_(services), dialog_(dialog), windows_(windows) {}

  // The one way a design comes into the Design View: while the design held is changed, first
  // KeptOrDiscarded; then `load` opens the design, the Design View draws it and its state
  // follows. False, with everything as it was, when the user cancelled. UndoGrid, "&Undo" and
  // SelectedColor are left alone.
  bool Open(const DesignLoader& load);
  // Keeps the design as a new entry at the end of the collection (CurrentDesign::Keep) and
  // refills the list; nothing is selected. A notice names the entry and its number (Kept as
  // "temp 3 5 1 9 2", design 4 of the collection) where DesignWindows::ShowNotice puts it. A
  // full collection is refused with a message. The entry is of the game in use
  // (CurrentDesign::Keep). True when the design was kept.
  bool Keep(QWidget* noticeOn = nullptr);
  // Keep from a menu: before any design was opened, a message says there is none.
  void KeepIfAny(QWidget* noticeOn);
  // "Up&date Entry", File > Update Entry: asks, then writes the design over the entry it was
  // opened from, which keeps its name; a notice says so. Without a design, or a design from no
  // entry, a message says what to do instead.
  void UpdateEntry(QWidget* noticeOn);
  // With the design changed, asks kKeepChangedDesignQuestion: Keep keeps it as Keep does,
  // Discard lets its edits go (the design stays as it is, unchanged from now on). True when
  // going on loses nothing unasked; false on Cancel, and when a full collection refused to
  // keep it. Nothing is asked of an unchanged design.
  bool KeptOrDiscarded();
  // Before the program ends, or a collection is loaded over this one: a changed design is asked
  // about first (keeping it changes the collection), then the collection's unsaved changes with
  // `question` (Save / Discard / Cancel). True when going on loses nothing unasked.
  bool MayDropCollection(const QString& question);

 private:
  void ShowEntryNotice(QWidget* noticeOn, const QString& what, int index);

  Workspace& ws_;
  Services& services_;
  CdlgEx& dialog_;
  DesignWindows& windows_;
};

}  // namespace tessilo

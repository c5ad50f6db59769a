#pragma once
// What the flows of the design shown (keep_flow.h, recovery_flow.h) ask of the windows around
// them, without knowing any window: WindowHub answers, a test answers with a recording fake.

class QString;
class QWidget;

namespace tessilo {

class DesignWindows {
 public:
  virtual ~DesignWindows() = default;
  // The design was opened: the Design View draws it, made on first use.
  virtual void DrawDesign() = 0;
  // The design's state (changed or not, the entry it comes from) changed other than by the
  // Design View's tools: its title, "Up&date Entry" and the recovery file follow.
  virtual void DesignStateChanged() = 0;
  // The collection's entries changed: the collection window refills its list.
  virtual void EntriesChanged() = 0;
  // The entry selected in the collection window; -1 for none, or with the window closed.
  virtual int SelectedEntry() const = 0;
  virtual void SelectEntry(int index) = 0;
  // A notice of the design: over the bottom of `on`, or beside the Design View's keep buttons
  // when that is the window (or `on` is null and the Design View is open); nowhere else.
  virtual void ShowNotice(QWidget* on, const QString& text) = 0;
};

}  // namespace tessilo

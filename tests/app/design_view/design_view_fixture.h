#pragma once
// A started program with the Design View at hand, and the user's ways into it: presses and
// double-clicks delivered to whatever control lies under a point of the window, as the desktop
// would deliver them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/colour/colour_arithmetic.h"
#include "core/design/cell_look.h"
#include "core/design/editing.h"
#include "support/grid_sketch.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo::designview_testing {

// The number n of lblCell(n) for the cell at (column, row), the order the Design View's tests
// name cells in.
inline int NumberOfCell(int column, int row) {
  return CellAddress{.Row = row, .Column = column}.Number();
}

class DesignView : public ::testing::Test {
 protected:
  tessilo::testing::Program program;
  Workspace& ws = program.ws;
  WindowHub& hub = *program.hub;
  frmMain& Main() { return program.Main(); }
  frmTemplate& View() { return *hub.DesignView; }

  void Open(const Grid& grid, int palette) {
    ws.DesignGrid = grid;
    ws.DesignPalette = static_cast<std::int16_t>(palette);
    DrawDesignView(hub);
    ASSERT_TRUE(hub.DesignView);
  }
  void Refresh() {
    QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdRefresh"), Qt::LeftButton);
  }
  // Picks "Palette N" in the palette box as the user does: its list opened, the item clicked.
  void PickPalette(int palette) {
    QComboBox* box = testing::ByName<QComboBox>(View(), "cmbPalette");
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(palette - 1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }
  void Tick(QCheckBox* box, bool on) {
    if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(box->isChecked(), on);
  }

  // The client area, whose coordinates the layout gives (the window's while it is not
  // scrolled).
  QWidget& Client() { return *View().Client(); }

  // Centre of a cell on the screen, in client coordinates.
  QPoint CellCentre(int column, int row) {
    return PixelRect(View().lblCell(NumberOfCell(column, row)).Geometry).center();
  }

  // Sends a mouse event to the deepest control under `at` (client coordinates); what that
  // control leaves unhandled travels on to its parents.
  void SendAt(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QWidget* target = Client().childAt(at);
    if (target == nullptr) target = &Client();
    const QPointF local = target->mapFrom(&Client(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  void PressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendAt(QEvent::MouseButtonPress, at, button);
    SendAt(QEvent::MouseButtonRelease, at, button);
  }
  void DoubleClickAt(QPoint at) {
    PressAt(at);
    SendAt(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendAt(QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
  void PressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    PressAt(CellCentre(column, row), button);
  }
  // The tooltip the window shows for a hover at `at`, or an empty text when it shows none.
  QString ToolTipAt(QPoint at) {
    // A marker that only a handler showing a tip of its own replaces.
    const QString marker = QStringLiteral("(no tooltip)");
    QToolTip::showText(Client().mapToGlobal(at), marker, &Client());
    QWidget* target = Client().childAt(at);
    if (target == nullptr) target = &Client();
    const QPoint local = target->mapFrom(&Client(), at);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    const QString shown = QToolTip::text();
    return shown == marker ? QString() : shown;
  }
};

}  // namespace tessilo::designview_testing

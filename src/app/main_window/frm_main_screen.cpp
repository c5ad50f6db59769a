// The main window on a screen smaller than it: the area in a scroll area, the window as large
// as the screen allows. On a screen it fits, nothing of this shows.
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "app/main_window/frm_main.h"
#include "app/widgets/window_place.h"

namespace tessilo {

void frmMain::FitScreen(QSize available) {
  const int bar = menuBar()->sizeHint().height();
  const QSize area(kAreaWidth, kAreaHeight);
  if (area.width() <= available.width() && area.height() + bar <= available.height()) {
    if (scroller_ == nullptr) return;
    scroller_->takeWidget();
    delete takeCentralWidget();
    scroller_ = nullptr;
    setCentralWidget(area_);
    area_->show();  // taken out of the scroll area hidden
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    return;
  }
  const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (scroller_ == nullptr) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    takeCentralWidget();
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("frmMainScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Tab goes on from control to control, and the scroll area follows the focus.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidget(area_);
    setCentralWidget(scroller_);
  }
  const QSize client =
      ScrollingClientSize(area, available - QSize(0, bar), thickness) + QSize(0, bar);
  setMinimumSize(std::min(client.width(), 4 * thickness),
                 std::min(client.height(), bar + 4 * thickness));
  setMaximumSize(area + QSize(thickness, thickness + bar));
  resize(client);
}

void frmMain::FitOwnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  QSize frame = frameGeometry().size() - size();
  // Before the desktop has framed the window, a title bar of the style's height.
  if (frame.isNull() && !QGuiApplication::platformName().startsWith(QStringLiteral("offscreen"))) {
    frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  }
  FitScreen(screen->availableGeometry().size() - frame);
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (fittedOnce_) return;
  fittedOnce_ = true;
  const auto follow = [this](QScreen* screen) {
    disconnect(screenArea_);
    if (screen != nullptr) {
      screenArea_ =
          connect(screen, &QScreen::availableGeometryChanged, this, [this] { FitOwnScreen(); });
    }
    FitOwnScreen();
  };
  follow(screen());
  connect(windowHandle(), &QWindow::screenChanged, this, follow);
}

}  // namespace tessilo

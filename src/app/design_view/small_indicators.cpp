/*
 * Caps the side of check box and radio button indicators through a proxy over the application's
 * style, made on first request and then shared.
 */
#include "app/design_view/small_indicators.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>

namespace tessilo {

namespace {

class SmallIndicators : public QProxyStyle {
 public:
  // A base style of the application style's kind, owned by this proxy.
  SmallIndicators() : QProxyStyle(QApplication::style()->name()) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
        // A cap, not a fixed size: a smaller base indicator keeps its own.
        return std::min(base, kSmallIndicatorSide);
      default:
        return base;
    }
  }
};

}  // namespace

QStyle* SmallIndicatorStyle() {
  // Turns null when the application deletes its child, so a later call makes a new style instead
  // of returning a dangling pointer.
  static QPointer<QStyle> shared;
  if (shared.isNull()) {
    shared = new SmallIndicators;
    shared->setParent(QCoreApplication::instance());
  }
  return shared;
}

}  // namespace tessilo

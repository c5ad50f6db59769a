#include "app/help/frm_help.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/widgets/keyboard.h"
#include "app/widgets/resources.h"

namespace tessilo {

QString HowToUseHtml() {
  UseResources();
  QFile file(QStringLiteral(":/tessilo/how-to-use.html"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  // The file is laid out in lines; Qt's rich text would count the white space after a block's
  // end tag as text at the end of that block.
  static const QRegularExpression afterBlock(QStringLiteral("(</(?:h2|h3|p|ul|li)>)\\s+"));
  return QString::fromUtf8(file.readAll()).replace(afterBlock, QStringLiteral("\\1"));
}

frmHelp::frmHelp(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmHelp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("How to Use Tessilo"));
  CloseOnEscape(this);
  auto* layout = new QVBoxLayout(this);
  Text = new QTextBrowser(this);
  Text->setHtml(HowToUseHtml());
  layout->addWidget(Text);
  resize(460, 560);
}

}  // namespace tessilo

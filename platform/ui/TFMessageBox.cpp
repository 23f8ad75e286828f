/*
 * Builds the message window as a dialog-type widget that deletes itself on close. It has a raised
 * caption strip above an unwrapped text area with both scroll bars always on. Its size is computed
 * once from the text before showing. On first show it is centred on a visible main window, if
 * there is one.
 */
#include "platform/ui/TFMessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/DialogParts.h"

QWidget* TFMessageBox::MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}

TFMessageBox::TFMessageBox(const QString& caption, const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("FMessageBox"));
  // The window frees itself when closed, so callers must not keep or delete it afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Anzeige von Fehler und Warnungen"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QLabel(caption, this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  QFont f = Panel1->font();
  f.setPixelSize(16);
  Panel1->setFont(f);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QString shown = text;
  // Windows line ends become single newlines, so the split in FittingSize counts each line once.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo1->setPlainText(shown);
  layout->addWidget(Panel1);
  layout->addWidget(Memo1);
  resize(FittingSize(shown));
}

// The window's own size, or larger where the title, the caption or the lines need it, within the
// screen.
QSize TFMessageBox::FittingSize(const QString& shown) const {
  const QFontMetrics memoFont(Memo1->font());
  int widest = 0;
  const QStringList lines = shown.split(QLatin1Char('\n'));
  for (const QString& line : lines) widest = std::max(widest, memoFont.horizontalAdvance(line));
  // Around the text: the document's margins, the edit's frame and the vertical scroll bar.
  const int margin = 2 * static_cast<int>(Memo1->document()->documentMargin()) + 2 * Memo1->frameWidth();
  // The vertical bar's width is added because the policy keeps the bar shown at all times and it
  // takes space from the text.
  const int bar = Memo1->verticalScrollBar()->sizeHint().width();
  const int textWidth = widest + margin + bar + 2;
  const int captionWidth = QFontMetrics(Panel1->font()).horizontalAdvance(Panel1->text()) + 2 * Panel1->frameWidth() + 8;
  const int textHeight = Panel1->minimumHeight() + static_cast<int>(lines.size()) * memoFont.lineSpacing() + margin +
                         Memo1->horizontalScrollBar()->sizeHint().height() + 2;
  // The window is never smaller than 323 by 301. Beyond that, the widest of the text, the caption
  // and the title sets the width; a caption wider than every line sets it alone.
  QSize size(std::max({323, textWidth, captionWidth, TitleBarWidth(windowTitle())}), std::max(301, textHeight));
  // The size is clipped to the primary screen's available area, and left as is when there is no
  // screen.
  if (const QScreen* screen = QApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size());
  return size;
}

void TFMessageBox::showEvent(QShowEvent* event) {
  // placed_ limits centring to the first show, so a window the user moved stays put when shown
  // again.
  if (!placed_) {
    placed_ = true;
    if (const QWidget* main = MainWindow()) {
      // The frame geometry includes the title bar, so the whole window is centred, not just its
      // client area.
      QRect frame = frameGeometry();
      frame.moveCenter(main->frameGeometry().center());
      move(frame.topLeft());
    }
  }
  QWidget::showEvent(event);
}

QString TFMessageBox::caption() const { return Panel1->text(); }
QString TFMessageBox::text() const { return Memo1->toPlainText(); }

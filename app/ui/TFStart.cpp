/*
 * The start window decodes a JPEG into an RGB buffer and shows it scaled in a label, with a
 * version line below it and a hidden "Weiter" panel in the bottom right corner. A one-second timer
 * reveals the panel. ready() only asks whether the panel is visible, so closeEvent, reject and the
 * Enter key all refuse to close the window until then. After that the window closes on a mouse
 * release over the panel, on Enter without Shift, Ctrl or Alt, or from the title bar.
 */
#include "app/ui/TFStart.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "frame/JpegPicture.h"
#include "frame/Messages.h"
#include "platform/ui/ColorConv.h"

TFStart::TFStart(QWidget* parent) : TFStart(parent, StartPictureBytes()) {}

TFStart::TFStart(QWidget* parent, const QByteArray& picture) : QDialog(parent) {
  setObjectName(QStringLiteral("FStart"));
  setWindowTitle(QStringLiteral("FStart"));
  setFixedSize(809, 594);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(0x00C9FAF8));
  setPalette(pal);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 784, 365);
  Image1->setScaledContents(true);
  const DecodedPicture pic = DecodeJpeg(picture);
  if (pic.ok()) {
    // The QImage only wraps pic.rgb with three bytes per pixel per row (784 pixels give 2352
    // bytes). copy() gives the pixmap its own pixels before the local pic is destroyed at the end
    // of the constructor.
    const QImage img(reinterpret_cast<const uchar*>(pic.rgb.constData()), pic.width, pic.height, pic.width * 3,
                     QImage::Format_RGB888);
    Image1->setPixmap(QPixmap::fromImage(img.copy()));
  } else {
    // A failed decode still builds the window, only without a picture; errorCode is shown as a
    // plain number.
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("JPEG-Fehler #%1").arg(pic.errorCode));
  }

  LVersion = new QLabel(this);
  LVersion->setObjectName(QStringLiteral("LVersion"));
  LVersion->setGeometry(16, 390, 600, 24);
  LVersion->setText(QStringLiteral("Version 4.80, Build 537,  03. Juni 2017"));

  PanelWeiter = new QLabel(QStringLiteral("Weiter"), this);
  PanelWeiter->setObjectName(QStringLiteral("PanelWeiter"));
  PanelWeiter->setAlignment(Qt::AlignCenter);
  PanelWeiter->setFrameShape(QFrame::Panel);
  PanelWeiter->setFrameShadow(QFrame::Raised);
  PanelWeiter->setAutoFillBackground(true);
  QPalette pp = PanelWeiter->palette();
  pp.setColor(QPalette::Window, ToQColor(0x00B4ECFA));
  pp.setColor(QPalette::WindowText, ToQColor(0xFF0000));
  PanelWeiter->setPalette(pp);
  QFont bold = PanelWeiter->font();
  bold.setBold(true);
  PanelWeiter->setFont(bold);
  // Bottom right with a 16-pixel margin: x = 809 - 93 - 16 = 700, y = 594 - 29 - 16 = 549.
  PanelWeiter->setGeometry(width() - 93 - 16, height() - 29 - 16, 93, 29);
  PanelWeiter->setCursor(Qt::PointingHandCursor);
  PanelWeiter->installEventFilter(this);
  PanelWeiter->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TFStart::Timer1Timer);
  Timer1->start();
}

bool TFStart::ready() const { return !PanelWeiter->isHidden(); }

void TFStart::Timer1Timer() {
  // Stopping on the first tick makes the timer fire once; the panel then stays shown for good.
  Timer1->stop();
  PanelWeiter->show();
}

void TFStart::closeEvent(QCloseEvent* event) {
  if (!ready()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Before the panel shows, reject does nothing, so exec cannot end through the reject path.
void TFStart::reject() {
  if (ready()) QDialog::reject();
}

void TFStart::keyPressEvent(QKeyEvent* event) {
  // Enter acts on release, Escape not at all.
  event->accept();
}

void TFStart::keyReleaseEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only Shift, Ctrl and Alt are masked in, so Enter on the keypad, which also carries Qt's keypad
  // modifier, still counts as plain Enter.
  const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (enter && mods == Qt::NoModifier && ready()) close();
  event->accept();
}

bool TFStart::eventFilter(QObject* watched, QEvent* event) {
  // A hidden label gets no mouse events, so this runs only after the panel shows. Returning true
  // keeps the label from handling the release, and close then passes through closeEvent, which
  // accepts by now.
  if (watched == PanelWeiter && event->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowFormModal(QDialog& form) { form.exec(); }

/*
 * Builds the name dialog in code: a label and an upper-case edit above a coloured button panel. OK
 * and cancel are wired to accept and reject. The caller fills the dialog with prepare, runs it,
 * and then reads result, which holds the upper-cased name only after OK.
 */
#include "platform/ui/TFDBS_Liesc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Codec.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/UpperLineEdit.h"

TFDBS_Liesc::TFDBS_Liesc(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FDBS_Liesc"));
  setWindowTitle(QStringLiteral("Eingabe eines neuen Namens"));
  resize(383, 153);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(0xC9FAF8));
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  LName = new QLabel(QStringLiteral("Name"), this);
  LName->setObjectName(QStringLiteral("LName"));
  EName = new UpperLineEdit(this);
  EName->setObjectName(QStringLiteral("EName"));
  EName->setFixedWidth(341);
  // With the edit as the label's buddy, a mnemonic in the label's text moves focus to the edit.
  LName->setBuddy(EName);
  layout->addWidget(LName);
  layout->addWidget(EName);
  layout->addStretch();

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("PanelButton"));
  panel->setFixedHeight(48);
  panel->setAutoFillBackground(true);
  QPalette pp = panel->palette();
  pp.setColor(QPalette::Window, ToQColor(0xE4FCFB));
  panel->setPalette(pp);
  auto* buttons = new QHBoxLayout(panel);
  BnOk = NamedButton(panel, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(panel, "BnEsc", QStringLiteral("&Abbruch"));
  buttons->addLayout(ButtonRow({BnOk, BnEsc}));
  layout->addWidget(panel);

  OnClick(BnOk, this, &TFDBS_Liesc::BnOkClick);
  OnClick(BnEsc, this, &TFDBS_Liesc::BnESCClick);
}

void TFDBS_Liesc::prepare(const QString& caption, const QString& label, const QString& def) {
  setWindowTitle(caption);
  LName->setText(label);
  // The default is shown already in upper case.
  EName->setText(codec::AnsiUpperCase(def));
}

void TFDBS_Liesc::BnOkClick() {
  // The flag is set before accept, so it already holds when the dialog's event loop returns.
  accepted_ = true;
  accept();
}

void TFDBS_Liesc::BnESCClick() { reject(); }

// Cancel, Escape and the close box all go through reject and leave accepted_ false, so the result
// is an empty string.
QString TFDBS_Liesc::result() const { return accepted_ ? codec::AnsiUpperCase(EName->text()) : QString(); }

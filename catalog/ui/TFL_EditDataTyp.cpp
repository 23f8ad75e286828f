/*
 * Shows a name field and a list of the general data types, and fills DataTyp only when both are
 * given and OK is pressed. The caller reads DataTyp after Execute, whose Prepare first resets it
 * to Typ -1.
 */
#include "catalog/ui/TFL_EditDataTyp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/Messages.h"
#include "platform/ui/DialogParts.h"

TFL_EditDataTyp::TFL_EditDataTyp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_EditDataTyp"));
  setWindowTitle(QStringLiteral("FL_EditDataTyp"));
  EName = Named<QLineEdit>(this, "EName");
  cbDataTyp = Named<QComboBox>(this, "cbDataTyp");
  SetDropDownCount(cbDataTyp, 14);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Name"), EName);
  form->addRow(QStringLiteral("Datentyp"), cbDataTyp);
  QPushButton* ok = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  QPushButton* esc = NamedButton(this, "BnEsc", QStringLiteral("&Abruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Erstellen eines neues Datentyps"), this));
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, esc}));
  OnClick(ok, this, &TFL_EditDataTyp::BnOkClick);
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  // A dialog closed without Prepare or OK reports no choice.
  DataTyp.Typ = -1;
}

void TFL_EditDataTyp::Prepare(const TDataTyp& record) {
  DataTyp = TDataTyp{};
  DataTyp.Typ = -1;
  cbDataTyp->clear();
  // The list holds codes 1 to kTypeCodeCount, so index i stands for code i+1.
  for (int code = 1; code <= kTypeCodeCount; ++code) cbDataTyp->addItem(DataTypDisplayNames()[code]);
  EName->setText(record.Name);
  // A Typ outside the list leaves no entry selected.
  cbDataTyp->setCurrentIndex(record.Typ >= 0 && record.Typ < kTypeCodeCount ? record.Typ : -1);
}

void TFL_EditDataTyp::Execute(const TDataTyp& record) {
  Prepare(record);
  exec();
}

void TFL_EditDataTyp::BnOkClick() {
  // The type is checked before the name; on each failure the dialog stays open with focus on the
  // field at fault.
  if (cbDataTyp->currentIndex() < 0) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte wählen Sie einen allgemeinen Datentyp aus"));
    cbDataTyp->setFocus();
    return;
  }
  const QString name = EName->text().trimmed();
  if (name.isEmpty()) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte geben Sie einen Namen ein"));
    EName->setFocus();
    return;
  }
  DataTyp.Name = name;
  DataTyp.Typ = cbDataTyp->currentIndex();
  accept();
}

#include "frame/ui/AttribBoxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "frame/ModelNames.h"
#include "platform/ui/DialogParts.h"

void LockKeysForUnique(QCheckBox* primaryKey, QCheckBox* notNull) {
  primaryKey->setEnabled(false);
  primaryKey->setChecked(false);
  notNull->setChecked(true);
  notNull->setEnabled(false);
}

void ProposeUniqueName(QLineEdit* uniqueName, const QString& attribName) {
  if (uniqueName->text().trimmed().isEmpty()) uniqueName->setText(UniqueNameProposal(attribName));
}

void ProposeCheck(QLineEdit* checkName, QPlainTextEdit* checkText, const QString& name) {
  if (checkName->text().trimmed().isEmpty()) checkName->setText(CheckNameProposal(name));
  if (checkText->toPlainText().trimmed().isEmpty()) SetMemoText(checkText, CheckTextProposal(name));
}

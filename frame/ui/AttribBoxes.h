#pragma once
// What ticking the constraint boxes does in both attribute dialogs.
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The unique constraint takes the primary key away and fixes NOT NULL on.
void LockKeysForUnique(QCheckBox* primaryKey, QCheckBox* notNull);
// The proposals for constraint fields that are still empty.
void ProposeUniqueName(QLineEdit* uniqueName, const QString& attribName);
void ProposeCheck(QLineEdit* checkName, QPlainTextEdit* checkText, const QString& name);

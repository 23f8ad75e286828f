/*
 * Builds the "Default / Unique" page the attribute dialogs share and holds what clicking its boxes
 * does. Build puts two groups into a vertical layout on the page and returns the widget pointers
 * in a DefaultUniqueSection. The dialog then calls showDefault, defaultBoxClicked and
 * uniqueBoxClicked on that section. ProposeCheck fills an empty check name and condition from the
 * ModelNames proposals.
 */
#include "frame/ui/AttribBoxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "frame/ModelNames.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

QGroupBox* NamedGroup(QWidget* parent, const char* name, const QString& title) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

QCheckBox* NamedBox(QWidget* parent, const char* name, const QString& text) {
  auto* box = Named<QCheckBox>(parent, name);
  box->setText(text);
  return box;
}

}  // namespace

DefaultUniqueSection DefaultUniqueSection::Build(QWidget* page, const QString& boxText, bool markNote) {
  DefaultUniqueSection s;
  // The layout is installed on page, so page must have no layout yet, or Qt refuses this one.
  auto* layout = new QVBoxLayout(page);
  s.DefaultGroup = NamedGroup(page, "GroupBox_DefaultWert", QStringLiteral("Default-Wert"));
  auto* defaultForm = new QFormLayout(s.DefaultGroup);
  s.DefaultBox = NamedBox(s.DefaultGroup, "cbDefaultwertAn", boxText);
  // The empty label puts the box in the field column, in line with the value field below it.
  defaultForm->addRow(QString(), s.DefaultBox);
  s.Value = Named<QLineEdit>(s.DefaultGroup, "EDefaultValue");
  defaultForm->addRow(QStringLiteral("Wert"), s.Value);
  auto* note = new QLabel(QStringLiteral("Datum, Zeit, Boolean, Currency  werden als String gespeichert (Ohne Prüfung)."),
                          s.DefaultGroup);
  // Without markNote the note keeps the default colour and stays on one line.
  if (markNote) {
    note->setStyleSheet(QStringLiteral("color: red;"));
    note->setWordWrap(true);
  }
  defaultForm->addRow(note);
  layout->addWidget(s.DefaultGroup);

  s.UniqueGroup = NamedGroup(page, "GroupBox_Unique", QStringLiteral("Unique-Bedingungen"));
  s.UniqueGroup->setToolTip(
      QStringLiteral("Unique-Bedingung zeigt an, dass keine doppelten Werte vorkommen dürfen (incl. NOT NULL)."));
  auto* uniqueForm = new QFormLayout(s.UniqueGroup);
  s.UniqueBox = NamedBox(s.UniqueGroup, "cUniqueBed", QStringLiteral("Unique"));
  uniqueForm->addRow(QString(), s.UniqueBox);
  s.UniqueName = Named<UpperLineEdit>(s.UniqueGroup, "EUnique_CheckName");
  // uniqueBoxClicked enables the name field only while the unique box is ticked.
  s.UniqueName->setEnabled(false);
  uniqueForm->addRow(QStringLiteral("Check-C. Name"), s.UniqueName);
  layout->addWidget(s.UniqueGroup);
  // The stretch keeps both groups at the top of the page.
  layout->addStretch(1);
  return s;
}

void DefaultUniqueSection::showDefault(const QString& text, bool hasDefault) {
  // setChecked emits no clicked signal, so the value field's enabled state changes only when
  // defaultBoxClicked is called.
  Value->setText(text);
  DefaultBox->setChecked(hasDefault);
}

void DefaultUniqueSection::defaultBoxClicked() { Value->setEnabled(DefaultBox->isChecked()); }

void DefaultUniqueSection::uniqueBoxClicked(QCheckBox* primaryKey, QCheckBox* notNull, bool releaseNotNull,
                                            const QString* attribName) {
  const bool on = UniqueBox->isChecked();
  UniqueName->setEnabled(on);
  if (!on) {
    primaryKey->setEnabled(true);
    // Without releaseNotNull, NOT NULL stays ticked and locked, as ticking unique left it.
    if (releaseNotNull) {
      notNull->setChecked(false);
      notNull->setEnabled(true);
    }
    return;
  }
  primaryKey->setEnabled(false);
  // Unique excludes the primary key and requires NOT NULL, so both boxes are forced and locked.
  primaryKey->setChecked(false);
  notNull->setChecked(true);
  notNull->setEnabled(false);
  // A name is proposed only into a blank field, so a typed name is kept; a null attribName
  // proposes nothing.
  if (attribName && UniqueName->text().trimmed().isEmpty()) UniqueName->setText(UniqueNameProposal(*attribName));
}

void ProposeCheck(QLineEdit* checkName, QPlainTextEdit* checkText, const QString& typedName,
                  const QString& attribName, std::int32_t maxNameLength, const QString& quoteBegin,
                  const QString& quoteEnd) {
  QString name = typedName.trimmed();
  // A blank typed name falls back to attribName, which is not trimmed.
  if (name.isEmpty()) name = attribName;
  // Each field is filled on its own and only when it is blank, so a user's text in either one
  // survives.
  if (checkName->text().trimmed().isEmpty()) checkName->setText(CheckNameProposal(name, maxNameLength));
  if (checkText->toPlainText().trimmed().isEmpty()) {
    // The name is wrapped in the quotes given: with "[" and "]" and the name PREIS the proposal is
    // built from "[PREIS]"; the default empty quotes pass the bare name.
    SetMemoText(checkText, CheckTextProposal(quoteBegin + name + quoteEnd));
  }
}

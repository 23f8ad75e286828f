/*
 * Base for the first dialog of a new relation. The constructor names the dialog and creates Group;
 * a derived dialog fills Group with its choices and then calls AddButtons, which places Group
 * above the button row and connects OK and Cancel. A derived BnOkClick checks with CheckChosen and
 * ShowWeakParent and calls Accept, so getAccepted is true only after OK was taken.
 */
#include "frame/ui/NewRelationForm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/Messages.h"
#include "platform/ui/DialogParts.h"

namespace {

const QString kHinweis = QStringLiteral("Hinweis");

}  // namespace

NewRelationForm::NewRelationForm(QWidget* parent, const char* name, const QString& caption) : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  Group = new QGroupBox(QStringLiteral("Beziehung definieren"), this);
}

QString NewRelationForm::ParentCaption() { return QStringLiteral("Parent Entity (c, 1, cm, m), PK"); }

QString NewRelationForm::ChildCaption() { return QStringLiteral("Child Entity (c, 1, cm, m), FK"); }

QString NewRelationForm::EntryText(const QString& name, bool weak) {
  return weak ? name + QStringLiteral(" (Weak-Entity)") : name;
}

void NewRelationForm::AddButtons(int groupStretch) {
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  // groupStretch is Group's stretch factor in the vertical layout, above the buttons.
  layout->addWidget(Group, groupStretch);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &NewRelationForm::BnOkClick);
  OnClick(BnEsc, this, &NewRelationForm::BnESCClick);
}

bool NewRelationForm::CheckChosen(int parent, int child) const {
  // E.g. parent -1 (nothing chosen) shows the parent notice and returns false; the child is
  // checked only after that, so at most one notice appears.
  if (parent < 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte das \"Parent Entity\" auswählen"));
    return false;
  }
  if (child < 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte das \"Child Entity\" auswählen"));
    return false;
  }
  return true;
}

void NewRelationForm::ShowWeakParent(const QString& named) {
  ShowWarningBox(kHinweis, QStringLiteral("Das Parent-Entity") + named +
                               QStringLiteral(" ist ein Weak-Entity\r\nEs kann nicht als Schlüssel-Entity definiert werden"));
}

void NewRelationForm::Accept() {
  // The flag is set before the dialog closes; BnESCClick rejects and leaves it false.
  accepted_ = true;
  accept();
}

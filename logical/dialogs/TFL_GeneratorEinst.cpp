/*
 * Builds and runs the generator dialog on the shared object page frame, adding a name field and a
 * start value to its general page. Prepare loads the generator and resets the accepted flag;
 * Execute adds the modal run. OK writes name, start value and both memos back only after the
 * trimmed name passes the catalogue's check.
 */
#include "logical/dialogs/TFL_GeneratorEinst.h"

#include <QFormLayout>
#include <QPlainTextEdit>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "logical/model/L_CGenerator.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

// frame_ is built in the initializer list, so its general page and buttons exist before the body
// lays out the fields and connects the buttons.
TFL_GeneratorEinst::TFL_GeneratorEinst(QWidget* parent) : QDialog(parent), frame_(BuildObjectPages(this)) {
  setObjectName(QStringLiteral("FL_GeneratorEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten eines Generators"));
  auto* form = new QFormLayout(frame_.general);
  EName = Named<UpperLineEdit>(frame_.general, "EName");
  SpedStart = Named<SpinEdit>(frame_.general, "SpedStart");
  form->addRow(QStringLiteral("Generator-Name"), EName);
  form->addRow(QStringLiteral("Startwert"), SpedStart);
  EName->setText(QStringLiteral("GEN_"));
  OnClick(frame_.BnOk, this, &TFL_GeneratorEinst::BnOkClick);
  OnClick(frame_.BnEsc, this, &TFL_GeneratorEinst::BnEscClick);
  resize(420, 300);
}

// isNew is accepted but has no effect here; new and existing generators are loaded the same way.
void TFL_GeneratorEinst::Prepare(L::CGenerator& generator, bool /*isNew*/, const L::CDataBase_TypListe& catalogue) {
  generator_ = &generator;
  catalogue_ = &catalogue;
  accepted_ = false;
  EName->setText(generator.getName());
  SpedStart->setValue(generator.getStart());
  SetMemoText(frame_.MBeschreibung, generator.getBeschreibung());
  SetMemoText(frame_.MemoToDo, generator.getToDo());
  frame_.pages->setCurrentPage(0);
}

void TFL_GeneratorEinst::Execute(L::CGenerator& generator, bool isNew, const L::CDataBase_TypListe& catalogue) {
  Prepare(generator, isNew, catalogue);
  exec();
}

// With a null focus it only switches to the first page.
void TFL_GeneratorEinst::refuse(QWidget* focus) {
  frame_.pages->setCurrentPage(0);
  if (focus) focus->setFocus();
}

void TFL_GeneratorEinst::BnOkClick() {
  // The trimmed name is both checked and stored, so leading and trailing spaces never reach the
  // generator.
  QString name = EName->text().trimmed();
  if (name.isEmpty()) {
    refuse(EName);
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Der Name des Generator muss gesetzt werden"));
    return;
  }
  switch (TakeTypedName(*catalogue_, name, QStringLiteral("Generator"))) {
    case TypedName::Invalid:
      refuse(EName);
      ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
      return;
    // TooLong shows no message here, only switches to the first page, and keeps the dialog open.
    case TypedName::TooLong: refuse(nullptr); return;
    case TypedName::Taken: break;
  }
  generator_->setName(name);
  generator_->setStart(SpedStart->Value());
  generator_->setBeschreibung(MemoText(frame_.MBeschreibung));
  generator_->setToDo(MemoText(frame_.MemoToDo));
  accepted_ = true;
  accept();
}

void TFL_GeneratorEinst::BnEscClick() { reject(); }

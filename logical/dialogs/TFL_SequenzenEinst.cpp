/*
 * A property dialog for one sequence. The constructor builds the general page and ties each value
 * field to the check box beside it. Prepare loads the sequence into the widgets and then lets the
 * catalogue's sequence option decide which fields stay editable. BnOkClick checks the name, then
 * the maximum, then the combination of values, and writes to the sequence only when every check
 * has passed. A value of -1 read from the sequence counts as not given, and an unchecked maximum
 * is written back as -1.
 */
#include "logical/dialogs/TFL_SequenzenEinst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "frame/Messages.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_SequenzFields.h"
#include "platform/NumberText.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// Index 0 holds the off text and index 1 the on text; Prepare and BnOkClick both read index 1 as
// on.
QComboBox* TwoChoices(QWidget* parent, const char* name, const QString& off, const QString& on) {
  auto* box = Named<QComboBox>(parent, name);
  box->addItem(off);
  box->addItem(on);
  box->setCurrentIndex(0);
  return box;
}

// The field follows its check box when the user clicks it.
void Follow(QCheckBox* check, QWidget* field) {
  // toggled also fires when Prepare calls setChecked and the state changes, but the setEnabled
  // calls that come later in Prepare decide the final state.
  QObject::connect(check, &QCheckBox::toggled, field, &QWidget::setEnabled);
}

}  // namespace

TFL_SequenzenEinst::TFL_SequenzenEinst(QWidget* parent) : QDialog(parent), frame_(BuildObjectPages(this)) {
  setObjectName(QStringLiteral("FL_SequenzenEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten von Sequenzen"));
  QWidget* page = frame_.general;
  auto* grid = new QGridLayout(page);
  EName = Named<UpperLineEdit>(page, "EName");
  SpedStart = Named<SpinEdit>(page, "SpedStart");
  SpedStep = Named<SpinEdit>(page, "SpedStep");
  SpedMin = Named<SpinEdit>(page, "SpedMin");
  EMax = Named<QLineEdit>(page, "EMax");
  cbStep = Named<QCheckBox>(page, "cbStep");
  cbMin = Named<QCheckBox>(page, "cbMin");
  cbMax = Named<QCheckBox>(page, "cbMax");
  for (QCheckBox* c : {cbStep, cbMin, cbMax}) c->setText(QStringLiteral("avtiviert"));
  cbZyklus = TwoChoices(page, "cbZyklus", QStringLiteral("Kein Zyklus"), QStringLiteral("Zyklus"));
  cbCache = TwoChoices(page, "cbCache", QStringLiteral("Kein Cache"), QStringLiteral("Cache"));
  cbOrder = TwoChoices(page, "cbOrder", QStringLiteral("Keine Order"), QStringLiteral("Order"));

  int row = 0;
  // Each call fills the next row: the label in column 0, the field in column 1 and an optional
  // check box in column 2.
  auto add = [&](const QString& label, QWidget* field, QWidget* check = nullptr) {
    grid->addWidget(new QLabel(label, page), row, 0);
    grid->addWidget(field, row, 1);
    if (check) grid->addWidget(check, row, 2);
    ++row;
  };
  add(QStringLiteral("Sequenz-Name"), EName);
  add(QStringLiteral("Startwert"), SpedStart);
  add(QStringLiteral("Schrittweite"), SpedStep, cbStep);
  add(QStringLiteral("Minimum"), SpedMin, cbMin);
  add(QStringLiteral("Maximum"), EMax, cbMax);
  add(QStringLiteral("Zyklus"), cbZyklus);
  add(QStringLiteral("Cache"), cbCache);
  add(QStringLiteral("Order"), cbOrder);
  // The stretch row after the last field keeps all rows packed at the top of the page.
  grid->setRowStretch(row, 1);

  // The three fields start disabled to match their unchecked boxes until Prepare sets them.
  SpedStep->setEnabled(false);
  SpedMin->setEnabled(false);
  EMax->setEnabled(false);
  EMax->setText(L::kMaxIntValueText);
  EName->setText(QStringLiteral("SEQ_"));
  Follow(cbStep, SpedStep);
  Follow(cbMin, SpedMin);
  Follow(cbMax, EMax);
  OnClick(frame_.BnOk, this, &TFL_SequenzenEinst::BnOkClick);
  OnClick(frame_.BnEsc, this, &TFL_SequenzenEinst::BnEscClick);
  resize(460, 360);
}

void TFL_SequenzenEinst::Prepare(L::CSequenz& s, bool /*isNew*/, const L::CDataBase_TypListe& catalogue) {
  sequenz_ = &s;
  catalogue_ = &catalogue;
  // Reset here so that a reused dialog does not report an earlier OK.
  accepted_ = false;
  EName->setText(s.getName());
  SpedStart->setValue(s.getStart());

  // -1 means the step was not given; the box is unchecked and the field shows 1 as a neutral
  // default.
  const bool hasStep = s.getStep() != -1;
  cbStep->setChecked(hasStep);
  SpedStep->setValue(hasStep ? s.getStep() : 1);
  SpedStep->setEnabled(hasStep);
  const bool hasMin = s.getMin() != -1;
  cbMin->setChecked(hasMin);
  SpedMin->setValue(hasMin ? s.getMin() : 1);
  SpedMin->setEnabled(hasMin);
  const bool hasMax = s.getMax() != -1;
  cbMax->setChecked(hasMax);
  EMax->setText(L::SequenzMaxText(s.getMax()));
  EMax->setEnabled(hasMax);

  cbZyklus->setCurrentIndex(s.getCycle() ? 1 : 0);
  cbCache->setCurrentIndex(s.getCache() ? 1 : 0);
  cbOrder->setCurrentIndex(s.getOrder() ? 1 : 0);
  SetMemoText(frame_.MBeschreibung, s.getBeschreibung());
  SetMemoText(frame_.MemoToDo, s.getToDo());

  // The system's option has the last word over what the values above enabled.
  const L::SequenzFields on = L::SequenzFieldsEnabled(catalogue.getSequenz());
  SpedStart->setEnabled(on.start);
  SpedStep->setEnabled(on.step);
  SpedMin->setEnabled(on.min);
  EMax->setEnabled(on.max);
  cbZyklus->setEnabled(on.cycle);
  cbCache->setEnabled(on.cache);
  cbOrder->setEnabled(on.order);
  frame_.pages->setCurrentPage(0);
}

void TFL_SequenzenEinst::Execute(L::CSequenz& s, bool isNew, const L::CDataBase_TypListe& catalogue) {
  Prepare(s, isNew, catalogue);
  exec();
}

// Used before each early return in BnOkClick, so the dialog stays open on the general page with
// the faulty field focused.
void TFL_SequenzenEinst::refuse(QWidget* focus) {
  frame_.pages->setCurrentPage(0);
  if (focus) focus->setFocus();
}

void TFL_SequenzenEinst::BnOkClick() {
  const QString fehler = QStringLiteral("Fehler");
  // The name is trimmed, so a name of only spaces is refused as empty.
  QString name = EName->text().trimmed();
  if (name.isEmpty()) {
    refuse(EName);
    ShowErrorBox(fehler, QStringLiteral("Der Name der Sequenz muss gesetzt werden"));
    return;
  }
  // Invalid and TooLong end the click here; only Invalid shows a message of its own. Taken goes on
  // to the value checks.
  switch (TakeTypedName(*catalogue_, name, QStringLiteral("Sequenz"))) {
    case TypedName::Invalid:
      refuse(EName);
      ShowErrorBox(fehler, QStringLiteral("Der Sequenz-Name muss mit einem Buchstaben beginnen"));
      return;
    case TypedName::TooLong: refuse(EName); return;
    case TypedName::Taken: break;
  }
  // Stays -1 (not given) when the maximum box is unchecked. Text that still equals the
  // constructor's default stands for kMaxIntValue without being parsed.
  std::int32_t max = -1;
  if (cbMax->isChecked()) {
    max = L::CSequenz::kMaxIntValue;
    if (EMax->text() != L::kMaxIntValueText) {
      if (!TryStrToInt32Strict(EMax->text(), max)) {
        refuse(EMax);
        ShowWarningBox(fehler, QStringLiteral("Bitte geben Sie einen korrekten Wert für den Maximalwert ein"));
        return;
      }
      // Text that parses but is below 1, such as "0" or "-5", is refused.
      if (max < 1) {
        refuse(EMax);
        ShowWarningBox(fehler, QStringLiteral("Bitte geben Sie einen Wert größer Null für den Maximalwert ein"));
        return;
      }
    }
  }
  // The start value is read even when the system option disabled its field.
  const std::int32_t start = SpedStart->Value();
  const std::optional<std::int32_t> step =
      cbStep->isChecked() ? std::optional<std::int32_t>(SpedStep->Value()) : std::nullopt;
  const std::optional<std::int32_t> min =
      cbMin->isChecked() ? std::optional<std::int32_t>(SpedMin->Value()) : std::nullopt;
  // The refusal kind decides which field gets the focus. Step faults go to the step field and
  // minimum faults to the minimum field; every other kind falls back to the start field.
  const L::SequenzRefusal refusal = L::RefuseSequenzValues(start, step, min, max);
  if (refusal != L::SequenzRefusal::None) {
    switch (refusal) {
      case L::SequenzRefusal::StepMinusOne: refuse(SpedStep); break;
      case L::SequenzRefusal::MinMinusOne: case L::SequenzRefusal::MinNotBelowMax: refuse(SpedMin); break;
      default: refuse(SpedStart); break;
    }
    ShowWarningBox(fehler, L::SequenzRefusalText(refusal));
    return;
  }
  sequenz_->setName(name);
  sequenz_->setStart(start);
  // An unchecked step or minimum is stored as kNotGiven, not as the value the spin box still
  // shows.
  sequenz_->setStep(step.value_or(L::CSequenz::kNotGiven));
  sequenz_->setMin(min.value_or(L::CSequenz::kNotGiven));
  sequenz_->setMax(max);
  // Index 1 is the on entry, as laid out by TwoChoices.
  sequenz_->setCycle(cbZyklus->currentIndex() == 1);
  sequenz_->setCache(cbCache->currentIndex() == 1);
  sequenz_->setOrder(cbOrder->currentIndex() == 1);
  sequenz_->setBeschreibung(MemoText(frame_.MBeschreibung));
  sequenz_->setToDo(MemoText(frame_.MemoToDo));
  accepted_ = true;
  accept();
}

void TFL_SequenzenEinst::BnEscClick() { reject(); }

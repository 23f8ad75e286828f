/*
 * Builds and runs the dialog that shows the model's type catalogue: target system, name length,
 * quote and syntax rows, the type grid, reserved words, and the domain, sequence, generator and
 * autonumber options. Prepare takes the model as const and only copies catalogue values into the
 * widgets. Execute adds the modal run.
 */
#include "logical/dialogs/TFL_ModellEinst.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/ui/CatalogPages.h"
#include "frame/Records.h"
#include "frame/ui/TOroGrid.h"
#include "frame/TypeCodeTexts.h"
#include "logical/model/L_Modell.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"

namespace {

// The three helpers decode their literals as UTF-8 so that captions such as "Länge" keep their
// umlauts. Radio and Check also give the widget its object name.
QLabel* Text(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
  auto* r = Named<QRadioButton>(parent, name);
  r->setText(QString::fromUtf8(caption));
  return r;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* c = Named<QCheckBox>(parent, name);
  c->setText(QString::fromUtf8(caption));
  return c;
}

}  // namespace

TFL_ModellEinst::TFL_ModellEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_ModellEinst"));
  setWindowTitle(QStringLiteral("Anzeigen des Datenbank-Modells"));
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Name"));
  auto* form = new QFormLayout(p1);
  // The lambda captures p1 and form by reference. Each call creates a named line edit on the first
  // page and appends a labelled row, so rows appear in call order.
  auto edit = [&](QLineEdit*& e, const char* name, const char* label) {
    e = Named<QLineEdit>(p1, name);
    form->addRow(QString::fromUtf8(label), e);
  };
  edit(ETargetDBS, "ETargetDBS", "Ziel DBS");
  edit(EComment, "EComment", "Kommentar");
  EMaxChar = Named<SpinEdit>(p1, "EMaxChar");
  // The limit runs from 5 to 1000 characters; the range is set before Prepare writes the
  // catalogue's value.
  EMaxChar->setMinValue(5);
  EMaxChar->setMaxValue(1000);
  form->addRow(Text(p1, "Maximale Länge eines Namens (Entities, Relationen, Fremdschlüsselnamen)"), EMaxChar);
  edit(EQuote, "EQuote", "Hochkomma");
  cbBlankEnabled = Check(p1, "cbBlankEnabled", "Leerzeichen im Namen sind erlaubt");
  form->addRow(QString(), cbBlankEnabled);
  // The returned syntax fields are what Prepare fills with brackets, comments and terminators.
  Syntax = AddNameSyntaxRows(p1, form);

  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Attribute"));
  auto* l2 = new QVBoxLayout(p2);
  l2->addWidget(Text(p2, "Dieses Dialogfenster zeigt die verwendeten Datentypen"));
  GridAttrib = MakeTypeGrid(p2);
  l2->addWidget(GridAttrib, 1);

  QWidget* p3 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Reservierte Wörter"));
  auto* l3 = new QVBoxLayout(p3);
  l3->addWidget(Text(p3, "Dieses Dialogfenster zeigt die Liste der verbotenen Wörter"));
  l3->addWidget(Text(p3, "Liste der reservierten Wörter"));
  MemoReservedWords = MakeReservedWordsMemo(p3);
  l3->addWidget(MemoReservedWords, 1);

  // Prepare later checks one of the two domain radio buttons passed here, depending on whether the
  // catalogue supports domains.
  BuildDomainPage(MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Domain")), RDomainsErlaubt, RKeineDomains);

  QWidget* p5 = MainTab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Sequenz / Generator / Autonumber"));
  auto* l5 = new QVBoxLayout(p5);
  l5->addWidget(Text(p5, "Dieses Dialogfenster erlaubt die Einstellung von Sequenzen"));
  // sequenz_ owns the sequence option boxes; only its two groups are placed in the layout here,
  // and Prepare sets their value.
  sequenz_ = std::make_unique<SequenzOptionBoxes>(p5);
  l5->addWidget(sequenz_->supportGroup());
  l5->addWidget(sequenz_->detailGroup());
  auto* generators = new QGroupBox(QStringLiteral("Unterstützung von Generatoren"), p5);
  auto* gl = new QVBoxLayout(generators);
  // Named against their captions: RKeineGeneratoren is the one checked when generators exist.
  RKeineGeneratoren = Radio(generators, "RKeineGeneratoren", "Generatoren werden unterstützt");
  RGeneratorenErlaubt = Radio(generators, "RGeneratorenErlaubt", "Generatoren werden nicht unterstützt");
  gl->addWidget(RKeineGeneratoren);
  gl->addWidget(RGeneratorenErlaubt);
  l5->addWidget(generators);
  auto* autonumber = new QGroupBox(QStringLiteral("Autonumber"), p5);
  auto* al = new QVBoxLayout(autonumber);
  cbIntegerAutoNumberIdentity =
      Check(autonumber, "cbIntegerAutoNumberIdentity", "Integer-Datentypen mit Autonumber (IDENTITY)");
  cbIntegerAutoNumberAutoIncrement =
      Check(autonumber, "cbIntegerAutoNumberAutoIncrement", "Integer-Datentypen mit Autonumber (AUTOINCREMENT)");
  cbNumericAutoNumber = Check(autonumber, "cbNumericAutoNumber", "Numerik-Datentypen mit Autonumber");
  al->addWidget(cbIntegerAutoNumberIdentity);
  al->addWidget(cbIntegerAutoNumberAutoIncrement);
  al->addWidget(cbNumericAutoNumber);
  l5->addWidget(autonumber);
  l5->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  // Hidden, yet it is handed to ShowTypes in Prepare together with the type grid.
  LabelTabelle->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &TFL_ModellEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_ModellEinst::BnESCClick);
  resize(620, 560);
}

// The model's catalogue is dereferenced, so it must exist. From each radio pair exactly one button
// is checked. For example, getGenerator() true checks RKeineGeneratoren, whose caption says
// generators are supported.
void TFL_ModellEinst::Prepare(const L::CModell& model) {
  model_ = &model;
  const L::CDataBase_TypListe& c = *model.getDataBase_TypListe();
  (c.getDomains() ? RDomainsErlaubt : RKeineDomains)->setChecked(true);
  EQuote->setText(c.getQuote());
  Syntax.Bracketbegin->setText(c.getBracketBegin());
  Syntax.Bracketend->setText(c.getBracketEnd());
  Syntax.Blockcommentbegin->setText(c.getBlockCommentBegin());
  Syntax.Blockcommentend->setText(c.getBlockCommentEnd());
  Syntax.Linecomment->setText(c.getLineComment());
  // Both terminators pass through ControlCharsToText, so any control characters in them show as
  // readable text in the line edits.
  Syntax.Terminator->setText(ControlCharsToText(c.getTerminator()));
  Syntax.Blockterminator->setText(ControlCharsToText(c.getBlockTerminator()));
  cbBlankEnabled->setChecked(c.getBlankEnabled());
  sequenz_->setValue(c.getSequenz());
  (c.getGenerator() ? RKeineGeneratoren : RGeneratorenErlaubt)->setChecked(true);
  cbIntegerAutoNumberIdentity->setChecked(c.getIntegerIdentify());
  cbIntegerAutoNumberAutoIncrement->setChecked(c.getIntegerAutoIncrement());
  cbNumericAutoNumber->setChecked(c.getNumericAutoNumber());

  // The type grid and the reserved-word memo both read the same type word lists; the grid shows
  // their logical side.
  ShowTypes(*GridAttrib, LabelTabelle, c.getTypeWordLists(), TypeTextSide::Logical);

  ETargetDBS->setText(c.getDBSName());
  EComment->setText(c.getDBSRemark());
  MemoReservedWords->setPlainText(ReservedWordsText(c.getTypeWordLists()));
  EMaxChar->setValue(c.getMaxNameLength());
  // Always opens on the first page, whatever page was shown the last time.
  MainTab->setCurrentPage(0);
}

void TFL_ModellEinst::Execute(const L::CModell& model) {
  Prepare(model);
  exec();
}

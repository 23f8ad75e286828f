/*
 * Builds a three-page modal dialog over a model's type list: the longest allowed name in a spin
 * box, the data types in a grid and the reserved words in a text field. The constructor only lays
 * out the widgets. Prepare reads everything from the model's type list each time it runs, so one
 * dialog can be shown for different models. Execute is Prepare followed by a modal run. OK and
 * Abbruch only close the dialog, and nothing is read back from the fields into the model.
 */
#include "conceptual/dialogs/TFK_ModellEinst.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/ui/CatalogPages.h"
#include "conceptual/model/K_Modell.h"
#include "frame/ui/TOroGrid.h"
#include "frame/TypeCodeTexts.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"

TFK_ModellEinst::TFK_ModellEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FK_ModellEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten des Datenbank-Modells"));
  SetFormColor(this, 0xC9FAF8);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Name"));
  auto* form = new QFormLayout(p1);
  EMaxChar = Named<SpinEdit>(p1, "EMaxChar");
  // The name length that Prepare shows is entered in a range of 5 to 1000.
  EMaxChar->setMinValue(5);
  EMaxChar->setMaxValue(1000);
  form->addRow(QStringLiteral("Maximale Länge eines Namens"), EMaxChar);

  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Attribute"));
  auto* l2 = new QVBoxLayout(p2);
  l2->addWidget(new QLabel(QStringLiteral("Dieses Dialogfenster zeigt die verwendeten Datentypen"), p2));
  GridAttrib = MakeTypeGrid(p2);
  l2->addWidget(GridAttrib, 1);

  QWidget* p3 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Reservierte Wörter"));
  auto* l3 = new QVBoxLayout(p3);
  l3->addWidget(new QLabel(QStringLiteral("Dieses Dialogfenster zeigt die Liste der verbotenen Wörter"), p3));
  l3->addWidget(new QLabel(QStringLiteral("Liste der reservierten Wörter"), p3));
  MemoReservedWords = MakeReservedWordsMemo(p3);
  l3->addWidget(MemoReservedWords, 1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  // Kept hidden; it exists only to be handed to ShowTypes in Prepare.
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  LabelTabelle->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &TFK_ModellEinst::BnOkClick);
  OnClick(BnEsc, this, &TFK_ModellEinst::BnESCClick);
  resize(539, 433);
  setFocusProxy(EMaxChar);
}

// Only the address is kept, so the caller's model must stay alive while the dialog refers to it.
void TFK_ModellEinst::Prepare(const K::CModell& model) {
  model_ = &model;
  const K::CDataBase_TypListe& c = *model.getDataBase_TypListe();
  ShowTypes(*GridAttrib, LabelTabelle, c.getTypeWordLists(), TypeTextSide::Conceptual);

  MemoReservedWords->setPlainText(ReservedWordsText(c.getTypeWordLists()));
  EMaxChar->setValue(c.getMaxNameLength());
  // Each Prepare starts again on the Name page with the spin box focused.
  MainTab->setCurrentPage(0);
  EMaxChar->setFocus();
}

void TFK_ModellEinst::Execute(const K::CModell& model) {
  Prepare(model);
  exec();
}

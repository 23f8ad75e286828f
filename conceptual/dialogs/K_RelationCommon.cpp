/*
 * Builds and fills the widgets that relation dialogs share: the cardinality combo box, the
 * position page with four spin fields and an object-ID label, and the description memo. It also
 * sets the form width and supplies two message texts for the checks on OK. BuildPositionPage hands
 * the new widgets back through its reference parameters, so a caller builds the page once and
 * later passes the same pointers to ShowPosition to load a relation's geometry. Every widget gets
 * a parent inside the page, so Qt's parent ownership deletes them along with the page.
 */
#include "conceptual/dialogs/K_RelationCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "conceptual/model/K_CRelation.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/SpinEdit.h"

void FillCardinalityList(QComboBox* list) {
  list->clear();
  list->addItems({QStringLiteral("keine Auswahl"), QStringLiteral("C  (0 oder 1)"), QStringLiteral("1 = Exakt"),
                  QStringLiteral("CM (0, 1, oder viele)"), QStringLiteral("M  (1 oder viele)")});
  // Index 0 is the "keine Auswahl" entry, so a freshly filled list starts with no cardinality
  // chosen.
  list->setCurrentIndex(0);
}

// The five pointer references are written here; the caller keeps them for ShowPosition.
void BuildPositionPage(QWidget* page, SpinEdit*& top, SpinEdit*& left, SpinEdit*& width, SpinEdit*& height,
                       QLabel*& objektId) {
  auto* l = new QVBoxLayout(page);
  auto* position = new QGroupBox(QStringLiteral("Position im Diagramm"), page);
  auto* f = new QFormLayout(position);
  top = Named<SpinEdit>(position, "spedTop");
  left = Named<SpinEdit>(position, "spedLeft");
  width = Named<SpinEdit>(position, "spedWidth");
  height = Named<SpinEdit>(position, "spedHeight");
  f->addRow(QStringLiteral("Position von oben (Top)"), top);
  f->addRow(QStringLiteral("Position von links (Left)"), left);
  f->addRow(QStringLiteral("Breite"), width);
  f->addRow(QStringLiteral("Höhe"), height);
  l->addWidget(position);
  auto* id = new QGroupBox(QStringLiteral("Objekt-ID"), page);
  auto* li = new QVBoxLayout(id);
  objektId = Named<QLabel>(id, "L_Objekt_ID");
  li->addWidget(objektId);
  l->addWidget(id);
  // The stretch keeps both groups at the top when the page is taller than they need.
  l->addStretch(1);
}

void ShowPosition(const K::CRelationBase& relation, SpinEdit* top, SpinEdit* left, SpinEdit* width, SpinEdit* height,
                  QLabel* objektId) {
  top->setValue(relation.getTop());
  left->setValue(relation.getLeft());
  width->setValue(relation.getWidth());
  height->setValue(relation.getHeight());
  // The object ID appears as decimal text in a label, so the user cannot edit it.
  objektId->setText(QString::number(relation.getObject_ID()));
}

QPlainTextEdit* BuildDescriptionPage(QWidget* page) {
  auto* l = new QVBoxLayout(page);
  auto* memo = Named<QPlainTextEdit>(page, "MemoBeschreibung");
  // Stretch factor 1 lets the memo take all the height of the page.
  l->addWidget(memo, 1);
  return memo;
}

void FitFormWidth(QWidget* form, int height) {
  const QScreen* screen = form->screen();
  // With no screen the width counts as 0 and picks 760. The test is strictly greater: a 1920-pixel
  // screen gives 1000, and a 1000-pixel screen gives 760.
  const int screenWidth = screen ? screen->availableGeometry().width() : 0;
  form->resize(screenWidth > 1000 ? 1000 : 760, height);
}

QString TooShortText() { return QStringLiteral("Bitte geben mindestens drei Zeichen ein"); }

QString NoCardinalityText() { return QStringLiteral("Bitte legen Sie die Beziehungen (c:cm) fest"); }

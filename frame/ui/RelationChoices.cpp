/*
 * Builds the radio-button parts of the relation dialogs: the weak or not-weak choice, which can be
 * fixed to weak, and four corner buttons. The corner buttons sit in a five-slot array indexed by
 * codes 1 to 4; slot 0 is never set. A sketch places corner captions around a given box widget in
 * a 3 by 3 grid.
 */
#include "frame/ui/RelationChoices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/DialogParts.h"

namespace {

QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption) {
  auto* r = Named<QRadioButton>(parent, name);
  r->setText(caption);
  return r;
}

}  // namespace

QGroupBox* BuildWeakChoice(QWidget* parent, QRadioButton*& no, QRadioButton*& weak) {
  auto* group = new QGroupBox(QStringLiteral("Weak-Entity-Verbindung"), parent);
  auto* l = new QVBoxLayout(group);
  no = Radio(group, "RNoWeakRelation", QStringLiteral("Beziehung ist keine Weak-Entity-Beziehung"));
  weak = Radio(group, "RWeakRelation", QStringLiteral("Beziehung ist eine Weak-Entity-Beziehung"));
  // "No weak relation" is the starting choice.
  no->setChecked(true);
  l->addWidget(no);
  l->addWidget(weak);
  return group;
}

void FixWeakChoice(QRadioButton* no, QRadioButton* weak) {
  // Forces the weak choice and disables both buttons, so the user cannot change it.
  weak->setChecked(true);
  no->setEnabled(false);
  weak->setEnabled(false);
}

void BuildCornerButtons(QGroupBox* group, QRadioButton* (&corners)[5]) {
  auto* l = new QVBoxLayout(group);
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"RRelation_leftTop", "Beziehung links oben"},
                 {"RRelation_leftBottom", "Beziehung links unten"},
                 {"RRelation_rightBottom", "Beziehung rechts unten"},
                 {"RRelation_rightTop", "Beziehung rechts oben"}};
  // Code 1 is left top, 2 left bottom, 3 right bottom and 4 right top, in that order in the group.
  for (int code = 1; code <= 4; ++code) {
    corners[code] = Radio(group, buttons[code - 1].name, QString::fromUtf8(buttons[code - 1].caption));
    l->addWidget(corners[code]);
  }
}

std::int32_t CheckedCorner(QRadioButton* const (&corners)[5]) {
  // Checks codes 4 down to 2 and falls back to 1, so a group with no button checked also reads as
  // 1.
  for (int code = 4; code >= 2; --code) {
    if (corners[code]->isChecked()) return code;
  }
  return 1;
}

void CheckCorner(QRadioButton* const (&corners)[5], std::int32_t code) {
  // A code outside 1 to 4 leaves the checked button as it is.
  if (code >= 1 && code <= 4) corners[code]->setChecked(true);
}

QWidget* BuildCornerSketch(QWidget* parent, QWidget* box) {
  auto* sketch = new QWidget(parent);
  // The Maximum policy keeps the sketch from growing past its size hint.
  sketch->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  auto* grid = new QGridLayout(sketch);
  grid->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* caption;
    int row;
    int column;
  } corners[] = {{"Links / Oben", 0, 0}, {"Rechts / Oben", 0, 2}, {"Links / Unten", 2, 0}, {"Rechts / Unten", 2, 2}};
  for (const auto& c : corners) grid->addWidget(new QLabel(QString::fromLatin1(c.caption), sketch), c.row, c.column);
  // The four captions take the outer corners of the grid, and the box goes in the middle cell.
  grid->addWidget(box, 1, 1);
  return sketch;
}

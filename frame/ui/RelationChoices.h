#pragma once
// The weak choice and the self-relation corner of the binary relation dialogs of both model
// sides. Corner buttons are kept by corner code 1 to 4; index 0 stays empty.
#include <cstdint>

class QGroupBox;
class QRadioButton;
class QWidget;

// The group "Weak-Entity-Verbindung" with RNoWeakRelation, checked, and RWeakRelation.
QGroupBox* BuildWeakChoice(QWidget* parent, QRadioButton*& no, QRadioButton*& weak);
// A weak child leaves only the weak choice: checked, and neither button enabled.
void FixWeakChoice(QRadioButton* no, QRadioButton* weak);

// RRelation_leftTop, RRelation_leftBottom, RRelation_rightBottom and RRelation_rightTop in group.
void BuildCornerButtons(QGroupBox* group, QRadioButton* (&corners)[5]);
// The code of the checked corner; 1 when none is checked.
std::int32_t CheckedCorner(QRadioButton* const (&corners)[5]);
// Checks the corner of that code; other codes change nothing.
void CheckCorner(QRadioButton* const (&corners)[5], std::int32_t code);
// The sketch beside the corner buttons: box (reparented) with "Links / Oben", "Rechts / Oben",
// "Links / Unten" and "Rechts / Unten" outside its corners, so each button's corner can be told.
QWidget* BuildCornerSketch(QWidget* parent, QWidget* box);

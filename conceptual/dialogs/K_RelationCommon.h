#pragma once
// What the binary and the ternary relation dialog share: the cardinality list, the position
// page, the form width and the texts of the OK checks.
#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;
class SpinEdit;

namespace K {
class CRelationBase;
}

// The five items "keine Auswahl", "C", "1", "CM", "M"; item 0 selected.
void FillCardinalityList(QComboBox* list);

// The group "Position im Diagramm" with the four fields and the group "Objekt-ID" on the page.
void BuildPositionPage(QWidget* page, SpinEdit*& top, SpinEdit*& left, SpinEdit*& width, SpinEdit*& height,
                       QLabel*& objektId);
// The relation's position and number into the fields of that page.
void ShowPosition(const K::CRelationBase& relation, SpinEdit* top, SpinEdit* left, SpinEdit* width, SpinEdit* height,
                  QLabel* objektId);

// The page "Beschreibung": the memo filling it.
QPlainTextEdit* BuildDescriptionPage(QWidget* page);

// 1000 pixels wide on a screen wider than that, else the given width.
void FitFormWidth(QWidget* form, int height);

QString TooShortText();
QString NoCardinalityText();

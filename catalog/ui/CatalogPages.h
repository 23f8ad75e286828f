#pragma once
// Parts of a target system's catalogue that the model dialog and the definition editor lay out
// alike: the fields of the name syntax and the page "Domain".
#include <QString>

#include "frame/TypeCodeTexts.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class TOroGrid;
class TypeWordLists;

// From the name's start to the paragraph separator, in form order.
struct NameSyntaxEdits {
  QLineEdit* Bracketbegin;
  QLineEdit* Bracketend;
  QLineEdit* Blockcommentbegin;
  QLineEdit* Blockcommentend;
  QLineEdit* Linecomment;
  QLineEdit* Terminator;
  QLineEdit* Blockterminator;
};
NameSyntaxEdits AddNameSyntaxRows(QWidget* page, QFormLayout* form);

// The page "Domain": two lines of text above the group "Unterstützung von Domains".
void BuildDomainPage(QWidget* page, QRadioButton*& allowed, QRadioButton*& none);

// The data types as the model dialogs show them: number, the target system's name and the
// general type under a heading row; ShowTypes fills one row a type and sizes the columns on measure.
TOroGrid* MakeTypeGrid(QWidget* page);
void ShowTypes(TOroGrid& grid, const QLabel* measure, const TypeWordLists& lists, TypeTextSide side);

// The reserved words, one a line, in a memo that always shows its scroll bar.
QPlainTextEdit* MakeReservedWordsMemo(QWidget* page);
QString ReservedWordsText(const TypeWordLists& lists);

#pragma once
// Parts of a target system's catalogue that the model dialog and the definition editor lay out
// alike: the fields of the name syntax and the page "Domain".
class QFormLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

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

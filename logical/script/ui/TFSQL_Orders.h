#pragma once
// The editor of a project's three texts of additional SQL statements and its text of variants.
#include <QDialog>

class QPlainTextEdit;
class QTabWidget;

namespace L {
class CProject;
}

class TFSQL_Orders : public QDialog {
  Q_OBJECT
 public:
  explicit TFSQL_Orders(QWidget* parent = nullptr);

  // Fills the dialog without showing it; Execute also shows it modally.
  void Prepare(L::CProject& project);
  void Execute(L::CProject& project);
  bool getConfirmed() const { return confirmed_; }

  void BnOkClick();
  void BnAbbruchClick();
  // The editing commands act on the text of the page shown.
  QPlainTextEdit* currentMemo() const;

 private:
  bool confirmed_ = false;
  L::CProject* project_ = nullptr;
  QTabWidget* PageControl1;
  QPlainTextEdit* Memo[4];
};

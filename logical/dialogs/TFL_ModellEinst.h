#pragma once
// Shows the target-system catalogue of a logical model: name, syntax, data types, reserved words
// and the kinds of object the system supports. It only shows; whatever is changed in its fields
// is dropped when it closes.
#include <QDialog>
#include <memory>

#include "catalog/ui/CatalogPages.h"
#include "catalog/ui/SequenzOptionBoxes.h"

class PagedPanels;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SpinEdit;
class TOroGrid;

namespace L {
class CModell;
}

class TFL_ModellEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_ModellEinst(QWidget* parent = nullptr);

  void Prepare(const L::CModell& model);
  void Execute(const L::CModell& model);

  void BnOkClick() { accept(); }
  void BnESCClick() { reject(); }

 private:
  const L::CModell* model_ = nullptr;
  PagedPanels* MainTab;
  QLineEdit* ETargetDBS;
  QLineEdit* EComment;
  SpinEdit* EMaxChar;
  QLineEdit* EQuote;
  QCheckBox* cbBlankEnabled;
  NameSyntaxEdits Syntax;
  TOroGrid* GridAttrib;
  QPlainTextEdit* MemoReservedWords;
  QRadioButton* RDomainsErlaubt;
  QRadioButton* RKeineDomains;
  std::unique_ptr<SequenzOptionBoxes> sequenz_;
  QRadioButton* RKeineGeneratoren;
  QRadioButton* RGeneratorenErlaubt;
  QCheckBox* cbIntegerAutoNumberIdentity;
  QCheckBox* cbIntegerAutoNumberAutoIncrement;
  QCheckBox* cbNumericAutoNumber;
  QLabel* LabelTabelle;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};

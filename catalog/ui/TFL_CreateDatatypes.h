#pragma once
// The definition editor: writes a definition file of a target system (name, syntax, data types
// with their general types, reserved words, supported objects) into the definition folder,
// starting empty or from a loaded pattern.
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

#include "catalog/ui/CatalogPages.h"
#include "catalog/ui/SequenzOptionBoxes.h"
#include "frame/Records.h"

class PagedPanels;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SpinEdit;
class TOroGrid;

class TFL_CreateDatatypes : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_CreateDatatypes(QWidget* parent = nullptr);
  ~TFL_CreateDatatypes() override;

  void Prepare();
  void Execute();

  void LoadDefFile(const QString& fileName);
  void RefreshTypeGrid();
  void ShowDefaultTypes();
  const QList<TDataTyp>& dataTypes() const { return DataTypes; }

  void BnLoadDataTypModellClick();
  void BnOkClick();
  void BnAttrib_AddClick();
  void BnAttrib_EditClick();
  void BnAttrib_DeleteClick();
  void BnAttribUpClick();
  void BnAttribDownClick();
  void BnHilfeClick();
  void AutoNumberClick();

  // The data-type dialog (true with the record after OK) and the pattern chooser ("" cancels);
  // tests put their own in place.
  std::function<bool(QWidget*, TDataTyp&)> editDataTyp;
  std::function<QString(QWidget*)> chooseFile;

 private:
  // The position of the entry of the selected grid row, -1 when none.
  int selectedEntry() const;
  // Runs the data-type dialog until its name is free (except at position self); false: cancelled.
  bool askDataTyp(TDataTyp& record, int self);

  QList<TDataTyp> DataTypes;
  std::unique_ptr<SequenzOptionBoxes> sequenz_;
  PagedPanels* MainTab;
  QLineEdit* EFileName;
  QLineEdit* ETargetDBS;
  QLineEdit* EComment;
  SpinEdit* EMaxChar;
  QLineEdit* EQuote;
  NameSyntaxEdits Syntax;
  QCheckBox* cbBlankEnabled;
  TOroGrid* GridAttrib;
  QLabel* LabelInt;
  QLabel* LabelFloat;
  QLabel* LabelChar;
  QLabel* LabelVChar;
  QLabel* LabelTabelle;
  QPlainTextEdit* MemoReservedWords;
  QRadioButton* RDomainsErlaubt;
  QRadioButton* RKeineDomains;
  QRadioButton* RGeneratorenErlaubt;
  QRadioButton* RKeineGeneratoren;
  QCheckBox* cbIntegerAutoNumberIdentity;
  QCheckBox* cbIntegerAutoNumberAutoIncrement;
  QCheckBox* cbNumericAutoNumber;
  SpinEdit* SpinStart;
  SpinEdit* SpinIncrement;
};

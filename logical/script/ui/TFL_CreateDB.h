#pragma once
// The script dialog: the script file, the objects and options of the script, and the tables it
// covers. Confirmed only when the file's folder exists.
#include <QDialog>

#include "logical/script/L_ScriptOptions.h"

class PagedPanels;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace L {
class CModell;
}

class TFL_CreateDB : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_CreateDB(QWidget* parent = nullptr);

  // Fills the dialog without showing it; Init also shows it modally.
  void Prepare(const QString& projectName, const QString& scriptFileName, const L::CModell& model);
  void Init(const QString& projectName, const QString& scriptFileName, const L::CModell& model);
  bool getConfirmed() const { return confirmed_; }
  QString getFileName() const;
  // The boxes, the variant and one checked state per table.
  L::TScriptOptions getOptions() const;

  void BnOkClick();
  void BnAbbruchClick();
  void BnAlleClick();
  void BnNichtsClick();
  void BnFileClick();

 private:
  void setAllChecked(bool checked);
  void fileNameChanged();

  bool confirmed_ = false;
  PagedPanels* pages_;
  QLineEdit* EFileName;
  QLabel* LbExists;
  QCheckBox* CBTabellen;
  QCheckBox* CBIndizes;
  QCheckBox* CBGeneratoren;
  QCheckBox* CBCheck;
  QCheckBox* CBSequenzen;
  QCheckBox* CBBeziehungen;
  QCheckBox* CBKommentare;
  QCheckBox* CBPKIndex;
  QCheckBox* CBFKIndex;
  QCheckBox* CBPKName;
  QCheckBox* CBJava;
  QComboBox* CBVariante;
  QListWidget* CLBTabellen;
};

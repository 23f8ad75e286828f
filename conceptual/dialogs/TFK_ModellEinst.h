#pragma once
// Shows the generic type list of a conceptual model: the longest name allowed, the data types
// with their general types, and the reserved words. It only shows; whatever is changed in its
// fields is dropped when it closes.
#include <QDialog>

class PagedPanels;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;
class TOroGrid;

namespace K {
class CModell;
}

class TFK_ModellEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_ModellEinst(QWidget* parent = nullptr);

  void Prepare(const K::CModell& model);
  void Execute(const K::CModell& model);

  void BnOkClick() { accept(); }
  void BnESCClick() { reject(); }

 private:
  const K::CModell* model_ = nullptr;
  PagedPanels* MainTab;
  SpinEdit* EMaxChar;
  TOroGrid* GridAttrib;
  QPlainTextEdit* MemoReservedWords;
  QLabel* LabelTabelle;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};

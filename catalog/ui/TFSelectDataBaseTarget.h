#pragma once
// The target-system chooser: lists the definition files of the definition folder with the name
// and remark of their database system, and hands back the chosen file's full name.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TOroGrid;

class TFSelectDataBaseTarget : public QDialog {
  Q_OBJECT
 public:
  // Builds the list at once; files that change later are not shown.
  explicit TFSelectDataBaseTarget(QWidget* parent = nullptr);

  // The definition folder followed by the chosen file name; "" when the user cancelled.
  QString SelectedDefFile;

  void BnOkClick();
  void BnEscClick();
  void Grid1DblClick();

 private:
  void FormCreate();
  void TakeSelectedRow();

  QLabel* Label1;
  TOroGrid* Grid1;
  QPushButton* BnOk;
  QPushButton* BnEsc;
  QLabel* LabelTabelle;
};

// Shows the target-system chooser modally; the full name of the chosen definition file, or ""
// when the user cancelled.
QString ChooseDataBaseTarget(QWidget* parent);

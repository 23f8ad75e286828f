#pragma once
// The first step of a new relation on both model sides: the group "Beziehung definieren" with
// the dialog's entity choices, OK and Cancel, and the checks that parent and child are chosen.
#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;

class NewRelationForm : public QDialog {
  Q_OBJECT
 public:
  bool getAccepted() const { return accepted_; }

  virtual void BnOkClick() = 0;
  void BnESCClick() { reject(); }

 protected:
  NewRelationForm(QWidget* parent, const char* name, const QString& caption);

  // The captions of the parent's and the child's choice.
  static QString ParentCaption();
  static QString ChildCaption();
  // An entity's entry: its name, marked when it is a weak entity.
  static QString EntryText(const QString& name, bool weak);

  // After the choices are in Group: BnOk and BnEsc below it, connected.
  void AddButtons(int groupStretch);
  // False after the notice when the parent or the child is not chosen (a position below 0).
  bool CheckChosen(int parent, int child) const;
  // The notice on a weak parent; named is empty or a blank and the parent's name.
  static void ShowWeakParent(const QString& named);
  // OK taken: accepted and closed.
  void Accept();

  QGroupBox* Group;
  QPushButton* BnOk = nullptr;
  QPushButton* BnEsc = nullptr;
  bool accepted_ = false;
};

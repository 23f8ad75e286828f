#pragma once
// The attribute page of both relation dialogs: the grid and the commands Add, Edit, Delete,
// Copy, Up and Down. They work on the relation's own attribute list, so every confirmed command
// changes the relation at once and marks the project modified.
#include <QWidget>

#include "conceptual/dialogs/K_AttribGridCommands.h"

class QLabel;
class QPushButton;

namespace K {
class CProject;
}

class RelationAttribPage : public QWidget {
  Q_OBJECT
 public:
  // editor is the dialog's replaceable member; it is read at each command. A relation's
  // attribute gets no owner name, so it cannot be made multi-valued.
  RelationAttribPage(QWidget* parent, const AttribEditor* editor);

  // Shows the list's attributes.
  void Fill(K::CProject& project, K::CAttribliste& list, CCounter& counter);

  void BnAttrib_AddClick();
  void BnAttrib_EditClick();
  void BnAttrib_DeleteClick();
  void BnAttrib_CopyClick();
  void BnAttribUpClick();
  void BnAttribDownClick();

 private:
  void Changed(bool changed);

  const AttribEditor* editor_;
  K::CProject* project_ = nullptr;
  TOroGrid* GridAttrib;
  QPushButton* BnAttrib_Add;
  QPushButton* BnAttrib_Edit;
  QPushButton* BnAttrib_Delete;
  QPushButton* BnAttrib_Copy;
  QPushButton* BnAttribUp;
  QPushButton* BnAttribDown;
  QLabel* LabelTabelle;
  std::unique_ptr<AttribGridCommands> commands_;
};

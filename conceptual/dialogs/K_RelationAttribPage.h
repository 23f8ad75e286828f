#pragma once
// The attribute page of both relation dialogs: the grid and the commands Add, Edit, Delete,
// Copy, Up and Down. They work on the relation's own attribute list, so every confirmed command
// changes the relation at once and marks the project modified.
#include <QWidget>
#include <functional>
#include <memory>

class CCounter;
class QLabel;
class QPushButton;
class TOroGrid;

namespace K {
class CAttrib;
class CAttribliste;
class CProject;
}  // namespace K

// Runs the attribute dialog on an attribute of the list, or on a new one; true after OK. A
// relation's attribute has no owner name, so it cannot be made multi-valued.
using RelationAttribEditor =
    std::function<bool(QWidget* parent, K::CAttrib& attrib, K::CAttribliste& list, bool isNew, K::CProject& project)>;

// Opens the conceptual attribute dialog.
bool RunRelationAttribEinst(QWidget* parent, K::CAttrib& attrib, K::CAttribliste& list, bool isNew,
                            K::CProject& project);

class RelationAttribPage : public QWidget {
  Q_OBJECT
 public:
  // editor is the dialog's replaceable member; it is read at each command.
  RelationAttribPage(QWidget* parent, const RelationAttribEditor* editor);

  // Shows the list's attributes.
  void Fill(K::CProject& project, K::CAttribliste& list, CCounter& counter);

  void BnAttrib_AddClick();
  void BnAttrib_EditClick();
  void BnAttrib_DeleteClick();
  void BnAttrib_CopyClick();
  void BnAttribUpClick();
  void BnAttribDownClick();

  TOroGrid* grid() const { return GridAttrib; }

 private:
  // The attribute the current row designates, -1 for none.
  int currentAttrib() const;
  void ShowRow(int row);
  void FillRows();
  void FitColumns();
  bool RunEditor(K::CAttrib& attrib, bool isNew);
  void AppendNew(std::unique_ptr<K::CAttrib> attrib);

  const RelationAttribEditor* editor_;
  K::CProject* project_ = nullptr;
  K::CAttribliste* list_ = nullptr;
  CCounter* counter_ = nullptr;
  TOroGrid* GridAttrib;
  QPushButton* BnAttrib_Add;
  QPushButton* BnAttrib_Edit;
  QPushButton* BnAttrib_Delete;
  QPushButton* BnAttrib_Copy;
  QPushButton* BnAttribUp;
  QPushButton* BnAttribDown;
  QLabel* LabelTabelle;
};

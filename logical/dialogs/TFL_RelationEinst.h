#pragma once
// The properties of one foreign-key relation: names, verbs, cardinalities, weak flag,
// self-relation corner, texts, and the linked column pairs. Links and transferred key columns
// are made on working copies (RelationLinks); OK writes the relation and gives the child table
// its edited columns, Cancel leaves relation and tables as they were.
#include <QDialog>
#include <cstdint>
#include <memory>

class CCounter;
class PagedPanels;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SegmentPaintBox;
class TOroGrid;
class UpperLineEdit;

namespace L {
class CEntity;
class CProject;
class CRelation;
class RelationLinks;
}  // namespace L

class TFL_RelationEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_RelationEinst(QWidget* parent = nullptr);
  ~TFL_RelationEinst() override;

  void Prepare(L::CProject& project, L::CRelation& relation, L::CEntity& parent, L::CEntity& child,
               CCounter& counter, bool isNew);
  void Execute(L::CProject& project, L::CRelation& relation, L::CEntity& parent, L::CEntity& child,
               CCounter& counter, bool isNew);
  bool getAccepted() const { return accepted_; }
  const L::RelationLinks* links() const { return links_.get(); }

  void BnOkClick();
  void BnESCClick() { reject(); }
  void BnConnectClick();
  void BnDisConnectClick();
  void LkPrimaerschluesselUebertragenClick();
  void LkLokalesBearbeitenClick();
  void RWeakRelationClick();
  // The link page, with the transfer offer on its first visit.
  void PanelBn3Click();
  void DrawImage_Relation();

 private:
  void FillAttribGrids();
  void ShowLinks();
  void ShowAttribGrids();
  void ShowPage(int index);

  bool accepted_ = false;
  bool initialising_ = false;
  bool isNew_ = false;
  bool self_ = false;
  // The child was weak by relation with no relation marked weak when the dialog opened.
  bool weakByUnmarked_ = false;
  // The weak choice was shown ticked for that reason alone.
  bool tickedForUnmarked_ = false;
  L::CProject* project_ = nullptr;
  L::CRelation* relation_ = nullptr;
  L::CEntity* parent_ = nullptr;
  L::CEntity* child_ = nullptr;
  std::unique_ptr<L::RelationLinks> links_;

  PagedPanels* Maintab;
  UpperLineEdit* ERelationName;
  QLineEdit* EFK_Name;
  QLineEdit* EVerb_Phrase;
  QLineEdit* EInversVerb_Phrase;
  QComboBox* cbParentCardinality;
  QComboBox* cbChildCardinality;
  QComboBox* cbRelation_Identify;
  QCheckBox* cRelationZwingend;
  QFrame* ShapeParent_Relation;
  QFrame* ShapeChild_Relation;
  QLabel* LParent_Relation;
  QLabel* LChild_Relation;
  QLabel* LParentname;
  QLabel* LChildname;
  SegmentPaintBox* Image_Relation;
  QComboBox* cbOnDelete;
  QComboBox* cbOnUpdate;
  TOroGrid* Grid;
  QPushButton* BnDisConnect;
  QPushButton* BnConnect;
  TOroGrid* GrdParent_Attrib;
  TOroGrid* GrdChild_Attrib;
  QLabel* LParent;
  QLabel* LChild;
  QAction* LkPrimaerschluesselUebertragen;
  QAction* LkLokalesBearbeitenDesParent;
  QAction* LkLokalesBearbeitenDesChild;
  QRadioButton* RNoWeakRelation;
  QRadioButton* RWeakRelation;
  QGroupBox* GroupBox_SelfRelation;
  QRadioButton* RRelation[5] = {};  // by corner code 1 to 4
  QPlainTextEdit* MemoBeschreibung;
  QPlainTextEdit* MemoToDo;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};

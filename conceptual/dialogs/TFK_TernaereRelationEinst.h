#pragma once
// The properties of one ternary relation: name, label, one verb phrase and one cardinality for
// each of its three entities, its own attributes, description and position. Everything but the
// attributes is written only on OK; attribute commands change the relation at once.
#include <QDialog>
#include <cstdint>

#include "conceptual/dialogs/K_RelationAttribPage.h"

class PagedPanels;
class SpinEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace K {
class CDataBase_TypListe;
class CEntity;
class CTernaereRelation;
}  // namespace K

class TFK_TernaereRelationEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFK_TernaereRelationEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally.
  void Execute(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1, K::CEntity& entity2,
               K::CEntity& entity3, CCounter& counter, bool isNew);
  // The part of Execute before the dialog shows.
  void Prepare(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1, K::CEntity& entity2,
               K::CEntity& entity3, CCounter& counter, bool isNew);
  bool getAccepted() const { return accepted_; }
  bool isBusy() const { return busy_; }

  void BnOkClick();
  void BnESCClick();

  // The attribute dialog behind the attribute commands; a test can replace it.
  AttribEditor editAttrib;

 private:
  void FailOnPage0(QWidget* focus);

  K::CProject* project_ = nullptr;
  CCounter* counter_ = nullptr;
  K::CDataBase_TypListe* typListe_ = nullptr;
  K::CTernaereRelation* relation_ = nullptr;
  K::CEntity* entities_[3] = {nullptr, nullptr, nullptr};
  bool isNew_ = false;
  bool busy_ = true;
  bool accepted_ = false;

  PagedPanels* MainTab;
  QLineEdit* ERelationName;
  QLineEdit* ELabelname;
  QLineEdit* EParentPhrase[3];
  QLabel* LParentVerb[3];
  QLabel* LParent[3];
  QComboBox* cbParentCardinality[3];
  RelationAttribPage* AttribPage;
  QPlainTextEdit* MemoBeschreibung;
  SpinEdit* spedTop;
  SpinEdit* spedLeft;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QLabel* L_Objekt_ID;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};

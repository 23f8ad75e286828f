/*
 * Drives the conceptual diagram pane TK_PEntity through its tree, entity boxes, relation diamonds,
 * relation lines, dialogs, pop-up menus, colours, picture export, zoom, drags and pastes.
 * KPaneTest gives each test a fresh project in the pane with its own text measurer, a
 * RecordingMessageService that records messages and supplies the user's answers, and a Dialogs
 * service installed for the fixture's lifetime. Many tests follow one order: build the model, draw
 * it, take a baseline, act, then check that the layout timer was set, expire it, and compare lines
 * or painted pixels with a full redraw or layout.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <climits>
#include <optional>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_GUI_RelationLines.h"
#include "conceptual/diagram/ui/K_GUI_TernaereRelation.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/dialogs/TFK_CEntityEinst.h"
#include "conceptual/dialogs/TFK_ProjectEinst.h"
#include "conceptual/dialogs/TFK_DBS_Menue.h"
#include "conceptual/dialogs/TFK_RelationEinst.h"
#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/ui/DiagramView.h"
#include "frame/Helpers.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/TOroGrid.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/QtTextMeasurer.h"
#include "support/DialogChildren.h"
#include "support/DrawListDump.h"
#include "support/MenuText.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/ShownOnScreen.h"
#include "support/TimerCheck.h"
#include "support/ViewMouse.h"

using K::CEntity;
using K::TK_PEntity;

namespace {

// An object of any type number and id, so the pane's Int_ methods can be handed a type they do not
// file.
class OtherObject : public K::CObject {
 public:
  OtherObject(std::int32_t typ, std::int32_t id) : CObject("OTHER", typ, id) {}
  void Edit() override {}
};

// The dialogs of these tests: every one cancelled unless a test answers it.
class Dialogs : public K::DialogService {
 public:
  // Installed while the object lives and removed when it dies, so a test's answers never outlast
  // its fixture.
  Dialogs() { K::InstallDialogService(this); }
  ~Dialogs() override { K::InstallDialogService(nullptr); }
  std::function<bool(TColor&, std::int32_t&, std::int32_t&)> diagram;
  // With no callback set the diagram dialog counts as cancelled.
  bool EditDiagramm(TColor& c, std::int32_t& w, std::int32_t& h) override { return diagram && diagram(c, w, h); }
  QString saveAnswer;
  // An empty answer stands for a cancelled save dialog, which MayClose treats as not closing.
  bool ChooseSaveFile(const SaveDialogRequest&, QString& fileName) override {
    fileName = saveAnswer;
    return !saveAnswer.isEmpty();
  }
  std::function<std::unique_ptr<CEntity>(CEntity&)> entity;
  // No callback means nullptr, the cancelled entity dialog; a callback's result is what the pane
  // receives as the edited entity.
  std::unique_ptr<CEntity> EditEntity(K::CProject&, CEntity& e, const K::EntityList*, CCounter&) override {
    return entity ? entity(e) : nullptr;
  }
  std::int32_t parentIndex = -1, childIndex = -1;
  // Both indexes start at -1, so the chooser cancels until a test picks a parent index of 0 or
  // more.
  bool ChooseNewRelation(const K::EntityList&, std::int32_t& parent, std::int32_t& child) override {
    parent = parentIndex;
    child = childIndex;
    return parent >= 0;
  }
  std::function<bool(K::CProject&, K::CRelation&, CEntity&, CEntity&, bool)> relation;
  // The callback sees the entities as references and returns whether the dialog was confirmed.
  bool EditRelation(K::CProject& p, K::CRelation& r, CEntity* parent, CEntity* child, CCounter&, bool isNew) override {
    return relation && relation(p, r, *parent, *child, isNew);
  }
  std::function<bool(K::CProject&)> project;
  bool EditProject(K::CProject& p) override { return project && project(p); }
  std::function<bool(K::CProject&, K::CTernaereRelation&, CEntity&, CEntity&, CEntity&)> ternary;
  bool EditTernaereRelation(K::CProject& p, K::CTernaereRelation& r, CEntity* e1, CEntity* e2, CEntity* e3, CCounter&,
                            bool) override {
    return ternary && ternary(p, r, *e1, *e2, *e3);
  }
};

// Builds a left-button scene mouse event at a point in the item's own coordinates, with its scene
// position mapped from it, and hands it straight to the item through its scene. A release carries
// no held buttons, a press or move carries the left one, as the pane's drag code sees them.
void Send(QGraphicsItem* item, QEvent::Type type, QPointF at) {
  QGraphicsSceneMouseEvent e(type);
  e.setPos(at);
  e.setScenePos(item->mapToScene(at));
  e.setButton(Qt::LeftButton);
  e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
  item->scene()->sendEvent(item, &e);
}

class KPaneTest : public ::testing::Test {
 protected:
  // The project is made first, then the measurer replaced, so every later box and diamond is
  // measured by it.
  KPaneTest() {
    pane.NewProject();
    pane.setMeasurer(std::make_unique<FixedTextMeasurer>());
  }
  K::CProject& project() { return *pane.getProject(); }
  // An entity at a stored position, entered as the pane enters new ones.
  CEntity* entity(const QString& name, int top = 100, int left = 100) {
    // Files the entity in the project, then tells the pane through Int_AddCObject, which gives it
    // its tree node and box.
    auto e = std::make_unique<CEntity>(name, true, &project(), project().getCounter());
    e->setTop(top);
    e->setLeft(left);
    CEntity* filed = project().AddEntity(std::move(e));
    pane.Int_AddCObject(filed);
    return filed;
  }
  // Only files the relation in the model with its ends given by object number; the pane is not
  // called here.
  K::CRelation* relation(const QString& name, CEntity* parent, CEntity* child, int top = 100, int left = 300) {
    auto r = std::make_unique<K::CRelation>(&project(), true, name, project().getCounter());
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    r->setTop(top);
    r->setLeft(left);
    return project().AddRelation(std::move(r));
  }
  // The pane's lines item is found by type and object number; when it is missing the EXPECT fails
  // and an empty static set of lines is returned, so callers still compare against something.
  const K::TRelationLines& lines(const K::CRelationBase* r) {
    K::C_GUI_RelationLines* item = pane.linesOf(r->getTyp(), r->getObject_ID());
    EXPECT_NE(item, nullptr);
    static const K::TRelationLines none;
    return item ? item->getLines() : none;
  }

  // Members are built in this order, so the definition files, the message recorder and the dialog
  // service are in place before the pane is made, and the pane goes first on teardown.
  ScopedDefDir defDir;
  RecordingMessageService messages;
  Dialogs dialogs;
  TK_PEntity pane;
};

}  // namespace

TEST_F(KPaneTest, TreeNodesByKindAndNumberWithTernaryRelationsUnderBeziehungen) {
  CEntity* a = entity("A");
  CEntity* b = entity("B");
  CEntity* c = entity("C");
  K::CRelation* r = relation("A_B", a, b);
  K::CTernaereRelation* t = ktest::AddTernary(project(), "A_B_C", a, b, c);
  // Root 0 holds entities, root 1 relations of both kinds.
  ASSERT_EQ(pane.root(0)->text(0), "Entities");
  ASSERT_EQ(pane.root(1)->text(0), "Beziehungen");
  EXPECT_EQ(pane.root(0)->childCount(), 3);
  EXPECT_EQ(pane.root(1)->childCount(), 2);
  EXPECT_EQ(pane.findNode(K::kTypTernaereRelation, t->getObject_ID())->parent(), pane.root(1));
  // A ternary node carries 2 in its second user role, which a binary node does not share.
  EXPECT_EQ(pane.findNode(K::kTypTernaereRelation, t->getObject_ID())->data(0, Qt::UserRole + 1).toInt(), 2);
  EXPECT_NE(pane.diamondOf(r), nullptr);
  EXPECT_NE(dynamic_cast<K::C_GUI_TernaereRelation*>(pane.diamondOf(t)), nullptr);

  // A relation that carries an entity's number never touches the entity's node.
  auto twin = std::make_unique<K::CRelation>(&project(), true, "TWIN", project().getCounter());
  // A relation given the entity's object number: nodes are told apart by type as well as by
  // number.
  twin->setObject_ID(a->getObject_ID());
  K::CRelation* same = project().AddRelation(std::move(twin));
  pane.Int_RenameCObject(same, "TWIN", "R2");
  EXPECT_EQ(pane.findNode(K::kTypRelation, a->getObject_ID())->text(0), "R2");
  project().DeleteRelation(same);
  EXPECT_EQ(pane.findNode(K::kTypRelation, a->getObject_ID()), nullptr);
  EXPECT_EQ(pane.findNode(K::kTypEntity, a->getObject_ID())->text(0), "A");
  EXPECT_TRUE(messages.texts().isEmpty());

  // Type 9 is filed by no branch of the pane, so each of the three Int_ calls reports instead of
  // acting.
  OtherObject bad(9, 77);
  pane.Int_AddCObject(&bad);
  pane.Int_RenameCObject(&bad, "a", "b");
  pane.Int_deleteCObject(&bad);
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul K_PEntity, Methode Int_AddCObject\r\nIndex: 9",
                                           "Falscher Index in Modul K_PEntity, Methode Int_RenameCObject\r\nIndex: 9",
                                           "Fehler in Modul K_PEntity, Methode Int_deleteCObject, CNode_Parent"}));
}

TEST_F(KPaneTest, InsertCommandsRefuseWithoutEnoughEntities) {
  // No entities yet: refused with the first message.
  pane.InsertRelation();
  entity("A");
  entity("B");
  // Two entities are fewer than the three a ternary relation needs.
  pane.InsertTernaereRelation();
  pane.InsertRelation();  // the chooser is cancelled: nothing happens
  EXPECT_EQ(messages.texts(), QStringList({"Bitte erst mindestens ein Entity einfügen",
                                           "Bitte erst mindestens drei Entities einfügen"}));
  EXPECT_EQ(project().getRelationCount(), 0);
}

TEST_F(KPaneTest, MayCloseCancelAndAFailedSaveKeepTheWindow) {
  CEntity* a = entity("A");
  EXPECT_TRUE(project().isModified());
  // Cancel keeps the window and asks nothing further.
  messages.answerYesNoCancel(kIdCancel);
  EXPECT_FALSE(pane.MayClose());
  // Yes, but the save dialog was cancelled: nothing saved, nothing lost.
  messages.answerYesNoCancel(kIdYes);
  EXPECT_FALSE(pane.MayClose());
  EXPECT_EQ(project().getEntityList().first(), a);
  EXPECT_TRUE(project().isModified());
  // No closes without saving.
  messages.answerYesNoCancel(kIdNo);
  EXPECT_TRUE(pane.MayClose());
  EXPECT_EQ(project().getEntityCount(), 1);  // reset only when the window really closes
  EXPECT_EQ(messages.entries().first().caption, "Projekt schließen");
  EXPECT_EQ(messages.texts().first(), "Sollen die Änderungen gespeichert werden?\r\nDatei: ");

  // A saved project's question names its file.
  dialogs.saveAnswer = TestEnvironment::Root() + "tmp/close.dbk";
  QFile::remove(dialogs.saveAnswer);
  ASSERT_EQ(project().SaveFile(), dialogs.saveAnswer);
  entity("B");
  messages.clear();
  messages.answerYesNoCancel(kIdCancel);
  EXPECT_FALSE(pane.MayClose());
  EXPECT_EQ(messages.texts(), QStringList{"Sollen die Änderungen gespeichert werden?\r\nDatei: " + dialogs.saveAnswer});
}

TEST_F(KPaneTest, DeletingAnEntityIsRefusedWhileABinaryOrTernaryRelationUsesIt) {
  // a sits in a binary relation, c only in a ternary one; both are refused after the user
  // confirms, and their boxes stay.
  CEntity* a = entity("A");
  CEntity* b = entity("B");
  CEntity* c = entity("C");
  CEntity* d = entity("D");
  CEntity* free = entity("FREE");
  relation("A_B", a, b);
  ktest::AddTernary(project(), "B_C_D", b, c, d);
  const QString refused = "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen";
  for (CEntity* e : {a, c}) {
    messages.clear();
    messages.answerYesNo(true);
    pane.boxOf(e)->DeleteEntity();
    EXPECT_EQ(messages.texts(), QStringList({"Wollen Sie wirklich das Entity \"" + e->getName() + "\" löschen?", refused}));
    EXPECT_NE(pane.boxOf(e), nullptr);
  }
  messages.clear();
  // The user says no: nothing is deleted.
  messages.answerYesNo(false);
  pane.boxOf(free)->DeleteEntity();
  EXPECT_EQ(project().getEntityCount(), 5);
  messages.answerYesNo(true);
  // The number is kept to look up the entity's node after the delete.
  const std::int32_t id = free->getObject_ID();
  pane.boxOf(free)->DeleteEntity();
  EXPECT_EQ(project().getEntityCount(), 4);
  EXPECT_EQ(pane.findNode(K::kTypEntity, id), nullptr);
  EXPECT_EQ(pane.root(0)->childCount(), 4);
}

TEST_F(KPaneTest, DeletingARelationDropsItsDiamondNodeAndLines) {
  CEntity* a = entity("A");
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b);
  // Relayout draws the lines, so the relation has segments before it is deleted.
  pane.Relayout();
  const std::int32_t id = r->getObject_ID();
  ASSERT_FALSE(lines(r).Lines.Segments.isEmpty());
  messages.answerYesNo(true);
  pane.diamondOf(r)->DeleteRelation();
  EXPECT_EQ(messages.texts(), QStringList{"Wollen Sie wirklich die Relation \"A_B\" löschen?"});
  EXPECT_EQ(project().getRelationCount(), 0);
  EXPECT_EQ(pane.findNode(K::kTypRelation, id), nullptr);
  EXPECT_EQ(pane.linesOf(K::kTypRelation, id), nullptr);
  // The delete leaves a layout pending; running it must not bring the deleted relation's lines
  // back.
  EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, true));
  ExpireTimer(pane.getLayoutTimer());
  EXPECT_EQ(pane.linesOf(K::kTypRelation, id), nullptr);
}

// The child's box shows at once whether a relation makes it weak: after a weak relation is drawn,
// deleted, or confirmed in its dialog without being weak, the box draws what a redraw of its own
// would draw.
TEST_F(KPaneTest, AChildsBoxShowsAtOnceWhetherARelationMakesItWeak) {
  // Read by the relation dialog each time it runs, so each case sets it before acting.
  bool chooseWeak = false;
  // Drives the real relation dialog: a new relation gets a label and cardinalities first, then
  // every call picks the weak or non-weak radio button and presses OK.
  dialogs.relation = [&](K::CProject& p, K::CRelation& r, CEntity& parent, CEntity& child, bool isNew) {
    TFK_RelationEinst d;
    d.Prepare(p, r, parent, child, *p.getCounter(), isNew);
    d.show();
    if (isNew) {
      Child<QLineEdit>(d, "ELabelname")->setText("bestellt");
      Child<QComboBox>(d, "cbParentCardinality")->setCurrentIndex(2);  // 1
      Child<QComboBox>(d, "cbChildCardinality")->setCurrentIndex(3);   // CM
    }
    Child<QRadioButton>(d, chooseWeak ? "RWeakRelation" : "RNoWeakRelation")->setChecked(true);
    Click(d, "BnOk");
    EXPECT_TRUE(d.getAccepted()) << messages.texts().join("\n").toStdString();
    return d.getAccepted();
  };
  struct Case {
    const char* road;
    bool weakBefore;  // a weak relation leads from the parent to the child
    std::function<void(CEntity* parent, CEntity* child, K::CRelation* weak)> take;
  };
  const Case cases[] = {
      {"a new weak relation", false,
       [&](CEntity* parent, CEntity* child, K::CRelation*) {
         chooseWeak = true;
         dialogs.parentIndex = project().getEntityList().indexOf(parent);
         dialogs.childIndex = project().getEntityList().indexOf(child);
         pane.InsertRelation();
       }},
      {"the weak relation deleted", true,
       [&](CEntity*, CEntity*, K::CRelation* weak) {
         messages.answerYesNo(true);
         pane.diamondOf(weak)->DeleteRelation();
       }},
      {"the weak relation confirmed without being weak", true,
       [&](CEntity*, CEntity*, K::CRelation* weak) {
         chooseWeak = false;
         pane.diamondOf(weak)->MnEigenschaftenClick();
       }},
  };
  // Each case gets its own pair of entities, 200 further down per case, and names numbered by n.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    ++n;
    CEntity* kunden = entity(QString("KUNDEN%1").arg(n), 100 + 200 * n);
    CEntity* bestellung = entity(QString("BESTELLUNG%1").arg(n), 100 + 200 * n, 600);
    K::CRelation* weak = nullptr;
    // The weak relation is built directly on the model, with the child marked weak by relation, so
    // only the case's own action goes through the pane.
    if (c.weakBefore) {
      weak = relation(QString("BESTELLT%1").arg(n), kunden, bestellung, 100 + 200 * n);
      weak->setLabelname(QString("bestellt%1").arg(n));
      weak->setRelationsnameERM(QString("BESTELLT%1").arg(n));
      weak->setFKRelationsnameERM(QString("FK_BESTELLT%1").arg(n));
      weak->setParentCardinality(1);
      weak->setChildCardinality(2);
      weak->setWeakRelation(true);
      bestellung->setWeakByRelation(true);
    }
    K::C_GUI_Entity* box = pane.boxOf(bestellung);
    auto drawn = [box] { return DumpDrawList(box->drawing()).toStdString(); };
    // Hint and drawing are brought up to date first, so the baseline is what the box shows for the
    // weakBefore state.
    box->setHint();
    box->Neuzeichnen();
    auto hint = [&](bool weak) { return (bestellung->getName() + (weak ? " (ist Weak-Entity)" : "")).toStdString(); };
    EXPECT_EQ(box->toolTip().toStdString(), hint(c.weakBefore));
    const std::string before = drawn();
    // Flips the child's weakness: a new weak relation, the weak relation's deletion or its
    // confirmation as not weak.
    c.take(kunden, bestellung, weak);
    EXPECT_EQ(bestellung->isWeakByRelation(), !c.weakBefore);
    EXPECT_EQ(box->toolTip().toStdString(), hint(!c.weakBefore));
    const std::string shown = drawn();
    EXPECT_NE(shown, before);
    // A redraw of the box alone must change nothing: the box already showed its new state.
    box->Neuzeichnen();
    EXPECT_EQ(shown, drawn());
  }
}

// An entity edited taller has its lines laid out again, from its new sides.
TEST_F(KPaneTest, EditingAnEntityReroutesItsLines) {
  CEntity* a = entity("A");
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b);
  pane.Relayout();
  const auto before = lines(r).Lines.Segments;
  const qreal height = pane.boxOf(a)->boundingRect().height();
  // Returns a copy of the edited entity with six more attributes, which the pane takes as the
  // confirmed result; the box grows taller.
  dialogs.entity = [this](CEntity& e) {
    auto copy = std::make_unique<CEntity>("clone", false, &project(), project().getCounter());
    copy->Assign(e);
    for (const char* name : {"X1", "X2", "X3", "X4", "X5", "X6"}) {
      copy->getAttribliste().addAttrib(
          std::make_unique<K::CAttrib>(project().getDataBase_TypListe(), name, project().getCounter()));
    }
    return copy;
  };
  // Edit goes through the dialog service, which calls the callback above.
  a->Edit();
  EXPECT_GT(pane.boxOf(a)->boundingRect().height(), height);
  // The taller box asks for a layout; expiring the timer reroutes the lines from its new sides.
  EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, true));
  ExpireTimer(pane.getLayoutTimer());
  EXPECT_NE(lines(r).Lines.Segments, before);
}

// An entity that narrows in its dialog takes the ends of its lines with it: the line to a
// diamond on its right leaves it at its new right edge once the layout it asked for has run. A
// box drawn again at its size asks for no layout.
TEST_F(KPaneTest, TheLinesOfAnEntityFollowItsNewWidth) {
  // Drives the real entity dialog: selects row 2 of the attribute grid, confirms the delete with
  // yes and presses OK; takeResult hands the edited entity back.
  dialogs.entity = [&](CEntity& e) -> std::unique_ptr<CEntity> {
    TFK_CEntityEinst d;
    d.Prepare(project(), e, &project().getEntityList(), *project().getCounter());
    d.show();
    Child<TOroGrid>(d, "GridAttrib")->setRow(2);
    messages.answerYesNo(true);
    Click(d, "BnAttrib_Delete");
    Click(d, "BnOk");
    EXPECT_TRUE(d.getAccepted()) << messages.texts().join("\n").toStdString();
    return d.takeResult();
  };
  // The leftmost x of any segment of the relation's lines; INT_MAX when there are none.
  auto leftEnd = [this](const K::CRelation* r) {
    int x = INT_MAX;
    for (const TRelationGraphicRec& s : lines(r).Lines.Segments) x = std::min({x, s.x1, s.x2});
    return x;
  };
  // An entity's right edge as drawn, from its shown left and its width.
  auto rightEdge = [](const CEntity* e) { return e->getBox().ShownLeft + e->getBox().Width; };
  int n = 0;
  // Two passes: the first edits the entity and must start the layout, the second only redraws its
  // box and must not.
  for (const bool narrows : {true, false}) {
    SCOPED_TRACE(narrows ? "a long attribute deleted in the entity's dialog" : "drawn again at its size");
    ++n;
    const int top = 300 * n;
    // The long second attribute makes the box wide; the entity is filed in the pane and then
    // placed.
    CEntity* kunde = ktest::AddEntity(project(), QString("KUNDE%1").arg(n), {"*KNR:INTEGER", "LIEFERANSCHRIFT_ZUSATZ"});
    pane.Int_AddCObject(kunde);
    kunde->setTop(top);
    kunde->setLeft(100);
    CEntity* auftrag = entity(QString("AUFTRAG%1").arg(n), top, 900);
    const K::CRelation* r = relation(QString("ERTEILT%1").arg(n), kunde, auftrag, top, 600);
    // A full redraw lays out the lines, so the line to the diamond starts at the box's right edge
    // and no layout is pending.
    pane.Neuzeichnen();
    const int width = kunde->getWidth();
    ASSERT_EQ(leftEnd(r), rightEdge(kunde));
    ASSERT_FALSE(pane.getLayoutTimer()->isActive());

    if (narrows)
      kunde->Edit();
    else
      pane.boxOf(kunde)->Neuzeichnen();
    // Only the edit narrows the box.
    EXPECT_EQ(kunde->getWidth() < width, narrows) << width << " -> " << kunde->getWidth();
    // The last argument demands an active timer only after the edit.
    EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, narrows));
    // Expired only when active, since the redraw pass leaves no layout to run.
    if (pane.getLayoutTimer()->isActive()) ExpireTimer(pane.getLayoutTimer());
    EXPECT_EQ(leftEnd(r), rightEdge(kunde));
  }
}

// A relation confirmed in its dialog is drawn as it now is once the layout it asked for has run,
// whether the dialog was opened on its diamond, on its tree node or in the list of relations; the
// diagram then shows what a full redraw shows. A cancelled dialog leaves the drawing as it was,
// but for the attribute commands it carried out, which stay: a diamond that gained its first
// attribute or lost its last one shows its label in brackets or without them.
TEST_F(KPaneTest, ARelationConfirmedInItsDialogIsDrawnAnewWhereverItWasOpened) {
  enum class From { Diamond, Tree, List };
  enum class Shape { Binary, Self, Ternary };
  // One change made inside a relation dialog.
  struct Change {
    std::function<void(RelationDialog&)> make;
    bool keptOnCancel;  // an attribute command: done on the relation at once
    bool onOneAttrib = false;  // the relation starts with one attribute
  };
  // Picks the fifth entry of the child cardinality box.
  const Change childToM{[](RelationDialog& d) { Child<QComboBox>(d, "cbChildCardinality")->setCurrentIndex(4); },
                        false};
  const Change toRightBottom{
      [](RelationDialog& d) { Child<QRadioButton>(d, "RRelation_rightBottom")->setChecked(true); }, false};
  const Change firstToM{[](RelationDialog& d) { Child<QComboBox>(d, "cbParent1Cardinality")->setCurrentIndex(4); },
                        false};
  // Opens the attribute page, selects row 1, and confirms the delete; the relation starts with one
  // attribute, so this removes it.
  const Change dropTheAttribute{[this](RelationDialog& d) {
                                  Click(d, "PanelBn4");
                                  Child<TOroGrid>(d, "GridAttrib")->setRow(1);
                                  messages.answerYesNo(true);
                                  Click(d, "BnAttrib_Delete");
                                },
                                true, true};
  // The dialog's attribute editor is replaced by one that names the new attribute MENGE and
  // accepts, then the attribute page's add button is pressed.
  const Change addAnAttribute{[](RelationDialog& d) {
                                d.editAttrib = [](QWidget*, K::CAttrib& a, auto&&...) {
                                  a.setName("MENGE");
                                  return true;
                                };
                                Click(d, "PanelBn2");
                                Click(d, "BnAttrib_Add");
                              },
                              true};
  const struct {
    const char* road;
    From from;
    Shape shape;
    // Refers to the named Change objects above, which outlive this array.
    const Change& change;
    bool ok;
  } cases[] = {
      {"child cardinality, opened on the diamond", From::Diamond, Shape::Binary, childToM, true},
      {"child cardinality, opened on the tree node", From::Tree, Shape::Binary, childToM, true},
      {"child cardinality, opened in the relation list", From::List, Shape::Binary, childToM, true},
      {"self relation's corner, opened on the tree node", From::Tree, Shape::Self, toRightBottom, true},
      {"self relation's corner, opened in the relation list", From::List, Shape::Self, toRightBottom, true},
      {"ternary relation's cardinality, opened in its relation list", From::List, Shape::Ternary, firstToM, true},
      {"child cardinality cancelled, opened in the relation list", From::List, Shape::Binary, childToM, false},
      {"self relation's corner cancelled, opened on the diamond", From::Diamond, Shape::Self, toRightBottom, false},
      {"the only attribute deleted, opened in the relation list", From::List, Shape::Binary, dropTheAttribute, true},
      {"the only attribute deleted, cancelled, opened in the relation list", From::List, Shape::Binary,
       dropTheAttribute, false},
      {"the only attribute deleted, cancelled, opened on the tree node", From::Tree, Shape::Binary, dropTheAttribute,
       false},
      {"the only attribute deleted, cancelled, opened on the diamond", From::Diamond, Shape::Binary,
       dropTheAttribute, false},
      {"ternary relation's first attribute, cancelled, opened in its relation list", From::List, Shape::Ternary,
       addAnAttribute, false},
      {"ternary relation's first attribute, cancelled, opened on its tree node", From::Tree, Shape::Ternary,
       addAnAttribute, false},
  };
  // Set per case before a dialog opens and read by the shared answer callback, since the dialog
  // callbacks are installed once.
  const Change* change = nullptr;
  bool ok = false;
  // Shows the dialog, applies the case's change and closes with OK or Esc; the EXPECT checks the
  // dialog's result agrees with ok.
  auto answer = [&](RelationDialog& d) {
    d.show();
    change->make(d);
    Click(d, ok ? "BnOk" : "BnEsc");
    EXPECT_EQ(d.result() == QDialog::Accepted, ok) << messages.texts().join("\n").toStdString();
    return d.result() == QDialog::Accepted;
  };
  dialogs.relation = [&](K::CProject& p, K::CRelation& r, CEntity& parent, CEntity& child, bool isNew) {
    TFK_RelationEinst d;
    d.Prepare(p, r, parent, child, *p.getCounter(), isNew);
    return answer(d);
  };
  dialogs.ternary = [&](K::CProject& p, K::CTernaereRelation& r, CEntity& e1, CEntity& e2, CEntity& e3) {
    TFK_TernaereRelationEinst d;
    d.Prepare(p, r, e1, e2, e3, *p.getCounter(), false);
    return answer(d);
  };
  // The pane is shown at a fixed size so the viewport's painted pixels can be captured.
  pane.resize(1200, 700);
  pane.show();
  QWidget& viewport = *pane.getView()->viewport();
  auto painted = [&viewport] { return ShownOnScreen(viewport); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // Each case starts from an empty model, so row 0 of a relation list is the case's only
    // relation.
    pane.NewProject();
    project().setNotation(3);  // Martin: the ends show the cardinalities
    CEntity* kunde = entity("KUNDE", 150, 100);
    K::CRelationBase* r = nullptr;
    if (c.shape == Shape::Ternary) {
      K::CTernaereRelation* t =
          ktest::AddTernary(project(), "LIEFERT", kunde, entity("AUFTRAG", 150, 600), entity("ARTIKEL", 450, 350));
      for (int k = 1; k <= 3; ++k) t->setCardinality(k, 2);
      t->setTop(300);
      t->setLeft(350);
      r = t;
    } else {
      // A self relation uses KUNDE as both ends with its diamond at 400/450; otherwise AUFTRAG is
      // the child and the diamond sits between them at 150/350.
      K::CRelation* b = relation("ERTEILT", kunde, c.shape == Shape::Self ? kunde : entity("AUFTRAG", 150, 600),
                                 c.shape == Shape::Self ? 400 : 150, c.shape == Shape::Self ? 450 : 350);
      b->setRelationsnameERM("ERTEILT");
      b->setFKRelationsnameERM("FK_ERTEILT");
      b->setParentCardinality(1);
      b->setChildCardinality(2);
      // Only the dropTheAttribute cases start with an attribute, DATUM.
      if (c.change.onOneAttrib) {
        b->getAttribliste().addAttrib(
            std::make_unique<K::CAttrib>(project().getDataBase_TypListe(), "DATUM", project().getCounter()));
      }
      r = b;
    }
    r->setLabelname("erteilt");
    // A full redraw before the baseline; the idle timer ensures that any layout pending later was
    // asked for by the dialog.
    pane.Neuzeichnen();
    ASSERT_FALSE(pane.getLayoutTimer()->isActive());
    const QImage before = painted();

    change = &c.change;
    ok = c.ok;
    switch (c.from) {
      case From::Diamond:
        // The diamond's Eigenschaften command.
        pane.diamondOf(r)->MnEigenschaftenClick();
        break;
      case From::Tree:
        // The tree node is made current, then the tree's double click opens its dialog.
        pane.getTree()->setCurrentItem(pane.findNode(r->getTyp(), r->getObject_ID()));
        pane.TreeDblClick();
        break;
      case From::List: {
        // The relation list dialog for the shape, with row 0 chosen and its edit button pressed.
        std::unique_ptr<TFK_DBS_Menue> list;
        if (c.shape == Shape::Ternary) {
          list = std::make_unique<TFK_DBS_TernaerRelation_Menue>();
        } else {
          list = std::make_unique<TFK_DBS_Relation_Menue>();
        }
        list->Prepare(*project().getModell());
        Child<QListWidget>(*list, "List")->setCurrentRow(0);
        Click(*list, "BnEdit");
        break;
      }
    }
    // A confirmed dialog, or a cancelled one whose attribute command was already carried out on
    // the relation, must leave the drawing changed.
    const bool drawnAnew = c.ok || c.change.keptOnCancel;
    if (drawnAnew) {
      EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, true));
    }
    // The diamond and the tree node ask for a layout after every dialog; a cancelled one that kept
    // nothing changes nothing.
    if (pane.getLayoutTimer()->isActive()) ExpireTimer(pane.getLayoutTimer());
    const QImage shown = painted();
    EXPECT_EQ(shown != before, drawnAnew);
    // A full redraw must paint exactly what the dialog's own redraw left on screen.
    pane.Neuzeichnen();
    EXPECT_TRUE(painted() == shown);
  }
}

TEST_F(KPaneTest, ItemMenusSetColourEntriesAndIgnoreAnItemThatIsGone) {
  CEntity* a = entity("A");
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b);
  const std::unique_ptr<QMenu> boxMenu(pane.boxOf(a)->CreatePopupMenu());
  const std::unique_ptr<QMenu> diamondMenu(pane.diamondOf(r)->CreatePopupMenu());
  // The colour presets appear as one bracketed entry, their captions joined by |.
  const QString colours = "[" + K::ColorPresetCaptions().join("|") + "]";
  EXPECT_EQ(MenuCaptions(*boxMenu), QStringList({"Eigenschaften", "-", "Farben", colours, "-", "Neues Entity",
                                                 "Entity löschen", "-", "Entity kopieren"}));
  EXPECT_EQ(MenuCaptions(*diamondMenu), QStringList({"Eigenschaften", "-", "Farben", colours, "-", "Relation löschen"}));

  // Blau sets the key colour, Aqua keeps it.
  const struct {
    const char* entry;
    TColor back, header, key;
  } boxCases[] = {{"Hintergrund  Blau", 0xFF0000, 0xFFFFFF, clr::Red}, {"Hintergrund  Aqua", 0xFFFF00, 0x000000, 0x123456}};
  for (const auto& c : boxCases) {
    a->getBox().PKFKColor = 0x123456;
    a->getBox().LinieColor = 0x654321;
    project().setModified(false);
    MenuEntry(*boxMenu, c.entry)->trigger();
    const TEntityBox& box = a->getBox();
    EXPECT_EQ(box.BackColor, c.back) << c.entry;
    EXPECT_EQ(box.HeaderColor, c.header) << c.entry;
    EXPECT_EQ(box.PKFKColor, c.key) << c.entry;
    EXPECT_EQ(box.LinieColor, clr::Black) << c.entry;
    EXPECT_TRUE(project().isModified()) << c.entry;
  }
  // The Silber preset sets fill and font colour and clears Color2 to 0.
  r->getBox().Color2 = 0x777777;
  MenuEntry(*diamondMenu, "Hintergrund  Silber")->trigger();
  EXPECT_EQ(r->getBox().BackColor, 0xC0C0C0u);
  EXPECT_EQ(r->getBox().FontColor, 0xFF0000u);
  EXPECT_EQ(r->getBox().Color2, 0u);

  // The menu outlives its diamond; its commands then do nothing.
  QPointer<K::C_GUI_RelationBase> diamond(pane.diamondOf(r));
  messages.answerYesNo(true);
  MenuEntry(*diamondMenu, "Relation löschen")->trigger();
  // The diamond's destruction is deferred, so the pending deferred deletes are run before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(diamond.isNull());
  messages.clear();
  // Triggered after the diamond is gone, neither command may ask or report anything.
  MenuEntry(*diamondMenu, "Relation löschen")->trigger();
  MenuEntry(*diamondMenu, "Hintergrund  Weiß")->trigger();
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Every colour preset of a box's or a diamond's pop-up, picked by the user, is a change of the
// saved model that closing asks about.
TEST_F(KPaneTest, EachColourPresetOfTheItemMenusMarksTheProjectModified) {
  QGraphicsView& view = *pane.getView();
  CEntity* a = entity("A", 100, 100);
  CEntity* b = entity("B", 100, 600);
  relation("A_B", a, b, 100, 350);
  // Saved once so the project has a file and the close question names it.
  const QString file = TestEnvironment::Root() + "tmp/item-colours.dbk";
  QFile::remove(file);
  dialogs.saveAnswer = file;
  ASSERT_EQ(project().SaveFile(), file);
  const QStringList presets = K::ColorPresetCaptions().mid(0, 6);  // the last one asks for a colour
  // One point on A's box and one inside the diamond stored at left 350, top 100.
  for (const QPointF at : {QPointF(110, 110), QPointF(350 + 37, 100 + 12)}) {
    for (const QString& entry : presets) {
      SCOPED_TRACE(entry.toStdString() + (at.x() < 300 ? " on the box" : " on the diamond"));
      // Saving before each pick clears the modified flag, so each preset alone must set it again.
      project().SaveFile();
      ASSERT_FALSE(project().isModified());
      ASSERT_TRUE(PickPopupEntry(view, at, entry));
      EXPECT_TRUE(project().isModified());
      messages.clear();
      messages.answerYesNoCancel(kIdCancel);
      // Cancel keeps the window, and the question shows the change is seen as unsaved.
      EXPECT_FALSE(pane.MayClose());
      EXPECT_EQ(messages.texts(), QStringList{"Sollen die Änderungen gespeichert werden?\r\nDatei: " + file});
    }
  }
}

// "An alle Entities" and "An alle Relationen" colour every box and every diamond, fill and label,
// while the project dialog is open; the screen shows the colours once the dialog is closed,
// cancelled as well as confirmed.
TEST_F(KPaneTest, ColoursSentToAllBoxesAndDiamondsShowWhenTheProjectDialogCloses) {
  pane.resize(1000, 600);
  pane.show();
  QGraphicsView& view = *pane.getView();
  CEntity* a = entity("A", 50, 50);
  CEntity* b = entity("B", 50, 600);
  CEntity* c = entity("C", 300, 50);
  // Captured in the pane's order of creation, used as the items to sample.
  const QList<const QGraphicsItem*> boxes{pane.boxOf(a), pane.boxOf(b), pane.boxOf(c)};
  K::CRelation* ab = relation("A_B", a, b, 50, 350);
  K::CRelation* ac = relation("A_C", a, c, 300, 350);
  for (K::CRelation* r : {ab, ac}) r->setLabelname("hat");
  pane.Neuzeichnen();  // the diamonds measured anew for their labels
  const QList<const QGraphicsItem*> diamonds{pane.diamondOf(ab), pane.diamondOf(ac)};
  // A point of the fill clear of frame and text: the left edge of a box at half its height, the
  // upper quarter of a diamond on its axis.
  auto shown = [&](const QList<const QGraphicsItem*>& items, bool diamond) {
    const QImage screen = ShownOnScreen(*view.viewport());
    QStringList colours;
    for (const QGraphicsItem* item : items) {
      const QRectF r = item->boundingRect();
      const QPointF at = diamond ? QPointF(r.width() / 2, r.height() / 4) : QPointF(3, r.height() / 2);
      colours << screen.pixelColor(view.mapFromScene(item->mapToScene(at))).name();
    }
    return colours;
  };
  // Whether some pixel of each diamond, its label's included, shows the colour.
  auto anywhere = [&](const QList<const QGraphicsItem*>& items, TColor colour) {
    const QImage screen = ShownOnScreen(*view.viewport());
    QList<bool> found;
    for (const QGraphicsItem* item : items) {
      const QRect r = view.mapFromScene(item->mapToScene(item->boundingRect())).boundingRect();
      bool seen = false;
      for (int y = r.top(); y <= r.bottom() && !seen; ++y)
        for (int x = r.left(); x <= r.right() && !seen; ++x) seen = screen.pixelColor(x, y) == ToQColor(colour);
      found << seen;
    }
    return found;
  };
  // The expected fills, carried from case to case: a case that names no colour leaves the previous
  // one.
  TColor boxFill = clr::White, diamondFill = ab->getBox().BackColor;
  ASSERT_EQ(shown(boxes, false), QStringList(3, ToQColor(boxFill).name()));
  ASSERT_EQ(shown(diamonds, true), QStringList(2, ToQColor(diamondFill).name()));

  // Only the colours a case names are chosen and sent.
  const struct {
    const char* road;
    std::optional<TColor> box, diamond, label;
    const char* close;
  } cases[] = {
      {"fills, cancelled", 0xFF00FF, 0x00FFFF, {}, "BnEsc"},
      {"fills, confirmed", 0x00FF00, 0x808000, {}, "BnOk"},
      {"the relations' font colour alone, cancelled", {}, {}, 0x0000FF, "BnEsc"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.road);
    if (k.label) {
      // The label colour must be new, so finding it later shows the change reached the screen.
      ASSERT_EQ(anywhere(diamonds, *k.label), QList<bool>(2, false));
    }
    // Captures the loop's case by reference; ShowProjectEinst calls it inside the same iteration.
    dialogs.project = [&k](K::CProject& p) {
      TFK_ProjectEinst dialog;
      dialog.Prepare(p);
      dialog.show();
      // Replaces the dialog's colour chooser with one that picks the given colour and accepts.
      auto choose = [&dialog](TColor chosen) {
        dialog.chooseColor = [chosen](QWidget*, TColor& colour) {
          colour = chosen;
          return true;
        };
      };
      if (k.box) {
        choose(*k.box);
        Click(dialog, "BnEntityBackColor");
        // The entities' fill is chosen, then sent to every entity.
        Click(dialog, "BnUpdateEntities");
      }
      if (k.diamond) {
        choose(*k.diamond);
        Click(dialog, "BnRelationBackColor");
      }
      if (k.label) {
        // The font chooser's colour becomes the case's label colour.
        dialog.chooseFont = [&k](QWidget*, FontChoice& font) {
          font.color = *k.label;
          return true;
        };
        Click(dialog, "BnHeaderFontRelation");
      }
      // Diamond fill and label colour are sent together by one button.
      if (k.diamond || k.label) Click(dialog, "BnUpdateRelationen");
      Click(dialog, k.close);
      return dialog.getAccepted();
    };
    // Opens the project dialog through the dialog service, which runs the callback above.
    pane.ShowProjectEinst();
    boxFill = k.box.value_or(boxFill);
    diamondFill = k.diamond.value_or(diamondFill);
    EXPECT_EQ(shown(boxes, false), QStringList(3, ToQColor(boxFill).name()));
    EXPECT_EQ(shown(diamonds, true), QStringList(2, ToQColor(diamondFill).name()));
    if (k.label) {
      EXPECT_EQ(anywhere(diamonds, *k.label), QList<bool>(2, true));
    }
  }
}

TEST_F(KPaneTest, PictureExtentAndRefusals) {
  // With no entities, the margin is still asked before the refusal.
  messages.answerText("10");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts(), QStringList({"Rand in Pixel", "Das Diagramm enthält keine Entities"}));

  CEntity* e = entity("A", 50, 100);
  // A 120 by 80 box at top 50: with a margin of 10 the picture is 80 + 20 = 100 high.
  e->setBoxSize(120, 80);
  struct Case {
    int left;
    QSize size;
  } cases[] = {{100, QSize(140, 100)}, {5, QSize(135, 100)}};
  for (const Case& c : cases) {
    e->setLeft(c.left);
    e->setBoxSize(120, 80);
    messages.clear();
    // The first answer is not a number, so the margin is asked a second time.
    messages.answerText("x");  // not a number: asked again
    messages.answerText("10");
    QGuiApplication::clipboard()->clear();
    pane.ExportPicture();
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), c.size) << c.left;
    EXPECT_EQ(messages.texts(), QStringList({"Rand in Pixel", "Rand in Pixel", "Das Bild ist in der Zwischenablage"}));
    EXPECT_EQ(messages.entries()[0].caption, "Rand für eine Seite");
    EXPECT_EQ(messages.proposals(), QStringList({"10", "10"}));
    if (c.left == 100) {
      // With left 100 and top 50 the picture starts at 90, 40, so the box's corner is at 10, 10
      // and 5, 5 lies in the margin.
      EXPECT_EQ(image.pixelColor(15, 10), ToQColor(e->getBox().LinieColor));  // the frame's top edge at 10,10
      EXPECT_EQ(image.pixelColor(5, 5), ToQColor(project().getDiagrammColor()));
    }
  }

  // A box of INT_MAX by INT_MAX cannot be pictured; the clipboard must keep its text.
  e->setBoxSize(INT_MAX, INT_MAX);
  messages.clear();
  messages.answerText("10");
  QGuiApplication::clipboard()->setText("kept");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Bild kann nicht erzeugt werden");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(KPaneTest, ThePictureTakesInEveryDiamondBeyondTheEntities) {
  CEntity* a = entity("A", 50, 100);
  CEntity* b = entity("B", 50, 300);
  CEntity* c = entity("C", 200, 100);
  // The entities span left 100 to 420 and top 50 to 280, which the expected extent below uses.
  for (CEntity* e : {a, b, c}) e->setBoxSize(120, 80);
  enum class Kind { Binary, Ternary };
  const struct Case {
    const char* what;
    Kind kind;
    int top, left;
  } cases[] = {
      {"a relation's diamond right of and below every entity", Kind::Binary, 400, 600},
      {"a ternary relation's diamond right of and below every entity", Kind::Ternary, 400, 600},
      {"a ternary relation's diamond left of and above every entity", Kind::Ternary, 20, 30},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    K::CRelationBase* r = nullptr;
    if (k.kind == Kind::Binary) {
      r = relation("A_B", a, b, k.top, k.left);
    } else {
      r = ktest::AddTernary(project(), "A_B_C", a, b, c);
      r->setTop(k.top);
      r->setLeft(k.left);
    }
    pane.Relayout();
    const K::TStationBox d = K::ModelPositions().Diamond(*r);
    ASSERT_GT(d.Width, 20);
    // The extent takes in the diamond's box and the entities', widened by the margin of 10.
    const std::int64_t left = std::min<std::int64_t>(d.Left, 100) - 10, top = std::min<std::int64_t>(d.Top, 50) - 10;
    const std::int64_t right = std::max<std::int64_t>(d.Right(), 420) + 10;
    const std::int64_t bottom = std::max<std::int64_t>(d.Bottom(), 280) + 10;
    messages.clear();
    messages.answerText("10");
    QGuiApplication::clipboard()->clear();
    pane.ExportPicture();
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(static_cast<int>(right - left), static_cast<int>(bottom - top)));
    // The diamond's fill 10 px inside its right and its bottom corner (3 px above the box's), off the label.
    const QColor fill = ToQColor(r->getBox().BackColor);
    ASSERT_NE(fill, ToQColor(project().getDiagrammColor()));
    const std::int64_t middleX = d.Left + d.Width / 2, middleY = d.Top + (d.Height - 3) / 2;
    EXPECT_EQ(image.pixelColor(static_cast<int>(d.Right() - 10 - left), static_cast<int>(middleY - top)), fill);
    EXPECT_EQ(image.pixelColor(static_cast<int>(middleX - left), static_cast<int>(d.Bottom() - 13 - top)), fill);
    // Each case removes its relation, so the next starts with the three entities alone.
    if (k.kind == Kind::Binary) {
      project().DeleteRelation(static_cast<K::CRelation*>(r));
    } else {
      project().DeleteTernaereRelation(static_cast<K::CTernaereRelation*>(r));
    }
  }
}

TEST_F(KPaneTest, ZoomKeepsStoredPositionsOfBoxesAndDiamonds) {
  CEntity* a = entity("A", 101, 1749);
  CEntity* b = entity("B", 400, 100);
  K::CRelation* r = relation("A_B", a, b, 101, 1749);
  K::C_GUI_Entity* box = pane.boxOf(a);
  K::C_GUI_RelationBase* diamond = pane.diamondOf(r);
  // At 50 % a box and diamond stored at left 1749, top 101 are placed at 874, 50.
  pane.setZoom(50);
  EXPECT_EQ(box->pos().toPoint(), QPoint(874, 50));
  EXPECT_EQ(diamond->pos().toPoint(), QPoint(874, 50));
  // Hints at 70 % or less, also on a box drawn again (a relation made or removed, Neuzeichnen).
  box->Neuzeichnen();
  EXPECT_FALSE(box->toolTip().isEmpty());
  // Back at 100 % they are placed at 1748, 100, twice their zoomed places, while the model keeps
  // 1749 and 101.
  pane.setZoom(100);
  EXPECT_EQ(box->pos().toPoint(), QPoint(1748, 100));
  EXPECT_EQ(diamond->pos().toPoint(), QPoint(1748, 100));
  box->Neuzeichnen();
  EXPECT_TRUE(box->toolTip().isEmpty());
  EXPECT_EQ(std::make_pair(a->getBox().Top, a->getBox().Left), std::make_pair(101, 1749));
  EXPECT_EQ(std::make_pair(r->getTop(), r->getLeft()), std::make_pair(101, 1749));
}

TEST_F(KPaneTest, DraggingKeepsTheLinesUntilTheReleaseAndDiamondsMayGoNegative) {
  CEntity* a = entity("A", 100, 100);
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b, 100, 350);
  pane.Relayout();
  project().setModified(false);
  const K::TRelationLines before = lines(r);
  K::C_GUI_Entity* box = pane.boxOf(a);

  // Pressing the box hides the lines for the drag.
  Send(box, QEvent::GraphicsSceneMousePress, {10, 10});
  EXPECT_FALSE(pane.linesDrawn());
  // Moving by 200 from the press moves the box's stored top from 100 to 300 and marks the project
  // modified.
  Send(box, QEvent::GraphicsSceneMouseMove, {10, 210});
  EXPECT_EQ(a->getTop(), 300);
  EXPECT_TRUE(project().isModified());
  pane.Relayout();  // no layout while dragging
  EXPECT_EQ(lines(r).Lines.Segments, before.Lines.Segments);
  // The release draws the lines again, now routed from the moved box.
  Send(box, QEvent::GraphicsSceneMouseRelease, {10, 210});
  EXPECT_TRUE(pane.linesDrawn());
  EXPECT_NE(lines(r).Lines.Segments, before.Lines.Segments);

  K::C_GUI_RelationBase* diamond = pane.diamondOf(r);
  // Moving the diamond from 5 to -200 shifts it by -205, from top 100 to -105; the model and the
  // item both accept a negative top.
  Send(diamond, QEvent::GraphicsSceneMousePress, {5, 5});
  Send(diamond, QEvent::GraphicsSceneMouseMove, {5, -200});
  Send(diamond, QEvent::GraphicsSceneMouseRelease, {5, -200});
  EXPECT_EQ(r->getTop(), -105);
  EXPECT_EQ(diamond->pos().toPoint().y(), -105);
}

// A menu or dialog that takes the release must not leave an entity box, a diamond or a ternary
// symbol holding the mouse: the next drag moves the box it starts on and nothing else.
TEST_F(KPaneTest, ADragAfterAMenuOrDialogMovesTheDraggedBoxOnly) {
  QGraphicsView& view = *pane.getView();
  enum Subject { EntityBox, Diamond, TernarySymbol };
  int row = 0;
  for (Subject subject : {EntityBox, Diamond, TernarySymbol}) {
    // Each step that may take the mouse's release is tried before a drag, for every kind of item.
    for (BeforeDrag before : kAllBeforeDrag) {
      SCOPED_TRACE(::testing::Message() << "subject " << subject << ", " << BeforeDragName(before));
      // Each combination gets its own rows, 500 apart, so earlier items do not lie under the drag.
      const int top = 100 + 500 * row++;
      CEntity* a = entity("A", top, 100);
      CEntity* b = entity("B", top, 800);
      CEntity* c = entity("C", top + 250, 100);
      QGraphicsItem* item = pane.boxOf(a);
      if (subject == Diamond) item = pane.diamondOf(relation("A_C", a, c, top, 400));
      if (subject == TernarySymbol) {
        K::CTernaereRelation* t = ktest::AddTernary(project(), "A_B_C", a, b, c);
        t->setTop(top);
        t->setLeft(400);
        item = pane.diamondOf(t);
      }
      ASSERT_NE(item, nullptr);
      pane.Relayout();
      project().setModified(false);
      const QPoint itemAt = item->pos().toPoint();
      // The step acts at the item's centre and must not change the model.
      ASSERT_TRUE(DoBeforeDrag(view, before, item->mapToScene(item->boundingRect().center())));
      EXPECT_FALSE(project().isModified());

      // The drag starts on B's box at 810 and moves it by 30 and 40, which B must follow alone.
      ViewDrag(view, {810, top + 10.0}, {30, 40});
      EXPECT_EQ(std::make_pair(b->getTop(), b->getLeft()), std::make_pair(top + 40, 830));
      EXPECT_EQ(pane.boxOf(b)->pos().toPoint(), QPoint(830, top + 40));
      EXPECT_EQ(item->pos().toPoint(), itemAt);
      EXPECT_EQ(pane.boxOf(a)->pos().toPoint(), QPoint(100, top));
      // No item may keep the mouse after the drag.
      EXPECT_EQ(view.scene()->mouseGrabberItem(), nullptr);
      EXPECT_TRUE(pane.linesDrawn());
    }
  }
}

TEST_F(KPaneTest, AShowOptionChangeReroutesTheLines) {
  CEntity* a = entity("A", 100, 100);
  CEntity* b = entity("B", 400, 100);
  for (CEntity* e : {a, b}) {
    for (const char* n : {"ID", "NAME", "ORT"}) {
      e->getAttribliste().addAttrib(
          std::make_unique<K::CAttrib>(project().getDataBase_TypListe(), n, project().getCounter()));
    }
  }
  K::CRelation* r = relation("A_B", a, b, 300, 100);
  pane.Neuzeichnen();
  const K::TRelationLines before = lines(r);
  // A different show option changes what the boxes show, and with it the routes of the lines.
  pane.setShowOption(4, 3);
  EXPECT_NE(lines(r).Lines.Segments, before.Lines.Segments);
}

TEST_F(KPaneTest, TheSceneCoversTheDiagramSizeAndEveryBox) {
  CEntity* far = entity("FAR", 6000, 7000);
  pane.Relayout();
  const QRectF rect = pane.getView()->sceneRect();
  // The scene reaches past the far box, beyond the diagram's own size.
  EXPECT_GE(rect.right(), 7000 + far->getWidth());
  EXPECT_GE(rect.bottom(), 6000 + far->getHeight());
  // The diagram dialog answers with a size of 9000 by 8000, which the scene then takes exactly.
  dialogs.diagram = [](TColor&, std::int32_t& w, std::int32_t& h) {
    w = 9000;
    h = 8000;
    return true;
  };
  pane.ShowDiagrammEinst();
  EXPECT_EQ(pane.getView()->sceneRect().size(), QSizeF(9000, 8000));
}

TEST_F(KPaneTest, ALayoutMessageIsShownOnceAfterTheLayout) {
  CEntity* a = entity("A");
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b);
  const std::int32_t childId = b->getObject_ID();
  // The child number 9999 names no entity, so its line cannot be laid out.
  r->setChildEntity_ID(9999);
  const QString missing = "Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil";
  pane.Relayout();
  // A second layout repeats no message while nothing has changed.
  pane.Relayout();
  EXPECT_EQ(messages.texts(), QStringList{missing});
  EXPECT_TRUE(lines(r).Lines.Segments.isEmpty());
  // A relation changes its ends through its dialog, which redraws its diamond.
  r->setChildEntity_ID(childId);
  // Redrawing the diamond after the ends changed lets the next layout draw the lines again.
  pane.diamondOf(r)->Neuzeichnen();
  pane.Relayout();
  EXPECT_FALSE(lines(r).Lines.Segments.isEmpty());
  r->setChildEntity_ID(9999);
  // Broken once more and redrawn, the relation's missing end is reported once again.
  pane.diamondOf(r)->Neuzeichnen();
  pane.Relayout();
  EXPECT_EQ(messages.texts(), QStringList({missing, missing}));
}

TEST_F(KPaneTest, UnchangedLinesAreNotTakenAgain) {
  CEntity* a = entity("A");
  CEntity* b = entity("B", 100, 600);
  K::CRelation* r = relation("A_B", a, b);
  pane.Relayout();
  K::C_GUI_RelationLines* item = pane.linesOf(K::kTypRelation, r->getObject_ID());
  // Refresh reports false for lines equal to those it holds, and true once a single x1 differs by
  // 1.
  EXPECT_FALSE(item->Refresh(lines(r), true));
  K::TRelationLines moved = lines(r);
  moved.Lines.Segments.first().x1 += 1;
  EXPECT_TRUE(item->Refresh(moved, true));
}

// A relation's lines cover their segments and the boxes of Chen's texts, each text's box one
// pixel wider and higher than the text; at an end of the int range they stop there.
TEST(KRelationLines, BoundsCoverTheLabelsWithinTheIntRange) {
  const QFontMetrics m(QtFontOf(K::ChenFont()));
  // A text's box is its advance and height, each plus one pixel.
  const qreal w = m.horizontalAdvance("cn") + 1, h = m.height() + 1;
  constexpr qreal kMin = INT_MIN, kMax = INT_MAX;
  const struct {
    const char* what;
    QList<TRelationGraphicRec> segments;
    QList<TRelationGraphicRecText> labels;
    QRectF bounds;
  } cases[] = {
      {"a text beside its line", {{10, 10, 10, 100, true, false}}, {{20, 30, "cn", 0}}, QRectF(9, 9, 11 + w, 93)},
      {"texts at the bottom end", {}, {{INT_MIN, INT_MIN + 4, "cn", 0}, {INT_MIN + 3, INT_MIN, "cn", 0}},
       QRectF(kMin, kMin, w + 3, h + 4)},
      {"a text at the top end", {}, {{INT_MAX - 2, INT_MAX - 1, "cn", 0}}, QRectF(kMax - 2, kMax - 1, 3, 2)},
      {"a line at the bottom end, a text at the top", {{INT_MIN, 0, INT_MIN + 5, 0, true, false}},
       {{INT_MAX - 2, INT_MAX - 1, "cn", 0}}, QRectF(kMin, -1, kMax - kMin + 1, kMax + 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    K::TRelationLines lines;
    lines.Lines.Segments = c.segments;
    lines.Lines.Labels = c.labels;
    K::C_GUI_RelationLines item;
    item.Refresh(lines, true);
    EXPECT_EQ(item.boundingRect(), c.bounds);
  }
}

TEST_F(KPaneTest, PastedEntitiesGetNewNumbersAndKopieNames) {
  CEntity* a = entity("A", 70, 80);
  a->getAttribliste().addAttrib(std::make_unique<K::CAttrib>(project().getDataBase_TypListe(), "ID", project().getCounter()));
  // The copy puts four lines on the clipboard: three fixed header lines and the copy file's name.
  pane.boxOf(a)->CopyToClipboard();
  const QStringList clip = ClipboardLines(QGuiApplication::clipboard()->text());
  ASSERT_EQ(clip.size(), 4);
  EXPECT_EQ(clip.mid(0, 3), QStringList({"JVK_Quandrel", "PasteFromClipboard", "Konzeptionelles Modell"}));
  // The file is pasted back into the same project, where A already exists.
  pane.InsertEntityFromFile(clip[3]);
  ASSERT_EQ(project().getEntityCount(), 2);
  CEntity* pasted = project().getEntityList()[1];
  EXPECT_EQ(pasted->getName(), "A_Kopie");
  EXPECT_NE(pasted->getObject_ID(), a->getObject_ID());
  EXPECT_NE(pasted->getAttrib(0)->getObject_ID(), a->getAttrib(0)->getObject_ID());
  // The copy keeps the stored position, left 80 and top 70.
  EXPECT_EQ(pane.boxOf(pasted)->pos().toPoint(), QPoint(80, 70));
  EXPECT_EQ(messages.texts(), QStringList{"Es gibt schon ein Entity mit diesem Namen"});
}

// A damaged copy file is reported with its name, and nothing of it comes in.
TEST_F(KPaneTest, ADamagedCopyFileIsReportedAndInsertsNothing) {
  entity("A");
  const dbk::Attrib id{.name = "ID"};
  // A whole record for comparison; the cut-short case drops its last 10 bytes.
  const QByteArray whole = dbk::EntityRecord({.name = "T", .attribs = {id}}).bytes();
  const struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"zeros", QByteArray(400, '\0'), "Ein Objekt hat keinen Namen"},
      {"attribute count -1", dbk::EntityRecord({.name = "T", .attribCount = -1}).bytes(), "Ungültige Anzahl -1"},
      {"cut short", whole.left(whole.size() - 10), "Versuch hinter dem Dateiende zu lesen"},
      {"entity without a name", dbk::EntityRecord({.name = "", .attribs = {id}}).bytes(), "Ein Objekt hat keinen Namen"},
      {"attribute without a name", dbk::EntityRecord({.name = "T", .attribs = {id, dbk::Attrib{.name = ""}}}).bytes(),
       "Ein Objekt hat keinen Namen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes its bytes to a fresh copy file with the clipboard prefix.
    const QString file = MakeTempFileName(kClipboardFilePrefix, "tmp");
    SaveFileAtomically(file, c.bytes);
    project().setModified(false);
    messages.clear();
    // Guarded runs the paste so the reported read error reaches the message recorder.
    Guarded([&] { pane.InsertEntityFromFile(file); });
    EXPECT_EQ(messages.texts(), QStringList{"E/A-Fehler 100\r\nDatei: " + file + "\r\nGrund: " + c.reason});
    EXPECT_EQ(project().getEntityCount(), 1);
    EXPECT_EQ(pane.root(0)->childCount(), 1);
    // The failed paste inserts nothing and leaves the project unmodified.
    EXPECT_FALSE(project().isModified());
  }
}

// A pasted entity whose attributes have a type this model lacks: the box comes once, with its count.
TEST_F(KPaneTest, APasteShowsEachDistinctBoxOnceWithItsCount) {
  const dbk::Attrib odd{.name = "X", .typ = "BLOBBY"};
  const QString file = MakeTempFileName(kClipboardFilePrefix, "tmp");
  // Three attributes of the same unknown type give one message with a count of 3.
  SaveFileAtomically(file, dbk::EntityRecord({.name = "T", .attribs = {odd, odd, odd}}).bytes());
  pane.InsertEntityFromFile(file);
  EXPECT_EQ(project().getEntityCount(), 1);
  EXPECT_EQ(messages.texts(), QStringList{"Fehlerhafter Datentyp: BLOBBY\r\n\r\n(3-mal aufgetreten)"});
}

// The example entities on a type list that lacks their types: each distinct box once, with its
// count, as for any command that inserts many objects at once.
TEST_F(KPaneTest, ExampleEntitiesShowEachDistinctBoxOnceWithItsCount) {
  // A type list that holds INTEGER alone.
  BinReader onlyIntegers(dbk::TypeListBlock({.types = {{"INTEGER", 1}}}).bytes());
  project().getDataBase_TypListe()->LoadFromFile(onlyIntegers);
  pane.InsertExample2();
  // Example 2 still inserts its three entities; the missing types are reported once each with
  // their counts.
  EXPECT_EQ(messages.texts(), QStringList({"Fehlerhafter Datentyp: CHAR\r\n\r\n(19-mal aufgetreten)",
                                           "Fehlerhafter Datentyp: NUMERIC\r\n\r\n(4-mal aufgetreten)"}));
  EXPECT_EQ(project().getEntityCount(), 3);
}

TEST_F(KPaneTest, ExamplesEnterTheirEntitiesWithoutADialog) {
  struct Case {
    void (TK_PEntity::*insert)();
    int count;
  } cases[] = {{&TK_PEntity::InsertExample1, 2}, {&TK_PEntity::InsertExample2, 3}, {&TK_PEntity::InsertExample3, 3}};
  int total = 0;
  for (const Case& c : cases) {
    (pane.*c.insert)();
    total += c.count;
    EXPECT_EQ(project().getEntityCount(), total);
    EXPECT_EQ(pane.root(0)->childCount(), total);
  }
  // The last example entity, kind, is weak, and its box's hint says so.
  CEntity* kind = project().getEntityList().last();
  EXPECT_EQ(kind->getKurzName(), "kind");
  EXPECT_TRUE(kind->isWeakEntity());
  EXPECT_EQ(pane.boxOf(kind)->toolTip(), kind->getName() + " (ist Weak-Entity)");
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(KPaneTest, AfterMovesTheLinesEqualAFullLayout) {
  CEntity* a = entity("A", 100, 100);
  CEntity* b = entity("B", 100, 600);
  CEntity* c = entity("C", 500, 350);
  relation("A_B", a, b, 100, 350);
  relation("B_C", b, c, 300, 600);
  relation("A_C", a, c, 300, 100);
  relation("C_C", c, c, 450, 500);
  ktest::AddTernary(project(), "A_B_C", a, b, c)->setTop(250);
  pane.Relayout();
  // Lays out the whole model from scratch in screen mode and compares each relation's segments
  // with the lines item the pane holds; a missing item also counts as different.
  auto same = [&] {
    const K::TDiagramLayout full = K::Relayout(*project().getModell(), project().getNotation(), pane.measurer(),
                                               K::TLayoutMode::Screen, K::ModelPositions());
    for (const K::TRelationLines& r : full.Relations) {
      const K::C_GUI_RelationLines* item =
          pane.linesOf(r.Ternary ? K::kTypTernaereRelation : K::kTypRelation, r.RelationId);
      if (!item || item->getLines().Lines.Segments != r.Lines.Segments) return false;
    }
    return true;
  };
  ASSERT_TRUE(same());
  struct Move {
    QGraphicsItem* item;
    QPointF to;
  } moves[] = {{pane.boxOf(a), {40, 300}}, {pane.diamondOf(project().getRelationList()[1]), {-250, 80}},
               {pane.boxOf(c), {300, -200}}};
  for (const Move& m : moves) {
    Send(m.item, QEvent::GraphicsSceneMousePress, {3, 3});
    Send(m.item, QEvent::GraphicsSceneMouseMove, m.to);
    Send(m.item, QEvent::GraphicsSceneMouseRelease, m.to);
    EXPECT_TRUE(same());
  }
  // A zoom must also leave the lines as a full layout draws them.
  pane.setZoom(60);
  EXPECT_TRUE(same());
}

// The grids of every dialog, as the user handles them: none takes typing, and where the dialog
// has an "Edit" command a double click on any cell of a row, its number included, edits that row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/ui/TFL_CreateDatatypes.h"
#include "catalog/ui/TFSelectDataBaseTarget.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_CEntityEinst.h"
#include "conceptual/dialogs/TFK_ModellEinst.h"
#include "conceptual/dialogs/TFK_RelationEinst.h"
#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"
#include "frame/ui/TOroGrid.h"
#include "logical/dialogs/TFL_AttribEinst.h"
#include "logical/dialogs/TFL_CEntityEinst.h"
#include "logical/dialogs/TFL_ModellEinst.h"
#include "logical/dialogs/TFL_RelationEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "support/DialogChildren.h"
#include "support/GridStyleWidth.h"
#include "support/QStringPrinter.h"
#include "support/RecordingPane.h"
#include "support/ScopedDefDir.h"

namespace {

enum class Dialog { Table, Column, Relation, LogicalModel, Entity, KRelation, Ternary, KModel, Definitions, Target };

const char* NameOf(Dialog d) {
  switch (d) {
    case Dialog::Table: return "table";
    case Dialog::Column: return "column";
    case Dialog::Relation: return "relation";
    case Dialog::LogicalModel: return "logical model";
    case Dialog::Entity: return "entity";
    case Dialog::KRelation: return "conceptual relation";
    case Dialog::Ternary: return "ternary relation";
    case Dialog::KModel: return "conceptual model";
    case Dialog::Definitions: return "definition editor";
    case Dialog::Target: return "target chooser";
  }
  return "?";
}

// The widget a click on the cell lands in (the grid's viewport, the part that draws the fixed
// cells over it, or an editor open over the cell) and the point there.
std::pair<QWidget*, QPoint> CellTarget(TOroGrid& g, int row, int col) {
  const QPoint inGrid = g.viewport()->mapTo(&g, g.visualRect(g.model()->index(row, col)).center());
  QWidget* w = g.childAt(inGrid);
  return {w, w ? w->mapFrom(&g, inGrid) : inGrid};
}

void ClickCell(TOroGrid& g, int row, int col) {
  const auto [w, at] = CellTarget(g, row, col);
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

// Press, release, the second press that the system reports as a double click, release.
void DoubleClickCell(TOroGrid& g, int row, int col) {
  const auto [w, at] = CellTarget(g, row, col);
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// The cells' texts and those of any editor open over them.
QStringList Shown(const TOroGrid& g) {
  QStringList out;
  for (int row = 0; row < g.RowCount(); ++row)
    for (int col = 0; col < g.ColCount(); ++col) out << g.Cells(col, row);
  for (const QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) out << "editor: " + e->text();
  return out;
}

void ShowPageOf(QDialog& d, const QWidget* w) {
  if (auto* pages = d.findChild<PagedPanels*>())
    for (int i = 0; i < pages->count(); ++i)
      if (pages->page(i)->isAncestorOf(w)) pages->setCurrentPage(i);
}

struct DialogGrids : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  RecordingPane lpane;
  L::CProject lproject{&lpane};
  L::CEntity* kunde = nullptr;
  L::CEntity* auftrag = nullptr;
  L::CRelation* erteilt = nullptr;
  ktest::RecordingPane kpane;
  K::CProject kproject{&kpane};
  K::CEntity* kkunde = nullptr;
  K::CEntity* kauftrag = nullptr;
  K::CEntity* kartikel = nullptr;
  K::CRelation* bestellt = nullptr;
  K::CTernaereRelation* liefert = nullptr;
  // What the dialogs' Edit ran on: the attribute's, the data type's or the chosen file's name.
  QStringList edits;

  DialogGrids() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    *lproject.getDataBase_TypListe() = *MakeFullCatalog();
    kunde = table("KUNDE", {"KUNDENNR", "NAME", "ORT"});
    auftrag = table("AUFTRAG", {"AUFTRAGNR", "KUNDENNR"});
    auto r = std::make_unique<L::CRelation>(&lproject, QStringLiteral("ERTEILT"), lproject.getCounter());
    r->setFK_Name(QStringLiteral("FK_ERTEILT"));
    r->setParentEntity_ID(kunde->getObject_ID());
    r->setChildEntity_ID(auftrag->getObject_ID());
    r->add_Attrib_ID(kunde->getAttrib(0)->getObject_ID(), auftrag->getAttrib(1)->getObject_ID());
    erteilt = lproject.getModell()->addCObject(std::move(r), false);

    kproject.getModell()->LoadDefFile();
    kkunde = ktest::AddEntity(kproject, "KUNDE", {"*KUNDENNR:INTEGER", "NAME", "ORT"});
    kauftrag = ktest::AddEntity(kproject, "AUFTRAG");
    kartikel = ktest::AddEntity(kproject, "ARTIKEL");
    bestellt = ktest::AddRelation(kproject, "BESTELLT", kkunde, kauftrag);
    liefert = ktest::AddTernary(kproject, "LIEFERT", kkunde, kauftrag, kartikel);
    for (K::CAttribliste* list : {&bestellt->getAttribliste(), &liefert->getAttribliste()})
      for (const char* name : {"MENGE", "PREIS", "RABATT"})
        list->addAttrib(std::make_unique<K::CAttrib>(kproject.getDataBase_TypListe(), name, kproject.getCounter()));
  }

  L::CEntity* table(const QString& name, const QStringList& columns) {
    L::CEntity* t = lproject.AddEntity(std::make_unique<L::CEntity>(name, true, &lproject, lproject.getCounter()));
    for (const QString& c : columns) {
      auto a = std::make_unique<L::CAttrib>(lproject.getDataBase_TypListe(), c, lproject.getCounter());
      a->setDBS_DataTyp(QStringLiteral("INTEGER"), 0, 0);
      t->addAttrib(std::move(a));
    }
    return t;
  }

  // The dialog filled and shown as its caller does, every Edit recorded and answered "Abbruch".
  std::unique_ptr<QDialog> open(Dialog kind) {
    const auto attribEditor = [this](QWidget*, K::CAttrib& a, const QString&, K::CAttribliste&, bool,
                                     K::CDataBase_TypListe*, std::int32_t, std::int32_t) {
      edits << a.getName();
      return false;
    };
    std::unique_ptr<QDialog> d;
    switch (kind) {
      case Dialog::Table: {
        auto t = std::make_unique<TFL_CEntityEinst>();
        t->editAttrib = [this](QWidget*, const L::CDataBase_TypListe&, L::CAttrib& a, L::CEntity&, bool, std::int32_t,
                               std::int32_t) {
          edits << a.getName();
          return false;
        };
        t->Prepare(lproject, *kunde, lproject.getEntityList().toList(), *lproject.getCounter());
        d = std::move(t);
        break;
      }
      case Dialog::Column: {
        auto c = std::make_unique<TFL_AttribEinst>();
        c->Prepare(*lproject.getDataBase_TypListe(), *kunde->getAttrib(1), *kunde, false, 1, 0);
        d = std::move(c);
        break;
      }
      case Dialog::Relation: {
        auto r = std::make_unique<TFL_RelationEinst>();
        r->Prepare(lproject, *erteilt, *kunde, *auftrag, *lproject.getCounter(), false);
        d = std::move(r);
        break;
      }
      case Dialog::LogicalModel: {
        auto m = std::make_unique<TFL_ModellEinst>();
        m->Prepare(*lproject.getModell());
        d = std::move(m);
        break;
      }
      case Dialog::Entity: {
        auto e = std::make_unique<TFK_CEntityEinst>();
        e->editAttrib = attribEditor;
        e->Prepare(kproject, *kkunde, &kproject.getEntityList(), *kproject.getCounter());
        d = std::move(e);
        break;
      }
      case Dialog::KRelation: {
        auto r = std::make_unique<TFK_RelationEinst>();
        r->editAttrib = attribEditor;
        r->Prepare(kproject, *bestellt, *kkunde, *kauftrag, *kproject.getCounter(), false);
        d = std::move(r);
        break;
      }
      case Dialog::Ternary: {
        auto t = std::make_unique<TFK_TernaereRelationEinst>();
        t->editAttrib = attribEditor;
        t->Prepare(kproject, *liefert, *kkunde, *kauftrag, *kartikel, *kproject.getCounter(), false);
        d = std::move(t);
        break;
      }
      case Dialog::KModel: {
        auto m = std::make_unique<TFK_ModellEinst>();
        m->Prepare(*kproject.getModell());
        d = std::move(m);
        break;
      }
      case Dialog::Definitions: {
        auto e = std::make_unique<TFL_CreateDatatypes>();
        e->editDataTyp = [this](QWidget*, TDataTyp& r) {
          edits << r.Name;
          return false;
        };
        e->Prepare();
        e->LoadDefFile(defDir.path(QStringLiteral("sqlite.def")));
        d = std::move(e);
        break;
      }
      case Dialog::Target: d = std::make_unique<TFSelectDataBaseTarget>(); break;
    }
    d->show();
    return d;
  }

  QStringList editedIn(QDialog& d) const {
    if (const auto* target = dynamic_cast<const TFSelectDataBaseTarget*>(&d))
      return target->SelectedDefFile.isEmpty() ? QStringList() : QStringList{QFileInfo(target->SelectedDefFile).fileName()};
    return edits;
  }
};

const struct GridCase {
  Dialog dialog;
  const char* grid;
} kGrids[] = {
    {Dialog::Table, "GridAttrib"},           {Dialog::Table, "GridIndex"},
    {Dialog::Table, "GridTrigger"},          {Dialog::Table, "GridConstraint"},
    {Dialog::Column, "GridLinked_Attrib1"},  {Dialog::Column, "GridLinked_Attrib2"},
    {Dialog::Relation, "Grid"},              {Dialog::Relation, "GrdParent_Attrib"},
    {Dialog::Relation, "GrdChild_Attrib"},   {Dialog::LogicalModel, "GridAttrib"},
    {Dialog::Entity, "GridAttrib"},          {Dialog::KRelation, "GridAttrib"},
    {Dialog::Ternary, "GridAttrib"},         {Dialog::KModel, "GridAttrib"},
    {Dialog::Definitions, "GridAttrib"},     {Dialog::Target, "Grid1"},
};

}  // namespace

// The table above names every grid of every dialog.
TEST_F(DialogGrids, TheCasesNameEveryGrid) {
  for (const Dialog kind : {Dialog::Table, Dialog::Column, Dialog::Relation, Dialog::LogicalModel, Dialog::Entity,
                            Dialog::KRelation, Dialog::Ternary, Dialog::KModel, Dialog::Definitions, Dialog::Target}) {
    SCOPED_TRACE(NameOf(kind));
    const std::unique_ptr<QDialog> d = open(kind);
    QStringList found, listed;
    for (const TOroGrid* g : d->findChildren<TOroGrid*>()) found << g->objectName();
    for (const GridCase& k : kGrids)
      if (k.dialog == kind) listed << QString::fromLatin1(k.grid);
    found.sort();
    listed.sort();
    EXPECT_EQ(found, listed);
  }
}

// No dialog reads a typed cell back, so none opens a cell editor: typing into a cell and a double
// click on one leave every cell as it was, with no editor over it.
TEST_F(DialogGrids, NoGridTakesTyping) {
  for (const GridCase& k : kGrids) {
    SCOPED_TRACE(std::string(NameOf(k.dialog)) + " " + k.grid);
    const std::unique_ptr<QDialog> d = open(k.dialog);
    TOroGrid* g = Child<TOroGrid>(*d, k.grid);
    ShowPageOf(*d, g);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const QStringList before = Shown(*g);
    ClickCell(*g, 1, 1);
    ASSERT_TRUE(g == QApplication::focusWidget() || g->isAncestorOf(QApplication::focusWidget()));
    for (const char key : {'X', 'Y', 'Z'}) QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Shown(*g).join("|").toStdString(), before.join("|").toStdString());
    DoubleClickCell(*g, 1, 1);
    EXPECT_EQ(Shown(*g).join("|").toStdString(), before.join("|").toStdString());
  }
}

// With one row current, a double click on another row's number, on another row's name or on the
// captions: only a data row is edited, and it becomes the current row.
TEST_F(DialogGrids, ADoubleClickOnAnyCellOfARowEditsThatRow) {
  const struct {
    Dialog dialog;
    const char* grid;
    int nameCol;
  } grids[] = {{Dialog::Table, "GridAttrib", 2},  {Dialog::Entity, "GridAttrib", 2},
               {Dialog::KRelation, "GridAttrib", 2}, {Dialog::Ternary, "GridAttrib", 2},
               {Dialog::Definitions, "GridAttrib", 1}, {Dialog::Target, "Grid1", 1}};
  const struct {
    const char* what;
    int col;  // -1: the name column
    int row;
  } clicks[] = {{"number", 0, 1}, {"name", -1, 3}, {"caption", -1, 0}};
  for (const auto& k : grids) {
    for (const auto& c : clicks) {
      SCOPED_TRACE(std::string(NameOf(k.dialog)) + " " + c.what);
      edits.clear();
      const std::unique_ptr<QDialog> d = open(k.dialog);
      TOroGrid* g = Child<TOroGrid>(*d, k.grid);
      ShowPageOf(*d, g);
      ASSERT_GE(g->RowCount(), 4);
      g->setRow(2);
      const QStringList expected = c.row > 0 ? QStringList{g->Cells(k.nameCol, c.row)} : QStringList();
      DoubleClickCell(*g, c.row, c.col < 0 ? k.nameCol : c.col);
      EXPECT_EQ(editedIn(*d), expected);
      EXPECT_EQ(g->Row(), c.row > 0 ? c.row : 2);
    }
  }
}

// The data types of MS SQL Server on the page "Attribute", sized while another page was shown: in
// the logical model dialog, and in the definition editor after "Modell laden". The columns spread
// the spare width as a fit of the shown grid does, and "CHARACTER VARYING" in row 16, past the
// rows measured, shows whole.
TEST_F(DialogGrids, TypeGridsSizedOnAPageNotShownSpreadByTheWidthShown) {
  const QString sqlServer = defDir.path(QStringLiteral("ms_sqlserver.def"));
  L::CProject sqlProject{&lpane};
  sqlProject.Init(sqlServer);
  TFL_ModellEinst model;
  model.Prepare(*sqlProject.getModell());
  model.show();
  TFL_CreateDatatypes editor;
  editor.chooseFile = [&](QWidget*) { return sqlServer; };
  editor.Prepare();
  editor.show();
  Click(editor, "BnLoadDataTypModell");

  for (QDialog* d : std::initializer_list<QDialog*>{&model, &editor}) {
    SCOPED_TRACE(d->objectName().toStdString());
    TOroGrid* g = Child<TOroGrid>(*d, "GridAttrib");
    ShowPageOf(*d, g);
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->Cells(1, 16), "CHARACTER VARYING");
    EXPECT_GE(g->ColWidths(1), StyleWidth(*g, 1, 16));
    std::vector<int> shown;
    for (int c = 0; c < g->ColCount(); ++c) shown.push_back(g->ColWidths(c));
    g->AutoSizeColumnsRange(Child<QLabel>(*d, "LabelTabelle"), 1, 14);
    for (int c = 0; c < g->ColCount(); ++c) EXPECT_EQ(shown[c], g->ColWidths(c)) << "column " << c;
  }
}

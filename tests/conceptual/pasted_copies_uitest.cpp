// Tables (logical) and entities (conceptual) copied and pasted through the model windows'
// commands into their own model or a new one.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <algorithm>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "frame/Helpers.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

QAction* Command(const TSubForm& w, const QString& name) {
  for (const auto& m : w.mergedMenus()) {
    if (auto* a = m.menu->findChild<QAction*>(name)) return a;
  }
  return nullptr;
}

// What the pasted copy of POSTEN is.
struct Copy {
  QString name;
  bool weakByRelation;
  bool weakEntity;
  // Logical: whether the script remarks it as weak, and its key clause there.
  bool weakRemark;
  QString key;
};

class PastedCopies : public ::testing::Test {
 protected:
  PastedCopies() { L::CDataBase_TypListe::WriteDefaultDefFiles(); }

  // AUFTRAG and POSTEN, weak by the weak relation from AUFTRAG, whose key column it holds; all
  // tables copied and pasted.
  Copy Logical(bool sameModel, bool ownWeak) {
    auto open = [] {
      auto w = std::make_unique<L::TFMainLogisches>();
      w->Init(ChildInit{nullptr, nullptr, DefDir + "interbase.def", nullptr, QString()});
      return w;
    };
    auto source = open();
    L::CProject& p = *source->getProject();
    auto table = [&](const QString& name, const QString& key) {
      auto t = std::make_unique<L::CEntity>(name, true, &p, p.getCounter());
      L::CAttrib* k = t->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), key, p.getCounter()));
      k->setDBS_DataTyp("INTEGER", 0, 0);
      k->setPrimaryKey(true);
      L::CEntity* filed = p.AddEntity(std::move(t));
      source->getPanel()->Int_AddCObject(filed);
      return filed;
    };
    L::CEntity* auftrag = table("AUFTRAG", "ANR");
    L::CEntity* posten = table("POSTEN", "PNR");
    auto r = std::make_unique<L::CRelation>(&p, "AUFTRAG_POSTEN", p.getCounter());
    r->setParentEntity_ID(auftrag->getObject_ID());
    r->setChildEntity_ID(posten->getObject_ID());
    r->setWeakRelation(true);
    L::CAttrib* fk = posten->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), "ANR", p.getCounter()));
    fk->setDBS_DataTyp("INTEGER", 0, 0);
    fk->setForeignKey(true);
    fk->setRelation_ID(r->getObject_ID());
    r->add_Attrib_ID(auftrag->getAttrib(0)->getObject_ID(), fk->getObject_ID());
    p.AddRelation(std::move(r));
    posten->setWeakByRelation(true);
    posten->setWeakEntity(ownWeak);
    EXPECT_EQ(sscript::KeyClause(*p.getModell(), *posten), "PRIMARY KEY (PNR, ANR)");

    Command(*source, "MnKopierenAllerEntities")->trigger();
    std::unique_ptr<L::TFMainLogisches> fresh = sameModel ? nullptr : open();
    L::TFMainLogisches& target = sameModel ? *source : *fresh;
    Command(target, "MnInsertEntityFromClipboard")->trigger();
    L::CModell& model = *target.getProject()->getModell();
    const L::CEntity* copy = model.getEntityList().last();
    L::ScriptFile script;
    model.writeEntitySQL(script, "", "", static_cast<std::int32_t>(model.getEntityList().size() - 1), true);
    return {copy->getName(), copy->isWeakByRelation(), copy->isWeakEntity(),
            script.text().contains("Tabelle ist ein Weak-Entity"), sscript::KeyClause(model, *copy)};
  }

  // AUFTRAG and POSTEN, weak by the weak relation from AUFTRAG; POSTEN's box copied and pasted.
  Copy Conceptual(bool sameModel, bool ownWeak) {
    auto open = [] {
      auto w = std::make_unique<K::TFMainKonzept>();
      w->Init(ChildInit{nullptr, nullptr, QString(), nullptr, QString()});
      return w;
    };
    auto source = open();
    K::CProject& p = *source->getProject();
    K::CEntity* auftrag = ktest::AddEntity(p, "AUFTRAG", {"*ANR:INTEGER"});
    K::CEntity* posten = ktest::AddEntity(p, "POSTEN", {"*PNR:INTEGER"});
    for (K::CEntity* e : {auftrag, posten}) source->getPanel()->Int_AddCObject(e);
    ktest::AddRelation(p, "AUFTRAG_POSTEN", auftrag, posten, true);
    p.getModell()->UpdateWeakByRelation(posten);
    EXPECT_TRUE(posten->isWeakByRelation());
    posten->setWeakEntity(ownWeak);

    source->getPanel()->boxOf(posten)->CopyToClipboard();
    std::unique_ptr<K::TFMainKonzept> fresh = sameModel ? nullptr : open();
    K::TFMainKonzept& target = sameModel ? *source : *fresh;
    Command(target, "MnInsertEntityFromClipboard")->trigger();
    const K::CEntity* copy = target.getProject()->getEntityList().last();
    return {copy->getName(), copy->isWeakByRelation(), copy->isWeakEntity(), false, QString()};
  }

  ScopedDefDir defs;
  RecordingMessageService messages;
};

// It comes without its relations, so no relation makes it weak; its own weak choice stays, and
// with it alone the script's remark. Its key is what it holds itself, as before.
TEST_F(PastedCopies, AWeakTablesCopyIsNotWeakByRelation) {
  const struct Case {
    const char* side;
    bool sameModel;
    bool ownWeak;
    QString name;
  } cases[] = {
      {"logical", true, false, "POSTEN_Kopie"},  {"logical", false, false, "POSTEN"},
      {"logical", false, true, "POSTEN"},        {"conceptual", true, false, "POSTEN_Kopie"},
      {"conceptual", false, false, "POSTEN"},    {"conceptual", true, true, "POSTEN_Kopie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + (c.sameModel ? " into its model" : " into a new model") +
                 (c.ownWeak ? ", weak by its own choice" : ""));
    const bool logical = QString(c.side) == "logical";
    const Copy copy = logical ? Logical(c.sameModel, c.ownWeak) : Conceptual(c.sameModel, c.ownWeak);
    EXPECT_EQ(copy.name, c.name);
    EXPECT_FALSE(copy.weakByRelation);
    EXPECT_EQ(copy.weakEntity, c.ownWeak);
    if (!logical) continue;
    EXPECT_EQ(copy.weakRemark, c.ownWeak);
    EXPECT_EQ(copy.key, "PRIMARY KEY (PNR)");
  }
}

// A model window of either side as the paste tests drive it: entities with a key and one more
// column, their boxes, copies of a box pasted through the window's command, the numbers.
class PasteWindow {
 public:
  struct Box {
    QString name;
    QPointF pos;  // on screen
    std::int32_t width, height;
    std::int32_t zoom;  // the zoom the box is drawn at
    bool operator==(const Box&) const = default;
  };
  virtual ~PasteWindow() = default;
  // An entity whose box stands at that position at 100 %.
  virtual void add(const QString& name, int top, int left) = 0;
  virtual EntityBoxItem* box(qsizetype index) const = 0;
  virtual qsizetype count() const = 0;
  virtual QList<std::int32_t> columns(qsizetype index) const = 0;
  // Every object number of the model: entities, their columns, relations and theirs.
  virtual QList<std::int32_t> numbers() const = 0;
  virtual CCounter& counter() const = 0;
  virtual TSubForm& form() const = 0;

  void paste() { Command(form(), "MnInsertEntityFromClipboard")->trigger(); }
  // By name: a logical model file keeps its tables in the order of their keys.
  QList<Box> boxes() const {
    QList<Box> out;
    for (qsizetype i = 0; i < count(); ++i) {
      const EntityBoxItem* b = box(i);
      out << Box{b->entity()->getName(), b->pos(), b->getSize().Width, b->getSize().Height, b->getShow().Zoom};
    }
    std::sort(out.begin(), out.end(), [](const Box& x, const Box& y) { return x.name < y.name; });
    return out;
  }
};

void PrintTo(const PasteWindow::Box& b, std::ostream* os) {
  *os << b.name.toStdString() << " at " << b.pos.x() << "," << b.pos.y() << " size " << b.width << "x" << b.height
      << " zoom " << b.zoom;
}

class LogicalWindow : public PasteWindow {
 public:
  explicit LogicalWindow(const QString& file) : w(std::make_unique<L::TFMainLogisches>()) {
    w->Init(ChildInit{nullptr, nullptr, file.isEmpty() ? DefDir + "interbase.def" : QString(), nullptr, file});
  }
  void add(const QString& name, int top, int left) override {
    L::CProject& p = *w->getProject();
    auto t = std::make_unique<L::CEntity>(name, true, &p, p.getCounter());
    for (const char* column : {"NR", "TEXT"}) {
      L::CAttrib* a = t->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), column, p.getCounter()));
      a->setDBS_DataTyp("INTEGER", 0, 0);
      a->setPrimaryKey(QString(column) == "NR");
    }
    t->setBoxPosition(top, left);
    w->getPanel()->Int_AddCObject(p.AddEntity(std::move(t)));
  }
  EntityBoxItem* box(qsizetype index) const override { return w->getPanel()->boxOf(tables().at(index)); }
  qsizetype count() const override { return tables().size(); }
  QList<std::int32_t> columns(qsizetype index) const override {
    QList<std::int32_t> out;
    const L::CEntity* t = tables().at(index);
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) out << t->getAttrib(i)->getObject_ID();
    return out;
  }
  QList<std::int32_t> numbers() const override {
    QList<std::int32_t> out;
    for (qsizetype i = 0; i < count(); ++i) out << tables().at(i)->getObject_ID() << columns(i);
    for (const L::CRelation* r : w->getProject()->getRelationList()) out << r->getObject_ID();
    return out;
  }
  CCounter& counter() const override { return *w->getProject()->getCounter(); }
  TSubForm& form() const override { return *w; }

 private:
  const L::EntityList& tables() const { return w->getProject()->getEntityList(); }
  std::unique_ptr<L::TFMainLogisches> w;
};

class ConceptualWindow : public PasteWindow {
 public:
  explicit ConceptualWindow(const QString& file) : w(std::make_unique<K::TFMainKonzept>()) {
    w->Init(ChildInit{nullptr, nullptr, QString(), nullptr, file});
  }
  void add(const QString& name, int top, int left) override {
    K::CEntity* e = ktest::AddEntity(*w->getProject(), name, {"*NR:INTEGER", "TEXT"});
    e->setTop(top);
    e->setLeft(left);
    w->getPanel()->Int_AddCObject(e);
  }
  EntityBoxItem* box(qsizetype index) const override { return w->getPanel()->boxOf(entities().at(index)); }
  qsizetype count() const override { return entities().size(); }
  QList<std::int32_t> columns(qsizetype index) const override { return of(entities().at(index)->getAttribliste()); }
  QList<std::int32_t> numbers() const override {
    QList<std::int32_t> out;
    for (qsizetype i = 0; i < count(); ++i) out << entities().at(i)->getObject_ID() << columns(i);
    for (const K::CRelation* r : w->getProject()->getRelationList()) out << r->getObject_ID() << of(r->getAttribliste());
    for (const K::CTernaereRelation* r : w->getProject()->getTernaereRelationList()) {
      out << r->getObject_ID() << of(r->getAttribliste());
    }
    return out;
  }
  CCounter& counter() const override { return *w->getProject()->getCounter(); }
  TSubForm& form() const override { return *w; }

 private:
  static QList<std::int32_t> of(const K::CAttribliste& list) {
    QList<std::int32_t> out;
    for (std::int32_t i = 0; i < list.getAttribCount(); ++i) out << list.getAttrib(i)->getObject_ID();
    return out;
  }
  const K::EntityList& entities() const { return w->getProject()->getEntityList(); }
  std::unique_ptr<K::TFMainKonzept> w;
};

std::unique_ptr<PasteWindow> OpenWindow(bool logical, const QString& file = {}) {
  if (logical) return std::make_unique<LogicalWindow>(file);
  return std::make_unique<ConceptualWindow>(file);
}

// The copy file keeps the numbers the columns had where they were copied. Pasted, each column
// takes a number of its own from the counter of the model it lands in: the same copy pasted twice
// into its own model, or into a new model whose counter is far behind the copy's, as a model read
// from a file can be.
TEST_F(PastedCopies, EveryPastedColumnTakesANumberOfItsOwn) {
  const struct Case {
    bool logical;
    bool sameModel;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.logical ? "logical" : "conceptual") + (c.sameModel ? " into its model" : " into a new model"));
    std::unique_ptr<PasteWindow> source = OpenWindow(c.logical);
    source->add("A", 40, 40);
    source->counter().setValue(1000);
    source->add("B", 40, 300);
    const QList<std::int32_t> copied = source->columns(1);
    source->box(1)->CopyToClipboard();
    std::unique_ptr<PasteWindow> fresh = c.sameModel ? nullptr : OpenWindow(c.logical);
    PasteWindow& target = c.sameModel ? *source : *fresh;
    const qsizetype before = target.count();
    target.paste();
    target.paste();
    ASSERT_EQ(target.count(), before + 2);
    const QList<std::int32_t> all = target.numbers();
    EXPECT_EQ(QSet<std::int32_t>(all.begin(), all.end()).size(), all.size()) << ::testing::PrintToString(all);
    for (qsizetype i = before; i < target.count(); ++i) {
      const QList<std::int32_t> pasted = target.columns(i);
      ASSERT_EQ(pasted.size(), copied.size());
      for (const std::int32_t n : pasted) {
        EXPECT_FALSE(copied.contains(n)) << n;
        EXPECT_LE(n, target.counter().getValue()) << n;
      }
    }
    // Only the notices of the names taken.
    for (const QString& text : messages.texts()) {
      EXPECT_TRUE(text.startsWith("Es gibt schon ein Entity mit diesem Namen")) << text.toStdString();
    }
    messages.clear();
  }
}

// Pasted at 200 %, the copy is drawn at 200 % like the boxes beside it, and its position at
// 100 % is where it stands on screen scaled back: a step to 100 % and the model saved at 200 %
// and opened again show every box at half its place, and the step back to 200 % changes nothing.
TEST_F(PastedCopies, ACopyPastedAt200PercentKeepsItsPlaceAmongTheOthersAtEveryZoom) {
  for (const bool logical : {true, false}) {
    SCOPED_TRACE(logical ? "logical" : "conceptual");
    TestDialogService logicalSaves;
    ktest::SaveChooser conceptualSaves;
    const QString file = TestEnvironment::Root() + (logical ? "tmp/pasted200.dbl" : "tmp/pasted200.dbk");
    QFile::remove(file);  // one left by an earlier run would be asked about
    logicalSaves.saveAnswer = file;
    conceptualSaves.answer = file;

    std::unique_ptr<PasteWindow> w = OpenWindow(logical);
    // Even positions throughout, so halving them is exact.
    w->add("A", 100, 60);
    w->add("B", 40, 300);
    w->form().setZoom(200);
    w->box(0)->CopyToClipboard();
    w->paste();
    const QList<PasteWindow::Box> at200 = w->boxes();
    ASSERT_EQ(at200.size(), 3);
    for (const PasteWindow::Box& b : at200) EXPECT_EQ(b.zoom, 200) << b.name.toStdString();
    // Where the boxes stand, their positions divided by scale.
    auto places = [](const QList<PasteWindow::Box>& boxes, int scale) {
      QStringList out;
      for (const PasteWindow::Box& b : boxes) {
        out << QString("%1 at %2,%3").arg(b.name).arg(b.pos.x() / scale).arg(b.pos.y() / scale);
      }
      return out.join(" | ").toStdString();
    };
    w->form().SaveProject();
    std::unique_ptr<PasteWindow> reopened = OpenWindow(logical, file);
    const QList<PasteWindow::Box> read = reopened->boxes();
    w->form().setZoom(100);
    const QList<PasteWindow::Box> stepped = w->boxes();
    EXPECT_EQ(places(stepped, 1), places(at200, 2));
    EXPECT_EQ(read, stepped);
    w->form().setZoom(200);
    EXPECT_EQ(w->boxes(), at200);
    EXPECT_EQ(messages.texts(), QStringList{"Es gibt schon ein Entity mit diesem Namen"});
    messages.clear();
  }
}

}  // namespace

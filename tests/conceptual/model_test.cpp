/*
 * Unit tests of the conceptual model: CProject with its entities, attributes, attribute lists,
 * relations and ternary relations. The fixture installs a fixed clock before it creates the
 * project, so creation dates are predictable. A RecordingMessageService captures every reported
 * text and supplies yes/no answers, and a RecordingPane logs the add and delete notices the
 * project sends. Most tests run a table of cases under SCOPED_TRACE and compare results together
 * with the exact message texts.
 */
#include <gtest/gtest.h>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/model/K_Project.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

using K::CAttrib;
using K::CEntity;
using K::CProject;
using ktest::AddEntity;
using ktest::AddRelation;
using ktest::AddTernary;

namespace {

class KModelTest : public ::testing::Test {
 public:
  // Member order matters: the def directory and message service exist before the project is built
  // in the constructor body.
  ScopedDefDir defDir;
  RecordingMessageService messages;
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  ktest::RecordingPane pane;
  std::unique_ptr<CProject> owner;
  CProject* project = nullptr;

  // The clock must be installed before the project exists, because the project stamps its creation
  // date on construction; the destructor drops the project before uninstalling the clock.
  KModelTest() {
    InstallClock(&clock);
    owner = std::make_unique<CProject>(&pane);
    project = owner.get();
  }
  ~KModelTest() override {
    owner.reset();
    InstallClock(nullptr);
  }
  K::CModell& model() { return *project->getModell(); }
  // Every attribute made here is given length 10 and scale 2 by setDataTyp; later tests rely on
  // these numbers.
  std::unique_ptr<CAttrib> attrib(const QString& typ, const QString& name = "A") {
    auto a = std::make_unique<CAttrib>(project->getDataBase_TypListe(), name, project->getCounter());
    a->setDataTyp(typ, 10, 2);
    return a;
  }
};

// The creation date is the fixed clock's time, and the modified date starts equal to it.
TEST_F(KModelTest, NewProjectHasTheDefaultsOfItsProperties) {
  const CProject& p = *project;
  EXPECT_EQ(p.getProjektName(), "Projekt HS-Zorv");
  EXPECT_EQ(p.getFirma(), "HS-Zorv");
  EXPECT_EQ(p.getCopyright(), "Copyright by ???");
  EXPECT_EQ(p.getCreateDate(), "05.03.2024 14:30:15");
  EXPECT_EQ(p.getModifiedDate(), p.getCreateDate());
  EXPECT_EQ(p.getPrimarykeyTyp(), 1);
  EXPECT_EQ(p.getPrimaryNumerik(), 38);
  EXPECT_EQ(p.getDiagrammWidth(), 3000);
  EXPECT_EQ(p.getDiagrammHeight(), 2000);
  EXPECT_EQ(p.getDiagrammColor(), 0x0080FFFFu);
  EXPECT_EQ(p.getEntityBackColor(), 0xFFFFFFu);
  EXPECT_EQ(p.getEntityLinieColor(), 0u);
  EXPECT_EQ(p.getNotation(), 1);
  EXPECT_EQ(p.getRelationBackColor(), 0xFFFFFFu);
  EXPECT_EQ(p.getRelationFontColor(), 0xFF0000u);
  EXPECT_EQ(p.getRelationFontName(), "ARIAL");
  EXPECT_EQ(p.getRelationFontSize(), 8);
  EXPECT_EQ(p.getRelationFontBold(), 1);
  EXPECT_DOUBLE_EQ(p.getZusatzFaktorY(), 0.2);
  EXPECT_EQ(p.getTreeFontName(), "MS Sans Serif");
  EXPECT_EQ(p.getTreeFontSize(), 8);
  EXPECT_EQ(p.getTreeColor(), 0xFFFFFFu);
  EXPECT_EQ(p.getFileVersion(), 6);
  EXPECT_TRUE(p.getNoName());
  EXPECT_FALSE(p.isModified());
  EXPECT_EQ(p.getDataBase_TypListe()->getDataTypCount(), 9);  // "ERM.def"
  struct Font {
    int k, size;
    QString name;
    int bold, italic;
    TColor color;
  };
  // Indexes 1 to 4 are the four entity fonts; indexes 0 and 5 are out of range and read back size
  // 88, name "XXXXXXXXX" and zero flags.
  const Font fonts[] = {{1, 10, "ARIAL", 1, 0, 0xFF0000}, {2, 8, "ARIAL", 1, 0, 255}, {3, 8, "ARIAL", 0, 0, 0},
                        {4, 8, "Times New Roman", 0, 1, 0},   {0, 88, "XXXXXXXXX", 0, 0, 0}, {5, 88, "XXXXXXXXX", 0, 0, 0}};
  for (const Font& f : fonts) {
    SCOPED_TRACE(f.k);
    EXPECT_EQ(p.getEntityFontSize(f.k), f.size);
    EXPECT_EQ(p.getEntityFontName(f.k), f.name);
    EXPECT_EQ(p.getEntityFontBold(f.k), f.bold);
    EXPECT_EQ(p.getEntityFontItalic(f.k), f.italic);
    EXPECT_EQ(p.getEntityFontColor(f.k), f.color);
  }
}

// Each setter gets an index outside 1 to 4. Only the colour setter reports it; colour, name and
// size still mark the project modified while bold and italic do not, and no font changes.
TEST_F(KModelTest, EntityFontSettersWithABadIndexChangeNothingButSomeStillMarkModified) {
  struct Case {
    const char* what;
    std::function<void(CProject&)> call;
    bool modified;
    QStringList messages;
  };
  const Case cases[] = {
      {"color", [](CProject& p) { p.setEntityFontColor(5, 1); }, true,
       {"Fehler in Modul K_Projekt, Methode setEntityFontColor\r\nFalscher Index: 5"}},
      {"name", [](CProject& p) { p.setEntityFontName(0, "X"); }, true, {}},
      {"size", [](CProject& p) { p.setEntityFontSize(5, 3); }, true, {}},
      {"bold", [](CProject& p) { p.setEntityFontBold(5, 1); }, false, {}},
      {"italic", [](CProject& p) { p.setEntityFontItalic(0, 1); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A local project rather than the fixture's, so isModified starts false in each case.
    CProject p;
    messages.clear();
    c.call(p);
    EXPECT_EQ(p.isModified(), c.modified);
    EXPECT_EQ(messages.texts(), c.messages);
    // Compared with yet another new project, which holds the untouched defaults.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.getEntityFontSize(k), CProject().getEntityFontSize(k));
  }
}

// Init empties the entity, relation, ternary and further-model lists, reloads the 9 default types
// and resets the project name. It keeps display settings such as entity colour and notation, and
// it keeps the object counter.
TEST_F(KModelTest, InitFreesEveryObjectAndFurtherModelButKeepsLooksAndCounter) {
  CEntity* a = AddEntity(*project, "A");
  CEntity* b = AddEntity(*project, "B");
  CEntity* c = AddEntity(*project, "C");
  AddRelation(*project, "r", a, b);
  AddTernary(*project, "t", a, b, c);
  project->addFurtherModel();
  project->setEntityBackColor(0x123456);
  project->setNotation(3);
  project->setProjektName("Shop");
  // Captured so the test can show that Init does not rewind the counter that numbers new objects.
  const std::int32_t counter = project->getCounter()->getValue();

  project->Init();

  EXPECT_EQ(project->getEntityCount(), 0);
  EXPECT_EQ(project->getRelationCount(), 0);
  EXPECT_EQ(project->getTernaereRelationCount(), 0);
  EXPECT_EQ(project->getFurtherModelCount(), 0);
  EXPECT_EQ(project->getDataBase_TypListe()->getDataTypCount(), 9);
  EXPECT_EQ(project->getEntityBackColor(), 0x123456u);
  EXPECT_EQ(project->getNotation(), 3);
  EXPECT_EQ(project->getProjektName(), "Projekt HS-Zorv");
  EXPECT_EQ(project->getCounter()->getValue(), counter);
  EXPECT_FALSE(project->isModified());
}

// The short name is lower case, with each run of other characters between letters turned into one
// "_" and outer blanks dropped, cut to 7 characters. For example "Best.-Pos 1" gives "best", "_"
// for ".-", then "po", which is 7; the "Ü" of "Über" is dropped, leaving "ber_ort".
TEST_F(KModelTest, ShortNamesFollowTheCodePageRules) {
  const std::pair<QString, QString> cases[] = {
      {"Kunden", "kunden"}, {"Best.-Pos 1", "best_po"}, {"  Über-Ort 12  ", "ber_ort"}, {"Alt Bau", "alt_bau"}};
  for (const auto& [name, kurz] : cases) {
    EXPECT_EQ(CEntity(name, true, project, project->getCounter()).getKurzName(), kurz) << name.toStdString();
  }
}

// Type names are matched whatever their case and stored in the list's spelling. An unknown name
// reports "Fehlerhafter Datentyp" and leaves index 0, while length and scale are still taken as
// given.
TEST_F(KModelTest, SetDataTypFindsTypesWithoutRegardToCase) {
  struct Case {
    QString name;
    std::int32_t index, code;
    QString stored;
    QStringList messages;
  };
  const Case cases[] = {
      {"INTEGER", 0, T_INT, "INTEGER", {}},
      {"vchar", 4, T_VSTRING, "VCHAR", {}},
      {"Numeric", 2, T_NUMERIC, "NUMERIC", {}},
      {"BLOBBY", 0, T_STRING, "INTEGER", {"Fehlerhafter Datentyp: BLOBBY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    auto a = attrib("CHAR");
    messages.clear();
    a->setDataTyp(c.name, 12, 3);
    EXPECT_EQ(a->getDataTypIndex(), c.index);
    EXPECT_EQ(a->getDataTypCode(), c.code);
    EXPECT_EQ(a->getDataTypName(), c.stored);
    EXPECT_EQ(a->getLength(), 12);
    EXPECT_EQ(a->getScale(), 3);
    EXPECT_EQ(messages.texts(), c.messages);
  }
}

// The text by type code is the default's own; here the attribute's code is what picks the slot.
TEST_F(KModelTest, DefaultStringByTypeCode) {
  struct Case {
    QString typ;
    std::function<void(CAttrib&)> set;
    bool quote;
    QString text;
  };
  // Strings are quoted, with an inner apostrophe doubled; numbers are not quoted. A DATE default
  // given with its quotes keeps them unchanged.
  const Case cases[] = {
      {"CHAR", [](CAttrib& a) { a.setDefaultStr("abc"); }, true, "'abc'"},
      {"VCHAR", [](CAttrib& a) { a.setDefaultStr("O'Neil"); }, true, "'O''Neil'"},
      {"FLOAT", [](CAttrib& a) { a.setDefaultFloat(2.5); }, true, "2.5"},
      {"NUMERIC", [](CAttrib& a) { a.setDefaultNumeric(1e20); }, true, "1E20"},
      {"INTEGER", [](CAttrib& a) { a.setDefaultInt(-42); }, true, "-42"},
      {"DATE", [](CAttrib& a) { a.setDefaultStr("'NOW'"); }, true, "'NOW'"},
  };
  for (const Case& c : cases) {
    auto a = attrib(c.typ);
    c.set(*a);
    EXPECT_EQ(a->getDefaultString(c.quote), c.text) << c.typ.toStdString();
  }
}

// Assign replaces the target's contents, so OLD is gone. The copies keep names and values but draw
// new object numbers from the counter.
TEST_F(KModelTest, AttribListAssignCopiesValuesUnderNewNumbers) {
  K::CAttribliste source(project->getDataBase_TypListe(), project->getCounter());
  auto a = attrib("NUMERIC", "PREIS");
  a->setPrimaryKey(true);
  a->setDefaultNumeric(1.5);
  a->setMultiAttribut(true);
  a->setMultiAttributEntityName("PREISE");
  source.addAttrib(std::move(a));
  source.addAttrib(attrib("CHAR", "NAME"));
  K::CAttribliste copy(project->getDataBase_TypListe(), project->getCounter());
  copy.addAttrib(attrib("CHAR", "OLD"));
  copy.Assign(source);
  ASSERT_EQ(copy.getAttribCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(copy.getAttrib(i)->getName(), source.getAttrib(i)->getName());
    EXPECT_NE(copy.getAttrib(i)->getObject_ID(), source.getAttrib(i)->getObject_ID());
  }
  EXPECT_TRUE(copy.getAttrib(0)->isPrimaryKey());
  EXPECT_EQ(copy.getAttrib(0)->getDefaultString(false), "1.5");
  EXPECT_EQ(copy.getAttrib(0)->getMultiAttributEntityName(), "PREISE");
  // Length 10 and scale 2 come from the attrib helper's setDataTyp, copied along with the rest.
  EXPECT_EQ(copy.getAttrib(0)->getLength(), 10);
  EXPECT_EQ(copy.getAttrib(0)->getScale(), 2);
}

// With the question enabled, a "no" answer returns nullptr and keeps the attribute, while "yes"
// removes it and hands it back. Reading an index past the end then reports and returns nullptr.
TEST_F(KModelTest, AttribListDeleteAsksAndBadIndexIsReported) {
  K::CAttribliste list(project->getDataBase_TypListe(), project->getCounter());
  list.addAttrib(attrib("CHAR", "NAME"));
  messages.answerYesNo(false);
  EXPECT_EQ(list.DeleteAttrib(0, true), nullptr);
  EXPECT_EQ(list.getAttribCount(), 1);
  EXPECT_EQ(messages.entries().last().text, "Wollen Sie wirklich das Attribut\r\nNAME\r\nlöschen");
  messages.answerYesNo(true);
  EXPECT_EQ(list.DeleteAttrib(0, true)->getName(), "NAME");
  EXPECT_EQ(list.getAttribCount(), 0);
  messages.clear();
  EXPECT_EQ(list.getAttrib(0), nullptr);
  EXPECT_EQ(messages.texts(), QStringList{"Falscher Parameter in Modul CEntity, Methode getAttrib: 0"});
}

// Each case fills an entity from one of the two example sets. The name and attributes change but
// the short name stays "x" from construction, and number 101 in set 2 leaves the name X with no
// attributes.
TEST_F(KModelTest, ExamplesFillNameAndAttributes) {
  struct Case {
    int set, number;
    QString name;
    QStringList attribs;  // name type (len,scale) and PK/NN marks
  };
  const Case cases[] = {
      {1, 1, "KUNDEN",
       {"KUNDENNR INTEGER (0,0) PK NN", "NAME CHAR (40,0)", "VORNAME CHAR (40,0)", "STRASSE CHAR (40,0)",
        "PLZ NUMERIC (5,0) NN", "ORT CHAR (40,0)"}},
      {1, 103, "KIND", {"KNAME CHAR (50,0) PK", "VORNAME CHAR (50,0)"}},
      {2, 3, "BESTELLUNG",
       {"BESTNR INTEGER (0,0) PK NN", "KUNDENNR INTEGER (0,0)", "ARTIKELNR INTEGER (0,0)", "MENGE NUMERIC (8,0)"}},
      {2, 101, "X", {}},
  };
  for (const Case& c : cases) {
    CEntity e("X", true, project, project->getCounter());
    c.set == 1 ? e.CreateExample1(c.number) : e.CreateExample2(c.number);
    EXPECT_EQ(e.getName(), c.name);
    EXPECT_EQ(e.getKurzName(), "x");
    QStringList got;
    for (const auto& a : e.getAttribliste().items()) {
      got << QString("%1 %2 (%3,%4)%5%6")
                 .arg(a->getName(), a->getDataTypName())
                 .arg(a->getLength())
                 .arg(a->getScale())
                 .arg(a->isPrimaryKey() ? " PK" : "", a->isNotNull() ? " NN" : "");
    }
    EXPECT_EQ(got, c.attribs) << c.name.toStdString();
  }
}

// Each bad call must give a neutral result (nullptr or 0) and report its text as the first
// message. Afterwards the model still has its two entities and one relation.
TEST_F(KModelTest, WrongKindsAndIndexesAreReportedWithTheirTexts) {
  struct Case {
    const char* what;
    std::function<bool(KModelTest&)> call;  // true when the result is neutral
    QString text;
  };
  const Case cases[] = {
      {"addCObject attribute", [](KModelTest& t) { return t.model().addCObject(t.attrib("CHAR"), true) == nullptr; },
       "Falscher Index in Modul K_Modell, Methode addCObject\r\nIndex: 1001"},
      {"getRelation -1", [](KModelTest& t) { return t.model().getRelation(-1) == nullptr; },
       "Falscher Index in Modul Modell, Methode getRelation: -1"},
      {"getRelation count", [](KModelTest& t) { return t.model().getRelation(1) == nullptr; },
       "Falscher Index in Modul Modell, Methode getRelation: 1"},
      {"getTernaereRelation", [](KModelTest& t) { return t.model().getTernaereRelation(0) == nullptr; },
       "Falscher Index in Modul Modell, Methode getTernaereRelation: 0"},
      {"getTEntity", [](KModelTest& t) { return t.project->getTEntity(2) == nullptr; },
       "Fehler in Modul CProjekt, Methode getTEntity, falscher Index: 2"},
      {"getCRelation", [](KModelTest& t) { return t.project->getCRelation(-1) == nullptr; },
       "Fehler in Modul CProjekt, Methode getCRelation, falscher Index: -1"},
      {"getCTernaereRelation", [](KModelTest& t) { return t.project->getCTernaereRelation(0) == nullptr; },
       "Fehler in Modul CProjekt, Methode getCTernaereRelation, falscher Index: 0"},
      {"getCEntity_Object_ID", [](KModelTest& t) { return t.model().getCEntity_Object_ID(999) == nullptr; },
       "Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil"},
      {"participant", [](KModelTest& t) {
         // Slot 11 does not exist, so setEntity_ID reports it and slot 0 keeps 0.
         K::CTernaereRelation r(t.project, true, "t", 3, t.project->getCounter());
         r.setEntity_ID(11, 5);
         return r.getEntity_ID(0) == 0;
       },
       "Falscher Index in Modul K_CTernaereRelation, Methode setEntity_ID: 11"},
  };
  CEntity* a = AddEntity(*project, "A");
  CEntity* b = AddEntity(*project, "B");
  AddRelation(*project, "r", a, b);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    EXPECT_TRUE(c.call(*this));
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().first(), c.text);
  }
  EXPECT_EQ(model().getEntityCount(), 2);
  EXPECT_EQ(model().getRelationCount(), 1);
}

// With two entities under one number, the lookup returns the one earlier in the list; once that
// one is deleted, the later one is found.
TEST_F(KModelTest, LookupByNumberFindsTheFirstInListOrder) {
  CEntity* first = AddEntity(*project, "FIRST");
  CEntity* second = AddEntity(*project, "SECOND");
  EXPECT_EQ(model().findCEntity_Object_ID(second->getObject_ID()), second);
  second->setObject_ID(first->getObject_ID());
  EXPECT_EQ(model().findCEntity_Object_ID(first->getObject_ID()), first);
  project->DeleteEntity(first);
  EXPECT_EQ(model().findCEntity_Object_ID(second->getObject_ID()), second);
}

// A pasted entity's name that the model has, letter case ignored, gets "_Kopie" while it is
// taken, within the model's longest name (30): the name before "_Kopie" gives way.
TEST_F(KModelTest, APastedEntityGetsKopieWithoutRegardToCaseWithinTheMaximum) {
  ASSERT_EQ(project->getDataBase_TypListe()->getMaxNameLength(), 30);
  const struct Case {
    QStringList model;
    QString pasted;
    QString name;
    int notes;
  } cases[] = {
      {{"Kunde"}, "Kunde", "Kunde_Kopie", 1},
      {{"Kunde", "KUNDE_KOPIE"}, "Kunde", "Kunde_Kopie_Kopie", 2},
      {{"KUNDE"}, "kunde", "kunde_Kopie", 1},
      {{"POSITIONSNUMMERDESAUFTRAGES_ID"}, "POSITIONSNUMMERDESAUFTRAGES_ID", "POSITIONSNUMMERDESAUFTRA_Kopie", 1},
      {{}, "POSITIONSNUMMERDESAUFTRAGES_ID", "POSITIONSNUMMERDESAUFTRAGES_ID", 0},
  };
  const QString file = defDir.path("copy.tmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.join(",").toStdString() + " <- " + c.pasted.toStdString());
    // Init clears the model between cases, so each case sees only its own entities.
    project->Init();
    for (const QString& name : c.model) AddEntity(*project, name);
    CEntity copied(c.pasted, true, project, project->getCounter());
    BinWriter writer;
    copied.SaveToFile(writer);
    // The entity goes through a file on disk, as a paste reads it from there.
    SaveFileAtomically(file, writer.data(), SaveSync::Skip);
    messages.clear();
    // For the 30-character name, adding "_Kopie" would make 36, so the name is cut to 24
    // characters, "POSITIONSNUMMERDESAUFTRA", plus "_Kopie" to make 30. When Kunde_Kopie is also
    // taken, two suffixes are added and the repeated note is merged as "(2-mal aufgetreten)".
    EXPECT_EQ(project->PasteEntity(file, 100)->getName(), c.name);
    const QString note = "Es gibt schon ein Entity mit diesem Namen";
    EXPECT_EQ(messages.texts(), c.notes == 0   ? QStringList()
                                : c.notes == 1 ? QStringList{note}
                                               : QStringList{note + QString("\r\n\r\n(%1-mal aufgetreten)").arg(c.notes)});
  }
}

// Deleting goes by the object, not by the name. The later KUNDE at index 1 is removed, the pane
// hears "delete 1 KUNDE", and the earlier one stays.
TEST_F(KModelTest, DeletingOneOfTwoEntitiesOfTheSameNameKeepsTheOther) {
  AddEntity(*project, "KUNDE");
  CEntity* second = AddEntity(*project, "KUNDE");
  CEntity* first = project->getTEntity(0);
  pane.calls.clear();
  project->DeleteEntity(second);
  ASSERT_EQ(project->getEntityCount(), 1);
  EXPECT_EQ(project->getTEntity(0), first);
  EXPECT_EQ(pane.calls, QStringList{"delete 1 KUNDE"});
  EXPECT_TRUE(project->isModified());
}

// Both ends of a binary relation and all three participants of a ternary one count as in use; an
// unrelated entity does not, and the query itself reports nothing.
TEST_F(KModelTest, AnEntityIsInUseWhileABinaryOrTernaryRelationHasIt) {
  CEntity* parent = AddEntity(*project, "P");
  CEntity* child = AddEntity(*project, "C");
  CEntity* t[3] = {AddEntity(*project, "T1"), AddEntity(*project, "T2"), AddEntity(*project, "T3")};
  CEntity* loose = AddEntity(*project, "L");
  AddRelation(*project, "r", parent, child);
  AddTernary(*project, "t", t[0], t[1], t[2]);
  messages.clear();
  const struct {
    CEntity* entity;
    bool inUse;
  } cases[] = {{parent, true}, {child, true}, {t[0], true}, {t[1], true}, {t[2], true}, {loose, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entity->getName().toStdString());
    EXPECT_EQ(model().HasRelations(c.entity), c.inUse);
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

// Each participant is refused with its own warning, three in all. The project stays unmodified and
// the pane hears nothing, while the unrelated D is deleted.
TEST_F(KModelTest, TernaryParticipantIsNotDeleted) {
  CEntity* a = AddEntity(*project, "A");
  CEntity* b = AddEntity(*project, "B");
  CEntity* c = AddEntity(*project, "C");
  CEntity* loose = AddEntity(*project, "D");
  AddTernary(*project, "t", a, b, c);
  project->setModified(false);
  pane.calls.clear();
  messages.clear();
  for (CEntity* e : {a, b, c}) {
    EXPECT_TRUE(model().IsTernaryParticipant(e));
    project->DeleteEntity(e);
  }
  EXPECT_EQ(project->getEntityCount(), 4);
  EXPECT_FALSE(project->isModified());
  EXPECT_TRUE(pane.calls.isEmpty());
  ASSERT_EQ(messages.entries().size(), 3);
  EXPECT_EQ(messages.entries()[0],
            (RecordingMessageService::Entry{"warning", "Hinweis", "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen"}));
  EXPECT_FALSE(model().IsTernaryParticipant(loose));
  project->DeleteEntity(loose);
  EXPECT_EQ(project->getEntityCount(), 3);
}

// After the weak relation is deleted, the child stays weak only if another weak relation still
// leads to it.
TEST_F(KModelTest, DeletingAWeakRelationRecomputesTheChildsWeakFlag) {
  struct Case {
    const char* what;
    bool otherWeak;
    bool otherToSameChild;
    bool weakAfter;
  };
  const Case cases[] = {
      {"only weak relation", false, true, false},
      {"another weak relation to the child", true, true, true},
      {"another weak relation elsewhere", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project->Init();
    CEntity* parent = AddEntity(*project, "P");
    CEntity* child = AddEntity(*project, "C");
    CEntity* other = AddEntity(*project, "O");
    K::CRelation* weak = AddRelation(*project, "w", parent, child, true);
    // When it is not aimed at the child, "x" is a self relation of O, so it cannot keep C weak.
    AddRelation(*project, "x", other, c.otherToSameChild ? child : other, c.otherWeak);
    model().UpdateWeakByRelation(child);
    ASSERT_TRUE(child->isWeakByRelation());
    project->DeleteRelation(weak);
    EXPECT_EQ(project->getRelationCount(), 1);
    EXPECT_EQ(child->isWeakByRelation(), c.weakAfter);
  }
}

// The pane hears of the relation and the ternary but not of the two entities. A new entity box
// takes its colours from the project's background and entity font colours 1 to 3.
TEST_F(KModelTest, AddingTellsThePaneExceptForEntitiesWhichThePaneAddsItself) {
  CEntity* a = AddEntity(*project, "A");
  CEntity* b = AddEntity(*project, "B");
  AddRelation(*project, "r", a, b);
  AddTernary(*project, "t", a, b, a);
  EXPECT_EQ(pane.calls, (QStringList{"add 2 r", "add 8 t"}));
  EXPECT_EQ(a->getBox().BackColor, project->getEntityBackColor());
  EXPECT_EQ(a->getBox().HeaderColor, project->getEntityFontColor(1));
  EXPECT_EQ(a->getBox().PKFKColor, project->getEntityFontColor(2));
  EXPECT_EQ(a->getBox().AttribColor, project->getEntityFontColor(3));
  EXPECT_EQ(a->getBox().Top, 100);
  EXPECT_EQ(a->getBox().Width, 100);
  EXPECT_EQ(a->getBox().Height, 21);
  EXPECT_EQ(project->getCRelation(0)->getBox().Height, 200);
}

// A relation made without an owner reports a fault in its constructor.
TEST_F(KModelTest, NewRelationsHaveTheirDefaults) {
  K::CRelation r(project, true, "r", project->getCounter());
  EXPECT_EQ(r.getParentCardinality(), 0);
  EXPECT_EQ(r.getChildCardinality(), 3);
  EXPECT_EQ(r.getSelfRelationPos(), 1);
  EXPECT_EQ(r.getAttribsToChild(), 2);
  K::CTernaereRelation t(project, true, "t", 3, project->getCounter());
  EXPECT_EQ(t.getEntityCount(), 3);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.getCardinality(i), 2);
  messages.clear();
  K::CRelation orphan(project, false, "x", project->getCounter());
  EXPECT_EQ(messages.texts(), QStringList{"Modul CRelation, Modul create\r\nFehler im Parameter, AOwner ist nilName: x"});
}

}  // namespace

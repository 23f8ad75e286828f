/*
 * Drives the binary and ternary relation dialogs as live widgets: it finds children by object
 * name, sets lists and fields, and clicks buttons. It checks the recorded message boxes, the page
 * and focus after a refused Ok, and what Ok writes back to the model, including the modified flag.
 * The fixture builds a project with a loaded definition file, two entities and one relation, then
 * clears the modified flag. A scripted attribute editor stands in for the attribute dialog. Each
 * dialog is filled by Prepare and shown without its own event loop, and getAccepted reports
 * whether Ok went through.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_RelationEinst.h"
#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"
#include "conceptual/model/K_RelationPreview.h"
#include "frame/ModelNames.h"
#include "frame/ui/TOroGrid.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// These helpers reach a dialog child by its object name, so each test reads and sets widgets just
// as the dialog exposes them.
void SetText(QWidget& w, const char* name, const QString& text) { Child<QLineEdit>(w, name)->setText(text); }
void SetItem(QWidget& w, const char* name, int item) { Child<QComboBox>(w, name)->setCurrentIndex(item); }
int Item(QWidget& w, const char* name) { return Child<QComboBox>(w, name)->currentIndex(); }
bool Checked(QWidget& w, const char* name) { return Child<QAbstractButton>(w, name)->isChecked(); }
bool Enabled(QWidget& w, const char* name) { return Child<QWidget>(w, name)->isEnabled(); }
// This reads the first paged panel; a refused Ok with a focus target switches back to page 0.
int Page(QWidget& w) { return w.findChild<PagedPanels*>()->currentPage(); }

// The box texts are compared verbatim, so they must match the dialog's wording character for
// character.
const QString kNoCardinality = "Bitte legen Sie die Beziehungen (c:cm) fest";
const QString kTooShort = "Bitte geben mindestens drei Zeichen ein";
const QString kCardinalityWrong =
    "Die Kardanilität ist falsch\r\nDie Parent-Kardanilität darf maximal 1 oder c sein\r\noder es ist eine "
    "M:N-Beziehung\r\n\r\nEventuell müssen Sie auch die Beziehungen vertauschen\r\nSie können dazu den neuen "
    "Schalter benutzen";

// An attribute dialog that sets a name (or answers Cancel) and records how it was called.
struct ScriptedAttribDialog {
  QStringList calls;
  QStringList answers;  // "" is Cancel
  // The returned callback has the editor signature the dialogs call. It records each call as
  // "<current name> <isNew as 0 or 1>" and renames the attribute only when a non-empty answer is
  // left.
  AttribEditor editor() {
    return [this](QWidget*, K::CAttrib& a, const QString& owner, K::CAttribliste&, bool isNew,
                  K::CDataBase_TypListe*, std::int32_t, std::int32_t) {
      // Both dialogs pass an empty owner name to the attribute editor.
      EXPECT_EQ(owner, "");
      calls << QString("%1 %2").arg(a.getName()).arg(isNew);
      // Answers are used up in order, and an exhausted list behaves like Cancel.
      const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
      if (answer.isEmpty()) return false;
      a.setName(answer);
      return true;
    };
  }
};

struct KRelationDialog : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  K::CEntity* kunde;
  K::CEntity* auftrag;
  K::CRelation* relation;
  ScriptedAttribDialog attribs;

  KRelationDialog() {
    project.getModell()->LoadDefFile();
    kunde = ktest::AddEntity(project, "KUNDE");
    auftrag = ktest::AddEntity(project, "AUFTRAG");
    relation = ktest::AddRelation(project, "BESTELLT", kunde, auftrag);
    relation->setLabelname("bestellt");
    // Stored cardinalities appear in the lists one item higher, so this relation opens with parent
    // item 2 and child item 3.
    relation->setParentCardinality(1);
    relation->setChildCardinality(2);
    // The flag is cleared so each test can tell whether the dialog itself marked the project.
    project.setModified(false);
  }

  // A dialog on the relation, filled and shown without its own event loop.
  std::unique_ptr<TFK_RelationEinst> open(K::CRelation& r, K::CEntity& parent, K::CEntity& child, bool isNew = false) {
    auto d = std::make_unique<TFK_RelationEinst>();
    d->editAttrib = attribs.editor();
    // The dialog reports busy until Prepare has filled it.
    EXPECT_TRUE(d->isBusy());
    d->Prepare(project, r, parent, child, *project.getCounter(), isNew);
    EXPECT_FALSE(d->isBusy());
    d->show();
    return d;
  }
  std::unique_ptr<TFK_RelationEinst> open() { return open(*relation, *kunde, *auftrag); }
};

}  // namespace

// The preview's boxes show their entities' names whole, however long.
TEST_F(KRelationDialog, ThePreviewBoxesShowTheWholeNames) {
  K::CEntity* position = ktest::AddEntity(project, "AUFTRAGSPOSITION");
  K::CEntity* filialen = ktest::AddEntity(project, "KUNDENSTAMMDATEN_DER_FILIALEN");
  K::CRelation* r = ktest::AddRelation(project, "LIEFERT", position, filialen);
  auto d = open(*r, *position, *filialen);
  // Posted layout requests are flushed so the labels have their final geometry before they are
  // measured.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (const auto& [label, name] : {std::pair{"LParent_Relation", "AUFTRAGSPOSITION"},
                                    std::pair{"LChild_Relation", "KUNDENSTAMMDATEN_DER_FILIALEN"}}) {
    SCOPED_TRACE(name);
    auto* shown = Child<QLabel>(*d, label);
    EXPECT_EQ(shown->text(), name);
    // Each label must be wide enough for the whole name and lie inside its parent's contents, so
    // nothing is cut off.
    EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(name));
    EXPECT_TRUE(shown->parentWidget()->contentsRect().contains(shown->geometry()));
  }
}

TEST_F(KRelationDialog, ANewRelationOpensUnchosenAndAsksForTheChildFirst) {
  K::CRelation fresh(&project, true, "KUNDE_AUFTRAG", project.getCounter());
  fresh.setLabelname("kunde_auftrag");
  // A new relation opens with both lists at item 0, an empty preview, and an FK name formed as
  // "FK_" plus the relation name.
  auto d = open(fresh, *kunde, *auftrag, true);
  EXPECT_EQ(Item(*d, "cbParentCardinality"), 0);
  EXPECT_EQ(Item(*d, "cbChildCardinality"), 0);
  EXPECT_TRUE(Child<SegmentPaintBox>(*d, "Image_Relation")->drawing().isEmpty());
  EXPECT_EQ(Child<QLabel>(*d, "LEntityName")->text(), "");
  EXPECT_EQ(Child<QLineEdit>(*d, "ERelationsnameERM")->text(), "KUNDE_AUFTRAG");
  EXPECT_EQ(Child<QLineEdit>(*d, "EFKRelationsnameERM")->text(), "FK_KUNDE_AUFTRAG");
  EXPECT_EQ(Child<QLabel>(*d, "LParent_Relation")->text(), "KUNDE");
  EXPECT_EQ(Child<QLabel>(*d, "LChildname")->text(), "AUFTRAG");
  EXPECT_TRUE(Checked(*d, "cbSetAttribsToChild"));
  // With both lists unchosen, the attributes-to-child box is ticked and cannot be changed.
  EXPECT_FALSE(Enabled(*d, "cbSetAttribsToChild"));

  const struct {
    const char* list;
    int item;
    const char* focus;
  } steps[] = {{nullptr, 0, "cbChildCardinality"}, {"cbChildCardinality", 3, "cbParentCardinality"},
               {"cbParentCardinality", 2, nullptr}};
  // Ok is clicked three times: first with nothing chosen, then after the child list is set, then
  // after the parent list is set. Each refusal names the unchosen child list first, then the
  // parent list. Page 4 is set before each click to show that a refusal returns to page 0.
  for (const auto& s : steps) {
    if (s.list) SetItem(*d, s.list, s.item);
    messages.clear();
    d->findChild<PagedPanels*>()->setCurrentPage(4);
    Click(*d, "BnOk");
    // The last step has no focus target; it is the accepted Ok, checked after the loop.
    if (!s.focus) break;
    EXPECT_EQ(messages.entries(), QList<Entry>({{"warning", "Hinweis", kNoCardinality}}));
    EXPECT_EQ(Page(*d), 0);
    EXPECT_EQ(d->focusWidget(), Child<QWidget>(*d, s.focus));
    EXPECT_FALSE(d->getAccepted());
  }
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(d->getAccepted());
  // Parent item 2 and child item 3 are stored one lower, as 1 and 2.
  EXPECT_EQ(fresh.getParentCardinality(), 1);
  EXPECT_EQ(fresh.getChildCardinality(), 2);
  EXPECT_EQ(fresh.getRelationsnameERM(), "KUNDE_AUFTRAG");
  EXPECT_TRUE(project.isModified());
}

TEST_F(KRelationDialog, OkChecksInOrderAndWritesNothingOnAFailure) {
  const int max = project.getDataBase_TypListe()->getMaxNameLength();
  // One character over the limit, so the length notice shows the full name and its cut to max
  // characters.
  const QString tooLong = QString(max + 1, 'A');
  const QString lengthText = "Der Beziehungs-Name darf maximal %1 Zeichen lang sein\r\nName: %2\r\nName: %3";
  const struct {
    const char* why;
    std::function<void(QWidget&)> set;
    QList<Entry> boxes;
    const char* focus;  // nullptr: the length notice leaves the focus alone
  } cases[] = {
      {"name starts with a digit", [](QWidget& d) { SetText(d, "ERelationName", "1ABC"); },
       {{"error", "Fehler", InvalidNameText()}}, "ERelationName"},
      {"reserved name", [](QWidget& d) { SetText(d, "ERelationName", "SELECT"); },
       {{"error", "Fehler", "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", InvalidNameText()}},
       "ERelationName"},
      {"label too short", [](QWidget& d) { SetText(d, "ELabelname", " ab "); }, {{"error", "Fehler", kTooShort}},
       "ELabelname"},
      {"logical name too short", [](QWidget& d) { SetText(d, "ERelationsnameERM", "AB"); },
       {{"error", "Fehler", kTooShort}}, "ERelationsnameERM"},
      {"FK name too short", [](QWidget& d) { SetText(d, "EFKRelationsnameERM", " F "); },
       {{"error", "Fehler", kTooShort}}, "EFKRelationsnameERM"},
      {"logical name not valid", [](QWidget& d) { SetText(d, "ERelationsnameERM", "1_KAUFT"); },
       {{"error", "Fehler", InvalidNameText()}}, "ERelationsnameERM"},
      {"FK name not valid", [](QWidget& d) { SetText(d, "EFKRelationsnameERM", "_FK"); },
       {{"error", "Fehler", InvalidNameText()}}, "EFKRelationsnameERM"},
      {"name too long", [&](QWidget& d) { SetText(d, "ERelationName", tooLong); },
       {{"warning", "Prüfung der Namenslänge", lengthText.arg(max).arg(tooLong, tooLong.left(max))}}, nullptr},
      {"FK name too long", [&](QWidget& d) { SetText(d, "EFKRelationsnameERM", tooLong); },
       {{"warning", "Prüfung der Namenslänge", lengthText.arg(max).arg(tooLong, tooLong.left(max))}}, nullptr},
      {"no child cardinality", [](QWidget& d) { SetItem(d, "cbChildCardinality", 0); },
       {{"warning", "Hinweis", kNoCardinality}}, "cbChildCardinality"},
  };
  // Every case opens a fresh dialog on the valid fixture relation and breaks exactly one field, so
  // each box list shows what that single check reports.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    auto d = open();
    k.set(*d);
    // Page 3 is shown before Ok; cases with a focus target must come back to page 0.
    d->findChild<PagedPanels*>()->setCurrentPage(3);
    messages.clear();
    Click(*d, "BnOk");
    EXPECT_EQ(messages.entries(), k.boxes);
    EXPECT_FALSE(d->getAccepted());
    EXPECT_TRUE(d->isVisible());
    // Length notices are warnings that leave the page and focus as they are, so only the other
    // cases check them.
    if (k.focus) {
      EXPECT_EQ(Page(*d), 0);
      EXPECT_EQ(d->focusWidget(), Child<QWidget>(*d, k.focus));
    }
    // A refused Ok writes nothing: the name, the stored cardinality and the modified flag all stay
    // as they were opened.
    EXPECT_EQ(relation->getName(), "BESTELLT");
    EXPECT_EQ(relation->getChildCardinality(), 2);
    EXPECT_FALSE(project.isModified());
  }
}

TEST_F(KRelationDialog, CardinalityPairsBetweenTwoEntitiesAndOnASelfRelation) {
  K::CRelation* self = ktest::AddRelation(project, "CHEF", kunde, kunde);
  self->setLabelname("chef");
  const struct {
    bool self;
    bool weak;
    int p, c;
    bool accepted;
    bool swapShown;
  } cases[] = {
      {false, false, 4, 2, false, true},  {true, false, 4, 2, true, false}, {true, true, 4, 2, false, false},
      {false, false, 3, 4, true, false},  {false, true, 2, 3, true, false}, {false, false, 1, 1, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(QString("self %1 weak %2 p %3 c %4").arg(k.self).arg(k.weak).arg(k.p).arg(k.c).toStdString());
    K::CRelation& r = k.self ? *self : *relation;
    auto d = open(r, *kunde, k.self ? *kunde : *auftrag);
    SetItem(*d, "cbParentCardinality", k.p);
    SetItem(*d, "cbChildCardinality", k.c);
    Child<QRadioButton>(*d, k.weak ? "RWeakRelation" : "RNoWeakRelation")->setChecked(true);
    messages.clear();
    Click(*d, "BnOk");
    EXPECT_EQ(d->getAccepted(), k.accepted);
    EXPECT_EQ(messages.entries(),
              k.accepted ? QList<Entry>() : QList<Entry>({{"warning", "Hinweis", kCardinalityWrong}}));
    EXPECT_EQ(Child<QWidget>(*d, "BnChangeParent_Child")->isVisible(), k.swapShown);
    if (k.accepted) {
      // Accepted values are stored one below the list item, e.g. items 3 and 4 become 2 and 3.
      EXPECT_EQ(r.getParentCardinality(), k.p - 1);
      EXPECT_EQ(r.getChildCardinality(), k.c - 1);
    }
  }
}

TEST_F(KRelationDialog, TheSwapButtonOnlyTellsItIsNotAvailable) {
  auto d = open();
  SetItem(*d, "cbParentCardinality", 4);
  SetItem(*d, "cbChildCardinality", 2);
  // A refused Ok is what makes the swap button visible. Its cardinality warning is then cleared,
  // so only the swap's own box is counted.
  Click(*d, "BnOk");
  messages.clear();
  Click(*d, "BnChangeParent_Child");
  EXPECT_EQ(messages.entries(), QList<Entry>({{"warning", "Hinweis", "Momentan nicht verfügbar"}}));
  // The swap leaves the parent list and the relation's parent entity as they were.
  EXPECT_EQ(Item(*d, "cbParentCardinality"), 4);
  EXPECT_EQ(relation->getParentEntity_ID(), kunde->getObject_ID());
}

TEST_F(KRelationDialog, ThePreviewFollowsTheListsAndTheNotation) {
  const struct {
    std::int32_t notation;
    int p, c;
  } cases[] = {{1, 1, 1}, {1, 2, 3}, {1, 3, 4}, {2, 3, 4}};
  for (const auto& k : cases) {
    project.setNotation(k.notation);
    auto d = open();
    SetItem(*d, "cbParentCardinality", k.p);
    SetItem(*d, "cbChildCardinality", k.c);
    auto* box = Child<SegmentPaintBox>(*d, "Image_Relation");
    // The preview is drawn from the list items, not the stored values, for the current notation
    // and the box's size; the note label comes from the same items.
    EXPECT_EQ(box->drawing(), K::RelationPreview(k.p, k.c, k.notation, box->width(), box->height()));
    EXPECT_FALSE(box->drawing().isEmpty());
    EXPECT_EQ(Child<QLabel>(*d, "LEntityName")->text(), K::RelationPreviewNote(k.p, k.c));
  }
}

TEST_F(KRelationDialog, AttribsToChildIsChoosableOnlyForCAndOne) {
  const struct {
    std::int32_t parent, child, mode;
    bool checked, enabled;
  } opened[] = {
      {0, 1, 1, false, true}, {1, 0, 2, true, true},  {0, 0, 1, false, true},
      {0, 2, 1, true, false}, {3, 1, 1, true, false}, {-1, 0, 1, true, false},
  };
  for (const auto& k : opened) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(k.parent).arg(k.child).arg(k.mode).toStdString());
    relation->setParentCardinality(k.parent);
    relation->setChildCardinality(k.child);
    relation->setAttribsToChild(k.mode);
    auto d = open();
    EXPECT_EQ(Checked(*d, "cbSetAttribsToChild"), k.checked);
    EXPECT_EQ(Enabled(*d, "cbSetAttribsToChild"), k.enabled);
  }

  // A change of either list ticks the box again; it stays choosable only for C and 1.
  relation->setParentCardinality(0);
  relation->setChildCardinality(1);
  relation->setAttribsToChild(1);
  auto d = open();
  const struct {
    const char* list;
    int item;
    bool enabled;
  } changes[] = {{"cbChildCardinality", 3, false}, {"cbChildCardinality", 1, true}, {"cbParentCardinality", 4, false},
                 {"cbParentCardinality", 2, true}};
  for (const auto& k : changes) {
    Child<QCheckBox>(*d, "cbSetAttribsToChild")->setChecked(false);
    SetItem(*d, k.list, k.item);
    EXPECT_TRUE(Checked(*d, "cbSetAttribsToChild"));
    EXPECT_EQ(Enabled(*d, "cbSetAttribsToChild"), k.enabled);
  }
  Child<QCheckBox>(*d, "cbSetAttribsToChild")->setChecked(false);
  Click(*d, "BnOk");
  ASSERT_TRUE(d->getAccepted());
  // An unticked box is stored as mode 1. Reopening shows it unticked and choosable.
  EXPECT_EQ(relation->getAttribsToChild(), 1);
  auto again = open();
  EXPECT_FALSE(Checked(*again, "cbSetAttribsToChild"));
  EXPECT_TRUE(Enabled(*again, "cbSetAttribsToChild"));

  // Child item 4 is outside c and 1, so the box is forced ticked and Ok stores mode 2.
  SetItem(*again, "cbChildCardinality", 4);
  Click(*again, "BnOk");
  EXPECT_EQ(relation->getAttribsToChild(), 2);
}

TEST_F(KRelationDialog, OkWritesTheFieldsButNotThePosition) {
  // The box is set directly so the position spin edits open at known values.
  relation->getBox().Top = 40;
  relation->getBox().Left = 50;
  const std::int32_t width = relation->getWidth();
  auto d = open();
  EXPECT_EQ(Child<SpinEdit>(*d, "spedTop")->Value(), 40);
  EXPECT_EQ(Child<QLabel>(*d, "L_Objekt_ID")->text(), QString::number(relation->getObject_ID()));
  SetText(*d, "ERelationName", " MY REL ");
  SetText(*d, "ELabelname", " bestellt jetzt ");
  SetText(*d, "EVerb_Phrase", " bestellt ");
  SetText(*d, "EInversVerb_Phrase", "wird bestellt ");
  SetText(*d, "ERelationsnameERM", " kauft ");
  SetText(*d, "EFKRelationsnameERM", "fk kauft");
  Child<QPlainTextEdit>(*d, "MemoBeschreibung")->setPlainText("a\nb");
  Child<QRadioButton>(*d, "RRelation_rightBottom")->setChecked(true);
  Child<SpinEdit>(*d, "spedTop")->setValue(400);
  Child<SpinEdit>(*d, "spedWidth")->setValue(7);
  Click(*d, "BnOk");
  ASSERT_TRUE(d->getAccepted());
  // The name and label are trimmed, and the name keeps its inner space. The verb phrases are
  // stored exactly as typed.
  EXPECT_EQ(relation->getName(), "MY REL");
  EXPECT_EQ(relation->getLabelname(), "bestellt jetzt");
  EXPECT_EQ(relation->getVerbPhrase(), " bestellt ");
  EXPECT_EQ(relation->getInversVerbPhrase(), "wird bestellt ");
  // The logical and FK names are trimmed, upper-cased, and get underscores for inner spaces ("fk
  // kauft" becomes "FK_KAUFT").
  EXPECT_EQ(relation->getRelationsnameERM(), "KAUFT");
  EXPECT_EQ(relation->getFKRelationsnameERM(), "FK_KAUFT");
  // The memo's line feeds are stored as CRLF, and the right-bottom choice is stored as
  // self-relation position 3.
  EXPECT_EQ(relation->getBeschreibung(), "a\r\nb");
  EXPECT_EQ(relation->getSelfRelationPos(), 3);
  // The edited top and width spin values are not written back; position and width keep their
  // stored values.
  EXPECT_EQ(relation->getTop(), 40);
  EXPECT_EQ(relation->getWidth(), width);
  EXPECT_TRUE(project.isModified());
}

TEST_F(KRelationDialog, StoredValuesOutOfRangeShowTheDesignChoice) {
  relation->setParentCardinality(7);
  relation->setChildCardinality(-2);
  relation->setSelfRelationPos(9);
  auto d = open();
  // Stored values outside the lists' range open as item 0, and an unknown self-relation position
  // opens on the left-top choice.
  EXPECT_EQ(Item(*d, "cbParentCardinality"), 0);
  EXPECT_EQ(Item(*d, "cbChildCardinality"), 0);
  EXPECT_TRUE(Checked(*d, "RRelation_leftTop"));
  Click(*d, "BnEsc");
  EXPECT_FALSE(d->getAccepted());
  // Esc writes nothing back, so the out-of-range values survive.
  EXPECT_EQ(relation->getParentCardinality(), 7);
  EXPECT_EQ(relation->getSelfRelationPos(), 9);
}

TEST_F(KRelationDialog, AWeakChildKeepsTheWeakChoiceWhateverTheRelationSays) {
  auftrag->setWeakEntity(true);
  for (bool stored : {false, true}) {
    relation->setWeakRelation(stored);
    auto d = open();
    // A weak child forces the weak choice and locks both radio buttons, whatever the relation had
    // stored.
    EXPECT_TRUE(Checked(*d, "RWeakRelation"));
    EXPECT_FALSE(Enabled(*d, "RWeakRelation"));
    EXPECT_FALSE(Enabled(*d, "RNoWeakRelation"));
    Click(*d, "BnOk");
    ASSERT_TRUE(d->getAccepted());
    EXPECT_TRUE(relation->getWeakRelation());
    EXPECT_TRUE(auftrag->isWeakByRelation());
  }
}

TEST_F(KRelationDialog, OkSetsClearsAndKeepsTheChildsWeakMark) {
  K::CEntity* artikel = ktest::AddEntity(project, "ARTIKEL");
  const struct {
    const char* why;
    bool otherWeak;  // another relation to the child is weak
    bool stored, chosen;
    bool expected;
  } cases[] = {
      {"sets", false, false, true, true},
      {"clears", false, true, false, false},
      {"keeps for another weak relation", true, true, false, true},
      {"stays clear", false, false, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    // Each case adds a second relation to the child, weak or not, and deletes it at the end so
    // cases do not build on each other.
    K::CRelation* other = ktest::AddRelation(project, "ANDERE", artikel, auftrag, k.otherWeak);
    relation->setWeakRelation(k.stored);
    // The child's mark is set to agree with the model before the dialog opens.
    auftrag->setWeakByRelation(k.stored || k.otherWeak);
    auto d = open();
    Child<QRadioButton>(*d, k.chosen ? "RWeakRelation" : "RNoWeakRelation")->setChecked(true);
    Click(*d, "BnOk");
    ASSERT_TRUE(d->getAccepted());
    EXPECT_EQ(relation->getWeakRelation(), k.chosen);
    // After Ok, the child stays weak if this relation is now weak or any other relation to it is
    // weak; the "keeps" case shows that clearing this relation alone is not enough.
    EXPECT_EQ(auftrag->isWeakByRelation(), k.expected);
    project.getModell()->DeleteRelation(other, false);
  }
  // A new weak relation is not in the model yet; its own choice marks the child.
  K::CRelation fresh(&project, true, "NEU", project.getCounter());
  fresh.setLabelname("neu");
  auftrag->setWeakByRelation(false);
  auto d = open(fresh, *artikel, *auftrag, true);
  // Items 2 and 3 with the weak choice are accepted, like the weak 2/3 case in the cardinality
  // table.
  SetItem(*d, "cbParentCardinality", 2);
  SetItem(*d, "cbChildCardinality", 3);
  Child<QRadioButton>(*d, "RWeakRelation")->setChecked(true);
  Click(*d, "BnOk");
  ASSERT_TRUE(d->getAccepted());
  EXPECT_TRUE(auftrag->isWeakByRelation());
}

TEST_F(KRelationDialog, AttributeCommandsChangeTheRelationAtOnceAndMarkItModified) {
  auto d = open();
  // Page 3 is shown before the attribute buttons are clicked.
  d->findChild<PagedPanels*>()->setCurrentPage(3);
  auto* grid = Child<TOroGrid>(*d, "GridAttrib");
  K::CAttribliste& list = relation->getAttribliste();
  auto names = [&] {
    QStringList out;
    for (const K::CAttrib* a : list.items()) out << a->getName();
    return out;
  };
  const struct {
    const char* why;
    const char* button;
    int row;  // the current grid row before the click
    QStringList answers;
    QStringList expected;
    bool modified;
  } steps[] = {
      {"add cancelled", "BnAttrib_Add", 1, {""}, {}, false},
      {"edit without an attribute", "BnAttrib_Edit", 1, {}, {}, false},
      {"add", "BnAttrib_Add", 1, {"MENGE"}, {"MENGE"}, true},
      {"add another", "BnAttrib_Add", 1, {"PREIS"}, {"MENGE", "PREIS"}, true},
      {"copy cancelled", "BnAttrib_Copy", 1, {""}, {"MENGE", "PREIS"}, false},
      {"copy", "BnAttrib_Copy", 2, {"RABATT"}, {"MENGE", "PREIS", "RABATT"}, true},
      {"edit", "BnAttrib_Edit", 1, {"ANZAHL"}, {"ANZAHL", "PREIS", "RABATT"}, true},
      {"up from the first", "BnAttribUp", 1, {}, {"ANZAHL", "PREIS", "RABATT"}, false},
      {"up", "BnAttribUp", 3, {}, {"ANZAHL", "RABATT", "PREIS"}, true},
      {"down from the last", "BnAttribDown", 3, {}, {"ANZAHL", "RABATT", "PREIS"}, false},
      {"down", "BnAttribDown", 1, {}, {"RABATT", "ANZAHL", "PREIS"}, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.why);
    project.setModified(false);
    grid->setRow(s.row);
    attribs.answers = s.answers;
    Click(*d, s.button);
    EXPECT_EQ(names(), s.expected);
    EXPECT_EQ(project.isModified(), s.modified);
    // The grid has a title row plus one row per attribute, with at least two rows even when empty;
    // names sit in column 2 starting at row 1.
    EXPECT_EQ(grid->RowCount(), std::max<int>(2, list.getAttribCount() + 1));
    for (int i = 0; i < list.getAttribCount(); ++i) EXPECT_EQ(grid->Cells(2, i + 1), s.expected[i]);
  }
  // After "down" from row 1, the current row follows the moved attribute to row 2.
  EXPECT_EQ(grid->Row(), 2);
  // Add offers Attribut1, then Attribut1 again after the cancel, then Attribut2, so a cancelled
  // add does not use up a number. Copy offers the source's name as new (PREIS from row 2 is
  // appended as RABATT), and edit offers the existing attribute as not new.
  EXPECT_EQ(attribs.calls, QStringList({"Attribut1 1", "Attribut1 1", "Attribut2 1", "MENGE 1", "PREIS 1", "MENGE 0"}));

  // Delete asks first; No keeps the attribute.
  for (bool yes : {false, true, true, true}) {
    project.setModified(false);
    grid->setRow(1);
    messages.answerYesNo(yes);
    const int before = list.getAttribCount();
    Click(*d, "BnAttrib_Delete");
    EXPECT_EQ(list.getAttribCount(), yes ? before - 1 : before);
    EXPECT_EQ(project.isModified(), yes);
  }
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(2, 0), "");

  // What the commands did stays when the dialog is cancelled.
  attribs.answers = {"BEMERKUNG"};
  Click(*d, "BnAttrib_Add");
  // Esc does not undo what the commands already did to the relation's list.
  Click(*d, "BnEsc");
  EXPECT_FALSE(d->getAccepted());
  EXPECT_EQ(names(), QStringList({"BEMERKUNG"}));
}

TEST_F(KRelationDialog, TheGridShowsTheRelationsAttributes) {
  auto a = std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), "MENGE", project.getCounter());
  a->setDataTyp("INTEGER", 0, 0);
  a->setNotNull(true);
  a->setPrimaryKey(true);
  a->setCheckName("CH_MENGE");
  a->setBeschreibung("wie viele");
  relation->getAttribliste().addAttrib(std::move(a));
  auto d = open();
  auto* grid = Child<TOroGrid>(*d, "GridAttrib");
  // The grid has eleven columns: the row number, key, name, type, two lengths, NOT NULL, default,
  // check, unique, and description.
  ASSERT_EQ(grid->ColCount(), 11);
  ASSERT_EQ(grid->RowCount(), 2);
  QStringList titles, row;
  for (int c = 0; c < 11; ++c) titles << grid->Cells(c, 0), row << grid->Cells(c, 1);
  EXPECT_EQ(titles, QStringList({"", "Schlüssel", "Name", "Datentyp", "Länge", "Precision", "NOT NULL", "Default-Wert",
                                 "Check-Bedingung", "Unique-Bedingung", "Beschreibung"}));
  const K::CAttrib* m = relation->getAttribliste().getAttrib(0);
  // A key shows "PK", a missing unique rule shows "-", an empty default stays blank, and the type
  // and length cells come from the attribute's own getters.
  EXPECT_EQ(row, QStringList({"1", "PK", "MENGE", m->getDataTypName(), m->getStringDatentypLen1(),
                              m->getStringDatentypLen2(), "NOT NULL", "", "CH_MENGE", "-", "wie viele"}));
}

// ---- the ternary relation

struct KTernaryDialog : KRelationDialog {
  K::CEntity* artikel = ktest::AddEntity(project, "ARTIKEL");
  K::CEntity* filiale = ktest::AddEntity(project, "FILIALE");

  std::unique_ptr<TFK_TernaereRelationEinst> openTernary(K::CTernaereRelation& t, bool isNew) {
    auto d = std::make_unique<TFK_TernaereRelationEinst>();
    d->editAttrib = attribs.editor();
    EXPECT_TRUE(d->isBusy());
    // The three parents are always passed as kunde, artikel and filiale, in that order, which
    // fixes the "1./2./3." labels below.
    d->Prepare(project, t, *kunde, *artikel, *filiale, *project.getCounter(), isNew);
    EXPECT_FALSE(d->isBusy());
    d->show();
    return d;
  }
};

TEST_F(KTernaryDialog, ANewRelationOpensAtCMAndIsAcceptedWithValidNames) {
  K::CTernaereRelation t(&project, true, "KUNDE_ARTIKEL_FILIALE", 3, project.getCounter());
  auto d = openTernary(t, true);
  // A new ternary relation opens with all three lists at item 3, which is stored as 2 on Ok.
  for (const char* list : {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"})
    EXPECT_EQ(Item(*d, list), 3) << list;
  EXPECT_EQ(Child<QLabel>(*d, "LParent1Verb")->text(), "1.Verb KUNDE");
  EXPECT_EQ(Child<QLabel>(*d, "LParent2Verb")->text(), "2.Verb ARTIKEL");
  EXPECT_EQ(Child<QLabel>(*d, "LParent3Verb")->text(), "3.Verb FILIALE");
  EXPECT_EQ(Child<QLabel>(*d, "LParent3")->text(), "3. FILIALE");
  SetText(*d, "ELabelname", "liefert");
  SetText(*d, "EParent2_Phrase", " wird geliefert ");
  Click(*d, "BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  ASSERT_TRUE(d->getAccepted());
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(t.getCardinality(i), 2);
  // The parent phrase is stored untrimmed, like the verb phrases of the binary dialog.
  EXPECT_EQ(t.getVerbPhrase(2), " wird geliefert ");
  EXPECT_EQ(t.getLabelname(), "liefert");
  EXPECT_TRUE(project.isModified());
}

TEST_F(KTernaryDialog, OkChecksInOrderAndStoresTheCleanedName) {
  K::CTernaereRelation* t = ktest::AddTernary(project, "LIEFERT", kunde, artikel, filiale);
  t->setLabelname("liefert");
  // The stored 9 lies outside the lists, so every list opens at item 0.
  for (std::int32_t i = 1; i <= 3; ++i) t->setCardinality(i, 9);
  project.setModified(false);
  const int max = project.getDataBase_TypListe()->getMaxNameLength();
  const QString tooLong = QString(max + 1, 'a');
  const QString lengthText = "Der Beziehungs-Name darf maximal %1 Zeichen lang sein\r\nName: %2\r\nName: %3";
  const struct {
    const char* why;
    std::function<void(QWidget&)> set;
    QList<Entry> boxes;
    const char* focus;
  } cases[] = {
      {"name not valid", [](QWidget& d) { SetText(d, "ERelationName", "_X"); },
       {{"error", "Fehler", InvalidNameText()}}, "ERelationName"},
      {"label too short", [](QWidget& d) { SetText(d, "ELabelname", "ab"); }, {{"error", "Fehler", kTooShort}},
       "ELabelname"},
      {"label too long", [&](QWidget& d) { SetText(d, "ELabelname", tooLong); },
       {{"warning", "Prüfung der Namenslänge", lengthText.arg(max).arg(tooLong, tooLong.left(max))}}, nullptr},
      {"name too long", [&](QWidget& d) { SetText(d, "ERelationName", tooLong.toUpper()); },
       {{"warning", "Prüfung der Namenslänge",
         lengthText.arg(max).arg(tooLong.toUpper(), tooLong.toUpper().left(max))}},
       nullptr},
      {"first list unchosen", [](QWidget&) {}, {{"warning", "Hinweis", kNoCardinality}}, "cbParent1Cardinality"},
      {"second list unchosen",
       [](QWidget& d) {
         SetItem(d, "cbParent1Cardinality", 2);
         SetItem(d, "cbParent3Cardinality", 2);
       },
       {{"warning", "Hinweis", kNoCardinality}}, "cbParent2Cardinality"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    auto d = openTernary(*t, false);
    EXPECT_EQ(Item(*d, "cbParent2Cardinality"), 0);
    // For the name and label cases all lists are chosen first, so the cardinality check cannot be
    // what refuses the Ok.
    if (QString(k.why).contains("name") || QString(k.why).contains("label"))
      for (const char* list : {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"})
        SetItem(*d, list, 1);
    k.set(*d);
    d->findChild<PagedPanels*>()->setCurrentPage(2);
    messages.clear();
    Click(*d, "BnOk");
    EXPECT_EQ(messages.entries(), k.boxes);
    EXPECT_FALSE(d->getAccepted());
    // Unlike the binary dialog, a refused Ok here always returns to page 0, even after a length
    // warning.
    EXPECT_EQ(Page(*d), 0);
    if (k.focus) {
      EXPECT_EQ(d->focusWidget(), Child<QWidget>(*d, k.focus));
    }
    EXPECT_EQ(t->getName(), "LIEFERT");
    EXPECT_EQ(t->getCardinality(1), 9);
    EXPECT_FALSE(project.isModified());
  }

  const std::int32_t left = t->getLeft();
  auto d = openTernary(*t, false);
  for (const char* list : {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"})
    SetItem(*d, list, 2);
  SetText(*d, "ERelationName", " LIEFERT AN ");
  Child<SpinEdit>(*d, "spedLeft")->setValue(999);
  Click(*d, "BnOk");
  ASSERT_TRUE(d->getAccepted());
  // The name is trimmed and its inner space becomes an underscore; item 2 is stored as 1.
  EXPECT_EQ(t->getName(), "LIEFERT_AN");
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(t->getCardinality(i), 1);
  // The edited left value is not written back.
  EXPECT_EQ(t->getLeft(), left);
}

TEST_F(KTernaryDialog, AnAttributeAddedBeforeCancelStaysAndMarksTheProject) {
  K::CTernaereRelation* t = ktest::AddTernary(project, "LIEFERT", kunde, artikel, filiale);
  project.setModified(false);
  auto d = openTernary(*t, false);
  d->findChild<PagedPanels*>()->setCurrentPage(1);
  attribs.answers = {"DATUM"};
  // The add acts on the relation at once and marks the project, before Ok or Esc is chosen.
  Click(*d, "BnAttrib_Add");
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(Child<TOroGrid>(*d, "GridAttrib")->Cells(2, 1), "DATUM");
  Click(*d, "BnEsc");
  EXPECT_FALSE(d->getAccepted());
  ASSERT_EQ(t->getAttribCount(), 1);
  EXPECT_EQ(t->getAttribliste().getAttrib(0)->getName(), "DATUM");
  // The editor was called once, offering the new attribute's proposed name Attribut1.
  EXPECT_EQ(attribs.calls, QStringList({"Attribut1 1"}));
}

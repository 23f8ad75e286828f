// The fields of the program's dialogs that only show a value: they take no typing and are
// painted grey, beside an editable field of the same dialog that is painted white.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "app/ui/TFOptionen.h"
#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_CEntityEinst.h"
#include "conceptual/dialogs/TFK_ProjectEinst.h"
#include "logical/dialogs/TFL_CEntityEinst.h"
#include "logical/dialogs/TFL_DomainEinst.h"
#include "logical/dialogs/TFL_ProjectEinst.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "support/DialogChildren.h"
#include "support/RecordingPane.h"
#include "support/ScopedDefDir.h"

namespace {

// Holds a logical project with the table KUNDE and a domain, a conceptual project with the entity
// KUNDE, and recording panes and messages, so each dialog in kDialogs can be prepared against real
// model objects.
struct ReadOnlyFields : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  RecordingPane lpane;
  L::CProject lproject{&lpane};
  L::CEntity* kunde = nullptr;
  std::unique_ptr<L::CDomain> domain;
  ktest::RecordingPane kpane;
  K::CProject kproject{&kpane};
  K::CEntity* kkunde = nullptr;

  ReadOnlyFields() {
    *lproject.getDataBase_TypListe() = *MakeFullCatalog();
    kunde = lproject.AddEntity(std::make_unique<L::CEntity>("KUNDE", true, &lproject, lproject.getCounter()));
    kunde->setBeschreibung("Kunden");
    domain = std::make_unique<L::CDomain>(lproject.getDataBase_TypListe(), QStringLiteral("Domain_1"),
                                          lproject.getCounter());
    kproject.getModell()->LoadDefFile();
    kkunde = ktest::AddEntity(kproject, "KUNDE");
  }
};

// Each case names a dialog, a factory that prepares it from the fixture, the fields that must be
// read-only, and one field of the same dialog that must stay editable, as a contrast.
const struct DialogCase {
  const char* dialog;
  std::function<std::unique_ptr<QDialog>(ReadOnlyFields&)> open;
  QStringList readOnly;
  const char* editable;
} kDialogs[] = {
    {"logical project",
     [](ReadOnlyFields& f) {
       auto d = std::make_unique<TFL_ProjectEinst>();
       d->Prepare(f.lproject);
       return std::unique_ptr<QDialog>(std::move(d));
     },
     {"ECreate", "EModified"},
     "EName"},
    {"conceptual project",
     [](ReadOnlyFields& f) {
       auto d = std::make_unique<TFK_ProjectEinst>();
       d->Prepare(f.kproject);
       return std::unique_ptr<QDialog>(std::move(d));
     },
     {"ECreate", "EModified"},
     "EName"},
    {"domain",
     [](ReadOnlyFields& f) {
       auto d = std::make_unique<TFL_DomainEinst>();
       d->Prepare(*f.lproject.getDataBase_TypListe(), *f.domain, f.lproject);
       return std::unique_ptr<QDialog>(std::move(d));
     },
     {"EDatenDef"},
     "EName"},
    {"table",
     [](ReadOnlyFields& f) {
       auto d = std::make_unique<TFL_CEntityEinst>();
       d->Prepare(f.lproject, *f.kunde, f.lproject.getEntityList().toList(), *f.lproject.getCounter());
       return std::unique_ptr<QDialog>(std::move(d));
     },
     {"MTabellenOptionen"},
     "EName"},
    {"entity opened without the model's entities",
     [](ReadOnlyFields& f) {
       auto d = std::make_unique<TFK_CEntityEinst>();
       d->Prepare(f.kproject, *f.kkunde, nullptr, *f.kproject.getCounter());
       return std::unique_ptr<QDialog>(std::move(d));
     },
     {"EName"},
     "EKurzName"},
    {"options", [](ReadOnlyFields&) { return std::unique_ptr<QDialog>(std::make_unique<TFOptionen>()); },
     {"E_Defpath", "E_Programmpfad"}, "E_Datapath"},
};

// Turns a paged dialog to the page that holds w, so the field is checked on the page that is
// shown; dialogs without PagedPanels are left as they are.
void ShowPageOf(QDialog& d, const QWidget* w) {
  if (auto* pages = d.findChild<PagedPanels*>())
    for (int i = 0; i < pages->count(); ++i)
      if (pages->page(i)->isAncestorOf(w)) pages->setCurrentPage(i);
}

// What the field paints inside its frame, right of any text it shows.
QColor PaintedBackground(QWidget* field) {
  const QImage image = field->grab().toImage();
  // The pixel 8 in from the right edge at half the height of the grabbed image.
  return image.pixelColor(image.width() - 8, image.height() / 2);
}

// Whether typing into the field changes what it holds.
bool TakesTyping(QWidget* field) {
  field->setFocus();
  // Reads a QLineEdit's text, and otherwise treats the field as a QPlainTextEdit.
  const auto text = [field] {
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
  };
  const QString before = text();
  // A field that ignores keys keeps its text, so any change after typing "xy" marks it as
  // editable.
  QTest::keyClicks(field, "xy");
  return text() != before;
}

}  // namespace

TEST_F(ReadOnlyFields, AreGreyAndTakeNoTypingBesideAWhiteEditableField) {
  // The read-only fields must paint exactly this RGB grey, and the editable field pure white.
  const QColor grey(0xD4, 0xD4, 0xD4);
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> d = c.open(*this);
    d->show();
    for (const QString& name : c.readOnly) {
      SCOPED_TRACE(name.toStdString());
      QWidget* field = Child<QWidget>(*d, name.toLatin1().constData());
      ASSERT_NE(field, nullptr);
      ShowPageOf(*d, field);
      EXPECT_EQ(PaintedBackground(field), grey);
      EXPECT_FALSE(TakesTyping(field));
    }
    QWidget* editable = Child<QWidget>(*d, c.editable);
    ASSERT_NE(editable, nullptr);
    ShowPageOf(*d, editable);
    EXPECT_EQ(PaintedBackground(editable), QColor(Qt::white));
    EXPECT_TRUE(TakesTyping(editable));
  }
}

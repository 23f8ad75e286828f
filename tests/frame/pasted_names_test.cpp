#include "frame/PastedNames.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>
#include <QStringList>

#include "platform/RecordingMessageService.h"
#include "platform/TextRules.h"
#include "support/QStringPrinter.h"

namespace {

struct Named {
  QString name;
  const QString& getName() const { return name; }
};

struct Model {
  explicit Model(const QStringList& names) {
    for (const QString& n : names) entities.push_back({n});
    for (const Named& e : entities) list.append(&e);
  }
  std::vector<Named> entities;
  QList<const Named*> list;
};

// A name the model or an earlier paste has, letter case ignored, gets "_Kopie" with a note, again
// while it is taken; within the maximum the name before "_Kopie" gives way.
TEST(PastedNamesTest, APastedEntityGetsKopieWhileItsNameIsTaken) {
  const struct Case {
    QStringList model;
    std::int32_t maxLength;  // below 1: none
    QStringList pasted;
    QStringList names;
    int notes;
  } cases[] = {
      {{}, 0, {"A"}, {"A"}, 0},
      {{"A", "A_Kopie"}, 0, {"A"}, {"A_Kopie_Kopie"}, 2},
      {{"A_Kopie", "A"}, 0, {"A"}, {"A_Kopie_Kopie"}, 2},
      {{"a"}, 0, {"A"}, {"A_Kopie"}, 1},
      {{"T", "T_KOPIE"}, 63, {"T"}, {"T_Kopie_Kopie"}, 2},
      {{}, 0, {"A", "B", "A"}, {"A", "B", "A_Kopie"}, 1},
      {{"A"}, 0, {"A", "A_Kopie", "A"}, {"A_Kopie", "A_Kopie_Kopie", "A_Kopie_Kopie_Kopie"}, 5},
      {{"A_Kopie", "A"}, 0, {"A", "A"}, {"A_Kopie_Kopie", "A_Kopie_Kopie_Kopie"}, 5},
      {{"ABCDEFGH"}, 10, {"ABCDEFGH"}, {"ABCD_Kopie"}, 1},
      {{"ABCD"}, 10, {"ABCD"}, {"ABCD_Kopie"}, 1},
      {{"AB_CDEFGH"}, 9, {"AB_CDEFGH"}, {"AB_Kopie"}, 1},
      {{"ABCDEFGH"}, 10, {"ABCDEFGH", "ABCDEFGH"}, {"ABCD_Kopie", "ABCD_Kop_2"}, 3},
      {{"A"}, 6, {"A", "A"}, {"A_2", "A_3"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.join(',').toStdString() + " <- " + c.pasted.join(',').toStdString() + " max " +
                 std::to_string(c.maxLength));
    const Model model(c.model);
    RecordingMessageService messages;
    PastedNames names(model.list, c.maxLength);
    QStringList given;
    for (const QString& n : c.pasted) given << names.Take(n);
    EXPECT_EQ(given, c.names);
    EXPECT_EQ(messages.texts(), QStringList(c.notes, "Es gibt schon ein Entity mit diesem Namen"));
  }
}

// Pasting one name at the maximum again and again always ends, each time with a name of its own
// within the maximum.
TEST(PastedNamesTest, ALongRunOfOneNameAtTheMaximumGivesDistinctNamesThatFit) {
  const Model model({"ABCDEFGHIJKLMNOPQRSTUVWXYZ_AAAA"});
  RecordingMessageService messages;
  PastedNames names(model.list, 31);
  QSet<QString> given{FoldAsciiCase(model.entities[0].name)};
  for (int i = 0; i < 300; ++i) {
    const QString name = names.Take(model.entities[0].name.toLower());
    EXPECT_LE(name.size(), 31) << name.toStdString();
    EXPECT_FALSE(given.contains(FoldAsciiCase(name))) << name.toStdString();
    given.insert(FoldAsciiCase(name));
  }
}

}  // namespace

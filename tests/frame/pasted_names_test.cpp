#include "frame/PastedNames.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"

namespace {

struct Named {
  QString name;
  const QString& getName() const { return name; }
};

// Each entity of the name met in list order adds "_Kopie" with a note; the entities pasted before
// stand at the end of the list.
TEST(PastedNamesTest, APastedEntityIsRenamedForEachNameItMeets) {
  const struct Case {
    QStringList model;
    QStringList pasted;
    QStringList names;
    int notes;
  } cases[] = {
      {{}, {"A"}, {"A"}, 0},
      {{"A", "A_Kopie"}, {"A"}, {"A_Kopie_Kopie"}, 2},
      {{"A_Kopie", "A"}, {"A"}, {"A_Kopie"}, 1},
      {{"a"}, {"A"}, {"A"}, 0},
      {{}, {"A", "B", "A"}, {"A", "B", "A_Kopie"}, 1},
      {{"A"}, {"A", "A_Kopie", "A"}, {"A_Kopie", "A_Kopie_Kopie", "A_Kopie_Kopie_Kopie"}, 5},
      {{"A_Kopie", "A"}, {"A", "A"}, {"A_Kopie", "A_Kopie_Kopie"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.join(',').toStdString() + " <- " + c.pasted.join(',').toStdString());
    std::vector<Named> model;
    for (const QString& n : c.model) model.push_back({n});
    QList<const Named*> list;
    for (const Named& e : model) list.append(&e);
    RecordingMessageService messages;
    PastedNames names(list);
    QStringList given;
    for (const QString& n : c.pasted) given << names.Take(n);
    EXPECT_EQ(given, c.names);
    EXPECT_EQ(messages.texts(), QStringList(c.notes, "Es gibt schon ein Entity mit diesem Namen"));
  }
}

}  // namespace

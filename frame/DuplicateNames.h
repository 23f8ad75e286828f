#pragma once
// The duplicate-name test both model checks run: names the database must hold once, in the order
// of the pairwise search, and the entities' short names. The first name that occurs again is
// found with one hash look-up a name; the text of the finding is built only for that pair.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

// The pair a pairwise search over these names reports, every name against every other one: the
// smallest position whose name occurs again, with that name's next occurrence; {-1, -1} when
// every name is single. Names are compared exactly, case included.
std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const std::vector<QStringView>& names);

// Where the two checks word their finding differently.
struct DuplicateWording {
  QString heading;     // the finding's first line
  QString secondName;  // before the second record's name
  QString secondTyp;   // before the second record's text
  QString fkName;      // before the relation name, for a foreign-key constraint name
};

// The names and short names of one check. Only views of the model's strings are kept: they
// must outlive it.
class DuplicateNames {
 public:
  enum Kind { Entity, PKName, Check, Relation, FKName, Sequenz, Generator };

  explicit DuplicateNames(DuplicateWording wording) : wording_(std::move(wording)) {}
  void reserve(qsizetype names, qsizetype entities);
  // A name that must be unique; owner is the name of its table, entity, relation, sequence or
  // generator, column the name of the column of a check.
  void add(Kind kind, const QString& name, const QString& owner, const QString* column = nullptr);
  void addShortName(const QString& entity, const QString& shortName);

  // Shows the first name that occurs again, else the first short name that does ("Prüfung auf
  // doppelte Namen"); true when every name is single.
  bool Report() const;

 private:
  struct Owner {
    Kind kind;
    const QString* name;
    const QString* column;
  };
  QString TypText(std::size_t position) const;

  DuplicateWording wording_;
  std::vector<QStringView> names_;
  std::vector<Owner> owners_;
  std::vector<const QString*> entities_;
  std::vector<QStringView> shortNames_;
};

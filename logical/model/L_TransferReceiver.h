#pragma once
// What a logical model offers a conceptual model that is transferred into it, and the receiver
// that builds the transferred objects in a logical project.
#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/Records.h"
#include "frame/TakenNames.h"

namespace L {

class TransferTarget {
 public:
  virtual ~TransferTarget() = default;
  virtual void setProjectFileName(const QString& fileName) = 0;
  virtual void setProjectProperties(const TProjektRecord& record) = 0;
  // The new table's number. The conceptual entity number is received and not used.
  virtual std::int32_t AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                                 const QString& description, bool weak, std::int32_t entityNumber, std::int32_t top,
                                 std::int32_t left) = 0;
  // A column of the table with the record's name, key flags, type (by code, and by name among
  // the types of that code), length, scale, default, check and description; an empty unique
  // name means no unique constraint. The record's type index, its multi-valued fields and the
  // conceptual attribute number are not used.
  virtual void AddAttribute(std::int32_t table, const TAttribRec& attrib, std::int32_t attribNumber) = 0;
  // Whether the target system has a data type of that abstract code.
  virtual bool HasDataType(std::int32_t typeCode) = 0;
  // A relation of several tables, resolved into a link table.
  virtual void AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& participants,
                           const QString& description, const QList<TAttribRec>& attribs) = 0;
  // A binary relation between two tables given by number; weak: the relation by which the parent
  // identifies the child (never one of many to many).
  virtual void AddRelationEx(const QString& name, const QString& fkName, std::int32_t parentCardinality,
                             std::int32_t childCardinality, std::int32_t parentTable, std::int32_t childTable,
                             const QString& verbPhrase, const QString& inversVerbPhrase, const QString& description,
                             std::int32_t selfRelationPos, const QList<TAttribRec>& attribs, bool weak) = 0;
  // Every entity's table was handed over; the tables made from now on are placed by the
  // transfer itself (link tables, tables of multi-valued attributes).
  virtual void EntitiesDone() = 0;
  // Everything was handed over: the tables the transfer placed itself move where they cover no
  // other table, and a window that shows the model lays its diagram out and paints it before
  // this returns.
  virtual void TransferDone() = 0;
};
class CAttrib;
class CEntity;
class CProject;
class CRelation;

// Builds the transferred model in a logical project: tables, columns, foreign keys and link
// tables. The tree and the drawing hear of it through the project's pane when one is installed.
class CTransferReceiver final : public TransferTarget {
 public:
  explicit CTransferReceiver(CProject& project) : Project(project) {}

  void setProjectFileName(const QString& fileName) override;
  void setProjectProperties(const TProjektRecord& record) override;
  std::int32_t AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                         const QString& description, bool weak, std::int32_t entityNumber, std::int32_t top,
                         std::int32_t left) override;
  void AddAttribute(std::int32_t table, const TAttribRec& attrib, std::int32_t attribNumber) override;
  bool HasDataType(std::int32_t typeCode) override;
  void AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& participants,
                   const QString& description, const QList<TAttribRec>& attribs) override;
  void AddRelationEx(const QString& name, const QString& fkName, std::int32_t parentCardinality,
                     std::int32_t childCardinality, std::int32_t parentTable, std::int32_t childTable,
                     const QString& verbPhrase, const QString& inversVerbPhrase, const QString& description,
                     std::int32_t selfRelationPos, const QList<TAttribRec>& attribs, bool weak) override;
  void EntitiesDone() override;
  // Each table the transfer placed, in the order made, goes down to the first place where it
  // keeps 20 pixels from every other table's box; the pane is asked for one layout.
  void TransferDone() override;

 private:
  // A table of that name and short name, filed with a tree node.
  CEntity* newTable(const QString& name, const QString& shortName);
  // A relation from parent to child, not yet filed.
  std::unique_ptr<CRelation> newRelation(const QString& name, const QString& fkName, const CEntity& parent,
                                         const CEntity& child, std::int32_t corner);
  // Files the relation with a tree node.
  CRelation* fileRelation(std::unique_ptr<CRelation> relation);
  // Copies of the columns of the source's key into the target, in the key's order; prefixShort
  // names each copy by the source's short name, "_" and its own name.
  void copyKeys(const CEntity& source, CEntity& target, CRelation& relation, bool primaryKey, bool prefixShort);
  // Where a relation's attributes go: the table of a relation of several tables (each name takes
  // its record's prefix and "_"), a many-to-many link table (with their unique constraints), or
  // the child's table of a binary relation.
  enum class AttribHolder { kRelationTable, kLinkTable, kChildTable };
  // The attributes of a relation as new columns of the table. Only a table made for the relation
  // takes their key ticks: in an entity's table they would change the key its other relations
  // reference.
  void addRelationAttribs(CEntity& table, const QList<TAttribRec>& attribs, std::int32_t relationId,
                          AttribHolder holder);
  // The column name for a copy or a relation attribute, cut to the target's length: the name
  // itself when the table has no column of that name (case ignored); otherwise for a key copy
  // the source's short name and "_" before it, then "_2", "_3", ... until free. Taken from then on.
  QString freeColumnName(const CEntity& table, const QString& name, const QString& sourceShort);
  // The column names of the table, read from it on first use.
  TakenNames& columnsOf(const CEntity& table);
  // Measures the table's box anew once columns were added, so it shows them all.
  static void remeasure(CEntity& table);
  // The table's box with all its columns, as its diagram measures it whatever the boxes show
  // now. A table no diagram shows is measured here as a diagram would measure it, so its place
  // can be worked out without one.
  QRect boxOf(CEntity& table) const;
  // The catalogue's type for a transferred column of that code: the one named as the conceptual
  // type, else the first that does not number itself; -1 when the code has none.
  std::int32_t typeFor(std::int32_t code, const QString& conceptualName);
  // The type, length and scale of a transferred column.
  void setType(CAttrib& attrib, const TAttribRec& r);
  // The short name itself when no table has it yet (case ignored), else with its last
  // characters giving way to "2", "3", ... within 8 characters; taken from then on.
  QString freeShortName(const QString& wanted);
  // A name the check holds once in the model (table, key, check, relation or foreign-key name),
  // cut to the target's length; where it is taken, "_2", "_3", ... after it. Taken from then on.
  QString freeModelName(const QString& wanted);
  // The key name handed over, cut, unless it is taken; else the table's own.
  QString keyName(const CEntity& table, const QString& given);
  // The key name a table proposes for itself ("PK_" + its name, cut to the target's length),
  // made free as other names are.
  QString ownKeyName(const CEntity& table);
  // The names of the model the check compares with the transfer's names, read once.
  TakenNames& modelNames();
  std::int32_t maxNameLength() const;

  struct CodeTypes {
    QHash<QString, std::int32_t> byName;  // the first type of each name
    std::int32_t plain = -1;              // the first that does not number itself
    std::int32_t first = -1;
  };

  CProject& Project;
  std::array<CodeTypes, kTypeCodeCount + 1> Types;
  bool TypesIndexed = false;
  TakenNames ShortNames;
  TakenNames ModelNames;
  bool ModelIndexed = false;
  QHash<std::int32_t, TakenNames> Columns;  // by table
  bool TransferPlaces = false;      // after EntitiesDone
  std::vector<CEntity*> PlacedHere;  // the tables the transfer placed, in the order made
};

}  // namespace L

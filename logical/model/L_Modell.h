#pragma once
// One logical model: tables, foreign-key relations, generators and sequences together with the
// complete definition of its target database system. Objects refer to one another by number;
// the model finds a table by its number through an index, in constant time.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>

#include "frame/ModelBase.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_CSequenz.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CDataBase_TypListe;
class CDomain;
class CProject;
class IndexNames;
class ScriptFile;
struct InlineConstraints;

// What one file's model records share while they are read: "Datenbank.def", the catalogue of
// records older than the catalogue block, is read at most once.
using ModelFileLoad = ::ModelFileLoad<CDataBase_TypListe>;

class CModell : public ModelBase {
 public:
  static constexpr std::int32_t kRecordVersion = 3;

  // Takes the counter's next number; name "Modell", today's date, an empty catalogue.
  CModell(CProject* project, CCounter* counter);
  ~CModell();
  CModell(const CModell&) = delete;
  CModell& operator=(const CModell&) = delete;

  std::int32_t getRecordVersion() const { return RecordVersion; }
  CDataBase_TypListe* getDataBase_TypListe() const { return TypListe.get(); }
  CProject* getProject() const { return Project; }

  // ---- objects
  std::int32_t getEntityCount() const { return static_cast<std::int32_t>(Entities.size()); }
  // No message of its own: a bad index raises the list's index error.
  CEntity* getEntity(std::int32_t index) const;
  // Read-only: tables are filed and removed through the model, which keeps its index.
  const EntityList& getEntityList() const { return Entities; }
  std::int32_t getRelationCount() const { return static_cast<std::int32_t>(Relations.size()); }
  CRelation* getRelation(std::int32_t index) const;
  const RelationList& getRelationList() const { return Relations; }
  std::int32_t getDomainCount() const { return 0; }
  // The model holds no domains: every index is reported.
  CDomain* getDomain(std::int32_t index) const;
  std::int32_t getGeneratorCount() const { return static_cast<std::int32_t>(Generators.size()); }
  CGenerator* getGenerator(std::int32_t index) const;
  const CGeneratorList& getGeneratorList() const { return Generators; }
  std::int32_t getSequenzCount() const { return static_cast<std::int32_t>(Sequenzen.size()); }
  CSequenz* getSequenz(std::int32_t index) const;
  const CSequenzList& getSequenzList() const { return Sequenzen; }

  // The name a new sequence or generator is proposed: stem and the first number from 1 whose
  // name no table, key, check, relation, sequence or generator of the model holds yet, in any
  // case.
  QString FreeObjectName(const QString& stem) const;

  // The first table in list order with that number; none is reported.
  CEntity* getCEntity_Object_ID(std::int32_t id) const;
  // As getCEntity_Object_ID without the report.
  CEntity* findCEntity_Object_ID(std::int32_t id) const;
  // The box of that table; none is reported.
  BoxView* getGUI_Entity_Object_ID(std::int32_t id) const;

  // Files a table, relation, generator or sequence into its list; the model owns it from then
  // on and gives it back. The model holds no objects of other kinds: a domain is freed and
  // gives nullptr, an unknown kind is reported as well.
  CObject* addCObject(std::unique_ptr<CObject> object, bool withTreeNode);
  template <typename T>
  T* addCObject(std::unique_ptr<T> object, bool withTreeNode) {
    return static_cast<T*>(addCObject(std::unique_ptr<CObject>(std::move(object)), withTreeNode));
  }
  // Removes an object and frees it.
  void DeleteCObject(CObject* object, bool withTreeNode);
  void DeleteEntity(CEntity* table, bool withTreeNode);
  void DeleteRelation(CRelation* relation, bool withTreeNode);
  // These columns (by number) left the table of that number: every column pair naming one leaves
  // its relation. Where that relation made the pair's child column, the column leaves its table
  // too, and so on down a chain of weak tables; a child column it only linked stays and is a
  // foreign key no more. Tables that lost or unlinked a column are drawn again.
  void ColumnsLeft(std::int32_t tableId, const QList<std::int32_t>& columnIds);
  // What ColumnsLeft would take, changing nothing: by table number, these columns and every
  // column a relation made from one that leaves, down the chain; the relation of number
  // exceptRelation (one whose pairs a dialog is replacing) is left out.
  QHash<std::int32_t, QSet<std::int32_t>> ColumnsLeavingWith(std::int32_t tableId, const QList<std::int32_t>& columnIds,
                                                             std::int32_t exceptRelation = 0) const;
  // The table takes over the edited working copy (Assign); its columns the copy lacks have left it.
  void TakeEdited(CEntity& table, const CEntity& edited);
  // After a relation into the table was confirmed (filed or not yet): a column marked as a foreign
  // key (its FK flag, a hand link or the parent column it refers to) that no pair of a relation
  // into the table names loses every mark, the confirmed relation's number included.
  void UnmarkUnpairedColumns(CEntity& table, const CRelation& confirmed);
  // Whether a weak relation other than except has the table of that number as child.
  bool HasWeakRelationTo(std::int32_t childId, const CRelation* except = nullptr) const;
  // Whether the table is weak by relation with no relation marked weak, as older files keep a
  // weak table: its relations from other tables make it weak.
  bool WeakByUnmarkedRelations(const CEntity& table) const;
  // Whether some relation of this model has the table as parent or child: such a table must not
  // be deleted.
  bool HasRelations(const CEntity* table) const;
  // Whether a relation from another table has the table of that number as child.
  bool HasRelationFromOtherTable(std::int32_t childId) const;
  // The child's weak-by-relation flag once a relation into it was confirmed (confirmed: that
  // relation, filed or not yet, its weak mark as chosen) or deleted (nullptr). A relation marked
  // weak makes it weak. A child that was weak through unmarked relations when the edit began
  // (wasUnmarked) stays weak unless the user unticked the weak choice the dialog showed for it, or
  // the deletion took the last relation from another table.
  bool ChildWeakAfter(std::int32_t childId, const CRelation* confirmed, bool wasUnmarked, bool unticked) const;

  void setModified();
  // The catalogue of a new model's target (LoadTargetDefFile).
  void LoadDefFile(const QString& fileName, QString& dbsName);
  void FreeEntities();
  void FreeRelations();
  void FreeGenerators();
  void FreeSequenzen();
  // An empty catalogue, as a new model has.
  void ResetCatalogue();

  // The model check: true when it found nothing, else false after showing the first finding.
  bool CheckModell() const;

  // Routes every relation line afresh from the boxes as shown: stations are cleared, relations
  // are routed in list order and each keeps its segments. Gives the messages the layout found
  // that the previous layout had not found (each once); nothing is shown from here.
  QStringList Relayout();
  // A box moved, was resized or changed its zoom: its lines and those that depend on them get
  // their segments anew. The result is always that of Relayout().
  QStringList BoxChanged(CEntity* table);

  // The statements of the table at that position (logical/script).
  void writeEntitySQL(ScriptFile& file, const QString& prefix, const QString& suffix, std::int32_t index,
                      bool pkWithName, const InlineConstraints* inlined = nullptr);
  void writeCheckConstraintSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                               std::int32_t index) const;
  void writeIndexSQL(ScriptFile& file, const QString& prefix, const QString& suffix, std::int32_t index,
                     bool pkIndexes, bool fkIndexes, IndexNames& names) const;

  void SaveToFile(BinWriter& file);
  // Reads a model record into this new, empty model.
  void LoadFromFile(BinReader& file);
  // The same as one of several records of a file.
  void LoadFromFile(BinReader& file, ModelFileLoad& load);

 private:
  EntityInterface* pane() const;
  // Marks the model modified and shows a filed object in the tree.
  void announce(CObject* object, bool withTreeNode);

  CProject* Project;
  EntityList Entities;
  RelationList Relations;
  CGeneratorList Generators;
  CSequenzList Sequenzen;
  std::int32_t RecordVersion = 0;
  std::unique_ptr<CDataBase_TypListe> TypListe;
  NumberIndex<CEntity> EntityIndex{Entities};
  // What the previous layout found, so that a lasting fault is reported once.
  QStringList LayoutMessages;
  QList<TRelationGraphicRec> RouteScratch;
};

}  // namespace L

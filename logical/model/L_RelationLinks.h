#pragma once
// What the relation dialog edits before OK: working copies of the parent and the child table,
// the list of linked column pairs, and the marks the two column grids show ("Nr" of the link
// using a column, the child's "FK" and "Neu"). Nothing here touches the relation or the tables
// until Apply.
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CCounter;

namespace L {

class CAttrib;
class CDataBase_TypListe;
class CEntity;
class CProject;
class CRelation;

class RelationLinks {
 public:
  struct Link {
    std::int32_t parentIndex = 0;  // column positions in the working copies
    std::int32_t childIndex = 0;
    std::int32_t parentId = 0;
    std::int32_t childId = 0;
    QString parentName;
    QString childName;
  };
  struct Pair {
    std::int32_t parentId = 0;
    std::int32_t childId = 0;
  };
  enum class Transfer { Nothing, Refused, Cancelled, Done };

  // Takes the relation's transfer flag and pairs; the copies are made from parent and child.
  RelationLinks(CProject& project, const CRelation& relation, const CEntity& parent, const CEntity& child,
                CCounter& counter);
  ~RelationLinks();
  RelationLinks(const RelationLinks&) = delete;
  RelationLinks& operator=(const RelationLinks&) = delete;

  // Clears every mark (columns as the copies hold them, no links).
  void ResetMarks();
  // Links the pairs taken from the relation; a pair naming a column the copy lacks is reported
  // and left unlinked. A pair the type rule refuses is reported and linked all the same. Without
  // any link the transfer flag is cleared, as "DisConnect" clears it.
  void LinkPairs();
  // Links parent column p with child column c (positions in the copies); true when linked.
  // Refuses columns already used, a parent column that leaves at OK with a column taken out of
  // the child, a child column already marked "FK" and types that differ; pendingMark marks the
  // child column as linked by hand.
  bool Connect(std::int32_t p, std::int32_t c, bool pendingMark);
  // Undoes link row r (from 1); false when r names no link.
  bool DisconnectLink(std::int32_t r);
  // After the question: drops every linked column this relation created from the child copy
  // (and, in a relation of a table with itself, from the parent copy) and all links, each other
  // linked column no longer a foreign key; false when the user declined.
  bool DisconnectTransferred();
  // Copies the columns of the parent's key into the child copy as foreign-key columns, asking
  // for each name, and links them from the last to the first. A name not given takes the
  // copies made so far out again and leaves the transfer undone; so does a name the child
  // already has for a copy whose key column's name was taken (a relation of a table with
  // itself, or another relation's foreign key of that name in the child). A parent without a
  // key gives Nothing and leaves everything as it was; a key column that leaves at OK with a
  // column taken out of the child refuses the transfer.
  Transfer TransferPrimaryKeys();
  // The question on the first visit of the link page while nothing is linked; true when the
  // user wants the transfer.
  bool OfferTransfer();

  // The relation's pairs become the links; the child takes the child copy (with its flag for
  // being weak through a relation). Reports every link past the relation's limit. A child column
  // no pair names is left without a foreign-key mark.
  void Apply(CRelation& relation, CEntity& child, bool weakByRelation);

  const CEntity& parentCopy() const { return *ParentCopy; }
  const CEntity& childCopy() const { return *ChildCopy; }
  const std::vector<Link>& links() const { return Links; }
  std::int32_t linkCount() const { return static_cast<std::int32_t>(Links.size()); }
  const std::vector<Pair>& pairs() const { return Pairs; }
  // "Nr" of a column: the number its link had when made, 0 when unused.
  std::int32_t parentNr(std::int32_t i) const { return ParentNr.at(i); }
  std::int32_t childNr(std::int32_t i) const { return ChildNr.at(i); }
  bool childFK(std::int32_t i) const { return ChildFK.at(i); }
  bool childNew(std::int32_t i) const { return ChildNew.at(i); }
  bool getPKTransfer() const { return PKTransfer; }
  bool getChildChanged() const { return ChildChanged; }
  // A relation of a table with itself.
  bool isSelf() const;
  // The parent's columns that leave at OK with the child's columns the copy no longer has: copies
  // other relations made of them. A link from one would be lost.
  QSet<std::int32_t> ParentColumnsLeaving() const;

 private:
  // The name the user gives a copy; with takenEnds a name the child has ends the transfer,
  // else it is asked again.
  QString AskColumnName(const QString& proposal, bool takenEnds) const;
  // The child's columns that the pairs of the model's other relations into it name.
  QSet<std::int32_t> ColumnsPairedElsewhere() const;
  // The type rule; a refusal is shown.
  bool TypesMatch(const CAttrib& parent, const CAttrib& child) const;
  void AddLink(std::int32_t p, std::int32_t c, bool pendingMark);

  CProject& Project;
  CDataBase_TypListe* Catalogue;
  CCounter& Counter;
  const CEntity& Child;
  std::int32_t RelationId;
  QString ParentName;
  QString ChildName;
  std::unique_ptr<CEntity> ParentCopy;
  std::unique_ptr<CEntity> ChildCopy;
  std::vector<Link> Links;
  std::vector<Pair> Pairs;
  std::vector<std::int32_t> ParentNr;
  std::vector<std::int32_t> ChildNr;
  std::vector<bool> ChildFK;
  std::vector<bool> ChildNew;
  bool PKTransfer = false;
  bool ChildChanged = false;
  bool FirstVisit = true;
};

}  // namespace L

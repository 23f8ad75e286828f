#pragma once
// The weak chain WERK 1:M HALLE 1:M PLATZ, both relations weak, so that HALLE's key takes WERK's
// and PLATZ's takes HALLE's whole key; and the edits that take a column out of it. Each row
// says what every relation pairs, each table's key clause and what the model check says. The
// edits go through the model's own entry points, with whatever dialogs the caller installed.
#include <QStringList>
#include <string>
#include <vector>

#include "engines/transferred_kinds.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_RelationLinks.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/DiagramBuilder.h"

namespace chain {

enum class Edit {
  kUpperRelationDeleted,      // WERK_HALLE deleted
  kUpperKeyTransferredAgain,  // WERK_HALLE's dialog: "DisConnect", the key transferred again, OK
  kParentKeyDeleted,          // WERK's dialog: WNR deleted, OK
  // WERK's dialog: WNR deleted, WERKNR added as its key, OK; then each relation's dialog links
  // the parent's key again (WERK_HALLE, left without a pair, by the offer; HALLE_PLATZ by
  // "DisConnect" and the key transfer), OK.
  kParentKeyReplaced,
};

struct Row {
  const char* what;
  Edit edit;
  const char* pairs;  // each relation in list order, its pairs sorted; "?" for a missing column
  const char* keys;   // the key clauses of WERK, HALLE and PLATZ
  const char* check;  // what the check said; empty when it passed
};

// The names the relation dialogs give the copies of the parent's key: the key columns' own.
inline QStringList KeyNames(const L::CEntity& parent) {
  QStringList out;
  for (const L::CAttrib* a : L::KeyColumns(parent)) out << a->getName();
  return out;
}

// The relation dialog as its core does the user's work: the offer taken where the relation
// opens without a link, else "DisConnect"; each name the key transfer proposes taken; OK, with
// the child weak by relation as given. False where no link came of it.
inline bool RelinkInDialog(RecordingMessageService& messages, L::CProject& p, L::CRelation& r, L::CEntity& parent,
                           L::CEntity& child, CCounter& counter, bool weakByRelation) {
  L::RelationLinks links(p, r, parent, child, counter);
  links.LinkPairs();
  messages.answerYesNo(true);
  if (links.linkCount() == 0 ? !links.OfferTransfer() : !links.DisconnectTransferred()) return false;
  messages.onEntry = [&messages](const RecordingMessageService::Entry& e) {
    if (e.kind == "input") messages.answerText(messages.proposals().last());
  };
  const bool done = links.TransferPrimaryKeys() == L::RelationLinks::Transfer::Done;
  messages.onEntry = nullptr;
  if (!done) return false;
  links.Apply(r, child, weakByRelation);
  return true;
}

inline const char* const kBefore = "WERK_HALLE: WNR>WNR | HALLE_PLATZ: HNR>HNR WNR>WNR";

inline const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"the upper relation deleted", Edit::kUpperRelationDeleted, "HALLE_PLATZ: HNR>HNR",
       "WERK: PRIMARY KEY (WNR) | HALLE: PRIMARY KEY (HNR) | PLATZ: PRIMARY KEY (PLNR, HNR)", ""},
      {"the upper key disconnected and transferred again", Edit::kUpperKeyTransferredAgain,
       "WERK_HALLE: WNR>WNR | HALLE_PLATZ: HNR>HNR",
       "WERK: PRIMARY KEY (WNR) | HALLE: PRIMARY KEY (HNR, WNR) | PLATZ: PRIMARY KEY (PLNR, HNR)",
       "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: HALLE_PLATZ"},
      {"the parent's key column deleted", Edit::kParentKeyDeleted, "WERK_HALLE: | HALLE_PLATZ: HNR>HNR",
       "WERK:  | HALLE: PRIMARY KEY (HNR) | PLATZ: PRIMARY KEY (PLNR, HNR)",
       "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: WERK_HALLE"},
      {"the parent's key column replaced and both relations linked again", Edit::kParentKeyReplaced,
       "WERK_HALLE: WERKNR>WERKNR | HALLE_PLATZ: HNR>HNR WERKNR>WERKNR",
       "WERK: PRIMARY KEY (WERKNR) | HALLE: PRIMARY KEY (HNR, WERKNR) | PLATZ: PRIMARY KEY (PLNR, HNR, WERKNR)", ""},
  };
  return rows;
}

// The chain as the conceptual dialogs store it, transferred for PostgreSQL.
inline transfer::Transferred Transferred() {
  K::CProject diagram;
  diagram::Builder b(diagram);
  K::CEntity* werk = b.entity("Werk", {diagram::Key("WNR"), diagram::Plain("ORT")});
  K::CEntity* halle = b.entity("Halle", {diagram::Key("HNR")});
  K::CEntity* platz = b.entity("Platz", {diagram::Key("PLNR")});
  b.relation(werk, halle, diagram::One, diagram::M, true);
  b.relation(halle, platz, diagram::One, diagram::M, true);
  return transfer::Transfer(diagram, "postgre_sql.def");
}

inline L::CEntity* Table(const L::CModell& m, const QString& name) {
  for (L::CEntity* t : m.getEntityList()) {
    if (t->getName() == name) return t;
  }
  return nullptr;
}

inline L::CRelation* Relation(const L::CModell& m, const QString& name) {
  for (L::CRelation* r : m.getRelationList()) {
    if (r->getName() == name) return r;
  }
  return nullptr;
}

inline std::string Pairs(const L::CModell& m) {
  QStringList out;
  for (const L::CRelation* r : m.getRelationList()) {
    const L::CEntity* parent = m.findCEntity_Object_ID(r->getParentEntity_ID());
    const L::CEntity* child = m.findCEntity_Object_ID(r->getChildEntity_ID());
    QStringList pairs;
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
      const L::CAttrib* from = parent ? parent->findCAttrib_Object_ID(r->getParent_Attrib_ID(i)) : nullptr;
      const L::CAttrib* to = child ? child->findCAttrib_Object_ID(r->getChild_Attrib_ID(i)) : nullptr;
      pairs << (from ? from->getName() : "?") + ">" + (to ? to->getName() : "?");
    }
    pairs.sort();
    out << (r->getName() + ": " + pairs.join(' ')).trimmed();
  }
  return out.join(" | ").toStdString();
}

inline std::string Keys(L::CModell& m) {
  QStringList out;
  for (const char* name : {"WERK", "HALLE", "PLATZ"}) {
    const L::CEntity* t = Table(m, name);
    out << QString(name) + ": " + (t ? sscript::KeyClause(m, *t) : "missing");
  }
  return out.join(" | ").toStdString();
}

inline std::string Check(L::CProject& p) {
  RecordingMessageService messages;
  if (p.CheckModell()) return std::string();
  return messages.texts().join(" | ").toStdString();
}

// The edit through the model: the deletion the relation box and the list make, or the dialogs
// of the relations and the table the model opens. A relation's dialog links the parent's key
// again, by the offer where the relation has no link, else by "DisConnect" and the transfer;
// WERK's dialog deletes WNR, and adds WERKNR as its key where the row replaces the key.
inline void Make(Edit edit, L::CModell& m) {
  switch (edit) {
    case Edit::kUpperRelationDeleted:
      m.DeleteCObject(Relation(m, "WERK_HALLE"), true);
      break;
    case Edit::kUpperKeyTransferredAgain:
      Relation(m, "WERK_HALLE")->Edit();
      break;
    case Edit::kParentKeyDeleted:
      Table(m, "WERK")->Edit();
      break;
    case Edit::kParentKeyReplaced:
      Table(m, "WERK")->Edit();
      Relation(m, "WERK_HALLE")->Edit();
      Relation(m, "HALLE_PLATZ")->Edit();
      break;
  }
}

}  // namespace chain

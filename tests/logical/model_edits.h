#pragma once
// Ordinary edits of a logical model as small values: a command and the random choices it takes.
// Each is carried out the way the program carries it out: the table dialog on its working copy
// (CEntity::Edit), the relation dialog's links (RelationLinks) with the steps its buttons and its
// OK take, the list's delete, the new-relation command, copy and paste of tables, save and
// reopen. Questions and name prompts are answered from the choices. A table or relation is
// chosen among those the model holds when the edit runs; the edit keeps the name it chose, and a
// replay takes the same one while it exists, so an edit stays meaningful when edits before it
// are dropped. The relation dialog keeps for the checks what its OK was given (confirmed) and
// what a key transfer did against its answers (stepFault); TryRelink opens a relation's dialog
// to link it again without changing the model.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/AttribRules.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "logical/model/L_AttribRules.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_EntityEinstRules.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_RelationLinks.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "platform/TextRules.h"
#include "support/SeededEdits.h"
#include "support/TestDialogService.h"

namespace edits {

enum class Command : std::uint8_t {
  DeleteTable,
  DeleteRelation,
  TableDialog,
  RelationDialog,
  NewRelation,
  Paste,
  SaveReopen,
};

using Edit = seeded::Edit<Command>;
using seeded::Choices;

// A command as often as a user gives it, with fresh choices.
inline Edit Draw(std::mt19937& rng) {
  static const std::pair<Command, int> weights[] = {
      {Command::TableDialog, 30}, {Command::RelationDialog, 30}, {Command::NewRelation, 12},
      {Command::DeleteRelation, 7}, {Command::DeleteTable, 5},   {Command::Paste, 4},
      {Command::SaveReopen, 10},
  };
  return seeded::Draw(rng, weights);
}

// How the name prompts of a key transfer are answered: each with its proposal, or the one at
// position at with another free name, with a name the child has (in small letters), or with
// nothing.
enum class Answer : std::uint8_t { Proposal, Free, Taken, Empty };
struct Prompts {
  Answer how = Answer::Proposal;
  std::int32_t at = 0;
  std::int32_t pick = 0;  // which free name or which of the child's names
};

inline QString ColumnName(const L::CEntity& t, const L::CAttrib& a) { return t.getName() + "." + a.getName(); }

inline QString TypeText(const L::CAttrib& a) {
  QString text = a.getDataTypName();
  if (a.getDataTypID() == T_STRING || a.getDataTypID() == T_VSTRING || a.getDataTypID() == T_NUMERIC) {
    text += QString("(%1)").arg(a.getDatentypLen1());
  }
  return text;
}

// A model and the program around it: the recording message service answers questions as the
// edit in progress says, the dialog service runs the dialogs the model opens.
class Session {
 public:
  explicit Session(const QString& folder) : folder_(folder) {
    messages.onEntry = [this](const RecordingMessageService::Entry& e) {
      if (answer_) answer_(e);
    };
  }
  ~Session() { messages.onEntry = nullptr; }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The project to edit; owner keeps whatever holds it alive.
  void Adopt(std::shared_ptr<void> owner, L::CProject& project) {
    owners_.push_back(std::move(owner));
    project_ = &project;
  }
  bool hasProject() const { return project_ != nullptr; }
  L::CProject& project() { return *project_; }
  L::CModell& model() { return *project_->getModell(); }
  const QString& folder() const { return folder_; }

  RecordingMessageService messages;
  TestDialogService dialogs;

  // ---- the commands

  QString Apply(Edit& e) {
    Choices c(e);
    confirmed.reset();
    stepFault.clear();
    switch (e.command) {
      case Command::DeleteTable: return DeleteTable(c);
      case Command::DeleteRelation: return DeleteRelation(c);
      case Command::TableDialog: return TableDialog(c);
      case Command::RelationDialog: return RelationDialog(c);
      case Command::NewRelation: return NewRelation(c);
      case Command::Paste: return Paste(c);
      case Command::SaveReopen: return SaveReopen();
    }
    return QString();
  }

  // ---- building a start model with the same commands

  struct NewColumn {
    QString name;
    QString type = QStringLiteral("INTEGER");
    std::int32_t length = 0;
    bool key = false;
  };
  // "Neues Entity": the name, then the table dialog with its columns added, OK.
  L::CEntity* NewTable(const QString& name, const QList<NewColumn>& columns) {
    auto fresh = std::make_unique<L::CEntity>(name, true, project_, project_->getCounter());
    fresh->setShownPosition(100 + 150 * (placed_ / 4), 100 + 250 * (placed_ % 4));
    ++placed_;
    L::CEntity* table = project_->AddEntity(std::move(fresh));
    RunTableDialog(*table, [&](L::CEntity& copy, TableFields&) {
      for (const NewColumn& n : columns) AddColumn(copy, n);
      return QString();
    });
    return table;
  }
  // The table dialog: the table's key replaced by a new key column, OK.
  void ReplaceKey(L::CEntity& table, const NewColumn& key) {
    RunTableDialog(table, [&](L::CEntity& copy, TableFields&) { return ReplaceKeyIn(copy, key); });
  }
  // The table dialog: the table's own key columns deleted, no new key given, OK.
  void DeleteKey(L::CEntity& table) {
    RunTableDialog(table, [&](L::CEntity& copy, TableFields&) { return DeleteKeyIn(copy); });
  }
  // "Neue Beziehung" from parent to child with the relation dialog's steps; weak ticks the weak
  // choice. Without hand links the key is transferred under its own names.
  L::CRelation* NewRelation(L::CEntity& parent, L::CEntity& child, const QString& name, bool weak,
                            const QList<std::pair<QString, QString>>& handLinks = {}) {
    L::CRelation* made = nullptr;
    InsertRelation(parent, child, [&](RelationDialogRun& d) {
      if (!name.isEmpty()) d.r.setName(name);
      if (handLinks.isEmpty()) {
        d.Transfer();
      } else {
        for (const auto& [p, ch] : handLinks) {
          d.Connect(Position(d.links.parentCopy(), p), Position(d.links.childCopy(), ch));
        }
      }
      if (weak != d.weak) d.ToggleWeak();
      return d.Ok();
    }, &made);
    return made;
  }

 private:
  // ---- answers to what the program asks while an edit runs

  class Answers {
   public:
    Answers(Session& s, std::function<void(const RecordingMessageService::Entry&)> answer) : s_(s) {
      s_.answer_ = std::move(answer);
    }
    ~Answers() { s_.answer_ = nullptr; }

   private:
    Session& s_;
  };

  static std::int32_t Position(const L::CEntity& t, const QString& column) {
    for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
      if (t.getAttrib(i)->getName() == column) return i;
    }
    return -1;
  }

  // A table or relation by a choice among them in the order of their names, so that the choice
  // does not depend on the order a reopened file gives them; nullptr when there is none.
  template <typename T>
  static T* Pick(Choices& c, const OwnerList<T>& list) {
    QList<T*> sorted = list.toList();
    std::sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) {
      return a->getName() != b->getName() ? a->getName() < b->getName() : a->getObject_ID() < b->getObject_ID();
    });
    QStringList names;
    for (const T* t : sorted) names << t->getName();
    const std::int32_t i = c.among(names);
    return i < 0 ? nullptr : sorted[i];
  }
  L::CEntity* PickTable(Choices& c) { return Pick(c, model().getEntityList()); }
  L::CRelation* PickRelation(Choices& c) { return Pick(c, model().getRelationList()); }

  // ---- the table dialog

  // The column dialog's OK on a new column.
  void AddColumn(L::CEntity& copy, const NewColumn& n) {
    L::CAttrib* a = copy.addAttrib(std::make_unique<L::CAttrib>(
        copy.getDataBase_TypListe(), QStringLiteral("Attribut") + QString::number(copy.getAttribCount() + 1),
        copy.getCounter()));
    a->setDBS_DataTyp(n.type, std::max(1, n.length), 0);
    a->setName(n.name);
    a->setPrimaryKey(n.key);
    a->setNotNull(n.key);
  }

  // The fields of the table dialog's general page as it opens.
  struct TableFields {
    QString name;
    bool weakBox = false;
    bool weakBoxEnabled = true;
  };
  // The table dialog on a working copy: change edits the copy and the fields and says what it
  // did; OK as its BnOkClick takes it (a refusal: the user cancels), through Edit.
  QString RunTableDialog(L::CEntity& table, const std::function<QString(L::CEntity&, TableFields&)>& change,
                         bool ok = true) {
    QString said;
    dialogs.entity = [&](L::CProject& p, L::CEntity& t, const QList<L::CEntity*>& tables, CCounter& counter) {
      auto copy = std::make_unique<L::CEntity>(QStringLiteral("clone"), false, &p, &counter);
      copy->Assign(t);
      const L::CDataBase_TypListe& catalogue = *p.getDataBase_TypListe();
      TableFields fields{t.getName(), t.isWeakEntity() || t.isWeakByRelation(), !t.isWeakByRelation()};
      const QString kurz = t.getKurzName().isEmpty() ? ProposeKurzName(t.getName()) : t.getKurzName();
      const QString pkName =
          t.getPKName().isEmpty() ? L::ProposedPKName(t.getName(), catalogue.getMaxNameLength()) : t.getPKName();
      said = change(*copy, fields);
      if (!ok) {
        said += QStringLiteral(", cancelled");
        return std::unique_ptr<L::CEntity>();
      }
      bool hasKey = false;
      for (std::int32_t i = 0; i < copy->getAttribCount() && !hasKey; ++i) hasKey = copy->getAttrib(i)->getPrimaryKey();
      L::TEntityNames names{fields.name, kurz, pkName};
      if (L::CheckEntityNames(catalogue, names, t, tables, hasKey) != L::EntityNameField::None) {
        said += QStringLiteral(" (OK refused, cancelled)");
        return std::unique_ptr<L::CEntity>();
      }
      copy->setName(TrimControl(names.Name));
      copy->setKurzName(TrimControl(names.KurzName));
      if (fields.weakBoxEnabled) copy->setWeakEntity(fields.weakBox);
      copy->setPKName(names.PKName);
      auto result = std::make_unique<L::CEntity>(QStringLiteral("clone"), false, &p, &counter);
      result->Assign(*copy);
      return result;
    };
    table.Edit();
    dialogs.entity = nullptr;
    return said;
  }

  // One change in the table dialog, then OK or Cancel. Type changes are the most frequent, half of
  // them of key columns; a column whose type is greyed (a foreign key) is not chosen for them.
  QString TableDialog(Choices& c) {
    L::CEntity* chosen = PickTable(c);
    if (!chosen) return QStringLiteral("table dialog: no table");
    L::CEntity& table = *chosen;
    enum Op { kType, kKey, kDeleteColumn, kRenameColumn, kRenameTable, kWeak, kNewColumn, kNewKey, kUnchanged };
    static const Op ops[] = {kType,         kType,         kType,        kType, kKey,       kKey,    kDeleteColumn,
                             kDeleteColumn, kRenameColumn, kRenameTable, kWeak, kNewColumn, kNewKey, kUnchanged};
    const Op op = ops[c.below(static_cast<std::int32_t>(std::size(ops)))];
    QList<std::int32_t> columns;
    const bool keysOnly = c.once(2);
    for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
      const L::CAttrib& a = *table.getAttrib(i);
      if (op == kType && (a.getForeignKey() || (keysOnly && !a.getPrimaryKey()))) continue;
      columns << i;
    }
    if (columns.isEmpty() && op == kType) {
      for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
        if (!table.getAttrib(i)->getForeignKey()) columns << i;
      }
    }
    const std::int32_t column = columns.value(c.below(static_cast<std::int32_t>(columns.size())), -1);
    const std::int32_t a1 = c.below(1000);
    const std::int32_t a2 = c.below(4);
    const bool ok = !c.once(8);
    const L::CDataBase_TypListe& catalogue = *project_->getDataBase_TypListe();
    return RunTableDialog(
        table,
        [&](L::CEntity& copy, TableFields& fields) -> QString {
          switch (op) {
            case kNewColumn: {
              NewColumn n{QStringLiteral("SPALTE_%1").arg(a1),
                          a2 == 1 ? QStringLiteral("CHARACTER VARYING") : QStringLiteral("INTEGER"), a2 == 1 ? 20 : 0,
                          a2 == 0};
              if (L::AttribNameTaken(copy, -1, n.name)) return "new column " + n.name + " refused as taken";
              AddColumn(copy, n);
              return "new column " + ColumnName(copy, *copy.getAttrib(copy.getAttribCount() - 1)) + " " + n.type +
                     (n.key ? ", key" : "");
            }
            case kNewKey:
              return ReplaceKeyIn(copy, NewColumn{QStringLiteral("K_%1").arg(a1),
                                                  a2 == 1 ? QStringLiteral("CHARACTER VARYING") : QStringLiteral("INTEGER"),
                                                  a2 == 1 ? 20 : 0, true});
            case kRenameTable:
              fields.name = CutName(table.getName().left(20) + "_" + QString::number(a1 % 10), 30);
              return "rename " + table.getName() + " → " + fields.name;
            case kWeak:
              if (!fields.weakBoxEnabled) return "weak box of " + table.getName() + " (greyed)";
              fields.weakBox = !fields.weakBox;
              return "weak box of " + table.getName() + (fields.weakBox ? " ticked" : " unticked");
            default: break;
          }
          if (op == kUnchanged || column < 0) return QStringLiteral("OK unchanged in ") + table.getName();
          L::CAttrib& a = *copy.getAttrib(column);
          const QString named = ColumnName(table, a);
          switch (op) {
            case kDeleteColumn: {
              messages.answerYesNo(true);
              copy.DeleteAttrib(column, true);
              return "delete column " + named;
            }
            case kKey: return ColumnDialog(copy, a, named, QString(), -1, true);
            case kType: {
              if (a.getForeignKey()) return "type of " + named + " (greyed: a foreign key)";
              QString type = a.getDataTypName();
              std::int32_t length = a.getDatentypLen1();
              const std::int32_t code = a.getDataTypID();
              if (code == T_STRING || code == T_VSTRING || code == T_NUMERIC) {
                length = 10 + (a1 % 60);
              } else if (type == "INTEGER") {
                type = QStringLiteral("BIGINT");
              } else {
                type = QStringLiteral("INTEGER");
              }
              if (catalogue.getDataTypIndex(type) < 0) type = a.getDataTypName();
              if (type != a.getDataTypName()) {
                const std::int32_t to = catalogue.getDataTyp(catalogue.getDataTypIndex(type)).Typ;
                const LengthFields f = LengthFieldsFor(to, 32000);
                if (f.change) length = f.total;
              }
              return ColumnDialog(copy, a, named, type, length, a2 == 0);
            }
            case kRenameColumn: {
              const QString name = CutName(a.getName().left(20) + "_" + QString::number(a1 % 10), 30);
              return ColumnDialog(copy, a, named, QString(), -1, false, name);
            }
            default: return QString();
          }
        },
        ok);
  }

  // In the table dialog: the table's key deleted, then the new key column added, as a user gives a
  // table another key.
  QString ReplaceKeyIn(L::CEntity& copy, const NewColumn& key) {
    if (L::AttribNameTaken(copy, -1, key.name)) return "new key " + key.name + " refused as taken";
    const QString deleted = DeleteKeyIn(copy);
    AddColumn(copy, key);
    return "new key of " + copy.getName() + ": " + deleted + " deleted, " + key.name + " " + key.type + " added";
  }
  // The table's own key columns deleted (where every key column is a foreign key, all of them);
  // says which.
  QString DeleteKeyIn(L::CEntity& copy) {
    QList<std::int32_t> own;
    QList<std::int32_t> all;
    for (std::int32_t i = 0; i < copy.getAttribCount(); ++i) {
      const L::CAttrib& a = *copy.getAttrib(i);
      if (!a.getPrimaryKey()) continue;
      all << i;
      if (!a.getForeignKey()) own << i;
    }
    const QList<std::int32_t>& gone = own.isEmpty() ? all : own;
    QStringList names;
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
      names.prepend(copy.getAttrib(*it)->getName());
      messages.answerYesNo(true);
      copy.DeleteAttrib(*it, true);
    }
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(", ");
  }

  // The column dialog's OK: a type given (with its length), the key box clicked, a new name.
  QString ColumnDialog(L::CEntity& copy, L::CAttrib& a, const QString& named, const QString& type, std::int32_t length,
                       bool clickKey, const QString& newName = QString()) {
    const L::CDataBase_TypListe& catalogue = *copy.getDataBase_TypListe();
    QStringList said;
    if (!newName.isEmpty()) said << "rename " + named + " → " + newName;
    if (!type.isEmpty()) {
      QString to = type;
      if (length != a.getDatentypLen1() && length > 0) to += QString("(%1)").arg(length);
      said << "type of " + named + " " + TypeText(a) + "→" + to;
    }
    QString name = newName.isEmpty() ? a.getName() : newName;
    if (!catalogue.MakeValidName(name) || L::AttribNameTaken(copy, L::AttribPosition(copy, a), name)) {
      return said.join(", ") + " (refused, column dialog cancelled)";
    }
    bool key = a.getPrimaryKey();
    // A foreign-key column stays not null whatever its key box says.
    bool notNull = a.getNotNull() || a.getForeignKey();
    if (clickKey) {
      key = !key;
      if (key) {
        notNull = true;
      } else if (!a.getForeignKey()) {
        notNull = false;
      }
      said << (said.isEmpty() ? "key of " + named + (key ? " ticked" : " unticked")
                              : QString(key ? "key ticked" : "key unticked"));
    }
    // The length fields show at least 1, whatever the type: OK writes what they show.
    const bool retyped = !type.isEmpty() && type != a.getDataTypName();
    a.setDBS_DataTyp(type.isEmpty() ? a.getDataTypName() : type,
                     std::max(1, type.isEmpty() ? a.getDatentypLen1() : length), retyped ? 0 : a.getDatentypLen2());
    a.setName(name);
    a.setPrimaryKey(key);
    a.setNotNull(notNull);
    return said.join(", ");
  }

  // ---- the relation dialog

 public:
  // What the last edit's relation dialog held when its OK was taken: the links it showed, and the
  // child columns that were neither foreign keys nor linked when a "DisConnect" of the
  // transferred key took effect.
  struct Confirmed {
    std::int32_t relationId = 0;
    QString relation;
    std::int32_t childId = 0;
    std::vector<L::RelationLinks::Link> links;
    std::map<std::int32_t, QString> plainColumns;  // by number
  };
  std::optional<Confirmed> confirmed;
  // What a step of the last edit's dialogs did that it must not, in words; empty: nothing.
  QString stepFault;

  // The relation dialog between opening and OK: the links, the weak choice, the buttons as
  // enabled, each step as its click handler takes it.
  struct RelationDialogRun {
    RelationDialogRun(Session& s, L::CRelation& relation, L::CEntity& parent, L::CEntity& child, bool isNew)
        : s(s), r(relation), child(child), isNew(isNew), self(parent.getObject_ID() == child.getObject_ID()),
          links(s.project(), relation, parent, child, *s.project().getCounter()) {
      L::CModell& m = s.model();
      weakFixed = child.isWeakEntity();
      weak = weakFixed;
      weakByUnmarked = m.WeakByUnmarkedRelations(child);
      links.ResetMarks();
      links.LinkPairs();
      connectEnabled = ConnectEnabledOnOpening(isNew, links);
      disconnectEnabled = isNew || links.linkCount() > 0;
      if (isNew) {
        parentCardinality = 0;
        childCardinality = 2;
      } else {
        parentCardinality = relation.getParentCardinality();
        childCardinality = relation.getChildCardinality();
        tickedForUnmarked = !self && weakByUnmarked;
        if (relation.getWeakRelation() || tickedForUnmarked) weak = true;
      }
    }

    // "Connect" as the dialog enables it when it opens: for a new relation, and for one without a
    // link, as "DisConnect" leaves it.
    static bool ConnectEnabledOnOpening(bool isNew, const L::RelationLinks& links) {
      return isNew || links.linkCount() == 0;
    }

    // "DisConnect": all the transferred key after the question, else the link of that row.
    QString Disconnect(std::int32_t row, bool yes) {
      if (!disconnectEnabled || links.linkCount() == 0) return QStringLiteral("DisConnect (greyed)");
      if (links.getPKTransfer()) {
        std::map<std::int32_t, QString> plain;
        const L::CEntity& cc = links.childCopy();
        for (std::int32_t i = 0; i < cc.getAttribCount(); ++i) {
          const L::CAttrib& a = *cc.getAttrib(i);
          if (!a.getForeignKey() && links.childNr(i) == 0) plain[a.getObject_ID()] = a.getName();
        }
        Answers answers(s, [&](const RecordingMessageService::Entry& e) {
          if (e.kind == "yesno") s.messages.answerYesNo(yes);
        });
        if (!links.DisconnectTransferred()) return QStringLiteral("DisConnect all declined");
        plainColumns.insert(plain.begin(), plain.end());
        disconnectEnabled = false;
        connectEnabled = true;
        // Both lists of a relation of a table with itself show that one table.
        if (self && Columns(links.parentCopy()) != Columns(links.childCopy()) && s.stepFault.isEmpty()) {
          s.stepFault = "dialog of " + r.getName() + ", DisConnect all: the parent's list shows " +
                        Columns(links.parentCopy()).join(", ") + ", the child's " +
                        Columns(links.childCopy()).join(", ");
        }
        return QStringLiteral("DisConnect all");
      }
      const L::RelationLinks::Link link = links.links()[row];
      if (!links.DisconnectLink(row + 1)) return QStringLiteral("DisConnect (no row)");
      disconnectEnabled = links.linkCount() > 0;
      return "DisConnect " + link.parentName + ">" + link.childName;
    }
    QString Connect(std::int32_t p, std::int32_t c) {
      if (!connectEnabled) return QStringLiteral("Connect (greyed)");
      const L::CEntity& pc = links.parentCopy();
      const L::CEntity& cc = links.childCopy();
      if (p < 0 || p >= pc.getAttribCount() || c < 0 || c >= cc.getAttribCount()) {
        return QStringLiteral("Connect (no row)");
      }
      const QString what = "Connect " + pc.getAttrib(p)->getName() + ">" + cc.getAttrib(c)->getName();
      if (!links.Connect(p, c, true)) return what + " (refused)";
      disconnectEnabled = true;
      return what;
    }
    static QStringList Columns(const L::CEntity& t) {
      QStringList names;
      for (std::int32_t i = 0; i < t.getAttribCount(); ++i) names << t.getAttrib(i)->getName();
      return names;
    }
    // The child columns "Connect" takes for parent column p: unused, no foreign key, of its type,
    // not the column itself.
    QList<std::int32_t> Fitting(std::int32_t p) const {
      const L::CDataBase_TypListe& catalogue = *s.project().getDataBase_TypListe();
      const L::CAttrib& pa = *links.parentCopy().getAttrib(p);
      const L::CEntity& cc = links.childCopy();
      QList<std::int32_t> fitting;
      for (std::int32_t i = 0; i < cc.getAttribCount(); ++i) {
        const L::CAttrib& a = *cc.getAttrib(i);
        if (a.getObject_ID() != pa.getObject_ID() && links.childNr(i) == 0 && !a.getForeignKey() &&
            L::LinkTypesMatch(catalogue, pa, a)) {
          fitting << i;
        }
      }
      return fitting;
    }
    // "Connect" of each key column of the parent with the first child column that fits it, as a
    // user links a relation by hand; noCandidate when a key column finds none.
    QString ConnectKey() {
      if (!connectEnabled) return QStringLiteral("Connect (greyed)");
      const L::CEntity& pc = links.parentCopy();
      QStringList said;
      for (const L::CAttrib* key : L::KeyColumns(pc)) {
        const std::int32_t p = L::AttribPosition(pc, *key);
        const QList<std::int32_t> fitting = Fitting(p);
        if (fitting.isEmpty()) {
          noCandidate = true;
          said << "no free child column for " + key->getName();
          continue;
        }
        said << Connect(p, fitting.first());
      }
      return said.join(", ");
    }
    // The child's columns that other relations into it pair: their foreign keys.
    QSet<std::int32_t> OthersForeignKeys() const {
      QSet<std::int32_t> ids;
      for (const L::CRelation* other : s.model().getRelationList()) {
        if (other->getObject_ID() == r.getObject_ID() || other->getChildEntity_ID() != child.getObject_ID()) continue;
        for (std::int32_t i = 0; i < other->getAttrib_ID_Count(); ++i) ids.insert(other->getChild_Attrib_ID(i));
      }
      return ids;
    }
    // Whether a column of the child has the name of the parent's key column, and which: one of the
    // child's own, or a foreign key another relation pairs (e.g. the second relation into a link
    // table of a table related with itself).
    enum class NameIn { None, Own, OthersForeignKey };
    NameIn KeyNameIn(const L::CAttrib& key) const {
      const L::CEntity& cc = links.childCopy();
      for (std::int32_t i = 0; i < cc.getAttribCount(); ++i) {
        if (cc.getAttrib(i)->getName() != key.getName()) continue;
        return OthersForeignKeys().contains(cc.getAttrib(i)->getObject_ID()) ? NameIn::OthersForeignKey : NameIn::Own;
      }
      return NameIn::None;
    }
    // The key column whose name a column of the child's own already has, in a relation between two
    // tables: the transfer refuses that before asking for names. A foreign key of another relation
    // of that name only gets the copy another name.
    QString Clash() const {
      if (self) return QString();
      for (const L::CAttrib* key : L::KeyColumns(links.parentCopy())) {
        if (KeyNameIn(*key) == NameIn::Own) return key->getName();
      }
      return QString();
    }
    // "Primärschlüssel übertragen", its name prompts answered as p says. A prompt that asks for
    // the same name again gets the first proposal, a third time nothing. What the transfer must do is
    // checked here: with no link and a key to copy (and between two tables, no name of the key
    // among the child's own columns), free names link the whole key, an empty answer ends the
    // transfer, and a name the child has ends it with the error box naming it where the prompt
    // is for a copy that cannot take its key column's name (in a relation of a table with itself,
    // or where another relation's foreign key has it); with links it is refused, the flag set or
    // not; an ended transfer leaves the working copy as it was, and the child's names stay distinct. Without a key column it copies nothing and
    // leaves the transfer flag cleared and "Connect" as it was.
    QString Transfer(const Prompts& p = {}) {
      const L::CEntity& cc = links.childCopy();
      const QList<const L::CAttrib*> keyColumns = L::KeyColumns(links.parentCopy());
      const qsizetype keys = keyColumns.size();
      const bool renamed = p.at < keys && !self && KeyNameIn(*keyColumns[p.at]) == NameIn::OthersForeignKey;
      const bool connectBefore = connectEnabled;
      const std::int32_t columnsBefore = cc.getAttribCount();
      QList<std::int32_t> before;
      for (std::int32_t i = 0; i < columnsBefore; ++i) before << cc.getAttrib(i)->getObject_ID();
      const std::int32_t linksBefore = links.linkCount();
      const bool flagBefore = links.getPKTransfer();
      // A key column that leaves at OK with a column "DisConnect" took out refuses the transfer.
      const QSet<std::int32_t> leaving = links.ParentColumnsLeaving();
      const bool keyLeaves = std::any_of(keyColumns.begin(), keyColumns.end(),
                                         [&](const L::CAttrib* key) { return leaving.contains(key->getObject_ID()); });
      const bool open = linksBefore == 0 && keys > 0 && Clash().isEmpty() && !keyLeaves;
      const qsizetype shownBefore = s.messages.entries().size();
      QStringList given;
      QString taken;
      bool askedAgain = false;
      std::int32_t asking = -1;
      int asks = 0;
      QString firstProposal;
      Answers answers(s, [&](const RecordingMessageService::Entry& e) {
        if (e.kind != "input") return;
        const std::int32_t key = links.childCopy().getAttribCount() - columnsBefore;
        asks = key == asking ? asks + 1 : 1;
        asking = key;
        if (asks == 1) firstProposal = s.messages.proposals().last();
        QString answer = firstProposal;
        if (asks > 1) {
          askedAgain = true;
          if (asks > 2) answer.clear();
        } else if (key == p.at) {
          const L::CEntity& now = links.childCopy();
          switch (p.how) {
            case Answer::Proposal: break;
            case Answer::Free: answer = FreeName(now, p.pick); break;
            case Answer::Taken:
              if (now.getAttribCount() > 0) {
                taken = AsciiLower(now.getAttrib(p.pick % now.getAttribCount())->getName());
                answer = taken;
              }
              break;
            case Answer::Empty: answer.clear(); break;
          }
        }
        given << (answer.isEmpty() ? QStringLiteral("(empty)") : answer);
        s.messages.answerText(answer);
      });
      const L::RelationLinks::Transfer done = links.TransferPrimaryKeys();
      if (done == L::RelationLinks::Transfer::Done) connectEnabled = false;
      if (links.linkCount() > 0) disconnectEnabled = true;
      const QString what =
          given.isEmpty() ? QStringLiteral("key transfer (no key)") : "key transfer (" + given.join(", ") + ")";
      QString said = what;
      switch (done) {
        case L::RelationLinks::Transfer::Nothing:
          if (flagBefore) said = QStringLiteral("key transfer (already made)");
          break;
        case L::RelationLinks::Transfer::Refused: said = QStringLiteral("key transfer refused"); break;
        case L::RelationLinks::Transfer::Cancelled: said = what + " cancelled"; break;
        case L::RelationLinks::Transfer::Done: break;
      }

      QStringList wrong;
      QSet<QString> names;
      for (std::int32_t i = 0; i < cc.getAttribCount(); ++i) {
        const QString upper = codec::AnsiUpperCase(cc.getAttrib(i)->getName());
        if (names.contains(upper)) wrong << "the child has " + cc.getAttrib(i)->getName() + " twice";
        names.insert(upper);
      }
      if (done != L::RelationLinks::Transfer::Done) {
        QList<std::int32_t> after;
        for (std::int32_t i = 0; i < cc.getAttribCount(); ++i) after << cc.getAttrib(i)->getObject_ID();
        if (after != before || links.linkCount() != linksBefore || links.getPKTransfer() != flagBefore) {
          wrong << QStringLiteral("it ended, yet the child's columns, the links or the transfer flag changed");
        }
      }
      const bool freeNames = p.how == Answer::Proposal || p.how == Answer::Free || p.at >= keys;
      if (open && freeNames) {
        if (done != L::RelationLinks::Transfer::Done || links.linkCount() != keys) {
          wrong << QString("answered with free names, it did not link the parent's %1 key column(s)").arg(keys);
        } else if (askedAgain) {
          wrong << QStringLiteral("a free name was asked for again");
        }
      } else if (open && p.how == Answer::Empty && done != L::RelationLinks::Transfer::Cancelled) {
        wrong << QStringLiteral("an empty answer did not end it");
      } else if (open && p.how == Answer::Taken && (self || renamed) && !taken.isEmpty()) {
        const QString box = QStringLiteral("Das Fremdschlüssel-Attribut ist schon im Child-Entity\r\nProblem-Attribut: ");
        bool named = false;
        for (qsizetype i = shownBefore; i < s.messages.entries().size(); ++i) {
          const RecordingMessageService::Entry& e = s.messages.entries()[i];
          named = named || (e.kind == "error" && e.text.startsWith(box) &&
                            codec::AnsiUpperCase(e.text.mid(box.size())) == codec::AnsiUpperCase(taken));
        }
        if (done != L::RelationLinks::Transfer::Cancelled) wrong << "the child's name " + taken + " did not end it";
        if (!named) wrong << "no error box named " + taken;
      }
      // Links stand in the way whoever made them: the notice asks for "DisConnect".
      if (linksBefore > 0 && done != L::RelationLinks::Transfer::Refused) {
        wrong << QStringLiteral("with links, it did not ask for \"DisConnect\"");
      }
      if (keys == 0 && linksBefore == 0) {
        if (links.getPKTransfer()) wrong << QStringLiteral("the parent has no key column, yet it set the transfer flag");
        if (connectEnabled != connectBefore) {
          wrong << QStringLiteral("the parent has no key column, yet it greyed \"Connect\"");
        }
      }
      if (!wrong.isEmpty() && s.stepFault.isEmpty()) {
        QStringList shown;
        for (qsizetype i = shownBefore; i < s.messages.entries().size(); ++i) {
          const RecordingMessageService::Entry& e = s.messages.entries()[i];
          shown << e.kind + " \"" + QString(e.text).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) + "\"";
        }
        s.stepFault = "dialog of " + r.getName() + ", " + said + ": " + wrong.join("; ") +
                      (shown.isEmpty() ? QString() : "; shown: " + shown.join(", "));
      }
      return said;
    }
    // The link page opened: the offer of the key transfer on the first visit.
    QString VisitLinkPage(bool yes, const Prompts& p = {}) {
      bool asked = false;
      bool offered = false;
      {
        Answers answers(s, [&](const RecordingMessageService::Entry& e) {
          if (e.kind == "yesno") {
            asked = true;
            s.messages.answerYesNo(yes);
          }
        });
        offered = links.OfferTransfer();
      }
      if (!asked) return QString();
      if (!offered) return QStringLiteral("key transfer offered, declined");
      return "key transfer offered, " + Transfer(p);
    }
    QString ToggleWeak() {
      if (weakFixed) return QStringLiteral("weak choice (greyed)");
      weak = !weak;
      if (weak) {
        parentCardinality = 1;
        childCardinality = 2;
      }
      return weak ? QStringLiteral("weak ticked") : QStringLiteral("weak unticked");
    }
    // What OK would refuse, as BnOkClick checks in turn; empty when it takes the dialog.
    QString Refusal() const {
      const L::CDataBase_TypListe& catalogue = *s.project().getDataBase_TypListe();
      QString name = r.getName().trimmed();
      if (!catalogue.MakeValidName(name) || !catalogue.CheckNameLength(true, QStringLiteral("Relations"), name)) {
        return QStringLiteral("the name");
      }
      QString fkName = r.getFK_Name().trimmed();
      if (!catalogue.MakeValidName(fkName) || !catalogue.CheckNameLength(true, QStringLiteral("Relations"), fkName)) {
        return QStringLiteral("the constraint name");
      }
      if (links.linkCount() == 0) return QStringLiteral("no link");
      if (parentCardinality < 0 || childCardinality < 0) return QStringLiteral("no cardinality");
      return QString();
    }
    // OK as BnOkClick takes it; false when it refuses.
    bool Ok() {
      if (!Refusal().isEmpty()) return false;
      const L::CDataBase_TypListe& catalogue = *s.project().getDataBase_TypListe();
      QString name = r.getName().trimmed();
      catalogue.MakeValidName(name);
      QString fkName = r.getFK_Name().trimmed();
      catalogue.MakeValidName(fkName);
      s.confirmed = Confirmed{r.getObject_ID(), name, child.getObject_ID(), links.links(), plainColumns};
      r.setPKTransfer(links.getPKTransfer());
      r.setName(name == codec::AnsiUpperCase(r.getName()) ? r.getName() : name);
      r.setFK_Name(fkName);
      r.setParentCardinality(parentCardinality);
      r.setChildCardinality(childCardinality);
      r.setWeakRelation(weak);
      const bool weakByRelation = s.model().ChildWeakAfter(child.getObject_ID(), &r, weakByUnmarked,
                                                           tickedForUnmarked && !weak);
      links.Apply(r, child, weakByRelation);
      s.project().setModified(true);
      return true;
    }

    Session& s;
    L::CRelation& r;
    L::CEntity& child;
    bool isNew;
    bool self;
    L::RelationLinks links;
    bool weakFixed = false;
    bool weak = false;
    bool weakByUnmarked = false;
    bool tickedForUnmarked = false;
    bool connectEnabled = false;
    bool disconnectEnabled = false;
    bool noCandidate = false;
    std::int32_t parentCardinality = 0;
    std::int32_t childCardinality = 0;
    std::map<std::int32_t, QString> plainColumns;
  };

  // Whether a relation can be linked again through its dialog, each way in a dialog of its own
  // that is cancelled after: the offer answered "Ja", "Primärschlüssel übertragen", "Connect" of
  // each key column of the parent. linked: a way linked the parent's whole key and OK would take
  // it; byTransfer: the offer or the key transfer did; clash: a column of the child's own has a
  // key column's name, so the transfer refuses; blocked: no way can, for that clash and no free
  // column of the key's type. The model stays as it was.
  struct Relink {
    bool linked = false;
    bool byTransfer = false;
    bool clash = false;
    bool blocked = false;
    QStringList said;
  };
  Relink TryRelink(L::CRelation& r) {
    Relink out;
    CCounter& counter = *project_->getCounter();
    const std::int32_t next = counter.getValue();
    const QString fault = stepFault;
    bool noCandidate = false;
    for (int way = 0; way < 3 && !out.linked; ++way) {
      dialogs.relation = [&](L::CProject&, L::CRelation& relation, L::CEntity* parent, L::CEntity* child, CCounter&,
                             bool isNew) {
        RelationDialogRun d(*this, relation, *parent, *child, isNew);
        out.clash = out.clash || !d.Clash().isEmpty();
        QString said;
        if (way == 0) {
          said = d.VisitLinkPage(true);
          if (said.isEmpty()) said = QStringLiteral("no offer");
        } else if (way == 1) {
          said = d.Transfer();
        } else {
          said = d.ConnectKey();
          noCandidate = d.noCandidate;
        }
        const QString refused = d.Refusal();
        out.linked = refused.isEmpty() && d.links.linkCount() == L::KeyColumns(d.links.parentCopy()).size();
        out.byTransfer = out.linked && way < 2;
        out.said << said + (refused.isEmpty() ? QString() : " (OK refused: " + refused + ")");
        return false;
      };
      r.Edit();
      dialogs.relation = nullptr;
    }
    out.blocked = !out.linked && out.clash && noCandidate;
    counter.setValue(next);
    stepFault = fault;
    return out;
  }

 private:
  // Another name for a key copy, free in the table.
  static QString FreeName(const L::CEntity& t, std::int32_t pick) {
    for (std::int32_t n = pick % 100;; ++n) {
      const QString name = QStringLiteral("FK_%1").arg(n);
      if (!L::AttribNameTaken(t, -1, name)) return name;
    }
  }
  static QString AsciiLower(QString name) {
    for (QChar& ch : name) {
      if (ch >= 'A' && ch <= 'Z') ch = QChar(ch.unicode() + ('a' - 'A'));
    }
    return name;
  }
  static Prompts PromptsOf(std::int32_t a, std::int32_t b) {
    static const Answer answers[] = {Answer::Proposal, Answer::Proposal, Answer::Proposal,
                                     Answer::Free,     Answer::Taken,    Answer::Empty};
    return {answers[a % 6], b % 3, a + b};
  }

  // The steps of one dialog, each among those the dialog offers at that moment, then OK (refused:
  // cancelled) or Cancel. The links are on a page of their own: its first visit offers the key
  // transfer while the relation has no pair.
  static QString DialogSteps(RelationDialogRun& d, Choices& c, bool& accepted) {
    enum Step { kDisconnect, kConnect, kTransfer, kWeak, kTransferAgain };
    QStringList said;
    bool visited = false;
    const int steps = c.below(4);
    for (int i = 0; i < steps; ++i) {
      std::vector<Step> offered;
      const bool linked = d.disconnectEnabled && d.links.linkCount() > 0;
      if (linked) offered.push_back(kDisconnect);
      if (d.connectEnabled) offered.push_back(kConnect);
      if (!d.links.getPKTransfer() || d.links.linkCount() == 0) offered.push_back(kTransfer);
      if (!d.weakFixed) offered.push_back(kWeak);
      if (linked && d.links.getPKTransfer()) offered.push_back(kTransferAgain);
      if (offered.empty()) break;
      const Step step = offered[c.below(static_cast<std::int32_t>(offered.size()))];
      const std::int32_t a = c.below(100);
      const std::int32_t b = c.below(100);
      if (step != kWeak && !visited) {
        visited = true;
        said << d.VisitLinkPage(b % 2 == 0, PromptsOf(b, a));
      }
      switch (step) {
        case kDisconnect:
          if (d.links.linkCount() > 0) said << d.Disconnect(a % d.links.linkCount(), b % 4 != 0);
          break;
        case kConnect: {
          // Mostly a child column that fits, as a user picks one; now and then any.
          const std::int32_t p = a % std::max(1, d.links.parentCopy().getAttribCount());
          std::int32_t col = b % std::max(1, d.links.childCopy().getAttribCount());
          const QList<std::int32_t> fitting =
              b % 4 != 0 && p < d.links.parentCopy().getAttribCount() ? d.Fitting(p) : QList<std::int32_t>();
          if (!fitting.isEmpty()) col = fitting[b % fitting.size()];
          said << d.Connect(p, col);
          break;
        }
        case kTransfer: said << d.Transfer(PromptsOf(a, b)); break;
        case kWeak: said << d.ToggleWeak(); break;
        case kTransferAgain: {
          QString text = d.Disconnect(0, true);
          if (d.connectEnabled) text += ", " + d.Transfer(PromptsOf(b, a));
          said << text;
          break;
        }
      }
      said.removeAll(QString());
    }
    if (c.once(6)) {
      accepted = false;
      said << QStringLiteral("Cancel");
    } else {
      // A weak table's relation opens marked weak, which OK then stores.
      const bool opensChanged = d.weakFixed && !d.r.getWeakRelation();
      accepted = d.Ok();
      said << (!accepted ? QStringLiteral("OK refused, cancelled")
                         : opensChanged ? QStringLiteral("OK as opened weak") : QStringLiteral("OK"));
    }
    return said.join(", ");
  }

  QString RelationDialog(Choices& c) {
    L::CRelation* chosen = PickRelation(c);
    if (!chosen) return QStringLiteral("relation dialog: no relation");
    L::CRelation& r = *chosen;
    const QString name = r.getName();
    QString said;
    dialogs.relation = [&](L::CProject&, L::CRelation& relation, L::CEntity* parent, L::CEntity* child, CCounter&,
                           bool isNew) {
      RelationDialogRun d(*this, relation, *parent, *child, isNew);
      bool accepted = false;
      said = DialogSteps(d, c, accepted);
      return accepted;
    };
    r.Edit();
    dialogs.relation = nullptr;
    if (said == "OK") return "OK unchanged on " + name;
    return "dialog of " + name + ": " + said;
  }

  // The new-relation command: the two tables chosen, the relation proposed from their names, its
  // dialog; filed after OK.
  void InsertRelation(L::CEntity& parent, L::CEntity& child, const std::function<bool(RelationDialogRun&)>& steps,
                      L::CRelation** made = nullptr) {
    auto relation = std::make_unique<L::CRelation>(project_, parent.getName() + "_" + child.getName(),
                                                   project_->getCounter());
    relation->setFK_Name("FK_" + parent.getName() + "_" + child.getName());
    relation->setParentEntity_ID(parent.getObject_ID());
    relation->setChildEntity_ID(child.getObject_ID());
    dialogs.relation = [&](L::CProject&, L::CRelation& r, L::CEntity* p, L::CEntity* ch, CCounter&, bool isNew) {
      RelationDialogRun d(*this, r, *p, *ch, isNew);
      return steps(d);
    };
    const bool accepted = L::CurrentDialogService()->EditRelation(*project_, *relation, &parent, &child,
                                                                  *project_->getCounter(), true);
    dialogs.relation = nullptr;
    if (!accepted) return;
    L::CRelation* filed = project_->AddRelation(std::move(relation));
    if (made) *made = filed;
  }

  QString NewRelation(Choices& c) {
    L::CEntity* chosenParent = PickTable(c);
    L::CEntity* chosenChild = PickTable(c);
    if (!chosenParent || !chosenChild) return QStringLiteral("new relation: no table");
    L::CEntity& parent = *chosenParent;
    L::CEntity& child = *chosenChild;
    const QString head = "new relation " + parent.getName() + " → " + child.getName();
    if (parent.isWeakEntity()) return head + " refused: the parent is weak";
    QString said;
    InsertRelation(parent, child, [&](RelationDialogRun& d) {
      bool accepted = false;
      said = DialogSteps(d, c, accepted);
      return accepted;
    });
    return head + ": " + said;
  }

  // ---- the list's delete

  QString DeleteTable(Choices& c) {
    L::CEntity* t = PickTable(c);
    if (!t) return QStringLiteral("delete table: no table");
    const QString name = t->getName();
    if (model().HasRelations(t)) return "delete " + name + " refused: it has relations";
    model().DeleteCObject(t, true);
    return "delete table " + name;
  }

  QString DeleteRelation(Choices& c) {
    L::CRelation* r = PickRelation(c);
    if (!r) return QStringLiteral("delete relation: no relation");
    const QString name = r->getName();
    model().DeleteCObject(r, true);
    return "delete relation " + name;
  }

  // ---- copy and paste: one table's copy file, or all tables' ("Kopieren aller Entities")

  QString Paste(Choices& c) {
    const std::int32_t n = model().getEntityCount();
    if (n == 0) return QStringLiteral("paste: no table");
    const bool all = c.once(6);
    const std::int32_t one = c.below(n);
    QStringList files;
    QStringList copied;
    for (std::int32_t i = 0; i < n; ++i) {
      if (!all && i != one) continue;
      const QString file = folder_ + QStringLiteral("/copy-%1.tmp").arg(i);
      model().getEntity(i)->SaveToFileName(file);
      files << file;
      copied << model().getEntity(i)->getName();
    }
    QStringList as;
    for (const L::CEntity* table : project_->PasteTables(files, 100)) as << table->getName();
    return "paste of " + copied.join(", ") + " as " + as.join(", ");
  }

  // ---- save and reopen

 public:
  // Saves the project under that name, replacing a file of that name.
  static void SaveAs(L::CProject& p, TestDialogService& dialogs, const QString& file) {
    QFile::remove(file);
    dialogs.saveAnswer = file;
    QString chosen;
    p.SaveAs(chosen);
    dialogs.saveAnswer.reset();
  }

 private:
  QString SaveReopen() {
    const QString file = folder_ + QStringLiteral("/edited.dbl");
    SaveAs(*project_, dialogs, file);
    auto reopened = std::make_shared<L::CProject>();
    reopened->OpenFile(file);
    Adopt(reopened, *reopened);
    return QStringLiteral("save and reopen");
  }

  QString folder_;
  std::vector<std::shared_ptr<void>> owners_;
  L::CProject* project_ = nullptr;
  std::function<void(const RecordingMessageService::Entry&)> answer_;
  int placed_ = 0;
};

}  // namespace edits

#pragma once
// Ordinary edits of a conceptual diagram as small values: a command and the random choices it
// takes. Each is carried out the way the program carries it out: "Neues Entity" (the name prompt,
// the entity, its dialog), the entity dialog on its working copy (CEntity::Edit) with the
// attribute dialog's fields, clicks and OK, the new-relation and new-ternary commands with their
// choosers and dialogs, the relation dialogs of existing relations (CRelation::Edit,
// CTernaereRelation::Edit), whose attribute commands change the relation at once, the delete of a
// box or diamond, the copy of an entity and its paste (CProject::PasteEntity), save and reopen.
// Questions are answered from the choices; where OK is refused for a name too long, the user cuts
// it to the length the notice names and presses OK again, any other refusal is cancelled. Types
// are the conceptual types as a user maps them for the target (transfer::UserType). An entity or
// relation is chosen among those the diagram holds when the edit runs; the edit keeps the name it
// chose, and a replay takes the same one while it exists.
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "conceptual/model/K_AttribRules.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_EntityEinstRules.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/model/K_RelationPreview.h"
#include "engines/random_diagrams.h"
#include "engines/transferred_kinds.h"
#include "frame/AttribRules.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "platform/AtomicFile.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "platform/TextRules.h"
#include "support/SeededEdits.h"

namespace dedits {

enum class Command : std::uint8_t {
  NewEntity,
  EntityDialog,
  NewRelation,
  RelationDialog,
  NewTernary,
  TernaryDialog,
  DeleteEntity,
  DeleteRelation,
  CopyPaste,
  SaveReopen,
};

using Edit = seeded::Edit<Command>;
using seeded::Choices;

// A command as often as a user gives it, with fresh choices: a dialog takes several steps, each
// with a few choices.
inline Edit Draw(std::mt19937& rng) {
  static const std::pair<Command, int> weights[] = {
      {Command::EntityDialog, 26},  {Command::RelationDialog, 16}, {Command::NewRelation, 14},
      {Command::NewEntity, 9},      {Command::TernaryDialog, 4},   {Command::NewTernary, 4},
      {Command::DeleteRelation, 5}, {Command::DeleteEntity, 4},    {Command::CopyPaste, 5},
      {Command::SaveReopen, 8},
  };
  return seeded::Draw(rng, weights, 96);
}

// The cardinalities' items in the relation dialogs' lists: 0 none chosen, then C, 1, CM, M.
inline QString CardinalityText(std::int32_t item) {
  static const char* texts[] = {"-", "C", "1", "CM", "M"};
  return item >= 0 && item <= 4 ? texts[item] : "?";
}

inline QString TypeText(const K::CAttrib& a) {
  const std::int32_t code = a.getDataTypCode();
  QString text = a.getDataTypName();
  if (code == T_STRING || code == T_VSTRING) text += QString("(%1)").arg(a.getLength());
  if (code == T_NUMERIC) text += QString("(%1,%2)").arg(a.getLength()).arg(a.getScale());
  return text;
}

// The attribute dialog between opening and OK: its fields as Prepare fills them, each click as
// its handler takes it, OK as BnOkClick checks and writes.
class AttribDialog {
 public:
  AttribDialog(K::CAttrib& attrib, const QString& owner, const K::CAttribliste& list, bool isNew, const K::CProject& p)
      : a_(attrib),
        owner_(owner),
        list_(list),
        isNew_(isNew),
        guessType_(isNew),
        types_(*list.getDataBase_TypListe()),
        keyType_(p.getPrimarykeyTyp()),
        keyPrecision_(p.getPrimaryNumerik()) {
    multiEnabled = !owner.isEmpty();
    if (!isNew) index_ = static_cast<std::int32_t>(list.items().indexOf(&attrib));
    name = attrib.getName();
    if (attrib.isPrimaryKey()) keyTicked(isNew);
    notNull = attrib.isNotNull();
    multi = attrib.getMultiAttribut();
    multiEntity = attrib.getMultiAttributEntityName();
    multiRelation = attrib.getMultiAttributRelationName();
    type = attrib.getDataTypIndex();
    length = Total(attrib.getLength());
    scale = Scale(attrib.getScale());
    hasDefault = attrib.getHasDefault();
    defaultText = attrib.getDefaultString(false);
    check = attrib.getCheckAttribute();
    checkName = attrib.getCheckName();
    checkText = attrib.getCheckBedingung();
    if (attrib.getUnique()) uniqueTicked(true);
    uniqueName = attrib.getUniqueName();
  }

  // The name typed over the field (upper case, as the field takes it) and the field left: each
  // text on the way may choose a type, and the first exit of a new attribute guesses one.
  void TypeName(const QString& typed) {
    const QString upper = codec::AnsiUpperCase(typed);
    for (qsizetype n = 1; n <= upper.size(); ++n) {
      const QString chosen = K::NameChangeTypeName(upper.left(n));
      if (!chosen.isEmpty() && types_.getDataTypIndex(chosen) >= 0) type = types_.getDataTypIndex(chosen);
    }
    name = upper;
    QString valid = name.trimmed();
    if (!types_.MakeValidName(valid)) return;
    name = valid;
    if (!guessType_) return;
    guessType_ = false;
    for (const QString& guess : K::GuessTypeNames(valid)) {
      const std::int32_t i = exactType(guess);
      if (i >= 0) {
        chooseType(i);
        break;
      }
    }
  }
  // A type from the list; a length or scale below 0 leaves what the fields show after it.
  void ChooseType(const QString& typeName, std::int32_t total, std::int32_t decimals) {
    const std::int32_t i = exactType(typeName);
    if (i < 0) return;
    if (i != type) chooseType(i);
    if (total >= 0) length = Total(total);
    if (decimals >= 0) scale = Scale(decimals);
  }
  QString ClickKey() {
    if (!keyEnabled) return QStringLiteral("key (greyed)");
    key = !key;
    if (key) {
      keyTicked(isNew_);
    } else {
      notNullEnabled = true;
      notNull = false;
    }
    return key ? QStringLiteral("key ticked") : QStringLiteral("key unticked");
  }
  QString ClickNotNull() {
    if (!notNullEnabled) return QStringLiteral("not null (greyed)");
    notNull = !notNull;
    return notNull ? QStringLiteral("not null ticked") : QStringLiteral("not null unticked");
  }
  QString ClickMulti() {
    if (!multiEnabled) return QStringLiteral("multi-valued (greyed)");
    multi = !multi;
    if (multi) {
      if (multiEntity.trimmed().isEmpty()) multiEntity = K::MultiNameProposal(K::MultiName::Entity, owner_, name);
      if (multiRelation.trimmed().isEmpty()) {
        multiRelation = K::MultiNameProposal(K::MultiName::Relation, owner_, name);
      }
    }
    return multi ? QStringLiteral("multi-valued ticked") : QStringLiteral("multi-valued unticked");
  }
  QString ClickCheck() {
    check = !check;
    if (check) {
      const QString n = name.trimmed().isEmpty() ? a_.getName() : name.trimmed();
      if (checkName.trimmed().isEmpty()) checkName = CheckNameProposal(n, types_.getMaxNameLength());
      if (checkText.trimmed().isEmpty()) checkText = CheckTextProposal(n);
    }
    return check ? QStringLiteral("check ticked") : QStringLiteral("check unticked");
  }
  QString ClickUnique() {
    uniqueTicked(!unique);
    return unique ? QStringLiteral("unique ticked") : QStringLiteral("unique unticked");
  }

  // OK; an empty text when it wrote the attribute, else why it refused. A name the length check
  // refuses is cut by the user to the length it takes, and OK pressed again.
  QString Ok() {
    QString n = name;
    switch (TakeTypedName(types_, n, QStringLiteral("Attribut"))) {
      case TypedName::Taken: break;
      case TypedName::Invalid: return QStringLiteral("invalid name");
      case TypedName::TooLong: n = CutTyped(n); break;
    }
    name = n;
    for (std::int32_t i = 0; i < list_.getAttribCount(); ++i) {
      if (i != index_ && codec::AnsiUpperCase(list_.items().at(i)->getName()) == n) return "name " + n + " taken";
    }
    QString multiNames[2] = {multiEntity, multiRelation};
    if (multi) {
      for (const K::MultiName which : {K::MultiName::Entity, K::MultiName::Relation}) {
        QString& typed = multiNames[static_cast<int>(which)];
        switch (K::TakeMultiName(types_, which, owner_, n, typed)) {
          case TypedName::Taken: break;
          case TypedName::Invalid: return QStringLiteral("invalid multi-valued name");
          case TypedName::TooLong: typed = CutTyped(typed); break;
        }
      }
    }
    const QString condition = checkText.trimmed();
    QString cn = checkName;
    if (check) {
      if (condition.isEmpty()) return QStringLiteral("no condition");
      if (cn.trimmed().isEmpty()) return QStringLiteral("no check name");
      switch (TakeTypedName(types_, cn, QStringLiteral("Name der Check"))) {
        case TypedName::Taken: break;
        case TypedName::Invalid: return QStringLiteral("invalid check name");
        case TypedName::TooLong: cn = CutTyped(cn); break;
      }
    }
    const std::int32_t code = types_.getDataTyp(type).Typ;
    DefaultEntry value;
    if (hasDefault) {
      value = K::ReadAttribDefault(code, length, scale, defaultText);
      if (!value.ok) return "default '" + defaultText + "' refused";
    }
    a_.setDefault(value.AppliedTo(a_.getDefault()));
    a_.setDataTyp(types_.getDataTyp(type).Name, length, scale);
    a_.setName(n);
    a_.setPrimaryKey(key);
    a_.setNotNull(notNull);
    a_.setMultiAttribut(multi);
    a_.setMultiAttributEntityName(multiNames[0]);
    a_.setMultiAttributRelationName(multiNames[1]);
    a_.setCheckAttribute(check);
    a_.setCheckName(check ? cn : QString());
    a_.setCheckBedingung(condition);
    a_.setUnique(unique);
    a_.setUniqueName(uniqueName);
    return QString();
  }

  // A typed name the length check refused, as the user cuts it: cleaned as the notice shows it,
  // then cut to the length the notice names.
  QString CutTyped(QString typed) const {
    typed = typed.trimmed();
    types_.MakeValidName(typed);
    return Fitted(typed, types_.getMaxNameLength());
  }
  // A name cut to the length the dialogs take, without "_" at its end.
  static QString Fitted(const QString& name, std::int32_t maxLength) {
    QString cut = name.left(maxLength);
    while (cut.endsWith(QLatin1Char('_'))) cut.chop(1);
    return cut;
  }

  QString name;
  bool key = false;
  bool keyEnabled = true;
  bool notNull = false;
  bool notNullEnabled = true;
  bool multi = false;
  bool multiEnabled = false;
  QString multiEntity;
  QString multiRelation;
  std::int32_t type = 0;
  std::int32_t length = 1;
  std::int32_t scale = 0;
  bool hasDefault = false;
  QString defaultText;
  bool check = false;
  QString checkName;
  QString checkText;
  bool unique = false;
  QString uniqueName;

 private:
  // The length fields take 1 to 100 and 0 to 100.
  static std::int32_t Total(std::int32_t v) { return std::clamp(v, 1, 100); }
  static std::int32_t Scale(std::int32_t v) { return std::clamp(v, 0, 100); }

  std::int32_t exactType(const QString& typeName) const {
    for (std::int32_t i = 0; i < types_.getDataTypCount(); ++i) {
      if (types_.getDataTyp(i).Name == typeName) return i;
    }
    return -1;
  }
  // The type list's choice: the length fields follow the type's code.
  void chooseType(std::int32_t i) {
    type = i;
    const LengthFields f = LengthFieldsFor(types_.getDataTyp(i).Typ, 0);
    if (!f.change) return;
    length = Total(f.total);
    scale = Scale(f.scale);
  }
  // The key box ticked: not null ticked and greyed, multi-valued unticked and greyed; a new
  // attribute takes the type of the project's key setting.
  void keyTicked(bool proposeType) {
    key = true;
    notNull = true;
    notNullEnabled = false;
    multi = false;
    multiEnabled = false;
    if (!proposeType) return;
    const std::int32_t i = upperCasedType(PrimaryKeyTypeName(keyType_));
    if (i < 0) return;
    chooseType(i);
    if (keyType_ == 2) {
      length = Total(keyPrecision_);
      scale = 0;
    }
  }
  std::int32_t upperCasedType(const QString& upper) const {
    for (std::int32_t i = 0; i < types_.getDataTypCount(); ++i) {
      if (codec::AnsiUpperCase(types_.getDataTyp(i).Name) == upper) return i;
    }
    return -1;
  }
  void uniqueTicked(bool on) {
    unique = on;
    if (!on) {
      keyEnabled = true;
      notNull = false;
      notNullEnabled = true;
      return;
    }
    keyEnabled = false;
    key = false;
    notNull = true;
    notNullEnabled = false;
    if (uniqueName.trimmed().isEmpty()) uniqueName = UniqueNameProposal(a_.getName());
  }

  K::CAttrib& a_;
  QString owner_;
  const K::CAttribliste& list_;
  bool isNew_;
  bool guessType_;
  const K::CDataBase_TypListe& types_;
  std::int32_t keyType_;
  std::int32_t keyPrecision_;
  std::int32_t index_ = -1;
};

// A diagram and the program around it: the recording message service records what the program
// shows and answers its questions as the edit in progress says, and the session is the
// conceptual dialog service the model opens its dialogs through.
class Session final : public K::DialogService {
 public:
  Session(const QString& folder, const QString& def)
      : folder_(folder), def_(def), previous_(K::CurrentDialogService()) {
    K::InstallDialogService(this);
  }
  ~Session() override { K::InstallDialogService(previous_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Adopt(std::shared_ptr<K::CProject> project) { project_ = std::move(project); }
  K::CProject& project() { return *project_; }
  K::CModell& model() { return *project_->getModell(); }
  const QString& folder() const { return folder_; }
  const QString& def() const { return def_; }

  RecordingMessageService messages;

  // The file the last edit saved the diagram to before it was reopened from it; empty when the
  // last edit was no save and reopen.
  const QString& reopenedFrom() const { return reopenedFrom_; }
  bool reopenFailed() const { return reopenFailed_; }

  QString Apply(Edit& e) {
    Choices c(e);
    messages.clear();
    reopenedFrom_.clear();
    reopenFailed_ = false;
    switch (e.command) {
      case Command::NewEntity: return NewEntity(c);
      case Command::EntityDialog: return EntityDialog(c);
      case Command::NewRelation: return NewRelation(c);
      case Command::RelationDialog: return RelationDialog(c);
      case Command::NewTernary: return NewTernary(c);
      case Command::TernaryDialog: return TernaryDialog(c);
      case Command::DeleteEntity: return DeleteEntity(c);
      case Command::DeleteRelation: return DeleteRelation(c);
      case Command::CopyPaste: return CopyPaste(c);
      case Command::SaveReopen: return SaveReopen();
    }
    return QString();
  }

  // Saves the project under that name through "Speichern unter", replacing a file of that name.
  void SaveAs(K::CProject& p, const QString& file) {
    QFile::remove(file);
    saveAnswer_ = file;
    QString saved;
    p.SaveAs(saved);
    saveAnswer_.reset();
  }

  // ---- the dialog service

  std::unique_ptr<K::CEntity> EditEntity(K::CProject& p, K::CEntity& e, const K::EntityList* list,
                                         CCounter& counter) override {
    return entity_ ? entity_(p, e, list, counter) : nullptr;
  }
  bool EditRelation(K::CProject&, K::CRelation& r, K::CEntity* parent, K::CEntity* child, CCounter&,
                    bool isNew) override {
    return relation_ && parent && child && relation_(r, *parent, *child, isNew);
  }
  bool EditTernaereRelation(K::CProject&, K::CTernaereRelation& t, K::CEntity* a, K::CEntity* b, K::CEntity* c,
                            CCounter&, bool isNew) override {
    return ternary_ && a && b && c && ternary_(t, {a, b, c}, isNew);
  }
  bool ChooseSaveFile(const SaveDialogRequest&, QString& fileName) override {
    if (!saveAnswer_) return false;
    fileName = *saveAnswer_;
    return true;
  }

 private:
  K::CDataBase_TypListe& types() { return *project_->getDataBase_TypListe(); }

  // What the dialogs keep of a typed name.
  QString valid(const QString& typed) {
    QString name = typed.trimmed();
    types().MakeValidName(name);
    return name;
  }

  // ---- choices of names and types, as a user makes them

  // A word of the list, upper case as the name fields take it; now and then two words, up to the
  // length the dialogs take, so that the names the transfer composes of them grow past the
  // target's; now and then with a number, so that longer diagrams still find names of their own.
  // A name among taken (compared as the dialogs keep it) is passed over unless sameAllowed.
  QString word(Choices& c, const QStringList& words, const QSet<QString>& taken, bool sameAllowed = false) {
    QString w;
    for (int tries = 0; tries < 8; ++tries) {
      w = codec::AnsiUpperCase(words[c.below(static_cast<std::int32_t>(words.size()))]);
      if (c.once(5)) {
        const QString second = codec::AnsiUpperCase(words[c.below(static_cast<std::int32_t>(words.size()))]);
        if (valid(w + "_" + second).size() <= types().getMaxNameLength()) w += "_" + second;
      }
      if (tries > 2 || c.once(6)) w += QString("_%1").arg(2 + c.below(8));
      if (sameAllowed || !taken.contains(valid(w))) return w;
    }
    return w + QString("_%1").arg(taken.size() + 10);
  }
  QSet<QString> entityNames() {
    QSet<QString> out;
    for (const K::CEntity* e : model().getEntityList()) out.insert(e->getName());
    return out;
  }
  QSet<QString> relationNames() {
    QSet<QString> out;
    for (const K::CEntity* e : model().getEntityList()) out.insert(e->getName());
    for (const K::CRelation* r : model().getRelationList()) {
      out.insert(r->getRelationsnameERM());
      out.insert(r->getFKRelationsnameERM());
    }
    for (const K::CTernaereRelation* t : model().getTernaereRelationList()) out.insert(t->getName());
    return out;
  }
  static QSet<QString> attribNames(const K::CAttribliste& list) {
    QSet<QString> out;
    for (const K::CAttrib* a : list.items()) out.insert(a->getName());
    return out;
  }

  // A conceptual type as the user maps it for the target, with a length a user gives it.
  transfer::Picked pickType(Choices& c, bool key) {
    const QStringList& all = transfer::ConceptualTypes();
    // Keys are mostly whole numbers or short texts.
    const QString type = key && !c.once(3) ? (c.once(3) ? QStringLiteral("CHAR") : QStringLiteral("INTEGER"))
                                           : all[c.below(static_cast<std::int32_t>(all.size()))];
    std::int32_t length = -1;
    std::int32_t scale = -1;
    if (type == "CHAR" || type == "VCHAR") length = 1 + c.below(key ? 20 : 80);
    if (type == "NUMERIC") {
      length = 1 + c.below(18);
      scale = c.below(length + 1);
    }
    return transfer::UserType(def_, type, length, scale);
  }

  // An entity or relation by a choice among them in the order of their names, so that the choice
  // does not depend on the order a reopened file gives them; nullptr when there is none.
  template <typename T>
  static T* Pick(Choices& c, QList<T*> list) {
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) {
      return a->getName() != b->getName() ? a->getName() < b->getName() : a->getObject_ID() < b->getObject_ID();
    });
    QStringList names;
    for (const T* t : list) names << t->getName();
    const std::int32_t i = c.among(names);
    return i < 0 ? nullptr : list[i];
  }
  K::CEntity* PickEntity(Choices& c) { return Pick(c, model().getEntityList().toList()); }
  K::CEntity* PickEntity(Choices& c, const std::function<bool(const K::CEntity&)>& offered) {
    QList<K::CEntity*> list;
    for (K::CEntity* e : model().getEntityList()) {
      if (offered(*e)) list << e;
    }
    return Pick(c, list);
  }

  // ---- the attribute dialog behind the attribute commands of the three dialogs

  // "Add": a new attribute through its dialog, appended after OK. owner: the entity's name in
  // its dialog's name field, empty for a relation's attribute.
  QString AddAttribute(Choices& c, K::CAttribliste& list, const QString& owner, bool keyWanted) {
    auto fresh = std::make_unique<K::CAttrib>(list.getDataBase_TypListe(),
                                              QStringLiteral("Attribut") + QString::number(list.getAttribCount() + 1),
                                              project().getCounter());
    AttribDialog d(*fresh, owner, list, true, project());
    const QStringList& words = keyWanted ? randomdiagram::detail::KeyWords() : randomdiagram::detail::AttrWords();
    d.TypeName(word(c, words, attribNames(list)));
    QStringList said{"add " + d.name};
    if (keyWanted) said << d.ClickKey();
    if (!keyWanted && c.once(5)) said << d.ClickNotNull();
    if (!keyWanted && !owner.isEmpty() && c.once(7)) said << d.ClickMulti();
    const transfer::Picked t = pickType(c, keyWanted);
    d.ChooseType(t.type, t.length, t.scale);
    said << DialogTypeText(d);
    if (c.once(7)) said << d.ClickCheck();
    if (!keyWanted && c.once(12)) said << d.ClickUnique();
    const QString refused = d.Ok();
    if (!refused.isEmpty()) return said.join(" ") + " (OK refused: " + refused + ", cancelled)";
    list.addAttrib(std::move(fresh));
    return said.join(" ");
  }
  QString DialogTypeText(const AttribDialog& d) {
    QString text = types().getDataTyp(d.type).Name;
    const std::int32_t code = types().getDataTyp(d.type).Typ;
    if (code == T_STRING || code == T_VSTRING) text += QString("(%1)").arg(d.length);
    if (code == T_NUMERIC) text += QString("(%1,%2)").arg(d.length).arg(d.scale);
    return text;
  }

  // "Edit" on one attribute: one change in its dialog, then OK or Cancel.
  QString EditAttribute(Choices& c, K::CAttribliste& list, const QString& owner) {
    if (list.getAttribCount() == 0) return QStringLiteral("edit attribute: none");
    K::CAttrib& a = *list.items().at(c.below(list.getAttribCount()));
    AttribDialog d(a, owner, list, false, project());
    const QString head = "edit " + a.getName() + ": ";
    enum Op { kKey, kNotNull, kType, kMulti, kRename, kCheck, kUnique };
    static const Op ops[] = {kKey, kKey, kKey, kNotNull, kType, kType, kType, kMulti, kMulti, kRename, kCheck, kUnique};
    QString said;
    switch (ops[c.below(static_cast<std::int32_t>(std::size(ops)))]) {
      case kKey: said = d.ClickKey(); break;
      case kNotNull: said = d.ClickNotNull(); break;
      case kType: {
        const transfer::Picked t = pickType(c, d.key);
        d.ChooseType(t.type, t.length, t.scale);
        said = "type " + TypeText(a) + " → " + DialogTypeText(d);
        break;
      }
      case kMulti: said = d.ClickMulti(); break;
      case kRename: {
        d.TypeName(
            word(c, d.key ? randomdiagram::detail::KeyWords() : randomdiagram::detail::AttrWords(), attribNames(list)));
        said = "rename → " + d.name;
        break;
      }
      case kCheck: said = d.ClickCheck(); break;
      case kUnique: said = d.ClickUnique(); break;
    }
    if (c.once(8)) return head + said + ", cancelled";
    const QString refused = d.Ok();
    return head + said + (refused.isEmpty() ? QString() : " (OK refused: " + refused + ", cancelled)");
  }

  // The arrows: one attribute a place up or down, where it has a neighbour there.
  static QString MoveAttribute(Choices& c, K::CAttribliste& list) {
    if (list.getAttribCount() < 2) return QStringLiteral("move attribute: too few");
    const std::int32_t i = c.below(list.getAttribCount());
    const QString name = list.items().at(i)->getName();
    if (c.once(2) && i > 0) {
      list.moveAttribUp(i);
      return "move " + name + " up";
    }
    if (i + 1 < list.getAttribCount()) {
      list.moveAttribDown(i);
      return "move " + name + " down";
    }
    return "move " + name + " down (greyed)";
  }

  // A name the logical model gets from the diagram other than an entity's: a relation's, a
  // multi-valued attribute's table, a ternary relation's.
  QString otherName(Choices& c) {
    QStringList names;
    for (const K::CRelation* r : model().getRelationList()) {
      names << r->getRelationsnameERM() << r->getFKRelationsnameERM();
    }
    for (const K::CTernaereRelation* t : model().getTernaereRelationList()) names << t->getName();
    for (const K::CEntity* e : model().getEntityList()) {
      for (const K::CAttrib* a : e->getAttribliste().items()) {
        if (a->getMultiAttribut()) names << a->getMultiAttributEntityName() << a->getMultiAttributRelationName();
      }
    }
    names.sort();
    return names.isEmpty() ? QStringLiteral("KUNDE")
                           : codec::AnsiUpperCase(names[c.below(static_cast<std::int32_t>(names.size()))]);
  }

  // "Delete" on one attribute, after the question.
  QString DeleteAttribute(Choices& c, K::CAttribliste& list) {
    if (list.getAttribCount() == 0) return QStringLiteral("delete attribute: none");
    const std::int32_t i = c.below(list.getAttribCount());
    const QString name = list.items().at(i)->getName();
    messages.answerYesNo(true);
    return list.DeleteAttrib(i, true) ? "delete " + name : "delete " + name + " declined";
  }

  // ---- the entity dialog

  // The entity dialog on a working copy: the steps change the copy and the fields and say what
  // they did; OK as its BnOkClick takes it (a refusal: the user cancels), through Edit.
  struct EntityFields {
    QString name;
    QString kurz;
    bool weak = false;
    bool weakEnabled = true;
  };
  QString RunEntityDialog(K::CEntity& entity, const std::function<QString(K::CEntity&, EntityFields&)>& steps,
                          bool ok) {
    QString said;
    entity_ = [&](K::CProject& p, K::CEntity& e, const K::EntityList* list, CCounter& counter) {
      auto clone = std::make_unique<K::CEntity>(QStringLiteral("clone"), false, &p, &counter);
      clone->Assign(e);
      EntityFields f{e.getName(), e.getKurzName().isEmpty() ? ProposeKurzName(e.getName()) : e.getKurzName(),
                     e.isWeakEntity() || e.isWeakByRelation(), !e.isWeakByRelation()};
      said = steps(*clone, f);
      if (!ok) {
        said += QStringLiteral(", cancelled");
        return std::unique_ptr<K::CEntity>();
      }
      const QString refused = entityOk(e, list, f);
      if (!refused.isEmpty()) {
        said += " (OK refused: " + refused + ", cancelled)";
        return std::unique_ptr<K::CEntity>();
      }
      clone->setName(TrimControl(f.name));
      clone->setKurzName(f.kurz);
      if (f.weakEnabled) clone->setWeakEntity(f.weak);
      auto result = std::make_unique<K::CEntity>(QStringLiteral("clone"), false, &p, &counter);
      result->Assign(*clone);
      return result;
    };
    entity.Edit();
    entity_ = nullptr;
    return said;
  }
  // BnOkClick's checks; the name field then holds the cleaned name. A name too long is cut.
  QString entityOk(const K::CEntity& e, const K::EntityList* list, EntityFields& f) {
    QString name = TrimControl(f.name);
    if (name.isEmpty()) return QStringLiteral("no name");
    const QString kind = QStringLiteral("Prüfung auf maximale Länge");
    if (!types().CheckNameLength(true, kind, name)) name = AttribDialog::Fitted(name, types().getMaxNameLength());
    QString clean = name;
    if (!types().MakeValidName(clean)) return QStringLiteral("invalid name");
    if (clean != name && !types().CheckNameLength(true, kind, clean)) {
      clean = AttribDialog::Fitted(clean, types().getMaxNameLength());
    }
    f.name = clean;
    const QString kurz = TrimControl(f.kurz);
    if (kurz.isEmpty() || kurz.size() > 8) return QStringLiteral("short name");
    QString kurzClean = kurz;
    if (!K::TakeKurzName(types(), kurzClean)) return QStringLiteral("invalid short name");
    f.kurz = kurzClean;
    if (list) {
      for (const K::CEntity* other : *list) {
        if (other != &e && codec::AnsiUpperCase(other->getName()) == codec::AnsiUpperCase(clean)) {
          return "name " + clean + " taken";
        }
      }
    }
    return QString();
  }

  // One to three changes in the entity dialog, then OK or (now and then) Cancel.
  QString EntityDialog(Choices& c) {
    K::CEntity* chosen = PickEntity(c);
    if (!chosen) return QStringLiteral("entity dialog: no entity");
    const QString name = chosen->getName();
    const int steps = 1 + c.below(3);
    const bool ok = !c.once(8);
    return "dialog of " + name + ": " +
           RunEntityDialog(
               *chosen,
               [&](K::CEntity& copy, EntityFields& f) {
                 QStringList said;
                 for (int i = 0; i < steps; ++i) said << EntityStep(c, copy, f);
                 return said.join(", ");
               },
               ok);
  }

  QString EntityStep(Choices& c, K::CEntity& copy, EntityFields& f) {
    enum Op { kAdd, kEdit, kDelete, kMove, kRename, kShort, kWeak };
    static const Op ops[] = {kAdd,  kAdd,    kAdd,    kEdit, kEdit,   kEdit,  kEdit,
                             kEdit, kDelete, kDelete, kMove, kRename, kShort, kWeak};
    K::CAttribliste& list = copy.getAttribliste();
    switch (ops[c.below(static_cast<std::int32_t>(std::size(ops)))]) {
      case kAdd: return AddAttribute(c, list, f.name, list.getPrimaryKeyCount() == 0 ? !c.once(4) : c.once(6));
      case kEdit: return EditAttribute(c, list, f.name);
      case kDelete: return DeleteAttribute(c, list);
      case kMove: return MoveAttribute(c, list);
      case kRename: {
        // Now and then the name of a table the transfer makes, or of a relation.
        f.name = c.once(6) ? otherName(c) : word(c, randomdiagram::detail::EntityWords(), entityNames(), c.once(10));
        return "rename → " + f.name;
      }
      case kShort: {
        QSet<QString> shorts;
        for (const K::CEntity* e : model().getEntityList()) shorts.insert(e->getKurzName());
        QString kurz = ProposeKurzName(f.name).left(8);
        for (int n = 2; shorts.contains(kurz); ++n) kurz = kurz.left(7) + QString::number(n % 10);
        f.kurz = kurz;
        return "short name → " + kurz;
      }
      case kWeak:
        if (!f.weakEnabled) return QStringLiteral("weak box (greyed)");
        f.weak = !f.weak;
        return f.weak ? QStringLiteral("weak ticked") : QStringLiteral("weak unticked");
    }
    return QString();
  }

  // "Neues Entity": the name prompt, the entity where the user then drags it, its dialog with
  // attributes added, OK.
  QString NewEntity(Choices& c) {
    QString name = valid(word(c, randomdiagram::detail::EntityWords(), entityNames(), c.once(12)));
    if (!types().CheckNameLength(true, QStringLiteral("Entity"), name)) {
      name = AttribDialog::Fitted(name, types().getMaxNameLength());
    }
    auto fresh = std::make_unique<K::CEntity>(name, true, &project(), project().getCounter());
    fresh->getBox().Zoom = 100;
    fresh->getBox().showStoredPosition();
    K::CEntity* entity = project().AddEntity(std::move(fresh));
    entity->setTop(100 + 150 * (placed_ / 6 % 8));
    entity->setLeft(100 + 220 * (placed_ % 6));
    ++placed_;
    const int attributes = c.once(8) ? 0 : 1 + c.below(4);
    const bool weak = c.once(8);
    return "new entity " + name + ": " +
           RunEntityDialog(
               *entity,
               [&](K::CEntity& copy, EntityFields& f) {
                 QStringList said;
                 for (int i = 0; i < attributes; ++i) {
                   K::CAttribliste& list = copy.getAttribliste();
                   said << AddAttribute(c, list, f.name, i == 0 ? !c.once(8) : c.once(8));
                 }
                 if (weak) {
                   f.weak = true;
                   said << QStringLiteral("weak ticked");
                 }
                 return said.isEmpty() ? QStringLiteral("no attributes") : said.join(", ");
               },
               true);
  }

  // ---- the binary relation dialog

 public:
  // The relation dialog between opening and OK: its fields as Prepare fills them, OK as
  // BnOkClick checks and writes. Its attribute commands change the relation at once.
  struct RelationFields {
    RelationFields(K::CRelation& r, K::CEntity& parent, K::CEntity& child, bool isNew)
        : parent(parent), child(child), name(r.getName()), label(r.getLabelname()) {
      weakFixed = child.isWeakEntity();
      weak = weakFixed;
      logical = isNew ? r.getName() : r.getRelationsnameERM();
      fk = isNew ? "FK_" + r.getName() : r.getFKRelationsnameERM();
      if (!isNew) {
        p = K::CardinalityItem(r.getParentCardinality());
        c = K::CardinalityItem(r.getChildCardinality());
        if (!weakFixed) weak = r.getWeakRelation();
        corner = r.getSelfRelationPos() >= 1 && r.getSelfRelationPos() <= 4 ? r.getSelfRelationPos() : 1;
      }
      toChildEnabled = K::AttribsToChildChoosable(p, c);
      toChild = toChildEnabled ? r.getAttribsToChild() == 2 : true;
    }
    // Both lists as chosen; a change ticks "Attribute zum Child setzen", enabled for C and 1 only.
    void Cardinalities(std::int32_t parentItem, std::int32_t childItem) {
      if (parentItem == p && childItem == c) return;
      p = parentItem;
      c = childItem;
      toChild = true;
      toChildEnabled = K::AttribsToChildChoosable(p, c);
    }
    bool self() const { return parent.getObject_ID() == child.getObject_ID(); }

    K::CEntity& parent;
    K::CEntity& child;
    QString name;
    QString label;
    QString logical;
    QString fk;
    std::int32_t p = 0;
    std::int32_t c = 0;
    bool weak = false;
    bool weakFixed = false;
    std::int32_t corner = 1;
    bool toChild = true;
    bool toChildEnabled = false;
  };

 private:
  // OK; an empty text when it wrote the relation. Names the length check refuses are cut by the
  // user to the length it takes.
  QString relationOk(K::CRelation& r, RelationFields& f) {
    const std::int32_t max = types().getMaxNameLength();
    QString cleaned = f.name.trimmed();
    if (!types().MakeValidName(cleaned)) return QStringLiteral("invalid name");
    if (f.label.trimmed().size() < 3) return QStringLiteral("label too short");
    QString logical[2] = {f.logical.trimmed(), f.fk.trimmed()};
    for (QString& n : logical) {
      if (n.size() < 3) return QStringLiteral("logical name too short");
      if (!types().MakeValidName(n)) return QStringLiteral("invalid logical name");
    }
    const QString kind = QStringLiteral("Beziehungs");
    if (!types().CheckNameLength(true, kind, cleaned)) {
      f.name = AttribDialog::Fitted(cleaned, max);
      cleaned = f.name;
    }
    for (QString& n : logical) {
      if (!types().CheckNameLength(true, kind, n)) n = AttribDialog::Fitted(n, max);
    }
    if (f.c == 0 || f.p == 0) return QStringLiteral("no cardinality");
    if (!f.self() && K::ParentCardinalityTooMany(f.p, f.c)) return QStringLiteral("cardinality");
    if (f.weak && K::ParentCardinalityTooMany(f.p, f.c)) return QStringLiteral("weak cardinality");
    r.setName(f.name.trimmed());
    r.setLabelname(f.label.trimmed());
    r.setRelationsnameERM(logical[0]);
    r.setFKRelationsnameERM(logical[1]);
    r.setParentCardinality(f.p - 1);
    r.setChildCardinality(f.c - 1);
    r.setWeakRelation(f.weak);
    r.setSelfRelationPos(f.corner);
    model().UpdateWeakByRelation(&f.child);
    if (f.weak) f.child.setWeakByRelation(true);
    r.setAttribsToChild(f.toChild ? 2 : 1);
    project().setModified(true);
    return QString();
  }

  // Cardinality items the user chooses: those OK takes for the relation, mostly.
  static void ChooseCardinalities(Choices& c, RelationFields& f) {
    for (int tries = 0; tries < 6; ++tries) {
      std::int32_t p = 1 + c.below(4);
      const std::int32_t ch = 1 + c.below(4);
      if (f.weak && p > 2) p = 1 + c.below(2);
      const bool refused = (!f.self() || f.weak) && K::ParentCardinalityTooMany(p, ch);
      if (!refused || tries == 5) {
        f.Cardinalities(p, ch);
        return;
      }
    }
  }

  // One step of the relation dialog.
  QString RelationStep(Choices& c, K::CRelation& r, RelationFields& f) {
    enum Op { kCardinality, kWeak, kAdd, kEdit, kDelete, kMove, kNames, kCorner, kToChild };
    static const Op ops[] = {kCardinality, kCardinality, kWeak,   kAdd,  kAdd,   kAdd,    kEdit,
                             kEdit,        kEdit,        kDelete, kMove, kNames, kCorner, kToChild};
    K::CAttribliste& list = r.getAttribliste();
    switch (ops[c.below(static_cast<std::int32_t>(std::size(ops)))]) {
      case kCardinality:
        ChooseCardinalities(c, f);
        return "cardinality " + CardinalityText(f.p) + ":" + CardinalityText(f.c);
      case kWeak:
        if (f.weakFixed) return QStringLiteral("weak choice (greyed)");
        f.weak = !f.weak;
        return f.weak ? QStringLiteral("weak ticked") : QStringLiteral("weak unticked");
      case kAdd: {
        const QString said = AddAttribute(c, list, QString(), c.once(3));
        project().setModified(true);
        return said;
      }
      case kEdit: return EditAttribute(c, list, QString());
      case kDelete: return DeleteAttribute(c, list);
      case kMove: return MoveAttribute(c, list);
      case kNames: {
        const QString verb = c.once(6) ? otherName(c) : word(c, randomdiagram::detail::VerbWords(), relationNames());
        f.logical = valid(verb);
        f.fk = "FK_" + f.logical;
        if (c.once(2)) f.name = verb;
        return "names → " + f.logical;
      }
      case kCorner: f.corner = 1 + c.below(4); return QString("corner %1").arg(f.corner);
      case kToChild:
        if (!f.toChildEnabled) return QStringLiteral("attributes to child (greyed)");
        f.toChild = !f.toChild;
        return f.toChild ? QStringLiteral("attributes to child ticked")
                         : QStringLiteral("attributes to child unticked");
    }
    return QString();
  }

  QString RelationText(const K::CRelation& r) {
    const K::CEntity* p = model().findCEntity_Object_ID(r.getParentEntity_ID());
    const K::CEntity* ch = model().findCEntity_Object_ID(r.getChildEntity_ID());
    return r.getName() + " (" + (p ? p->getName() : "?") + " → " + (ch ? ch->getName() : "?") + ")";
  }

  // The dialog of an existing relation: one to three steps, then OK or Cancel.
  QString RelationDialog(Choices& c) {
    K::CRelation* chosen = Pick(c, model().getRelationList().toList());
    if (!chosen) return QStringLiteral("relation dialog: no relation");
    const QString head = "dialog of " + RelationText(*chosen) + ": ";
    QString said;
    relation_ = [&](K::CRelation& r, K::CEntity& parent, K::CEntity& child, bool isNew) {
      RelationFields f(r, parent, child, isNew);
      QStringList steps;
      const int n = 1 + c.below(3);
      for (int i = 0; i < n; ++i) steps << RelationStep(c, r, f);
      if (c.once(7)) {
        said = steps.join(", ") + ", cancelled";
        return false;
      }
      const QString refused = relationOk(r, f);
      said = steps.join(", ") + (refused.isEmpty() ? QString() : " (OK refused: " + refused + ", cancelled)");
      return refused.isEmpty();
    };
    chosen->Edit();
    relation_ = nullptr;
    return head + said;
  }

  // "Neue Beziehung": the chooser (no weak entity as parent), the relation named after the two,
  // its dialog with cardinalities, label, the weak choice and attributes; filed after OK.
  QString NewRelation(Choices& c) {
    K::CEntity* parent = PickEntity(c, [](const K::CEntity& e) { return !e.isWeakEntity(); });
    K::CEntity* child = c.once(6) ? parent : PickEntity(c);
    if (!parent || !child) return QStringLiteral("new relation: no entity");
    const QString head = "new relation " + parent->getName() + " → " + child->getName() + ": ";
    auto relation = std::make_unique<K::CRelation>(&project(), true, parent->getName() + "_" + child->getName(),
                                                   project().getCounter());
    relation->setParentEntity_ID(parent->getObject_ID());
    relation->setChildEntity_ID(child->getObject_ID());
    QString said;
    relation_ = [&](K::CRelation& r, K::CEntity& p, K::CEntity& ch, bool isNew) {
      RelationFields f(r, p, ch, isNew);
      QStringList steps;
      if (!f.weakFixed && !f.self() && c.once(3)) {
        f.weak = true;
        steps << QStringLiteral("weak ticked");
      }
      if (f.self() && c.once(5)) {
        f.weak = true;
        steps << QStringLiteral("weak ticked");
      }
      ChooseCardinalities(c, f);
      steps << CardinalityText(f.p) + ":" + CardinalityText(f.c);
      if (c.once(3)) {
        const QString verb = word(c, randomdiagram::detail::VerbWords(), relationNames());
        f.name = verb;
        f.logical = valid(verb);
        f.fk = "FK_" + f.logical;
        steps << "named " + f.logical;
      } else if (relationNames().contains(valid(f.logical))) {
        // The duplicate-name notice of the ERM check names it: a user gives another name.
        f.logical = valid(word(c, randomdiagram::detail::VerbWords(), relationNames()));
        f.fk = "FK_" + f.logical;
        steps << "named " + f.logical;
      }
      const QStringList& labels = randomdiagram::detail::Labels();
      f.label = labels[c.below(static_cast<std::int32_t>(labels.size()))];
      if (f.self()) f.corner = 1 + c.below(4);
      const int attributes = c.once(2) ? 1 + c.below(3) : 0;
      for (int i = 0; i < attributes; ++i) steps << AddAttribute(c, r.getAttribliste(), QString(), c.once(3));
      if (f.toChildEnabled && c.once(4)) {
        f.toChild = false;
        steps << QStringLiteral("attributes to child unticked");
      }
      if (c.once(10)) {
        said = steps.join(", ") + ", cancelled";
        return false;
      }
      const QString refused = relationOk(r, f);
      said = steps.join(", ") + (refused.isEmpty() ? QString() : " (OK refused: " + refused + ", cancelled)");
      return refused.isEmpty();
    };
    const bool accepted =
        K::CurrentDialogService()->EditRelation(project(), *relation, parent, child, *project().getCounter(), true);
    relation_ = nullptr;
    if (accepted) project().AddRelation(std::move(relation));
    return head + said;
  }

  // ---- the ternary relation dialog

  // OK; empty when it wrote the relation. The name and label are cut when too long.
  QString ternaryOk(K::CTernaereRelation& t, QString& name, QString& label, const std::int32_t (&items)[3]) {
    const std::int32_t max = types().getMaxNameLength();
    QString cleaned = name.trimmed();
    if (!types().MakeValidName(cleaned)) return QStringLiteral("invalid name");
    label = label.trimmed();
    if (label.size() < 3) return QStringLiteral("label too short");
    const QString kind = QStringLiteral("Beziehungs");
    if (!types().CheckNameLength(true, kind, label)) label = AttribDialog::Fitted(label, max);
    if (!types().CheckNameLength(true, kind, cleaned)) cleaned = AttribDialog::Fitted(cleaned, max);
    for (std::int32_t k : items) {
      if (k == 0) return QStringLiteral("no cardinality");
    }
    t.setName(cleaned);
    t.setLabelname(label);
    for (int k = 0; k < 3; ++k) t.setCardinality(k + 1, items[k] - 1);
    project().setModified(true);
    return QString();
  }

  QString TernarySteps(Choices& c, K::CTernaereRelation& t, QString& label, std::int32_t (&items)[3], int steps) {
    QStringList said;
    for (int i = 0; i < steps; ++i) {
      enum Op { kCardinality, kAdd, kEdit, kDelete, kLabel };
      static const Op ops[] = {kCardinality, kCardinality, kAdd, kAdd, kEdit, kEdit, kDelete, kLabel};
      switch (ops[c.below(static_cast<std::int32_t>(std::size(ops)))]) {
        case kCardinality: {
          const int k = c.below(3);
          items[k] = 1 + c.below(4);
          said << QString("cardinality %1 → %2").arg(k + 1).arg(CardinalityText(items[k]));
          break;
        }
        case kAdd:
          said << AddAttribute(c, t.getAttribliste(), QString(), c.once(3));
          project().setModified(true);
          break;
        case kEdit: said << EditAttribute(c, t.getAttribliste(), QString()); break;
        case kDelete: said << DeleteAttribute(c, t.getAttribliste()); break;
        case kLabel: {
          const QStringList& labels = randomdiagram::detail::Labels();
          label = labels[c.below(static_cast<std::int32_t>(labels.size()))];
          said << "label → " + label;
          break;
        }
      }
    }
    return said.join(", ");
  }

  QString TernaryDialog(Choices& c) {
    K::CTernaereRelation* chosen = Pick(c, model().getTernaereRelationList().toList());
    if (!chosen) return QStringLiteral("ternary dialog: no ternary relation");
    const QString head = "dialog of " + chosen->getName() + ": ";
    QString said;
    ternary_ = [&](K::CTernaereRelation& t, const std::array<K::CEntity*, 3>&, bool) {
      QString name = t.getName();
      QString label = t.getLabelname();
      std::int32_t items[3];
      for (int k = 0; k < 3; ++k) items[k] = K::CardinalityItem(t.getCardinality(k + 1));
      said = TernarySteps(c, t, label, items, 1 + c.below(3));
      if (c.once(7)) {
        said += ", cancelled";
        return false;
      }
      const QString refused = ternaryOk(t, name, label, items);
      if (!refused.isEmpty()) said += " (OK refused: " + refused + ", cancelled)";
      return refused.isEmpty();
    };
    chosen->Edit();
    ternary_ = nullptr;
    return head + said;
  }

  // "Neue Ternäre Beziehung": three different entities none of which is weak, the relation named
  // after them, its dialog with a label, cardinalities and attributes; filed after OK.
  QString NewTernary(Choices& c) {
    std::array<K::CEntity*, 3> chosen{};
    QSet<const K::CEntity*> taken;
    for (K::CEntity*& e : chosen) {
      e = PickEntity(c, [&](const K::CEntity& x) { return !x.isWeakEntity() && !taken.contains(&x); });
      if (!e) return QStringLiteral("new ternary relation: too few entities");
      taken.insert(e);
    }
    const QString name = chosen[0]->getName() + "_" + chosen[1]->getName() + "_" + chosen[2]->getName();
    auto relation = std::make_unique<K::CTernaereRelation>(&project(), true, name, 3, project().getCounter());
    for (int k = 0; k < 3; ++k) relation->setEntity_ID(k + 1, chosen[k]->getObject_ID());
    QString said;
    ternary_ = [&](K::CTernaereRelation& t, const std::array<K::CEntity*, 3>&, bool) {
      QString typed = t.getName();
      if (c.once(3) || relationNames().contains(valid(typed))) {
        typed = word(c, randomdiagram::detail::VerbWords(), relationNames());
      }
      const QStringList& labels = randomdiagram::detail::Labels();
      QString label = labels[c.below(static_cast<std::int32_t>(labels.size()))];
      std::int32_t items[3] = {3, 3, 3};
      said = "named " + typed + ", label " + label;
      const QString steps = TernarySteps(c, t, label, items, c.below(4));
      if (!steps.isEmpty()) said += ", " + steps;
      const QString refused = ternaryOk(t, typed, label, items);
      if (!refused.isEmpty()) said += " (OK refused: " + refused + ", cancelled)";
      return refused.isEmpty();
    };
    const bool accepted = K::CurrentDialogService()->EditTernaereRelation(project(), *relation, chosen[0], chosen[1],
                                                                          chosen[2], *project().getCounter(), true);
    ternary_ = nullptr;
    if (accepted) project().AddTernaereRelation(std::move(relation));
    return "new ternary relation " + chosen[0]->getName() + ", " + chosen[1]->getName() + ", " + chosen[2]->getName() +
           ": " + said;
  }

  // ---- delete: the box's and the diamond's pop-up, after the question

  QString DeleteEntity(Choices& c) {
    K::CEntity* e = PickEntity(c);
    if (!e) return QStringLiteral("delete entity: no entity");
    const QString name = e->getName();
    if (model().HasRelations(e)) return "delete " + name + " refused: it has relations";
    project().DeleteEntity(e);
    return "delete entity " + name;
  }

  QString DeleteRelation(Choices& c) {
    if (!c.once(4) || model().getTernaereRelationCount() == 0) {
      K::CRelation* r = Pick(c, model().getRelationList().toList());
      if (!r) return QStringLiteral("delete relation: no relation");
      const QString said = "delete relation " + RelationText(*r);
      project().DeleteRelation(r);
      return said;
    }
    K::CTernaereRelation* t = Pick(c, model().getTernaereRelationList().toList());
    const QString name = t->getName();
    project().DeleteTernaereRelation(t);
    return "delete ternary relation " + name;
  }

  // ---- the box's "Entity kopieren" and the window's paste

  QString CopyPaste(Choices& c) {
    K::CEntity* e = PickEntity(c);
    if (!e) return QStringLiteral("copy: no entity");
    const QString file = folder_ + QStringLiteral("/copy.tmp");
    BinWriter writer;
    e->SaveToFile(writer);
    SaveFileAtomically(file, writer.data(), SaveSync::Skip);
    const K::CEntity* pasted = project().PasteEntity(file, 100);
    return "copy of " + e->getName() + " pasted as " + pasted->getName();
  }

  // ---- save and reopen

  QString SaveReopen() {
    const QString file = folder_ + QStringLiteral("/edited.dbk");
    SaveAs(project(), file);
    auto reopened = std::make_shared<K::CProject>();
    if (!reopened->OpenFile(file)) {
      reopenFailed_ = true;
      return QStringLiteral("save and reopen (the file does not open)");
    }
    Adopt(reopened);
    reopenedFrom_ = file;
    return QStringLiteral("save and reopen");
  }

  QString folder_;
  QString def_;
  K::DialogService* previous_;
  std::shared_ptr<K::CProject> project_;
  std::optional<QString> saveAnswer_;
  QString reopenedFrom_;
  bool reopenFailed_ = false;
  std::function<std::unique_ptr<K::CEntity>(K::CProject&, K::CEntity&, const K::EntityList*, CCounter&)> entity_;
  std::function<bool(K::CRelation&, K::CEntity&, K::CEntity&, bool)> relation_;
  std::function<bool(K::CTernaereRelation&, const std::array<K::CEntity*, 3>&, bool)> ternary_;
  int placed_ = 0;
};

}  // namespace dedits

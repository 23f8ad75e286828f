/*
 * Builds the byte image of a .DBK file record by record, so tests can give the program's reader
 * exact bytes of any record version. Each struct holds one record's fields with defaults, and the
 * function after it appends them to a new ByteBuilder in stored order, skipping what the chosen
 * version lacks. File nests the rest: magic, file version, ProjectRecord, the current ModelRecord,
 * then a count and further models. ModelRecord nests the type list, entity, relation and ternary
 * records, and each of those nests an attribute list. Callers join the returned builders with
 * append.
 */
#pragma once
// Fixtures of the .DBK file made from the record tables, independent of the program's writers.
// Every builder takes the record version it writes, so each version branch has a fixture.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>

#include "support/ByteBuilder.h"

namespace dbk {

// The type list block of a model; by default six pairs of a type name and the number stored after
// it, plus two words.
struct TypeList {
  std::int32_t version = 1;
  std::int32_t maxNameLength = 30;
  QList<QPair<QString, std::int32_t>> types = {{"INTEGER", 1}, {"FLOAT", 3},    {"NUMERIC", 4},
                                               {"CHAR", 5},    {"VCHAR", 6},    {"DATE", 7}};
  QStringList words = {"SELECT", "TABLE"};
};

// Layout: version, maximum name length, two zero cells, the pair count, the pairs, then the word
// count and the words. Both counts come from the lists, so they always match what follows.
inline ByteBuilder TypeListBlock(const TypeList& t) {
  ByteBuilder b;
  b.i32(t.version).i32(t.maxNameLength).i32(0).i32(0).i32(static_cast<std::int32_t>(t.types.size()));
  for (const auto& p : t.types) b.str(p.first).i32(p.second);
  b.i32(static_cast<std::int32_t>(t.words.size()));
  for (const QString& w : t.words) b.str(w);
  return b;
}

// One attribute record. The defaults give a version-4 CHAR attribute of length 40; AttribRecord
// ignores fields the chosen version does not carry.
struct Attrib {
  std::int32_t version = 4;
  std::int32_t id = 0;
  QString name = "A";
  QString typ = "CHAR";
  bool notNull = false, primaryKey = false;
  bool multi = false;
  QString multiEntity{}, multiRelation{};
  std::int32_t length = 40, scale = 0;
  bool hasDefault = false;
  std::int32_t defInt = 0;
  double defFloat = 0;
  QString defStr{};
  double defNumeric = 0;
  bool check = false;
  QString checkName{}, checkText{};
  bool unique = false;
  QString uniqueName{};
  QString beschreibung{};
};

inline ByteBuilder AttribRecord(const Attrib& a) {
  ByteBuilder b;
  // Version 1 writes only these six fields and the description. For example, a version-1 record
  // stores no length, so a reader must supply its own.
  b.i32(a.version).i32(a.id).str(a.name).str(a.typ).b(a.notNull).b(a.primaryKey);
  // The multi-valued fields come before length and scale although they arrive one version later. A
  // version-3 record therefore places them between the key flag and the length.
  if (a.version >= 3) b.b(a.multi).str(a.multiEntity).str(a.multiRelation);
  if (a.version >= 2) b.i32(a.length).i32(a.scale);
  // Default values and the check constraint, also from version 3; the three flags are written as
  // single booleans through b.
  if (a.version >= 3) {
    b.b(a.hasDefault).i32(a.defInt).f64(a.defFloat).str(a.defStr).f64(a.defNumeric);
    b.b(a.check).str(a.checkName).str(a.checkText);
  }
  if (a.version >= 4) b.b(a.unique).str(a.uniqueName);
  // The description closes the record in every version.
  b.str(a.beschreibung);
  return b;
}

// withVersion false: the count alone, as in model records before version 3. The stored count is
// the number of attribs unless given.
inline ByteBuilder AttribList(const QList<Attrib>& attribs, bool withVersion = true,
                              std::optional<std::int32_t> count = std::nullopt) {
  // The header is an optional list version 1 followed by the count. Passing count lets a test
  // store a number that disagrees with the records actually appended.
  ByteBuilder b;
  if (withVersion) b.i32(1);
  b.i32(count.value_or(static_cast<std::int32_t>(attribs.size())));
  for (const Attrib& a : attribs) b.append(AttribRecord(a));
  return b;
}

// One entity record. The six colours are split on disk: the first two come before boxCount and the
// last four after it. attribCount, when set, replaces the stored attribute count.
struct Entity {
  std::int32_t version = 4;
  std::int32_t id = 0;
  QString name = "E", kurzName = "e";
  bool weak = false, weakByRelation = false;
  QString beschreibung{};
  std::int32_t top = 10, left = 20, width = 120, height = 60;
  QList<Attrib> attribs{};
  std::array<std::uint32_t, 6> colors = {0xFFFFFF, 0, 0xFF0000, 255, 0, 0};  // back, line, header, key, attrib, type
  std::int32_t boxCount = 4;
  std::optional<std::int32_t> attribCount{};
};

inline ByteBuilder EntityRecord(const Entity& e, bool listVersion = true) {
  ByteBuilder b;
  b.i32(e.version).i32(e.id).str(e.name).str(e.kurzName);
  if (e.version >= 2) b.b(e.weak);
  if (e.version >= 4) b.b(e.weakByRelation);
  // The geometry written here is repeated in part at the end: top and left are written again after
  // the colours from the same fields, so both copies always agree in these fixtures.
  b.str(e.beschreibung).i32(e.top).i32(e.left).i32(e.width).i32(e.height);
  // listVersion comes from the model record, so the entity's list header matches the model
  // version.
  b.append(AttribList(e.attribs, listVersion, e.attribCount));
  b.i32(0).i32(0).i32(0);
  // Exactly four colours follow boxCount whatever its value, which lets a test store a box count
  // such as 7 and still expect the colours in place.
  b.i32(static_cast<std::int32_t>(e.colors[0])).i32(static_cast<std::int32_t>(e.colors[1])).i32(e.boxCount);
  for (int i = 2; i < 6; ++i) b.i32(static_cast<std::int32_t>(e.colors[i]));
  b.i32(e.top).i32(e.left);
  return b;
}

// A diamond's colours and position, shared by relation and ternary records. A relation that
// carries one reports top 300 by default.
struct Diamond {
  std::uint32_t back = 0xF0F0F0, line = 0, font = 0xFF0000, c2 = 0, c3 = 0;
  std::int32_t top = 300, left = 400;
};

// Eight cells: back, line, a literal 3, font, c2, c3, top and left.
inline ByteBuilder DiamondRecord(const Diamond& d) {
  ByteBuilder b;
  b.i32(static_cast<std::int32_t>(d.back)).i32(static_cast<std::int32_t>(d.line)).i32(3);
  b.i32(static_cast<std::int32_t>(d.font)).i32(static_cast<std::int32_t>(d.c2)).i32(static_cast<std::int32_t>(d.c3));
  b.i32(d.top).i32(d.left);
  return b;
}

// One relation record, version 5 by default, with every optional field set so each version shows
// what it keeps.
struct Relation {
  std::int32_t version = 5;
  std::int32_t id = 0;
  QString name = "R", verb{}, inversVerb{};
  std::int32_t parentCard = 0, childCard = 3, reserved = 0;
  bool weak = false;
  std::int32_t selfPos = 1;
  QString ermName = "R", fkName = "FK_R";
  QString beschreibung{}, label = "r";
  std::int32_t parentId = 0, childId = 0;
  QList<Attrib> attribs{};
  std::int32_t toChild = 2;
  Diamond diamond{};
};

inline ByteBuilder RelationRecord(const Relation& r, bool listVersion = true) {
  ByteBuilder b;
  // Version 1 writes the names, the two cardinalities, reserved, the description and the entity
  // ids. Everything else depends on the version.
  b.i32(r.version).i32(r.id).str(r.name).str(r.verb).str(r.inversVerb);
  b.i32(r.parentCard).i32(r.childCard).i32(r.reserved);
  // weak (version 3) is written before selfPos (version 2), so the order on disk does not follow
  // the version order.
  if (r.version >= 3) b.b(r.weak);
  if (r.version >= 2) b.i32(r.selfPos);
  if (r.version >= 5) b.str(r.ermName).str(r.fkName);
  b.str(r.beschreibung);
  if (r.version >= 3) b.str(r.label);
  b.i32(r.parentId).i32(r.childId);
  // The attribute list, toChild, two zeros and the diamond exist only from version 4. Before that,
  // the record ends after the two entity ids.
  if (r.version >= 4) {
    b.append(AttribList(r.attribs, listVersion)).i32(r.toChild).i32(0).i32(0);
    b.append(DiamondRecord(r.diamond));
  }
  return b;
}

// One participant of a ternary relation: entity id, cardinality and verb, written in that order.
struct Participant {
  std::int32_t entityId = 0, cardinality = 2;
  QString verb{};
};

// One ternary record, with a single version and no version branches.
struct Ternary {
  std::int32_t version = 1;
  std::int32_t id = 0;
  QString name = "T";
  QList<Participant> participants{};
  // A sentinel that no test stores as a count: while storedCount holds it, the participant count
  // is written from the list.
  static constexpr std::int32_t kAsListed = INT32_MIN;
  std::int32_t storedCount = kAsListed;  // the count the record states
  QString beschreibung{}, label = "t";
  QList<Attrib> attribs{};
  Diamond diamond{};
};

inline ByteBuilder TernaryRecord(const Ternary& t, bool listVersion = true) {
  ByteBuilder b;
  b.i32(t.version).i32(t.id).str(t.name);
  // Any other storedCount is written as it stands, for example 11 or -1, while the participants
  // that follow stay as listed. This lets a test feed the reader an impossible count.
  b.i32(t.storedCount != Ternary::kAsListed ? t.storedCount : static_cast<std::int32_t>(t.participants.size()));
  for (const Participant& p : t.participants) b.i32(p.entityId).i32(p.cardinality).str(p.verb);
  b.str(t.beschreibung).str(t.label).append(AttribList(t.attribs, listVersion)).i32(0).i32(0);
  b.append(DiamondRecord(t.diamond));
  return b;
}

// One model record. The version decides whether the type list and the ternary section are written.
// Each model carries its own version, independent of the file version.
struct Model {
  std::int32_t version = 4;
  std::int32_t id = 1;
  TypeList types{};
  QString name = "Modell";
  double datum = 45000.0;
  QString kommentar{};
  QList<Entity> entities{};
  QList<Relation> relations{};
  QList<Ternary> ternaries{};
};

// The attribute lists carry their version when the model record is of version 3 or later.
inline ByteBuilder ModelRecord(const Model& m) {
  const bool listVersion = m.version > 2;
  ByteBuilder b;
  b.i32(m.version).i32(m.id);
  // A version-1 model has no type list block at all.
  if (m.version >= 2) b.append(TypeListBlock(m.types));
  b.str(m.name).f64(m.datum).str(m.kommentar);
  b.i32(static_cast<std::int32_t>(m.entities.size()));
  for (const Entity& e : m.entities) b.append(EntityRecord(e, listVersion));
  b.i32(static_cast<std::int32_t>(m.relations.size()));
  for (const Relation& r : m.relations) b.append(RelationRecord(r, listVersion));
  // Ternary relations exist only from model version 4. In earlier versions the ternaries list is
  // not written, count included.
  if (m.version >= 4) {
    b.i32(static_cast<std::int32_t>(m.ternaries.size()));
    for (const Ternary& t : m.ternaries) b.append(TernaryRecord(t, listVersion));
  }
  // Five zero cells close every model record.
  b.i32(0).i32(0).i32(0).i32(0).i32(0);
  return b;
}

// A font as ProjectRecord writes it: colour, size, bold and italic.
struct Font {
  std::uint32_t color = 0;
  std::int32_t size = 8, bold = 0, italic = 0;
};

// The project record with the values a new project has.
struct Project {
  std::int32_t counter = 0;
  QString bemerkung{}, projektName = "Projekt HS-Zorv", firma = "HS-Zorv", copyright = "Copyright by ???";
  QString createDate{}, modifiedDate{}, reservedText{};
  std::int32_t width = 3000, height = 2000;
  std::uint32_t areaColor = 0x0080FFFF;
  std::int32_t notation = 1, reserved35 = 1, reserved36 = 1, reserved44 = 0, reserved45 = 0;
  QString treeFont = "MS Sans Serif";
  std::int32_t treeSize = 8;
  std::uint32_t treeFontColor = 0, treeColor = 0xFFFFFF;
  std::int32_t treeBold = 0, treeItalic = 0;
  std::uint32_t entityBack = 0xFFFFFF, entityLine = 0;
  std::array<Font, 4> fonts = {Font{0xFF0000, 10, 1, 0}, Font{255, 8, 1, 0}, Font{0, 8, 0, 0}, Font{0, 8, 0, 1}};
  std::array<QString, 3> fontNames = {"ARIAL", "ARIAL", "ARIAL"};
  std::int32_t pkTyp = 1, pkNumerik = 38;
  std::uint32_t relationBack = 0xFFFFFF;
  std::int32_t reserved38 = 0;
  Font relationFont{0xFF0000, 8, 1, 0};
  double zusatzFaktorY = 0.2;
};

// v is the file version, not a record version. Version 5 adds the notation and four reserved
// cells; version 6 adds the relation colours, the relation font and the Y factor. Versions 4 and
// lower stop after pkTyp, pkNumerik and a zero.
inline ByteBuilder ProjectRecord(std::int32_t v, const Project& p) {
  ByteBuilder b;
  b.i32(p.counter).str(p.bemerkung).str(p.projektName).str(p.firma).str(p.copyright);
  b.str(p.createDate).str(p.modifiedDate).str(p.reservedText);
  b.i32(p.width).i32(p.height).i32(static_cast<std::int32_t>(p.areaColor));
  if (v >= 5) b.i32(p.notation).i32(p.reserved35).i32(p.reserved36).i32(p.reserved44).i32(p.reserved45);
  b.str(p.treeFont).i32(p.treeSize).i32(static_cast<std::int32_t>(p.treeFontColor));
  b.i32(static_cast<std::int32_t>(p.treeColor)).i32(p.treeBold).i32(p.treeItalic);
  // A literal 4 is written before the four font groups. It is a constant, not taken from fonts.
  b.i32(static_cast<std::int32_t>(p.entityBack)).i32(static_cast<std::int32_t>(p.entityLine)).i32(4);
  for (const Font& f : p.fonts) b.i32(static_cast<std::int32_t>(f.color)).i32(f.size).i32(f.bold).i32(f.italic);
  for (const QString& n : p.fontNames) b.str(n);
  b.i32(p.pkTyp).i32(p.pkNumerik).i32(0);
  if (v >= 6) {
    // In version 6 a literal 4 likewise precedes the relation font cells. The factor is written as
    // f64, the only floating cell of the project record.
    b.i32(static_cast<std::int32_t>(p.relationBack)).i32(p.reserved38).i32(4);
    b.i32(static_cast<std::int32_t>(p.relationFont.color)).i32(p.relationFont.size);
    b.i32(p.relationFont.bold).i32(p.relationFont.italic).f64(p.zusatzFaktorY);
  }
  return b;
}

// magic goes through raw rather than str, so a test can write another header such as "JVK" or
// "DBL". v shapes only ProjectRecord and the stored file version; each model keeps its own
// version.
inline ByteBuilder File(std::int32_t v, const Project& p, const Model& current, const QList<Model>& further = {},
                        const QByteArray& magic = "DBK") {
  ByteBuilder b;
  b.raw(magic).i32(v).append(ProjectRecord(v, p)).append(ModelRecord(current));
  b.i32(static_cast<std::int32_t>(further.size()));
  for (const Model& m : further) b.append(ModelRecord(m));
  return b;
}

}  // namespace dbk

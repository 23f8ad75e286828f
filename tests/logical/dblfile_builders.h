/*
 * Writes .DBL file bytes for tests straight from the field order of each record, through
 * ByteBuilder alone. Plain structs with preset values describe the catalogue, attribute, table and
 * box, relation, generator, sequence, model, font and project. A matching inline function writes
 * each of them in file order. File nests the others: magic, file version, project record, the
 * current model, then a count and the older model versions. Each model holds its catalogue block
 * from version 3 on, then counted lists of tables with their attributes and box, relations,
 * generators and sequences.
 */
#pragma once
// Fixtures of the .DBL file made from the record tables, independent of the program's writers.
// Every builder takes the record version it writes, so each version branch has a fixture.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "support/ByteBuilder.h"

namespace dbl {

struct Catalog {
  QString name = "Test-DBF";
  // Pairs are written in this order, so a pair's position is its index in the loaded catalogue,
  // with INTEGER at 0.
  QList<QPair<QString, std::int32_t>> types = {
      {"INTEGER", 1}, {"CHAR", 5}, {"VARCHAR", 6}, {"NUMERIC", 4}, {"DATE", 7}};
  QStringList words = {"SELECT", "TABLE"};
  std::int32_t maxNameLength = 31;
};

// Catalogue block, version 5.
inline ByteBuilder CatalogBlock(const Catalog& c) {
  ByteBuilder b;
  // The record version 5 and the fields after the name are fixed; only name, types, words and
  // maximum name length come from the Catalog.
  b.i32(5).str(c.name).str("remark").b(true).i32(255).b(false).b(false).b(false).b(false);
  // The type count precedes the pairs so the reader knows how many to take.
  b.i32(c.maxNameLength).i32(0).i32(0).i32(static_cast<std::int32_t>(c.types.size()));
  for (const auto& t : c.types) b.str(t.first).i32(t.second);
  // The strings and flag after the types are fixed, so every catalogue block shares them.
  b.str("'").str("").str("").str("/*").str("*/").str("--").str(";").str(";").b(false);
  b.i32(static_cast<std::int32_t>(c.words.size()));
  for (const QString& w : c.words) b.str(w);
  return b;
}

// Parses the block through the program's own catalogue loader, so a test gets the catalogue as a
// real file read would give it.
inline std::unique_ptr<L::CDataBase_TypListe> LoadCatalog(const Catalog& c = {}) {
  auto catalogue = std::make_unique<L::CDataBase_TypListe>();
  BinReader reader(CatalogBlock(c).bytes());
  catalogue->LoadFromFile(reader);
  return catalogue;
}

struct Attrib {
  std::int32_t id = 0;
  QString name;
  QString typ = "INTEGER";
  std::int32_t len1 = 0;
  std::int32_t len2 = 0;
  bool notNull = false;
  bool primaryKey = false;
  bool foreignKey = false;
  std::int32_t relationId = 0;
  std::int32_t linkedRelationId = 0;
  std::int32_t fkAttribId = 0;
  std::int32_t fkEntityId = 0;
  bool identity = false;
  bool autoIncrement = false;
  std::int32_t identityStart = 0;
  std::int32_t identityIncrement = 0;
};

// Attribute record, version 5.
inline ByteBuilder AttribRecord(const Attrib& a) {
  ByteBuilder b;
  // Record version 5 is fixed; the flag after the type name is always written false.
  b.i32(5).i32(a.id).str(a.name).i32(a.relationId).i32(a.linkedRelationId).str(a.typ).b(false);
  b.i32(a.len1).i32(a.len2).b(a.notNull).b(a.primaryKey).b(a.foreignKey);
  b.i32(a.fkAttribId).i32(a.fkEntityId).i32(0);
  // Every default field is empty or false, so each written attribute carries no default.
  b.b(false).i32(0).f64(0).str("").f64(0);   // default
  b.str("").str("").i32(0).i32(0);            // formula, computed-by type
  b.b(a.identity).b(a.autoIncrement).i32(a.identityStart).i32(a.identityIncrement);
  b.b(false).str("").str("").b(false).str("");  // check, unique
  b.str("").str("").i32(0).i32(0).i32(0);     // texts, reserved
  return b;
}

struct Box {
  // Colours are kept unsigned and cast to int32 only when written, which keeps their bit pattern.
  std::uint32_t back = 0xFFFFFF, line = 0, header = 0xFF0000, key = 0x0000FF, attrib = 0, datentyp = 0;
};

struct Table {
  std::int32_t version = 3;
  std::int32_t id = 0;
  QString name{};
  QString kurzName{};
  QString pkName{};
  bool weakEntity = false;
  bool weakByRelation = false;
  QString beschreibung{}, toDo{}, scriptStart{}, scriptEnde{};
  std::int32_t top = 10, left = 20, width = 150, height = 80;
  QList<Attrib> attribs{};
  Box box{};
  // The stored attribute count; the number of attribs when not given.
  std::optional<std::int32_t> attribCount{};
};

// Table record with its box record; the box stands where the table says.
inline ByteBuilder TableRecord(const Table& t) {
  ByteBuilder b;
  b.i32(t.version).i32(t.id).str(t.name).str(t.kurzName).str(t.pkName).b(false);
  // Version 1 writes neither weak flag, version 2 only weakEntity, version 3 and later both.
  if (t.version > 1) b.b(t.weakEntity);
  if (t.version >= 3) b.b(t.weakByRelation);
  b.str(t.beschreibung).str(t.toDo).str(t.scriptStart).str(t.scriptEnde);
  b.i32(t.top).i32(t.left).i32(t.width).i32(t.height);
  // A given attribCount is written even when it disagrees with the attribute records that follow,
  // e.g. 3 with one attribute.
  b.i32(t.attribCount.value_or(static_cast<std::int32_t>(t.attribs.size())));
  for (const Attrib& a : t.attribs) b.append(AttribRecord(a));
  b.i32(0).i32(0).i32(0);
  // The box record follows the three zeros after the attributes.
  b.i32(static_cast<std::int32_t>(t.box.back)).i32(static_cast<std::int32_t>(t.box.line)).i32(4);
  b.i32(static_cast<std::int32_t>(t.box.header)).i32(static_cast<std::int32_t>(t.box.key));
  b.i32(static_cast<std::int32_t>(t.box.attrib)).i32(static_cast<std::int32_t>(t.box.datentyp));
  // The box ends with the table's top and left again, so its stored position is the table's.
  b.i32(t.top).i32(t.left);
  return b;
}

struct Relation {
  std::int32_t version = 2;
  std::int32_t id = 0;
  QString name;
  QString fkName;
  QString verb, inversVerb;
  std::int32_t parentCard = 0, childCard = 3;
  bool weak = false;
  std::int32_t selfPos = 1, identify = 0, onDelete = 0, onUpdate = 0;
  QString beschreibung, toDo;
  std::int32_t parentId = 0, childId = 0;
  std::int32_t count = 0;
  // All 100 pairSlots as stored, pairs beyond the count included.
  std::array<std::pair<std::int32_t, std::int32_t>, 100> pairSlots{};
  bool pkTransfer = false;
};

inline ByteBuilder RelationRecord(const Relation& r) {
  ByteBuilder b;
  b.i32(r.version).i32(r.id).str(r.name).str(r.fkName).str(r.verb).str(r.inversVerb);
  b.i32(r.parentCard).i32(r.childCard);
  // The weak flag exists only after version 1.
  if (r.version > 1) b.b(r.weak);
  b.i32(r.selfPos).i32(r.identify).i32(r.onDelete).i32(r.onUpdate).str(r.beschreibung).str(r.toDo);
  b.i32(r.parentId).i32(r.childId).i32(r.count);
  // All 100 slots are written whatever the count, 200 integers in each record.
  for (const auto& s : r.pairSlots) b.i32(s.first).i32(s.second);
  b.b(r.pkTransfer);
  return b;
}

struct Generator {
  QString name;
  std::int32_t start = 0;
  QString beschreibung, toDo = "Noch zu erledigen";
};

inline ByteBuilder GeneratorRecord(const Generator& g) {
  ByteBuilder b;
  // Generators always write record version 1.
  b.i32(1).str(g.name).i32(g.start).str(g.beschreibung).str(g.toDo);
  return b;
}

struct Sequenz {
  QString name;
  std::int32_t start = 0, step = 1, min = -1, max = -1;
  bool cycle = false, cache = false, order = false;
  QString beschreibung, toDo = "Noch zu erledigen";
};

inline ByteBuilder SequenzRecord(const Sequenz& s) {
  ByteBuilder b;
  // Sequences also write version 1; min and max default to -1 in the struct.
  b.i32(1).str(s.name).i32(s.start).i32(s.step).i32(s.min).i32(s.max).b(s.cycle).b(s.cache).b(s.order);
  b.str(s.beschreibung).str(s.toDo);
  return b;
}

struct Model {
  std::int32_t version = 3;
  std::int32_t id = 1;
  Catalog catalog;
  QString name = "Modell";
  double datum = 45000.0;
  QString kommentar;
  QList<Table> tables;
  QList<Relation> relations;
  std::int32_t domainCount = 0;
  QList<Generator> generators;
  QList<Sequenz> sequenzen;
};

inline ByteBuilder ModelRecord(const Model& m) {
  ByteBuilder b;
  b.i32(m.version).i32(m.id);
  // Models before version 3 carry no catalogue block, and the reader of such a record gets the
  // name right after the id.
  if (m.version >= 3) b.append(CatalogBlock(m.catalog));
  b.str(m.name).f64(m.datum).str(m.kommentar);
  b.i32(static_cast<std::int32_t>(m.tables.size()));
  for (const Table& t : m.tables) b.append(TableRecord(t));
  b.i32(static_cast<std::int32_t>(m.relations.size()));
  for (const Relation& r : m.relations) b.append(RelationRecord(r));
  // Only the domain count is written; no domain records follow it.
  b.i32(m.domainCount);
  b.i32(static_cast<std::int32_t>(m.generators.size()));
  for (const Generator& g : m.generators) b.append(GeneratorRecord(g));
  b.i32(static_cast<std::int32_t>(m.sequenzen.size()));
  for (const Sequenz& s : m.sequenzen) b.append(SequenzRecord(s));
  b.i32(0).i32(0);
  return b;
}

struct Font {
  std::uint32_t color = 0;
  std::int32_t size = 8, bold = 0, italic = 0;
  QString name = "ARIAL";
};

// The project record with the values a new project has, as file version 8 writes them.
struct Project {
  std::int32_t counter = 0;
  QString bemerkung, projektName = "Projekt HS-Zorv", firma = "HS-Zorv", copyright = "Copyright by ???";
  QString createDate, modifiedDate, scriptFile;
  QString dbmsName = "Firebird";  // version 4 only
  QString pk = "PK_%TAB_NAME%", fk = "FK_%TAB_NAME%", uc = "UC_%TAB_NAME%", cc = "CC_%TAB_NAME%_%ATTRIB%";
  QString rel = "%PARENT%_%CHILD%", scriptStart, scriptEnde;
  QString order1, order2, order3, varianten;
  std::int32_t width = 6000, height = 4000;
  std::uint32_t areaColor = 0x00D0FFFF;
  std::int32_t notation = 1, reserved1 = 1, reserved2 = 1, reserved3 = 0, reserved4 = 0;
  QString treeFont = "MS Sans Serif";
  std::int32_t treeSize = 8;
  std::uint32_t treeFontColor = 0, treeColor = 0xFFFFFF;
  std::int32_t treeBold = 0, treeItalic = 0;
  std::uint32_t entityBack = 0xFFFFFF, entityLine = 0;
  std::array<Font, 3> fonts = {Font{0xFF0000, 10, 1, 0, "ARIAL"}, Font{255, 8, 1, 0, "ARIAL"}, Font{0, 8, 0, 0, "ARIAL"}};
  Font font4{0x008080, 8, 0, 1, ""};
  std::int32_t pkTyp = 1, pkNumerik = 38;
  std::uint32_t relationBack = 0xFFFFFF;
  std::int32_t relationReserved = 0;
  Font relationFont{0xFF0000, 8, 1, 0, ""};
};

// The file version picks optional fields: 4 alone adds the DBMS name, and 5 on adds notation and
// four reserved values. Version 6 on adds the relation block. Version 7 writes order1 and
// varianten, and 8 puts order2 and order3 between them.
inline ByteBuilder ProjectRecord(std::int32_t v, const Project& p) {
  ByteBuilder b;
  b.i32(p.counter).str(p.bemerkung).str(p.projektName).str(p.firma).str(p.copyright);
  b.str(p.createDate).str(p.modifiedDate).str(p.scriptFile);
  if (v == 4) b.str(p.dbmsName);
  b.str(p.pk).str(p.fk).str(p.uc).str(p.cc).str(p.rel).str(p.scriptStart).str(p.scriptEnde);
  if (v >= 7) b.str(p.order1);
  if (v >= 8) b.str(p.order2).str(p.order3);
  if (v >= 7) b.str(p.varianten);
  b.i32(p.width).i32(p.height).i32(static_cast<std::int32_t>(p.areaColor));
  if (v >= 5) b.i32(p.notation).i32(p.reserved1).i32(p.reserved2).i32(p.reserved3).i32(p.reserved4);
  b.str(p.treeFont).i32(p.treeSize).i32(static_cast<std::int32_t>(p.treeFontColor));
  b.i32(static_cast<std::int32_t>(p.treeColor)).i32(p.treeBold).i32(p.treeItalic);
  b.i32(static_cast<std::int32_t>(p.entityBack)).i32(static_cast<std::int32_t>(p.entityLine)).i32(4);
  // Colour, size, bold and italic are written for four fonts, but names only for the first three,
  // so font4's name never reaches the file.
  for (const Font& f : {p.fonts[0], p.fonts[1], p.fonts[2], p.font4}) {
    b.i32(static_cast<std::int32_t>(f.color)).i32(f.size).i32(f.bold).i32(f.italic);
  }
  for (const Font& f : p.fonts) b.str(f.name);
  // pkTyp and pkNumerik are followed by a fixed zero.
  b.i32(p.pkTyp).i32(p.pkNumerik).i32(0);
  if (v >= 6) {
    b.i32(static_cast<std::int32_t>(p.relationBack)).i32(p.relationReserved).i32(4);
    b.i32(static_cast<std::int32_t>(p.relationFont.color)).i32(p.relationFont.size);
    b.i32(p.relationFont.bold).i32(p.relationFont.italic);
  }
  return b;
}

inline ByteBuilder File(std::int32_t v, const Project& p, const Model& current, const QList<Model>& versions = {},
                        const QByteArray& magic = "DBL") {
  ByteBuilder b;
  // The file version steers only the project record; each model writes its own version field, so
  // models of mixed versions can sit in one file.
  b.raw(magic).i32(v).append(ProjectRecord(v, p)).append(ModelRecord(current));
  // Older model versions follow as a count and then full model records, each built like the
  // current one.
  b.i32(static_cast<std::int32_t>(versions.size()));
  for (const Model& m : versions) b.append(ModelRecord(m));
  return b;
}

}  // namespace dbl

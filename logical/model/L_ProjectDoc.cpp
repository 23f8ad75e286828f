/*
 * Writes the project's documentation in two forms: a plain text form and a word-processor form.
 * Both walk the current model's tables and then each table's columns, and the word form also walks
 * the relations. Each column's type lines come from DocTypeLines, which looks the type code up in
 * a table of label and field rows built once on first use. WriteDocText and WriteDocWord only type
 * into the WordDocument they are handed; the two export methods at the end pass them as callbacks
 * to ExportDocText and ExportDocWord.
 */
#include "logical/model/L_ProjectDoc.h"

#include <array>
#include <vector>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ProjectDoc.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Project.h"

namespace L {

namespace {

// Picks the CAttrib getter whose text follows a line's label; FieldText maps each value to its
// getter.
enum class Field { Name, Len1, Len2, Formula };

struct TypeLine {
  const char16_t* label;
  Field field;
};

using Lines = std::vector<TypeLine>;

// The lines for one type code, kept apart per form because the forms differ, e.g. a plain type
// shows its formula only in the text form.
struct TypeRow {
  Lines text;
  Lines word;
};

// The labels, blanks counted.
constexpr const char16_t* kTyp7 = u"Datentyp       : \t";
constexpr const char16_t* kTyp6 = u"Datentyp      : \t";
constexpr const char16_t* kFormel7 = u"  Formel       : \t";
constexpr const char16_t* kFormel6 = u"  Formel      : \t";
constexpr const char16_t* kLaenge9 = u"Länge         : \t";
constexpr const char16_t* kLaenge3 = u"Länge   : \t";
constexpr const char16_t* kGesamt = u"Gesamtlänge   : \t";
constexpr const char16_t* kNachkomma = u"Nachkommalänge: \t";

// Indexed by type code; code 0 stands for every code without lines.
const std::array<TypeRow, kTypeCodeCount + 1>& TypeTable() {
  // The lambda runs once, on the first call. A code in range that no assignment below names keeps
  // empty lists, so it types no lines and shows no error box.
  static const std::array<TypeRow, kTypeCodeCount + 1> table = [] {
    std::array<TypeRow, kTypeCodeCount + 1> t;
    const TypeRow plain{{{kTyp7, Field::Name}, {kFormel7, Field::Formula}}, {{kTyp6, Field::Name}}};
    // These types give the name and formula lines in the text form, but only the name line in the
    // word form.
    for (int code : {T_INT, T_FLOAT, T_DATE, T_TIME, T_DATETIME, T_CURRENCY, T_BLOB}) t[code] = plain;
    t[T_COMPUTED_BY] = {{{kTyp7, Field::Name}, {kFormel7, Field::Formula}},
                        {{kTyp6, Field::Name}, {kFormel6, Field::Formula}}};
    for (int code : {T_INT_N, T_STRING, T_VSTRING})
      t[code] = {{{kTyp6, Field::Name}, {kLaenge9, Field::Len1}}, {{kTyp6, Field::Name}, {kLaenge3, Field::Len1}}};
    // The same three lines in both forms: type name, total length, decimal length.
    const Lines numeric{{kTyp6, Field::Name}, {kGesamt, Field::Len1}, {kNachkomma, Field::Len2}};
    t[T_NUMERIC] = {numeric, numeric};
    // One line in both forms, e.g. T_COUNTER types "Datentyp (Counter) : \t" followed by the type
    // name.
    const auto single = [](const char16_t* label) {
      return TypeRow{{{label, Field::Name}}, {{label, Field::Name}}};
    };
    t[T_BOOL] = single(kTyp6);
    t[T_COUNTER] = single(u"Datentyp (Counter) : \t");
    t[T_UNIQUE] = single(u"Datentyp (Unique) : \t");
    t[T_IMAGE] = single(u"Datentyp (Image) : \t");
    t[T_MEMO] = single(u"Datentyp (Memo) : \t");
    return t;
  }();
  return table;
}

QString FieldText(const CAttrib& a, Field field) {
  switch (field) {
    case Field::Name:
      return a.getDataTypName();
    case Field::Len1:
      return a.getStringDatentypLen1();
    case Field::Len2:
      return a.getStringDatentypLen2();
    case Field::Formula:
      return a.getFormel();
  }
  // Reached only for a value outside the enum; the line then ends after its label.
  return QString();
}

// An empty list, as DocTypeLines gives for an unknown code, types nothing.
void TypeAll(WordDocument& d, const QStringList& lines) {
  for (const QString& l : lines) d.typeLine(l);
}

}  // namespace

QStringList DocTypeLines(const CAttrib& attrib, DocForm form) {
  const std::int32_t code = attrib.getDataTypID();
  // std::array's operator[] does not check bounds, so codes 0, negative or above kTypeCodeCount
  // are kept out before the lookup.
  const TypeRow* row = code >= 1 && code <= kTypeCodeCount ? &TypeTable()[code] : nullptr;
  if (!row) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Fehlerhafte Case-Anweisung in Modul L_Project, Methode Export nach ") +
                     (form == DocForm::Text ? QStringLiteral("Notepad") : QStringLiteral("Winword")) +
                     QStringLiteral("\r\nTypIndex: ") + QString::number(code));
    return {};
  }
  QStringList out;
  // Lines keep the row's order; each one is the label followed by the field's text.
  for (const TypeLine& l : form == DocForm::Text ? row->text : row->word)
    out.append(QString::fromUtf16(l.label) + FieldText(attrib, l.field));
  return out;
}

void WriteDocText(const CProject& p, WordDocument& d) {
  const CModell& model = *p.getModell();
  // The file name is whatever the project holds, so a never-saved project shows the name its first
  // save would propose.
  WriteTextHead(d, p, p.getFileName(), QStringLiteral("Projekt-Dokumentation:"));
  d.typeLine(QStringLiteral("Ziel-Datenbank:\t") + p.getDataBase_TypListe()->getDBSName());
  d.mark();
  TypeBlock(d, QStringLiteral("Bemerkungen:"), p.getBemerkung(), 3);
  // First pass: one block per table; the column details follow in a second pass over the same
  // tables.
  d.typeLine(QStringLiteral("Entities:"));
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& t = *model.getEntity(i);
    d.typeLine(t.getName());
    d.typeLine(QStringLiteral("Kurzname:\t\t") + t.getKurzName());
    d.typeLine(QStringLiteral("PK-Name:\t\t") + t.getPKName());
    TypeBlock(d, QStringLiteral("Beschreibung:"), t.getBeschreibung(), 1);
    TypeBlock(d, QStringLiteral("Noch zu Erledigen:"), t.getToDo(), 2);
  }
  d.mark();
  d.mark();
  d.typeLine(QStringLiteral("Attribute der Entities:"));
  d.mark();
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& t = *model.getEntity(i);
    d.typeLine(t.getName());
    for (std::int32_t k = 0; k < t.getAttribCount(); ++k) {
      const CAttrib& a = *t.getAttrib(k);
      d.typeLine(a.getName());
      d.mark();
      if (a.getPrimaryKey()) d.typeLine(QStringLiteral("Attribut ist ein Primärschlüssel"));
      if (a.getForeignKey()) d.typeLine(QStringLiteral("Attribut ist ein Fremdschlüssel"));
      // The blank test and the typed text ask for the default in different forms (false and true);
      // the line appears only when the default is not blank.
      if (!IsBlank(a.getDefaultString(false)))
        d.typeLine(QStringLiteral("Default-Wert: ") + a.getDefaultString(true));
      TypeAll(d, DocTypeLines(a, DocForm::Text));
      if (a.isNotNull()) d.typeLine(QStringLiteral("Attribut hat die Eigenschaft NOT NULL"));
      TypeBlock(d, QStringLiteral("Beschreibung:"), a.getBeschreibung(), 2);
    }
  }
}

void WriteDocWord(const CProject& p, WordDocument& d) {
  const CModell& model = *p.getModell();
  WriteWordHead(d, p, p.getFileName());
  d.typeLine(QStringLiteral("Ziel-Datenbank\t") + p.getDataBase_TypListe()->getDBSName());
  // Unlike the text form, which always types the remarks block, this form skips the heading when
  // the remarks are blank.
  if (!IsBlank(p.getBemerkung())) {
    d.mark();
    d.typeLine(QStringLiteral("Bemerkungen"));
    d.typeLine(p.getBemerkung());
    d.mark();
    d.mark();
    d.mark();
  }
  d.setFont(doc::TextFont());

  WordSection(d, QStringLiteral("Entities"));
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& t = *model.getEntity(i);
    d.newBlock();
    d.typeLine(t.getName());
    d.setFont(doc::NameFont());
    d.newBlock();
    d.typeLine(QStringLiteral("Kurzname\t\t") + t.getKurzName());
    d.typeLine(QStringLiteral("PK-Name\t\t") + t.getPKName());
    d.mark();
    TypeBlock(d, QStringLiteral("Beschreibung:"), t.getBeschreibung(), 1);
    TypeBlock(d, QStringLiteral("Noch zu Erledigen:"), t.getToDo(), 1);
    d.mark();
    d.setFont(doc::TextFont());
  }

  WordSection(d, QStringLiteral("Attribute der Entities"));
  d.mark();
  d.mark();
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& t = *model.getEntity(i);
    WordName(d, t.getName());
    for (std::int32_t k = 0; k < t.getAttribCount(); ++k) {
      const CAttrib& a = *t.getAttrib(k);
      WordName(d, a.getName());
      d.newBlock();
      if (a.getPrimaryKey()) d.typeLine(QStringLiteral("Attribut ist ein Primärschlüssel"));
      if (a.getForeignKey()) d.typeLine(QStringLiteral("Attribut ist ein Fremdschlüssel"));
      if (!IsBlank(a.getDefaultString(false)))
        d.typeLine(QStringLiteral("Default-Wert: ") + a.getDefaultString(true));
      TypeAll(d, DocTypeLines(a, DocForm::Word));
      if (a.isNotNull()) d.typeLine(QStringLiteral("Attribut hat die Eigenschaft NOT NULL"));
      TypeBlock(d, QStringLiteral("Beschreibung:"), a.getBeschreibung(), 1);
      d.mark();
      // Each column restores the text font, so the next column's name starts from the same font.
      d.setFont(doc::TextFont());
    }
  }
  d.mark();
  d.mark();

  WordSection(d, QStringLiteral("Beziehungen"));
  for (std::int32_t i = 0; i < model.getRelationCount(); ++i) {
    const CRelation& r = *model.getRelation(i);
    WordName(d, r.getName());
    TypeLabelled(d, QStringLiteral("Parent Verb:"), r.getVerbPhrase());
    TypeLabelled(d, QStringLiteral("Child Verb:"), r.getInversVerbPhrase());
    d.mark();
    // A missing table has already been reported by the lookup; it documents as an empty name.
    const CEntity* parent = model.getCEntity_Object_ID(r.getParentEntity_ID());
    const CEntity* child = model.getCEntity_Object_ID(r.getChildEntity_ID());
    const QString parentName = parent ? parent->getName() : QString();
    const QString childName = child ? child->getName() : QString();
    // One summary line: parent name, child name, then the parent and child cardinality texts
    // joined together.
    d.typeLine(parentName + QStringLiteral(" :  ") + childName + QStringLiteral("   =    ") +
               ParentCardinalityText(r.getParentCardinality(), true) + ChildCardinalityText(r.getChildCardinality()));
    // Names the columns of one side by walking the relation's attribute pairs. A missing table
    // ends it, and a pair whose column is not found is left out without a notice.
    const auto pairs = [&](const CEntity* table, bool parentSide) {
      if (!table) return;
      for (std::int32_t k = 0; k < r.getAttrib_ID_Count(); ++k) {
        const CAttrib* a =
            table->findCAttrib_Object_ID(parentSide ? r.getParent_Attrib_ID(k) : r.getChild_Attrib_ID(k));
        if (!a) continue;
        WordName(d, QStringLiteral("Attribut: ") + a->getName());
      }
    };
    d.typeLine(QStringLiteral("Parent:   ") + parentName);
    pairs(parent, true);
    d.typeLine(QStringLiteral("Child:   ") + childName);
    pairs(child, false);
    TypeNote(d, QStringLiteral("Beschreibung:"), r.getBeschreibung());
    TypeNote(d, QStringLiteral("ToDo-Liste:"), r.getToDo());
  }
}

void CProject::ExportNachNotepad() {
  // The lambda captures this; the export helper decides when the writer runs and on which
  // document.
  ExportDocText([this](WordDocument& d) { WriteDocText(*this, d); });
}

void CProject::ExportNachWinword() {
  ExportDocWord([this](WordDocument& d) { WriteDocWord(*this, d); });
}

}  // namespace L

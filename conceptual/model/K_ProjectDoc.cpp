/*
 * Writes the project documentation into a WordDocument in two forms, plain text and word
 * processor. Both walk the model in order: entities with their short name and description, then
 * each entity's attributes with key, type and not-null lines from AttribLines. Only the word form
 * adds a section of relations with verbs, cardinality, parent and child. The two export methods
 * hand the writers as callbacks to ExportDocText and ExportDocWord, which supply the document.
 * DocTypeLine returns a null string after its error box, and AttribLines then leaves out the type
 * line.
 */
#include "conceptual/model/K_ProjectDoc.h"

#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CAttribliste.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ProjectDoc.h"
#include "frame/Records.h"

namespace K {

QString DocTypeLine(const CAttrib& a, bool wordExport) {
  const std::int32_t code = a.getDataTypCode();
  // Only T_INT and the codes from T_FLOAT to T_BLOB inclusive have a type line; any other code
  // gets the error box with the code appended.
  if (code == T_INT || (code >= T_FLOAT && code <= T_BLOB))
    return QStringLiteral("Datentyp      : \t") + a.getDataTypName();
  // The word export's text names the logical module; it is the text users and their notes know.
  ShowErrorBox(QStringLiteral("Fehler"),
               (wordExport ? QStringLiteral("Fehlerhafte Case-Anweisung in Modul L_Project, Methode Export nach Winword")
                           : QStringLiteral("Fehlerhafte Case-Anweisung in Modul K_Project, Methode Export nach Notepad")) +
                   QStringLiteral("\r\nTypIndex: ") + QString::number(code));
  // A default QString is null, which is what AttribLines tests for.
  return QString();
}

namespace {

// Lines of an attribute both forms share: key, type and not-null.
void AttribLines(WordDocument& d, const CAttrib& a, bool wordExport) {
  if (a.isPrimaryKey()) d.typeLine(QStringLiteral("Attribut ist ein Primärschlüssel"));
  const QString type = DocTypeLine(a, wordExport);
  // This tests isNull rather than isEmpty, so only the error case drops the line.
  if (!type.isNull()) d.typeLine(type);
  if (a.getNotNull()) d.typeLine(QStringLiteral("Attribut hat die Eigenschaft NOT NULL"));
}

}  // namespace

void WriteDocText(const CProject& p, WordDocument& d) {
  const CModell& model = *p.getModell();
  WriteTextHead(d, p, p.getFileName(), QStringLiteral("Projekt-Dokumentation"));
  d.mark();
  TypeBlock(d, QStringLiteral("Bemerkungen:"), p.getBemerkung(), 3);
  d.typeLine(QStringLiteral("Entities:"));
  // The first pass lists every entity; a second pass over the same model order lists the
  // attributes grouped under each entity's name.
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& e = *model.getEntity(i);
    d.typeLine(e.getName());
    d.typeLine(QStringLiteral("Kurzname:\t\t") + e.getKurzName());
    TypeBlock(d, QStringLiteral("Beschreibung:"), e.getBeschreibung(), 2);
  }
  d.mark();
  d.mark();
  d.typeLine(QStringLiteral("Attribute der Entities:"));
  d.mark();
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& e = *model.getEntity(i);
    d.typeLine(e.getName());
    for (std::int32_t k = 0; k < e.getAttribCount(); ++k) {
      const CAttrib& a = *e.getAttrib(k);
      d.typeLine(a.getName());
      d.mark();
      // false picks the error text of the text export.
      AttribLines(d, a, false);
      TypeBlock(d, QStringLiteral("Beschreibung:"), a.getBeschreibung(), 2);
    }
  }
}

void WriteDocWord(const CProject& p, WordDocument& d) {
  const CModell& model = *p.getModell();
  WriteWordHead(d, p, p.getFileName());
  TypeBlock(d, QStringLiteral("Bemerkungen"), p.getBemerkung(), 3);
  d.setFont(doc::TextFont());

  WordSection(d, QStringLiteral("Entities"));
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& e = *model.getEntity(i);
    d.newBlock();
    d.typeLine(e.getName());
    d.setFont(doc::NameFont());
    d.newBlock();
    d.typeLine(QStringLiteral("Kurzname\t\t") + e.getKurzName());
    d.mark();
    TypeBlock(d, QStringLiteral("Beschreibung:"), e.getBeschreibung(), 1);
  }

  WordSection(d, QStringLiteral("Attribute der Entities"));
  d.mark();
  d.mark();
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity& e = *model.getEntity(i);
    WordName(d, e.getName());
    for (std::int32_t k = 0; k < e.getAttribCount(); ++k) {
      const CAttrib& a = *e.getAttrib(k);
      WordName(d, a.getName());
      d.newBlock();
      // true picks the error text of the word export.
      AttribLines(d, a, true);
      TypeBlock(d, QStringLiteral("Beschreibung:"), a.getBeschreibung(), 2);
      // The text font is restored after each attribute, so the next name or section starts from
      // it.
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
    // The parent's and child's cardinality texts are joined into one line.
    d.typeLine(QStringLiteral("Kardinalität:  ") + ParentCardinalityText(r.getParentCardinality(), false) +
               ChildCardinalityText(r.getChildCardinality()));
    // A missing entity has already been reported by the lookup; it documents as an empty name.
    const CEntity* parent = model.getCEntity_Object_ID(r.getParentEntity_ID());
    // A null lookup result writes the label with nothing after it.
    d.typeLine(QStringLiteral("Parent:   ") + (parent ? parent->getName() : QString()));
    const CEntity* child = model.getCEntity_Object_ID(r.getChildEntity_ID());
    d.typeLine(QStringLiteral("Child:   ") + (child ? child->getName() : QString()));
    TypeNote(d, QStringLiteral("Beschreibung:"), r.getBeschreibung());
  }
}

void CProject::ExportNachNotepad() {
  // The lambda captures this, so the project must outlive the call; the writer runs on the
  // document that ExportDocText provides.
  ExportDocText([this](WordDocument& d) { WriteDocText(*this, d); });
}

void CProject::ExportNachWinword() {
  // This differs from ExportNachNotepad only in the exporter and writer it pairs.
  ExportDocWord([this](WordDocument& d) { WriteDocWord(*this, d); });
}

}  // namespace K

#pragma once
// A small logical project for the documentation tests, on a catalogue with one type of every
// code from 0 to 18 ("T0" to "T18") besides VARCHAR.
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/Records.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "logical/script_models.h"

namespace ldoc {

inline void UseCodeCatalog(L::CProject& p) {
  std::vector<TDataTyp> types{{"VARCHAR", T_VSTRING}};
  for (int code = 0; code <= 18; ++code) types.push_back({QString("T%1").arg(code), code});
  *p.getDataBase_TypListe() = *MakeCatalog(types);
}

// A project with fixed descriptive texts and no tables.
inline void Describe(L::CProject& p) {
  p.Init(QString());
  UseCodeCatalog(p);
  TProjektRecord rec = p.getProjektRecord();
  rec.ProjektName = "Lager";
  rec.Firma = "Muster GmbH";
  rec.Copyright = "(c) 2026";
  rec.CreateDate = "01.02.2026 10:00:00";
  rec.ModifiedDate = "03.04.2026 11:30:00";
  rec.Bemerkung = "Zeile 1\r\nZeile 2";
  p.setProjektRecord(rec);
  p.setFileName("/home/u/lager.dbl");
}

struct Small {
  L::CEntity* kunde;
  L::CEntity* auftrag;
  L::CRelation* relation;
};

// KUNDE (key, string with default and description, numeric default 0) and AUFTRAG (key,
// foreign key, computed column), one relation between them.
inline Small SmallProject(L::CProject& p) {
  Describe(p);
  Small s{};
  s.kunde = smodel::AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "T1", 0, 0, true}});
  s.kunde->setKurzName("KD");
  s.kunde->setBeschreibung("Kunden\r\nund Interessenten");
  s.kunde->setToDo("Adresse prüfen");
  auto* name = smodel::AddColumn(p, s.kunde, {"NAME", "T6", 40});
  name->setDefaultStr("O'Neil");
  name->setBeschreibung("Familienname\r\nund Vorname");
  smodel::AddColumn(p, s.kunde, {"RABATT", "T4", 5, 2})->setDefaultNumeric(0);
  s.auftrag = smodel::AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", "T1", 0, 0, true}});
  s.auftrag->setKurzName("AU");
  auto* fk = smodel::AddColumn(p, s.auftrag, {"KNR", "T1"});
  fk->setForeignKey(true);
  smodel::AddColumn(p, s.auftrag, {"DOPPELT", "T13"})->setFormel("ANR * 2");
  s.relation = smodel::AddRelation(p, "KUNDE_AUFTRAG", "FK_AUFTRAG_KUNDE", s.kunde, s.auftrag,
                                   {{s.kunde->getAttrib(0), fk}});
  s.relation->setParentCardinality(1);
  s.relation->setChildCardinality(2);
  s.relation->setVerbPhrase("erteilt");
  s.relation->setInversVerbPhrase("gehört zu");
  s.relation->setBeschreibung("Jeder Auftrag hat einen Kunden");
  s.relation->setToDo("Löschregel klären");
  return s;
}

}  // namespace ldoc

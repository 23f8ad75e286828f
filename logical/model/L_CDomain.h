#pragma once
// A domain: a named type of the model's catalogue with length, scale and two texts. Domains
// are never stored in the model file.
#include <QString>
#include <cstdint>

#include "logical/model/L_CObject.h"

class CCounter;

namespace L {

class CDataBase_TypListe;

class CDomain : public CObject {
 public:
  // Takes the counter's next number; starts as CHAR (50, 0).
  CDomain(const CDataBase_TypListe* catalogue, const QString& name, CCounter* counter);

  // Finds the type by its upper-cased name; an unknown name shows an error box and falls
  // back to entry 0 with the string code. Length and scale are stored in every case.
  void setDBS_DataTyp(const QString& typName, std::int32_t len1, std::int32_t len2);

  std::int32_t getDataTypIndex() const { return DataTypIndex; }
  std::int32_t getDataTypID() const { return DataTypID; }
  std::int32_t getDatentypLen1() const { return Len1; }
  std::int32_t getDatentypLen2() const { return Len2; }

  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }

  void Edit() override {}

 private:
  std::int32_t DataTypIndex = -1;
  std::int32_t DataTypID = -1;
  std::int32_t Len1 = 0;
  std::int32_t Len2 = 0;
  QString Beschreibung;
  QString ToDo;
  CCounter* Counter;
  const CDataBase_TypListe* TypListe;
};

}  // namespace L

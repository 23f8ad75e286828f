#pragma once
// A generator of the logical model: a start value and two texts.
#include <QString>
#include <cstdint>

#include "frame/OwnerList.h"
#include "logical/model/L_CObject.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CDataBase_TypListe;
class CGenerator;
class CProject;
class ScriptFile;

// The model's generators; the model owns them.
using CGeneratorList = OwnerList<CGenerator>;

class CGenerator : public CObject {
 public:
  static constexpr std::int32_t kRecordVersion = 1;


  // Takes the counter's next number. The project may be none for a free-standing generator.
  CGenerator(const QString& name, CProject* project, CCounter* counter);

  void setGeneratorList(const CGeneratorList* list) { GeneratorList = list; }
  const CGeneratorList* getGeneratorList() const { return GeneratorList; }

  std::int32_t getStart() const { return Start; }
  void setStart(std::int32_t v) { Start = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }

  // Opens the property dialog; OK marks the project modified and renames the tree node.
  void Edit(const CDataBase_TypListe& catalogue);
  // Generators are edited with their catalogue only.
  void Edit() override {}

  void writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                const CDataBase_TypListe& catalogue) const;

  // The record stores no object number: a generator read keeps the number it drew.
  void SaveToFile(BinWriter& file) const;
  void LoadFromFile(BinReader& file);

 private:
  std::int32_t Start = 0;
  QString Beschreibung;
  QString ToDo;
  const CGeneratorList* GeneratorList = nullptr;
  CProject* Project;
  CCounter* Counter;
};

}  // namespace L

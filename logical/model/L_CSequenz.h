#pragma once
// A database sequence of the logical model: start, step, limits and options, two texts.
#include <QString>
#include <cstdint>

#include "frame/OwnerList.h"
#include "logical/model/L_CObject.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CDataBase_TypListe;
class CProject;
class ScriptFile;
class CSequenz;

// The model's sequences; the model owns them.
using CSequenzList = OwnerList<CSequenz>;

class CSequenz : public CObject {
 public:
  static constexpr std::int32_t kRecordVersion = 1;
  static constexpr std::int32_t kNotGiven = -1;
  static constexpr std::int32_t kMaxIntValue = -999;  // Max: the largest value


  // Takes the counter's next number. The project may be none for a free-standing sequence.
  CSequenz(const QString& name, CProject* project, CCounter* counter);

  void setSequenzList(const CSequenzList* list) { SequenzList = list; }
  const CSequenzList* getSequenzList() const { return SequenzList; }

  std::int32_t getStart() const { return Start; }
  void setStart(std::int32_t v) { Start = v; }
  std::int32_t getStep() const { return Step; }
  void setStep(std::int32_t v) { Step = v; }
  std::int32_t getMin() const { return Min; }
  void setMin(std::int32_t v) { Min = v; }
  std::int32_t getMax() const { return Max; }
  void setMax(std::int32_t v) { Max = v; }
  bool getCycle() const { return Cycle; }
  void setCycle(bool v) { Cycle = v; }
  bool getCache() const { return Cache; }
  void setCache(bool v) { Cache = v; }
  bool getOrder() const { return Order; }
  void setOrder(bool v) { Order = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }

  // Opens the property dialog; OK marks the project modified and renames the tree node.
  void Edit(const CDataBase_TypListe& catalogue);
  // Sequences are edited with their catalogue only.
  void Edit() override {}

  void writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                const CDataBase_TypListe& catalogue) const;

  // The record stores no object number: a sequence read keeps the number it drew.
  void SaveToFile(BinWriter& file) const;
  void LoadFromFile(BinReader& file);

 private:
  std::int32_t Start = 0;
  std::int32_t Step = 1;
  std::int32_t Min = kNotGiven;
  std::int32_t Max = kNotGiven;
  bool Cycle = false;
  bool Cache = false;
  bool Order = false;
  QString Beschreibung;
  QString ToDo;
  CCounter* Counter;
  const CSequenzList* SequenzList = nullptr;
  CProject* Project;
};

}  // namespace L

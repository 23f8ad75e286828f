#pragma once
// The ordered attributes of one entity, relation or ternary relation. The list owns them.
#include <cstdint>
#include <memory>

#include "conceptual/model/K_CAttrib.h"
#include "frame/OwnerList.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CDataBase_TypListe;

class CAttribliste {
 public:
  static constexpr std::int32_t kListVersion = 1;

  CAttribliste(CDataBase_TypListe* typListe, CCounter* counter) : TypListe(typListe), Counter(counter) {}
  CAttribliste(const CAttribliste&) = delete;
  CAttribliste& operator=(const CAttribliste&) = delete;

  // Replaces the content by copies of the other list's attributes, each with a new number.
  void Assign(const CAttribliste& other);

  std::int32_t getAttribCount() const { return static_cast<std::int32_t>(Attribs.size()); }
  // A bad index shows the error box and gives nullptr.
  CAttrib* getAttrib(std::int32_t index) const;
  CAttrib* addAttrib(std::unique_ptr<CAttrib> attrib) { return Attribs.append(std::move(attrib)); }
  // Takes the attribute out, after asking when ask is set; nullptr when the answer was No or
  // the index is bad.
  std::unique_ptr<CAttrib> DeleteAttrib(std::int32_t index, bool ask);
  // Both do nothing without a neighbour in that direction.
  void moveAttribUp(std::int32_t index);
  void moveAttribDown(std::int32_t index);

  const OwnerList<CAttrib>& items() const { return Attribs; }
  CDataBase_TypListe* getDataBase_TypListe() const { return TypListe; }
  std::int32_t getPrimaryKeyCount() const;

  void SaveToFile(BinWriter& file);
  // withListVersion false: the count stands first (lists of model records before version 3).
  void LoadFromFile(BinReader& file, bool withListVersion);

 private:
  OwnerList<CAttrib> Attribs;
  std::int32_t ListVersion = kListVersion;
  CDataBase_TypListe* TypListe;
  CCounter* Counter;
};

}  // namespace K

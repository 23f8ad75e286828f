/*
 * Keeps the attributes of one entity or relation in an owning list and carries them between that
 * list, the dialogs and the binary model file. Assign rebuilds the list from another list. The
 * accessors check the index before they touch the list. SaveToFile writes the version, then the
 * count, then each attribute record. LoadFromFile reads them back in the same order and appends to
 * whatever the list already holds.
 */
#include "conceptual/model/K_CAttribliste.h"

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"

namespace K {

namespace {
// The smallest attribute record (version 1, empty strings) takes this many bytes.
constexpr qsizetype kMinAttribBytes = 22;
}  // namespace

void CAttribliste::Assign(const CAttribliste& other) {
  // Last to first, as the list frees its attributes.
  while (!Attribs.isEmpty()) Attribs.takeAt(Attribs.size() - 1);
  // Each copy is made with this list's own type list and counter, so it belongs to this list even
  // when the source list uses other ones.
  for (const CAttrib* from : other.Attribs) {
    auto copy = std::make_unique<CAttrib>(TypListe, from->getName(), Counter);
    copy->Assign(*from);
    Attribs.append(std::move(copy));
  }
}

CAttrib* CAttribliste::getAttrib(std::int32_t index) const {
  if (index < 0 || index >= getAttribCount()) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Falscher Parameter in Modul CEntity, Methode getAttrib: ") + QString::number(index));
    return nullptr;
  }
  return Attribs.at(index);
}

std::unique_ptr<CAttrib> CAttribliste::DeleteAttrib(std::int32_t index, bool ask) {
  // Unlike getAttrib, a bad index shows no error box here; the caller only gets nullptr.
  if (index < 0 || index >= getAttribCount()) return nullptr;
  if (ask && !AskYesNo(QStringLiteral("Attribut löschen"), QStringLiteral("Wollen Sie wirklich das Attribut\r\n") +
                                                                Attribs.at(index)->getName() +
                                                                QStringLiteral("\r\nlöschen"))) {
    return nullptr;
  }
  return Attribs.takeAt(index);
}

void CAttribliste::moveAttribUp(std::int32_t index) {
  // Index 0 has no upper neighbour. With 3 attributes, index 2 moves to 1, while index 0 or 3 does
  // nothing.
  if (index < 1 || index >= getAttribCount()) return;
  Attribs.move(index, index - 1);
}

void CAttribliste::moveAttribDown(std::int32_t index) {
  // index + 1 must still be a valid index, so with 3 attributes only indexes 0 and 1 can move
  // down.
  if (index < 0 || index + 1 >= getAttribCount()) return;
  Attribs.move(index, index + 1);
}

std::int32_t CAttribliste::getPrimaryKeyCount() const {
  std::int32_t n = 0;
  for (const CAttrib* a : Attribs) n += a->isPrimaryKey() ? 1 : 0;
  return n;
}

void CAttribliste::SaveToFile(BinWriter& file) {
  // The current version is set before writing, so a list loaded from an older file is saved in the
  // current layout.
  ListVersion = kListVersion;
  file.writeInt32(ListVersion);
  file.writeInt32(getAttribCount());
  for (CAttrib* a : Attribs) a->SaveToFile(file);
}

void CAttribliste::LoadFromFile(BinReader& file, bool withListVersion) {
  if (withListVersion) ReadRecordVersion(file, kListVersion);
  const std::int32_t count = file.readCount(kMinAttribBytes);
  for (std::int32_t i = 0; i < count; ++i) {
    // The name "Dummy" only serves to construct the attribute before its record is read into it;
    // the counter is the list's own.
    auto attrib = std::make_unique<CAttrib>(TypListe, QStringLiteral("Dummy"), Counter);
    attrib->LoadFromFile(file);
    Attribs.append(std::move(attrib));
  }
  // After a load the list counts as current, matching what SaveToFile writes next.
  ListVersion = kListVersion;
}

}  // namespace K

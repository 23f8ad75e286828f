/*
 * Implements a table's life cycle: construction against a catalogue, editing through the dialog
 * service, copying, its column list, and reading and writing its record. The Attribs list owns the
 * columns. Every column that enters it goes through hold, which links its check flag to the
 * table's FlagCounts, and DeleteAttrib unlinks a column before handing it out. Project may be
 * null; then changes are not marked, the pane is not told, and Edit does nothing. A record holds
 * the table fields, the geometry, the columns in order, and the box record last.
 */
#include "logical/model/L_CEntity.h"

#include <memory>
#include <stdexcept>

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"
#include "platform/TextRules.h"

namespace L {

namespace {

// The smallest attribute record (version 1, empty strings) is far above this.
constexpr qsizetype kMinAttribBytes = 64;

[[noreturn]] void ListIndexError(std::int32_t index) {
  // The message carries the index that left the list.
  throw std::out_of_range(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index).toStdString());
}

// Reads one byte as unsigned, matching the single raw byte SaveToFile writes for Reserved.
std::uint8_t ReadRawByte(BinReader& file) { return static_cast<std::uint8_t>(file.readBytes(1).at(0)); }

}  // namespace

CEntity::CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
                 CDataBase_TypListe* catalogue)
    : CObject(name, kTypEntity, counter->getNext()),
      EntityBase(::MakeKurzName(name), withBox),
      Counter(counter),
      Project(project),
      TypListe(catalogue ? catalogue : (project ? project->getDataBase_TypListe() : nullptr)) {
  // Only the working copy may go without a box; any other name is reported, but the table is still
  // built.
  if (!withBox && name != QLatin1String("clone")) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Modul CEntity, Modul create\r\nFehler im Parameter, AOwner ist nilName: ") + name);
  }
}

CEntity::~CEntity() {
  if (View) View->Freed();
  freeAttribs();
}

void CEntity::freeAttribs() {
  // The count is reset directly rather than through each column.
  Attribs.clear();
  FlagCounts = {};
}

CAttrib* CEntity::hold(CAttrib* attrib) {
  // Every path into Attribs passes through here, so the table's check count includes the new
  // column's flag.
  attrib->setFlagCounts(&FlagCounts);
  return attrib;
}

EntityInterface* CEntity::pane() const { return Project ? Project->getPEntity() : nullptr; }

void CEntity::markModified() const {
  if (Project) Project->setModified(true);
}

void CEntity::Edit() {
  takeGeometryFromBox();
  const QString oldName = getName();
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  // Without an own list, the project's table list is handed to the dialog.
  const EntityList* tables = List ? List : &Project->getEntityList();
  std::unique_ptr<CEntity> edited = dialogs->EditEntity(*Project, *this, tables->toList(), *Counter);
  // No result leaves the table unchanged.
  if (!edited) return;
  // Through the model: a deleted column takes the relations' pairs that name it along.
  Project->getModell()->TakeEdited(*this, *edited);
  // The name is compared with the one saved before TakeEdited, so the pane renames only on a real
  // change.
  if (getName() != oldName) {
    if (EntityInterface* p = pane()) p->Int_RenameCObject(this, oldName, getName());
  }
  if (View) View->Neuzeichnen();
  // The box may have grown or moved: its lines follow.
  if (EntityInterface* p = pane()) p->RepaintDiagram();
}

void CEntity::Assign(const CEntity& source) {
  CObject::Assign(source);
  assignEntity(source);
  PKName = source.PKName;
  Reserved = source.Reserved;
  ToDo = source.ToDo;
  ScriptStart = source.ScriptStart;
  ScriptEnde = source.ScriptEnde;
  // The old columns go first. Each source column is rebuilt on this table's catalogue and counter,
  // then Assign copies its number over the one the counter handed out.
  freeAttribs();
  for (const CAttrib* from : source.Attribs) {
    hold(Attribs.append(std::make_unique<CAttrib>(TypListe, from->getName(), Counter)))->Assign(*from);
  }
}

// ---- box

void CEntity::setBoxPosition(std::int32_t top, std::int32_t left) {
  Box.setStoredTop(top);
  Box.setStoredLeft(left);
}

void CEntity::setBackColor(TColor c) {
  markModified();
  Box.BackColor = c;
}
void CEntity::setHeaderColor(TColor c) {
  markModified();
  Box.HeaderColor = c;
}
void CEntity::setPKFKColor(TColor c) {
  markModified();
  Box.PKFKColor = c;
}
void CEntity::setAttribColor(TColor c) {
  markModified();
  Box.AttribColor = c;
}
void CEntity::setDatentypColor(TColor c) {
  markModified();
  Box.DatentypColor = c;
}
void CEntity::setLinieColor(TColor c) {
  markModified();
  Box.LinieColor = c;
}

void CEntity::setBoxColors(TColor back, TColor header, TColor pkfk, TColor attrib, TColor datentyp, TColor linie) {
  Box.BackColor = back;
  Box.HeaderColor = header;
  Box.PKFKColor = pkfk;
  Box.AttribColor = attrib;
  Box.DatentypColor = datentyp;
  Box.LinieColor = linie;
}

// ---- columns

CAttrib* CEntity::getAttrib(std::int32_t index) const {
  // An out-of-range index is reported here and gives nullptr, whereas insert, delete and move
  // throw.
  if (index < 0 || index >= Attribs.size()) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Falscher Parameter in Modul CEntity, Methode getAttrib: ") + QString::number(index));
    return nullptr;
  }
  return Attribs.at(index);
}

CAttrib* CEntity::findCAttrib_Object_ID(std::int32_t id) const {
  for (CAttrib* a : Attribs) {
    // A linear search by object number; the first match wins.
    if (a->getObject_ID() == id) return a;
  }
  return nullptr;
}

CAttrib* CEntity::getCAttrib_Object_ID(std::int32_t id) const {
  CAttrib* a = findCAttrib_Object_ID(id);
  if (!a) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Modul L_CEntity, Methode getCAttrib_Object_ID\r\n"
                                "Das Attribut mit der ID konnte nicht gefunden werden: ") +
                     QString::number(id));
  }
  return a;
}

CAttrib* CEntity::addAttrib(std::unique_ptr<CAttrib> attrib) { return hold(Attribs.append(std::move(attrib))); }

CAttrib* CEntity::insertAttrib(std::int32_t index, std::unique_ptr<CAttrib> attrib) {
  // index may equal the size, which appends.
  if (index < 0 || index > Attribs.size()) ListIndexError(index);
  return hold(Attribs.insert(index, std::move(attrib)));
}

std::unique_ptr<CAttrib> CEntity::DeleteAttrib(std::int32_t index, bool ask) {
  if (index < 0 || index >= Attribs.size()) ListIndexError(index);
  if (ask && !AskYesNo(QString(), QStringLiteral("Wollen Sie wirklich das Attribut\r\n") +
                                      Attribs.at(index)->getName() + QStringLiteral("\r\nlöschen"))) {
    return nullptr;
  }
  std::unique_ptr<CAttrib> taken = Attribs.takeAt(index);
  // Unlinks the count, so the taken column's check no longer counts for this table and another
  // table can hold it.
  taken->setFlagCounts(nullptr);
  return taken;
}

void CEntity::moveAttribUp(std::int32_t index) {
  // The reported index is the one that would leave the list: index 0 reports -1.
  if (index < 1 || index >= Attribs.size()) ListIndexError(index < 1 ? index - 1 : index);
  Attribs.move(index, index - 1);
}

void CEntity::moveAttribDown(std::int32_t index) {
  // The last of 5 columns, index 4, reports 5.
  if (index < 0 || index + 1 >= Attribs.size()) ListIndexError(index < 0 ? index : index + 1);
  Attribs.move(index, index + 1);
}

// ---- file

void CEntity::SaveToFile(BinWriter& file) {
  RecordVersion = kRecordVersion;
  // The box geometry is taken in first so that writeGeometry stores what is shown.
  takeGeometryFromBox();
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, KurzName);
  WriteLStr(file, PKName);
  // Reserved is one raw byte, unlike the 32-bit integers around it.
  file.writeBytes(QByteArray(1, static_cast<char>(Reserved)));
  file.writeBool(WeakEntity);
  file.writeBool(WeakByRelation);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
  WriteLStr(file, ScriptStart);
  WriteLStr(file, ScriptEnde);
  writeGeometry(file);
  // The count precedes the columns so that readRecord knows how many column records follow.
  file.writeInt32(static_cast<std::int32_t>(Attribs.size()));
  for (CAttrib* a : Attribs) a->SaveToFile(file);
  writeBoxRecord(file);
}

void CEntity::LoadFromFile(BinReader& file, bool keepForeignKeys) { readRecord(file, false, keepForeignKeys); }

void CEntity::LoadFromPaste(BinReader& file) { readRecord(file, true, true); }

void CEntity::readRecord(BinReader& file, bool paste, bool keepForeignKeys) {
  RecordVersion = file.readVersion(kRecordVersion, QStringLiteral("Eine Tabelle"));
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  KurzName = ReadLStr(file);
  PKName = ReadLStr(file);
  Reserved = ReadRawByte(file);
  // Version 2 added WeakEntity and version 3 added WeakByRelation; older records get false.
  WeakEntity = RecordVersion > 1 ? file.readBool() : false;
  WeakByRelation = RecordVersion >= 3 ? file.readBool() : false;
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
  ScriptStart = ReadLStr(file);
  ScriptEnde = ReadLStr(file);
  readGeometry(file);

  // kMinAttribBytes is passed as the least size one column record takes.
  const std::int32_t count = file.readCount(kMinAttribBytes);
  // Key columns count whether or not they are kept.
  int primaryKeys = 0;
  QString primaryName;
  for (std::int32_t i = 0; i < count; ++i) {
    // Each column is read into a fresh object; the record overwrites its placeholder name and its
    // counter number.
    auto attrib = std::make_unique<CAttrib>(TypListe, QStringLiteral("Dummy"), Counter);
    if (paste) {
      attrib->LoadFromPaste(file);
      // A pasted table belongs to no relation of the model it lands in.
      attrib->setRelation_ID(0);
      attrib->setLinkedRelation_ID(0);
    } else {
      attrib->LoadFromFile(file);
    }
    // Only a plain load with keepForeignKeys false drops foreign-key columns; pasted columns are
    // always kept.
    const bool dropped = !paste && !keepForeignKeys && attrib->getForeignKey();
    if (attrib->getPrimaryKey()) {
      ++primaryKeys;
      primaryName = attrib->getName();
    }
    // A dropped column is destroyed with its unique_ptr at the end of the iteration.
    if (!dropped) hold(Attribs.append(std::move(attrib)));
  }
  // A key name is derived only for a single key column, so key column ID gives PK_ID; two or more
  // key columns leave it empty.
  if (PKName.isEmpty() && primaryKeys == 1) PKName = QStringLiteral("PK_") + primaryName;
  // The box record comes last, as in SaveToFile.
  readBoxRecord(file);
}

void CEntity::SaveToFileName(const QString& fileName) {
  BinWriter file;
  SaveToFile(file);
  SaveFileAtomically(fileName, file.data(), SaveSync::Skip);
}

}  // namespace L

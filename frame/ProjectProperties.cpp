/*
 * Holds a project's property record and the object-tree look, with setters that flag the project
 * modified, access to the four box fonts by a 1-based index, and the reading and writing of the
 * record part both model files store alike. writeTexts and readTexts, and writeLooks and
 * readLooks, mirror each other cell for cell, because the stream holds only values in order and no
 * field names. readLooks takes the file version so it can skip cells that older files lack.
 * DefaultProjektRecord gives the record of a new project, and resetTexts restores its text part.
 */
#include "frame/ProjectProperties.h"

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/Clock.h"

namespace {

// k counts from 1, so k = 1..4 reaches Fonts[0..3] through k - 1 in every accessor.
bool ValidFont(std::int32_t k) { return k >= 1 && k <= 4; }

// Colours travel as signed 32-bit cells; WriteColor and ReadColor cast in opposite directions and
// must stay paired.
void WriteColor(BinWriter& file, TColor c) { file.writeInt32(static_cast<std::int32_t>(c)); }
TColor ReadColor(BinReader& file) { return static_cast<TColor>(file.readInt32()); }

}  // namespace

// The dates stay empty here; resetTexts is what fills them.
TProjektRecord DefaultProjektRecord(std::int32_t width, std::int32_t height, TColor areaColor, TColor typeFontColor) {
  TProjektRecord r;
  r.ProjektName = QStringLiteral("Projekt HS-Zorv");
  r.Firma = QStringLiteral("HS-Zorv");
  r.Copyright = QStringLiteral("Copyright by ???");
  r.PrimarykeyTyp = 1;
  r.PrimaryNumerik = 38;
  r.AreaWidth = width;
  r.AreaHeight = height;
  r.AreaColor = areaColor;
  r.EntityBackColor = 0x00FFFFFF;
  r.EntityLinieColor = 0;
  // The brace order follows TProjektFont's members (size, name, bold, italic, colour), so
  // reordering that struct would quietly change these defaults.
  r.Fonts[0] = {10, QStringLiteral("ARIAL"), 1, 0, 0x00FF0000};
  r.Fonts[1] = {8, QStringLiteral("ARIAL"), 1, 0, 255};
  r.Fonts[2] = {8, QStringLiteral("ARIAL"), 0, 0, 0};
  r.Fonts[3] = {8, QStringLiteral("Times New Roman"), 0, 1, typeFontColor};
  r.Notation = 1;
  r.Reserved35 = 1;
  r.Reserved36 = 1;
  r.RelationBackColor = 0x00FFFFFF;
  r.Reserved38 = 0;
  r.RelationFontSize = 8;
  r.RelationFontName = QStringLiteral("ARIAL");
  r.RelationFontBold = 1;
  r.RelationFontItalic = 0;
  r.RelationFontColor = 0x00FF0000;
  r.Reserved44 = 0;
  r.Reserved45 = 0;
  return r;
}

// ---- properties

void ProjectProperties::resetTexts() {
  Rec.Bemerkung.clear();
  Rec.ProjektName = QStringLiteral("Projekt HS-Zorv");
  Rec.Firma = QStringLiteral("HS-Zorv");
  Rec.Copyright = QStringLiteral("Copyright by ???");
  Rec.CreateDate = FormatDateTime(CurrentClock().now());
  // The modified date is copied from the create date, so a new project shows the same time for
  // both.
  Rec.ModifiedDate = Rec.CreateDate;
}

// The dialog works on copies, so when edit gives false the record stays unchanged and the project
// is not marked modified.
bool ProjectProperties::editDiagramm(const std::function<bool(TColor&, std::int32_t&, std::int32_t&)>& edit) {
  TColor color = Rec.AreaColor;
  std::int32_t width = Rec.AreaWidth;
  std::int32_t height = Rec.AreaHeight;
  if (!edit(color, width, height)) return false;
  Rec.AreaColor = color;
  Rec.AreaWidth = width;
  Rec.AreaHeight = height;
  markModified();
  return true;
}

bool ProjectProperties::checkIndex(std::int32_t index, std::int32_t count, const char* method) {
  // For example, index 3 with count 3 fails, and the box names the method and shows 3.
  if (index >= 0 && index < count) return true;
  ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehler in Modul CProjekt, Methode %1, falscher Index: ")
                                             .arg(QLatin1String(method)) +
                                             QString::number(index));
  return false;
}

void ProjectProperties::setBemerkung(const QString& v) { Rec.Bemerkung = v; markModified(); }
void ProjectProperties::setProjektName(const QString& v) { Rec.ProjektName = v; markModified(); }
void ProjectProperties::setCopyright(const QString& v) { Rec.Copyright = v; markModified(); }
void ProjectProperties::setFirma(const QString& v) { Rec.Firma = v; markModified(); }
void ProjectProperties::setDiagrammColor(TColor v) { Rec.AreaColor = v; markModified(); }
void ProjectProperties::setNotation(std::int32_t v) { Rec.Notation = v; markModified(); }
void ProjectProperties::setEntityBackColor(TColor v) { Rec.EntityBackColor = v; markModified(); }
void ProjectProperties::setEntityLinieColor(TColor v) { Rec.EntityLinieColor = v; markModified(); }

TColor ProjectProperties::getEntityFontColor(std::int32_t k) const {
  return ValidFont(k) ? Rec.Fonts[k - 1].FontColor : 0;
}

void ProjectProperties::setEntityFontColor(std::int32_t k, TColor v) {
  // The project is marked modified before the index check, so a bad k still marks it; only this
  // setter shows a warning for a bad k.
  markModified();
  if (!ValidFont(k)) {
    ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Fehler in Modul ") + Module +
                                                 QStringLiteral(", Methode setEntityFontColor\r\nFalscher Index: ") +
                                                 QString::number(k));
    return;
  }
  Rec.Fonts[k - 1].FontColor = v;
}

QString ProjectProperties::getEntityFontName(std::int32_t k) const {
  return ValidFont(k) ? Rec.Fonts[k - 1].FontName : QStringLiteral("XXXXXXXXX");
}

void ProjectProperties::setEntityFontName(std::int32_t k, const QString& v) {
  markModified();
  if (ValidFont(k)) Rec.Fonts[k - 1].FontName = v;
}

std::int32_t ProjectProperties::getEntityFontSize(std::int32_t k) const {
  return ValidFont(k) ? Rec.Fonts[k - 1].FontSize : 88;
}

void ProjectProperties::setEntityFontSize(std::int32_t k, std::int32_t v) {
  markModified();
  if (ValidFont(k)) Rec.Fonts[k - 1].FontSize = v;
}

std::int32_t ProjectProperties::getEntityFontBold(std::int32_t k) const {
  return ValidFont(k) ? Rec.Fonts[k - 1].FontBold : 0;
}

// Unlike the size and name setters, the bold and italic setters leave the modified flag alone.
void ProjectProperties::setEntityFontBold(std::int32_t k, std::int32_t v) {
  if (ValidFont(k)) Rec.Fonts[k - 1].FontBold = v;
}

std::int32_t ProjectProperties::getEntityFontItalic(std::int32_t k) const {
  return ValidFont(k) ? Rec.Fonts[k - 1].FontItalic : 0;
}

void ProjectProperties::setEntityFontItalic(std::int32_t k, std::int32_t v) {
  if (ValidFont(k)) Rec.Fonts[k - 1].FontItalic = v;
}

// ---- the shared part of the project record

void ProjectProperties::writeTexts(BinWriter& file) const {
  // readTexts reads the same six texts in this order; both must change together.
  WriteLStr(file, Rec.Bemerkung);
  WriteLStr(file, Rec.ProjektName);
  WriteLStr(file, Rec.Firma);
  WriteLStr(file, Rec.Copyright);
  WriteLStr(file, Rec.CreateDate);
  WriteLStr(file, Rec.ModifiedDate);
}

void ProjectProperties::readTexts(BinReader& file) {
  Rec.Bemerkung = ReadLStr(file);
  Rec.ProjektName = ReadLStr(file);
  Rec.Firma = ReadLStr(file);
  Rec.Copyright = ReadLStr(file);
  Rec.CreateDate = ReadLStr(file);
  Rec.ModifiedDate = ReadLStr(file);
}

void ProjectProperties::writeLooks(BinWriter& file) const {
  // Every cell up to the version-6 relation block is written unconditionally, so a written file
  // always has the newest layout that readLooks handles.
  file.writeInt32(Rec.AreaWidth);
  file.writeInt32(Rec.AreaHeight);
  WriteColor(file, Rec.AreaColor);
  file.writeInt32(Rec.Notation);
  file.writeInt32(Rec.Reserved35);
  file.writeInt32(Rec.Reserved36);
  file.writeInt32(Rec.Reserved44);
  file.writeInt32(Rec.Reserved45);
  WriteLStr(file, Tree.FontName);
  file.writeInt32(Tree.FontSize);
  WriteColor(file, Tree.FontColor);
  WriteColor(file, Tree.Color);
  file.writeInt32(Tree.FontBold);
  file.writeInt32(Tree.FontItalic);
  WriteColor(file, Rec.EntityBackColor);
  WriteColor(file, Rec.EntityLinieColor);
  // readLooks reads this count cell and throws it away.
  file.writeInt32(4);
  for (const TProjektFont& f : Rec.Fonts) {
    WriteColor(file, f.FontColor);
    file.writeInt32(f.FontSize);
    file.writeInt32(f.FontBold);
    file.writeInt32(f.FontItalic);
  }
  // Only the first three font names are written, which is why readLooks leaves the fourth font's
  // name as it was.
  for (int k = 0; k < 3; ++k) WriteLStr(file, Rec.Fonts[k].FontName);
  file.writeInt32(Rec.PrimarykeyTyp);
  file.writeInt32(Rec.PrimaryNumerik);
  // This zero fills the cell that readLooks reads and discards right after the primary-key
  // precision.
  file.writeInt32(0);
  WriteColor(file, Rec.RelationBackColor);
  file.writeInt32(Rec.Reserved38);
  // readLooks reads this cell and discards it, just like the earlier count.
  file.writeInt32(4);
  WriteColor(file, Rec.RelationFontColor);
  file.writeInt32(Rec.RelationFontSize);
  file.writeInt32(Rec.RelationFontBold);
  file.writeInt32(Rec.RelationFontItalic);
}

void ProjectProperties::readLooks(BinReader& file, std::int32_t v) {
  Rec.AreaWidth = file.readInt32();
  Rec.AreaHeight = file.readInt32();
  Rec.AreaColor = ReadColor(file);
  // For v below 5, the notation and the four reserved cells keep their values from before the
  // read; for example, v = 4 goes straight from the area colour to the tree font name.
  if (v >= 5) {
    Rec.Notation = file.readInt32();
    Rec.Reserved35 = file.readInt32();
    Rec.Reserved36 = file.readInt32();
    Rec.Reserved44 = file.readInt32();
    Rec.Reserved45 = file.readInt32();
  }
  Tree.FontName = ReadLStr(file);
  Tree.FontSize = file.readInt32();
  Tree.FontColor = ReadColor(file);
  Tree.Color = ReadColor(file);
  Tree.FontBold = file.readInt32();
  Tree.FontItalic = file.readInt32();
  Rec.EntityBackColor = ReadColor(file);
  Rec.EntityLinieColor = ReadColor(file);
  file.readInt32();  // always four fonts
  for (TProjektFont& f : Rec.Fonts) {
    f.FontColor = ReadColor(file);
    f.FontSize = file.readInt32();
    f.FontBold = file.readInt32();
    f.FontItalic = file.readInt32();
  }
  // The name of the fourth font is not stored and keeps its value.
  for (int k = 0; k < 3; ++k) Rec.Fonts[k].FontName = ReadLStr(file);
  Rec.PrimarykeyTyp = file.readInt32();
  Rec.PrimaryNumerik = file.readInt32();
  // A stored type of 0 takes the values DefaultProjektRecord uses, type 1 with precision 38, so
  // the precision read just before is dropped too.
  if (Rec.PrimarykeyTyp == 0) {
    Rec.PrimarykeyTyp = 1;
    Rec.PrimaryNumerik = 38;
  }
  // Discards the cell that writeLooks fills with zero; any version stops after it unless v is 6 or
  // more.
  file.readInt32();
  // Below version 6 the relation colours and font keep their values from before the read.
  if (v >= 6) {
    Rec.RelationBackColor = ReadColor(file);
    Rec.Reserved38 = file.readInt32();
    file.readInt32();  // always one font block
    Rec.RelationFontColor = ReadColor(file);
    Rec.RelationFontSize = file.readInt32();
    Rec.RelationFontBold = file.readInt32();
    Rec.RelationFontItalic = file.readInt32();
  }
}

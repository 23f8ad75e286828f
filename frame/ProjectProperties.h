#pragma once
// What the projects of both model kinds share: the property block of 45 cells, the look of the
// object tree, the modified flag, the operations on them, and the part of the project record
// in which both model files store them alike.
#include <QString>
#include <cstdint>
#include <functional>

#include "frame/Records.h"
#include "platform/Colors.h"

class BinReader;
class BinWriter;

struct TTreeLooks {
  QString FontName = QStringLiteral("MS Sans Serif");
  std::int32_t FontSize = 8;
  TColor FontColor = 0;
  std::int32_t FontBold = 0;
  std::int32_t FontItalic = 0;
  TColor Color = 0xFFFFFF;
};

// The property block of a new project; the diagram size and colour and the colour of the
// data-type font differ between the model kinds.
TProjektRecord DefaultProjektRecord(std::int32_t width, std::int32_t height, TColor areaColor, TColor typeFontColor);

class ProjectProperties {
 public:
  // module names the project in the message of a bad font index.
  ProjectProperties(const QString& module, const TProjektRecord& defaults) : Rec(defaults), Module(module) {}

  void setModified(bool v) { Modified = v; }
  bool isModified() const { return Modified; }

  // The setters marked so also mark the project modified.
  const QString& getBemerkung() const { return Rec.Bemerkung; }
  void setBemerkung(const QString& v);  // modified
  const QString& getProjektName() const { return Rec.ProjektName; }
  void setProjektName(const QString& v);  // modified
  const QString& getCopyright() const { return Rec.Copyright; }
  void setCopyright(const QString& v);  // modified
  const QString& getFirma() const { return Rec.Firma; }
  void setFirma(const QString& v);  // modified
  const QString& getCreateDate() const { return Rec.CreateDate; }
  const QString& getModifiedDate() const { return Rec.ModifiedDate; }
  std::int32_t getPrimarykeyTyp() const { return Rec.PrimarykeyTyp; }
  void setPrimarykeyTyp(std::int32_t v) { Rec.PrimarykeyTyp = v; }
  std::int32_t getPrimaryNumerik() const { return Rec.PrimaryNumerik; }
  void setPrimaryNumerik(std::int32_t v) { Rec.PrimaryNumerik = v; }
  std::int32_t getDiagrammWidth() const { return Rec.AreaWidth; }
  std::int32_t getDiagrammHeight() const { return Rec.AreaHeight; }
  TColor getDiagrammColor() const { return Rec.AreaColor; }
  void setDiagrammColor(TColor v);  // modified
  std::int32_t getNotation() const { return Rec.Notation; }
  void setNotation(std::int32_t v);  // modified
  TColor getEntityBackColor() const { return Rec.EntityBackColor; }
  void setEntityBackColor(TColor v);  // modified
  TColor getEntityLinieColor() const { return Rec.EntityLinieColor; }
  void setEntityLinieColor(TColor v);  // modified

  // Box fonts k = 1 header, 2 key marks, 3 attribute names, 4 data types. A bad k reads as
  // 0, size 88 and name "XXXXXXXXX", and is ignored by the setters (the colour setter reports it).
  TColor getEntityFontColor(std::int32_t k) const;
  void setEntityFontColor(std::int32_t k, TColor v);  // modified, also for a bad k
  QString getEntityFontName(std::int32_t k) const;
  void setEntityFontName(std::int32_t k, const QString& v);  // modified
  std::int32_t getEntityFontSize(std::int32_t k) const;
  void setEntityFontSize(std::int32_t k, std::int32_t v);  // modified
  std::int32_t getEntityFontBold(std::int32_t k) const;
  void setEntityFontBold(std::int32_t k, std::int32_t v);
  std::int32_t getEntityFontItalic(std::int32_t k) const;
  void setEntityFontItalic(std::int32_t k, std::int32_t v);

  const QString& getTreeFontName() const { return Tree.FontName; }
  void setTreeFontName(const QString& v) { Tree.FontName = v; }
  std::int32_t getTreeFontSize() const { return Tree.FontSize; }
  void setTreeFontSize(std::int32_t v) { Tree.FontSize = v; }
  TColor getTreeFontColor() const { return Tree.FontColor; }
  void setTreeFontColor(TColor v) { Tree.FontColor = v; }
  std::int32_t getTreeFontBold() const { return Tree.FontBold; }
  void setTreeFontBold(std::int32_t v) { Tree.FontBold = v; }
  std::int32_t getTreeFontItalic() const { return Tree.FontItalic; }
  void setTreeFontItalic(std::int32_t v) { Tree.FontItalic = v; }
  TColor getTreeColor() const { return Tree.Color; }
  void setTreeColor(TColor v) { Tree.Color = v; }

  const TProjektRecord& getProjektRecord() const { return Rec; }

 protected:
  void markModified() { Modified = true; }
  // The texts of a new project: no remark, the default name, firm and copyright, created and
  // modified now.
  void resetTexts();
  // The diagram's colour and size through edit (the diagram dialog); when it gives true they
  // are taken and the project is modified. Gives what edit gave.
  bool editDiagramm(const std::function<bool(TColor&, std::int32_t&, std::int32_t&)>& edit);
  // False, after the error box naming the method, when the index is outside 0..count-1.
  static bool checkIndex(std::int32_t index, std::int32_t count, const char* method);
  // The six texts that follow the counter in the project record.
  void writeTexts(BinWriter& file) const;
  void readTexts(BinReader& file);
  // The record cells from the diagram size to the relation font: the notation and four
  // reserved cells from file version 5, the relation block from version 6. Reserved cells go
  // back as they were read; a stored primary-key type 0 reads as type 1 with precision 38.
  void writeLooks(BinWriter& file) const;
  void readLooks(BinReader& file, std::int32_t fileVersion);

  TProjektRecord Rec;
  TTreeLooks Tree;
  bool Modified = false;

 private:
  QString Module;
};

#pragma once
// What both model kinds and the catalogue share: data types and their abstract codes, relation
// participants, the transfer records, the project property block, the object-number counter,
// the two folder settings and the main window's interface for its children.
#include <QString>
#include <array>
#include <cstdint>

#include "frame/DefaultValue.h"
#include "platform/Colors.h"

struct TDataTyp {
  QString Name;
  std::int32_t Typ = -1;
  bool operator==(const TDataTyp&) const = default;
};

enum : std::int32_t {
  T_INT = 1, T_INT_N, T_FLOAT, T_NUMERIC, T_STRING, T_VSTRING, T_DATE, T_TIME, T_DATETIME,
  T_CURRENCY, T_BOOL, T_BLOB, T_COMPUTED_BY, T_COUNTER, T_UNIQUE, T_IMAGE, T_MEMO
};
constexpr int kTypeCodeCount = 17;

// Indexed 1 to 17; index 0 is empty.
const std::array<QString, kTypeCodeCount + 1>& DataTypCodeNames();
const std::array<QString, kTypeCodeCount + 1>& DataTypDisplayNames();
// The exact code name's code; anything else gives T_STRING.
std::int32_t DataTypNameToCode(const QString& name);

struct TMultiRelation {
  QString VerbPhrase;
  std::int32_t Cardinality = 2;
  std::int32_t Entity_ID = 0;
  bool operator==(const TMultiRelation&) const = default;
};

// Indexed 1 to 10 as in the model files; element 0 is unused.
struct TMultiRelation10 {
  std::array<TMultiRelation, 11> items;
  TMultiRelation& operator[](int i) { return items.at(static_cast<size_t>(i)); }
  const TMultiRelation& operator[](int i) const { return items.at(static_cast<size_t>(i)); }
};
void InitMultiRelation10(TMultiRelation10& array);

struct TAttribRec {
  QString DataTypName;
  std::int32_t DataTypIndex = 0;
  std::int32_t DataTypCode = 0;
  QString Name;
  QString RelationLabel;
  bool NotNull = false;
  bool PrimaryKey = false;
  bool MultiAttribut = false;
  QString MultiAttributEntityName;
  QString MultiAttributRelationName;
  std::int32_t Length = 0;
  std::int32_t Scale = 0;
  DefaultValue Default;
  bool CheckAttribute = false;
  QString CheckName;
  QString CheckBedingung;
  bool Unique = false;
  QString UniqueName;
  bool ExtraFlag = false;
  QString Beschreibung;
};

// One piece of a relation line: a straight segment from (x1, y1) to (x2, y2), or, when circle
// is set, the outline of the circle in that bounding rectangle; drawn solid or dashed.
struct TRelationGraphicRec {
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
  bool solid = true;
  bool circle = false;
  bool operator==(const TRelationGraphicRec&) const = default;
};

// A text placed along a relation line, relative to the drawing origin.
struct TRelationGraphicRecText {
  std::int32_t x = 0;
  std::int32_t y = 0;
  QString text;
  std::int32_t value = 0;
  bool operator==(const TRelationGraphicRecText&) const = default;
};

// One of the four font groups of the property block.
struct TProjektFont {
  std::int32_t FontSize = 0;
  QString FontName;
  std::int32_t FontBold = 0;
  std::int32_t FontItalic = 0;
  TColor FontColor = 0;
  bool operator==(const TProjektFont&) const = default;
};

// The project's property block of 45 cells, in file order.
struct TProjektRecord {
  QString Bemerkung;
  QString ProjektName;
  QString Firma;
  QString Copyright;
  QString CreateDate;
  QString ModifiedDate;
  std::int32_t PrimarykeyTyp = 0;
  std::int32_t PrimaryNumerik = 0;
  std::int32_t AreaWidth = 0;
  std::int32_t AreaHeight = 0;
  TColor AreaColor = 0;
  TColor EntityBackColor = 0;
  TColor EntityLinieColor = 0;
  std::array<TProjektFont, 4> Fonts;  // header, key marks, attribute names, data types
  std::int32_t Notation = 1;
  std::int32_t Reserved35 = 1;
  std::int32_t Reserved36 = 1;
  TColor RelationBackColor = 0;
  std::int32_t Reserved38 = 0;
  std::int32_t RelationFontSize = 0;
  QString RelationFontName;
  std::int32_t RelationFontBold = 0;
  std::int32_t RelationFontItalic = 0;
  TColor RelationFontColor = 0;
  std::int32_t Reserved44 = 0;
  std::int32_t Reserved45 = 0;
  bool operator==(const TProjektRecord&) const = default;
};

// Source of object numbers, one per project; numbers are never reused.
class CCounter {
 public:
  std::int32_t getNext();  // raises OverflowError past the int32 range
  void setValue(std::int32_t n) { Value = n; }
  std::int32_t getValue() const { return Value; }

 private:
  std::int32_t Value = 0;
};

// The main window's services for its children.
class MainInterface {
 public:
  virtual ~MainInterface() = default;
  virtual void NewKonzeptModell() = 0;
  virtual void NewLogischesModell() = 0;
  virtual void OpenLogischesModell() = 0;
  virtual void OpenKonzeptModell() = 0;
  virtual void CloseActiveChild() = 0;
  virtual void ExitProgram() = 0;
  virtual void LimitZoomTo100() = 0;
};

// Data folder and definition folder; both end with "/".
extern QString DBSDir;
extern QString DefDir;
// Sets both from the settings and ProgDir, as at program start.
void InitFolderSettings();

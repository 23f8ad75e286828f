#pragma once
// An attribute's default as both model kinds keep it: the has-default flag and one slot for each
// kind of value. The attribute's type code says which slot counts; the others keep what they hold.
#include <QString>
#include <cstdint>

class BinReader;
class BinWriter;

struct DefaultValue {
  bool HasDefault = false;
  std::int32_t Int = 0;
  double Float = 0;
  QString Str;
  double Numeric = 0;
  // Filled only by the transfer of a conceptual model; neither stored nor shown.
  std::int64_t Int64 = 0;

  // Each stores its slot and sets the flag.
  void setInt(std::int32_t v);
  void setFloat(double v);
  void setStr(const QString& v);
  void setNumeric(double v);
  void setInt64(std::int64_t v);
  // Clears the flag and the four stored slots; the 64-bit slot stays.
  void clear();

  // The default as SQL text, by the abstract type code. Without a default the empty text.
  // Integer codes in decimal, float and numeric with "." and up to 15 digits, string codes quoted
  // on request (an apostrophe inside doubled), the date-like codes as stored, the large-object
  // codes empty; any other code is reported and gives "ERROR".
  QString Text(std::int32_t code, bool quote) const;

  // Flag, integer, float, text and numeric slot, in the order of the model files.
  void Write(BinWriter& file) const;
  void Read(BinReader& file);

  bool operator==(const DefaultValue&) const = default;
};

// The default accessors both attribute classes offer, over one DefaultValue.
class AttribDefaults {
 public:
  const DefaultValue& getDefault() const { return Default; }
  void setDefault(const DefaultValue& v) { Default = v; }
  bool getHasDefault() const { return Default.HasDefault; }
  std::int32_t getDefaultInt() const { return Default.Int; }
  double getDefaultFloat() const { return Default.Float; }
  const QString& getDefaultStr() const { return Default.Str; }
  double getDefaultNumeric() const { return Default.Numeric; }
  // Each of these also sets has-default.
  void setDefaultInt(std::int32_t v) { Default.setInt(v); }
  void setDefaultFloat(double v) { Default.setFloat(v); }
  void setDefaultStr(const QString& v) { Default.setStr(v); }
  void setDefaultNumeric(double v) { Default.setNumeric(v); }
  // Clears has-default and the four stored slots; the 64-bit slot stays.
  void clearDefault() { Default.clear(); }

 protected:
  DefaultValue Default;
};

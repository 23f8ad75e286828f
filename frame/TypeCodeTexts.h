#pragma once
// Texts the dialogs show for catalogue values: the general type of an abstract type code, and
// terminators with their control characters made visible.
#include <QString>
#include <cstdint>

// The two model sides name code 2 differently; every other code reads the same on both.
enum class TypeTextSide { Logical, Conceptual };

// "Integer", "Integer_N" / "Int_N", ..., "Memo"; "unbekannt: " and the code for any other code.
QString GeneralTypeText(std::int32_t code, TypeTextSide side = TypeTextSide::Logical);

// Every character below code 32 written as "#" and its decimal code: CR LF shows as "#13#10".
QString ControlCharsToText(const QString& text);

// The data definition the domain and attribute dialogs compose from a type and its two numbers:
// "NUMERIC(10,2)", "VARCHAR(50)", "INTEGER"; "??" for a computed type.
QString DataDefText(const QString& typeName, std::int32_t code, std::int32_t total, std::int32_t decimals);

// The two number texts of an attribute's type: the length for Integer(N), Numeric and the two
// string codes, "X" for Currency; the scale for Numeric, "4" for Currency; empty otherwise.
QString LengthText(std::int32_t code, std::int32_t length);
QString ScaleText(std::int32_t code, std::int32_t scale);

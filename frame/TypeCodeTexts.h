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

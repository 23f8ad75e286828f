#pragma once
// Raw lists of the built-in definitions: type pairs per definition and the reserved-word lists
// from which the word lists of the sixteen files and of "erm.def" are put together.
#include <span>

namespace catalog::builtin {

struct TypePair {
  const char* name;
  const char* code;
};

extern const std::span<const TypePair> kTypesInterbase;
extern const std::span<const TypePair> kTypesFirebird;
extern const std::span<const TypePair> kTypesFirebird3;
extern const std::span<const TypePair> kTypesAccess;
extern const std::span<const TypePair> kTypesOracle1;
extern const std::span<const TypePair> kTypesOracle2;
extern const std::span<const TypePair> kTypesMySql;
extern const std::span<const TypePair> kTypesDb2;
extern const std::span<const TypePair> kTypesSqlServer;
extern const std::span<const TypePair> kTypesPostgreSql;
extern const std::span<const TypePair> kTypesSybase;
extern const std::span<const TypePair> kTypesInformix;
extern const std::span<const TypePair> kTypesSqlite;

extern const std::span<const char* const> kWordsInterbase;
extern const std::span<const char* const> kWordsOracleExtra;
extern const std::span<const char* const> kWordsFirebird;
extern const std::span<const char* const> kWordsMySql;
extern const std::span<const char* const> kWordsSqlServer;
extern const std::span<const char* const> kWordsPostgreSql;
extern const std::span<const char* const> kWordsInformix;
extern const std::span<const char* const> kWordsSqliteHead;
extern const std::span<const char* const> kWordsCombinedExtra;

}  // namespace catalog::builtin

#pragma once
// The example tables and entities that the panes' example commands put into a model: sets of
// numbered examples, each a name and its columns.
#include <cstdint>
#include <vector>

enum ExampleFlags { kExampleNone = 0, kExamplePrimaryKey = 1, kExampleNotNull = 2 };

struct ExampleColumn {
  const char* name;
  const char* typ;
  std::int32_t len1;
  std::int32_t len2;
  int flags;  // ExampleFlags
};

struct ExampleTable {
  std::int32_t number;
  const char* name;
  std::vector<ExampleColumn> columns;
};

using ExampleSet = std::vector<ExampleTable>;

// The example of that number; nullptr when the set has none.
inline const ExampleTable* FindExample(const ExampleSet& set, std::int32_t number) {
  for (const ExampleTable& t : set) {
    if (t.number == number) return &t;
  }
  return nullptr;
}

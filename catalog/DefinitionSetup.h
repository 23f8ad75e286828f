#pragma once
// Makes sure of the definition folder's contents at start and after the settings change:
// "erm.def" first, then the sixteen built-in definitions where missing.
void EnsureBuiltInDefinitionFiles();

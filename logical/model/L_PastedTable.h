#pragma once
// The names a table pasted from the clipboard gets in the receiving model: names its target
// takes, made without a box, since the table may come from a model of another target.
class PastedNames;

namespace L {

class CDataBase_TypListe;
class CEntity;

// Makes the pasted table's names (table, key, columns, checks) names of the catalogue's target:
// made valid by its character rules, a valid name keeping its letter case, and cut to its
// maximum; a column cut or cleaned to another column's name is numbered "_2", "_3", ...; the
// checks follow their renamed columns; a key or check name that cannot be one takes the
// dialogs' proposal. The table's name is taken through names ("_Kopie"). A table whose name or
// column name is a reserved word of the target, or cannot be made a name, is not to be filed:
// false, after the reserved-word box or the invalid-name box, and the table is left as it was.
bool TakePastedTableNames(const CDataBase_TypListe& catalogue, CEntity& table, PastedNames& names);

}  // namespace L

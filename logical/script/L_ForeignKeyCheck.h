#pragma once
// The model check's step for foreign keys: every relation must reference its parent's whole
// key (or one unique column) with columns of the parent columns' types.
namespace L {

class CModell;

// False after showing the first relation, in list order, that breaks the rule.
bool CheckForeignKeys(const CModell& model);

}  // namespace L

/*
 * Creates the definition folder, has the generic list make sure of "erm.def", then has the logical
 * list write the built-in definitions.
 */
#include "catalog/DefinitionSetup.h"

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Helpers.h"
#include "frame/Records.h"

void EnsureBuiltInDefinitionFiles() {
  ForceDirectoryPath(DefDir);
  {
    K::CDataBase_TypListe generic;
    generic.EnsureErmDef();
  }
  L::CDataBase_TypListe logical;
  logical.WriteDefaultDefFiles();
}

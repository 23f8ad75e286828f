#include "catalog/DefinitionSetup.h"

void EnsureBuiltInDefinitionFiles() {}

#include "UI/Frontend/Components/ItemBase.h"

REFLECT(UItemBase) {}

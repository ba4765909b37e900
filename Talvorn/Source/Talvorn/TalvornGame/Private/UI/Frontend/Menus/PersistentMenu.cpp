#include "UI/Frontend/Menus/PersistentMenu.h"

REFLECT(UPersistentMenu) {}

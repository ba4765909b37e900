#include "UI/Frontend/Menus/ObjectivesMenu.h"

REFLECT(UObjectivesMenuCachedState) {
    FIELDS(mStartingTab);
}

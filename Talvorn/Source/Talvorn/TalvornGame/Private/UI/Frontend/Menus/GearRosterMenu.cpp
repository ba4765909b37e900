#include "UI/Frontend/Menus/GearRosterMenu.h"

REFLECT(UGearRosterMenuCachedState) {
    FIELDS(GUID);
}

#include "UI/Frontend/Menus/UpgradeMenu.h"

REFLECT(UUpgradeMenuCachedState) {
    FIELDS(CharID, IsOwned);
}

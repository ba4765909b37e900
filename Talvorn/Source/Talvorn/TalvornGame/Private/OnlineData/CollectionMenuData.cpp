/*
 * Registers the data objects of two character menus, both under the Engine config.
 */
#include "OnlineData/CollectionMenuData.h"

#include "Catalogue/CharacterCardData.h"

REFLECT(UCollectionMenuData) {
    CONFIG("Engine");
    FIELDS(CharacterCollection);
}

REFLECT(URemoteMissionsCharacterSelectMenuData) {
    CONFIG("Engine");
    FIELDS(CharacterData);
}

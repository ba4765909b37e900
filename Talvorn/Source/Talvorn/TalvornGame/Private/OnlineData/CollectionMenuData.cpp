#include "OnlineData/CollectionMenuData.h"

#include "UI/Frontend/Components/CharacterCardData.h"

REFLECT(UCollectionMenuData) {
    FIELDS(CharacterCollection);
}

REFLECT(URemoteMissionsCharacterSelectMenuData) {
    FIELDS(CharacterData);
}

#include "OnlineData/CollectionMenuData.h"

#include "UI/Frontend/Components/CharacterCardData.h"

REFLECT(UCollectionMenuData) {
    CONFIG("Engine");
    FIELDS(CharacterCollection);
}

REFLECT(URemoteMissionsCharacterSelectMenuData) {
    CONFIG("Engine");
    FIELDS(CharacterData);
}

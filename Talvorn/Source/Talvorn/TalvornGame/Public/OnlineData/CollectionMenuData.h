#pragma once

#include "Object/Object.h"

class UCharacterCardData;
class UItemData;

class UCollectionMenuData : public UObject {
    DECLARE_CLASS(UCollectionMenuData, UObject)
public:
    std::vector<TObjectPtr<UCharacterCardData>> CharacterCollection;
};

/// The characters that can be picked for a remote mission.
class URemoteMissionsCharacterSelectMenuData : public UObject {
    DECLARE_CLASS(URemoteMissionsCharacterSelectMenuData, UObject)
public:
    std::vector<TObjectPtr<UItemData>> CharacterData;
};

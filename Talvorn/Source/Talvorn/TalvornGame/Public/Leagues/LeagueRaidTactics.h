#pragma once

#include "Object/Object.h"

class UTexture2D;

DECLARE_ENUM(ETacticState, Inactive, Active, NewlyActivated);

/// The texts and picture of a raid enemy's tactic.
class UTacticDataAsset : public UDataAsset {
    DECLARE_CLASS(UTacticDataAsset, UDataAsset)
public:
    FText Title;
    FText Description;
    TAssetPtr<UTexture2D> Img;
};

/// One tactic of a raid enemy, as the raid screens show it.
struct FLeagueRaidTacticUIData {
    DECLARE_STRUCT(FLeagueRaidTacticUIData)
    TAssetPtr<UTacticDataAsset> DataAssetRef;
    // For a tactic whose asset is missing.
    FString Name;
    FString Description;
    FString ActivationCharacterType;
    ETacticState State = ETacticState::Inactive;
    int32 Level = 0;
};

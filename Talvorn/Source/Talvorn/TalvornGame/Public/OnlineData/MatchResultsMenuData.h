#pragma once

#include "GameEnums.h"

class UCharacterCardData;
class UItemData;
class UTexture2D;

class UMatchResultsMenuData : public UObject {
    DECLARE_CLASS(UMatchResultsMenuData, UObject)
public:
    EGameModeType mode = EGameModeType::Debug;
    int32 preMatchAccountLevel = 0;
    int32 postMatchAccountLevel = 0;
    TAssetPtr<UTexture2D> PlayerAvatarTexturePtr;
    int32 preMatchBattleRating = 0;
    int32 postMatchBattleRating = 0;
    bool bWin = false;
    bool bWasSimlulated = false;
    /// These three may hold null entries.
    std::vector<TObjectPtr<UCharacterCardData>> preMatchClientCharacters;
    std::vector<TObjectPtr<UCharacterCardData>> postMatchClientCharacters;
    std::vector<TObjectPtr<UItemData>> rewards;
    /// The back end's word on a fight that paid less than it might have, such as a raid's defeat that paid nothing.
    FString rewardsNote;
};

struct FSimulateBattleMenuResponse {
    DECLARE_STRUCT(FSimulateBattleMenuResponse)
    bool bSuccess = false;
    /// Null for a reward that has no card.
    std::vector<TObjectPtr<UItemData>> Rewards;
};

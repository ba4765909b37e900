/*
 * Turns the result of a match into reward widgets and a before-and-after XP summary per character.
 * SetData and construction both lead to FillOut, which runs once the popup is live and has data.
 * The free functions build the summaries and mark the rewards without needing the popup, from
 * pairs of cards taken before and after the match.
 */
#include "UI/Frontend/Popups/MatchResultsPopup.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Combat/BaseLevelScriptActor.h"
#include "Profile/Records/GearData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Audio/AudioComponent.h"
#include "World/World.h"

#include <algorithm>

namespace {

void FillExperience(UCharacterXPSummaryData& Summary, const UCharacterCardData& Before, const UCharacterCardData& After,
                    const UCharacterLibrary& Characters, bool bFullBarAtCap) {
    Summary.PreMatchLevel = Before.Level;
    Summary.PostMatchLevel = After.Level;
    // A character already at the top level before the match earns nothing, so the XP fields are
    // left untouched. On request only the cap is set, to the cost of the last step: with a top
    // level of 60, that of level 59.
    if (const int32 MaxLevel = Characters.GetCharacterGlobalData().MaxCharacterCardLevel; Before.Level >= MaxLevel) {
        if (bFullBarAtCap) Summary.PreMatchLevelXPCap = Characters.GetRequiredXPForLevel(MaxLevel - 1);
        return;
    }
    Summary.PreMatchXP = Before.CurrentXP;
    Summary.PostMatchXP = After.CurrentXP;
    Summary.PreMatchLevelXPCap = Characters.GetRequiredXPForLevel(Before.Level);
    Summary.PostMatchLevelXPCap = Characters.GetRequiredXPForLevel(After.Level);
    // The difference alone is wrong across level-ups, so the loop adds the cost of each level
    // passed. From level 3 with 50 XP to level 5 with 20, at costs of 100 and 200, it is 20 - 50 +
    // 100 + 200 = 270.
    Summary.EarnedXP = After.CurrentXP - Before.CurrentXP;
    for (int32 Level = Before.Level; Level < After.Level; ++Level)
        Summary.EarnedXP += Characters.GetRequiredXPForLevel(Level);
}

}  // namespace

std::vector<TObjectPtr<UCharacterXPSummaryData>> SummarizeExperience(const UMatchResultsMenuData& Results,
                                                                     UObject* Outer, bool bFullBarAtCap) {
    std::vector<TObjectPtr<UCharacterXPSummaryData>> Summaries;
    // The two lists are paired by index, so both must hold the characters in the same order. Going
    // only as far as the shorter one keeps the index valid in both.
    const size_t Count = std::min(Results.preMatchClientCharacters.size(), Results.postMatchClientCharacters.size());
    for (size_t Index = 0; Index < Count; ++Index) {
        const UCharacterCardData* Before = Results.preMatchClientCharacters[Index];
        const UCharacterCardData* After = Results.postMatchClientCharacters[Index];
        // A pair with either card missing is left out, so positions in the result need not match
        // those in the input.
        if (!Before || !After) continue;

        Summaries.emplace_back(SummarizeCharacterExperience(*Before, *After, Outer, bFullBarAtCap));
    }
    return Summaries;
}

UCharacterXPSummaryData* SummarizeCharacterExperience(const UCharacterCardData& Before, const UCharacterCardData& After,
                                                      UObject* Outer, bool bFullBarAtCap) {
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    auto* Summary = NewObject<UCharacterXPSummaryData>(Outer);
    Summary->CharacterName = After.Name;
    Summary->Tier = After.CharacterTier;
    // Name, tier and mesh come from the card after the match, so a change of tier already shows.
    Summary->MeshType = After.GetMeshType(Game.m_GearLibrary->GetGearData().MaxGearLevel);
    FillExperience(*Summary, Before, After, *Game.m_CharacterLibrary, bFullBarAtCap);
    return Summary;
}

void ShowShardInventory(const UMatchResultsMenuData& Results) {
    for (UItemData* Reward : Results.rewards) {
        if (auto* Shards = Cast<UCharacterShardData>(Reward)) Shards->bShowInventoryAmt = true;
    }
}

void UMatchResultsPopup::SetData(UMatchResultsMenuData* data) {
    Data = data;
    if (IsLive()) FillOut();
}

void UMatchResultsPopup::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
    PostAddedToViewport();
}

void UMatchResultsPopup::FillOut() {
    if (!Data) return;
    SetGameMode(Data->mode, Data->bWin, Data->bWasSimlulated);
    // A negative rating is shown as 0.
    SetBattleRating(std::max(Data->preMatchBattleRating, 0));
    SetPlayerProfileAvatar(Data->PlayerAvatarTexturePtr);
    SetRewards(CreateRewardWidgets());
    SetCharacterXPAndLevelData(SummarizeExperience());
}

std::vector<TObjectPtr<UItemBase>> UMatchResultsPopup::CreateRewardWidgets() {
    // The shard flags are set on the reward data first, so they are in place when the widgets are
    // made from it.
    ShowShardInventory(*Data);
    std::vector<TObjectPtr<UItemBase>> Widgets;
    for (UItemData* Reward : Data->rewards) {
        if (!Reward) continue;
        if (UItemBase* Widget = GetUIAssetManager()->CreateRewardItemWidget(Reward, this)) Widgets.emplace_back(Widget);
    }
    return Widgets;
}

int32 UMatchResultsPopup::GetPostMatchArenaRating() const {
    // -1 stands for no data at all, which sets it apart from a real rating, since those are never
    // reported below 0.
    return Data ? std::max(Data->postMatchBattleRating, 0) : -1;
}

UAudioComponent* UMatchResultsPopup::PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier,
                                                            float PitchMultiplier) {
    auto* LevelScript = Cast<ABaseLevelScriptActor>(GetWorld()->GetLevelScriptActor());
    // Null comes back when the level's script actor is of another kind, so callers have to check
    // before using the component.
    return LevelScript ? LevelScript->PlayLoadingScreenMusic(Music, VolumeMultiplier, PitchMultiplier) : nullptr;
}

REFLECT(UMatchResultsPopup) {
    FIELDS(Data, DefeatMessages);
    FUNCTIONS(SetData, OnContinue, GetPostMatchArenaRating, GetGameMode, PlayLoadingScreenMusic);
}

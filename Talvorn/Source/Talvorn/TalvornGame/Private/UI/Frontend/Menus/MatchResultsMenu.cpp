/*
 * Loads the match results, turns them into reward tiles and experience data, and takes the player
 * back to the frontend. ReturnToFrontend does not travel itself: it shows the loading screen,
 * collects garbage and arms a countdown that TickMenu runs down before it asks the menu manager to
 * travel.
 */
#include "UI/Frontend/Menus/MatchResultsMenu.h"

#include "App/PerformanceSystem.h"
#include "Combat/BaseLevelScriptActor.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Frontend/Popups/MatchResultsPopup.h"
#include "World/Audio/AudioComponent.h"
#include "World/World.h"

void UDEPRECATED_MatchResultsMenu::LoadMenuData() {
    GetOnlineGameData()->GetMatchResultsData({this, [this](bool bSuccess, UMatchResultsMenuData* Loaded) {
                                                  // A failed load leaves Data as it was, and
                                                  // OnMenuDataReady hears of the result either way.
                                                  if (bSuccess) {
                                                      Data = Loaded;
                                                  } else {
                                                      LogWarning("Failed to get online data for match results menu.");
                                                  }
                                                  OnMenuDataReady(bSuccess);
                                              }});
}

void UDEPRECATED_MatchResultsMenu::OnRefreshOnlineDataComplete() {
    if (Data) {
        ShowShardInventory(*Data);
        std::vector<TObjectPtr<UItemBase>> Rewards;
        for (UItemData* Reward : Data->rewards) {
            // A null reward, or a tile that could not be created, is left out and the rest still
            // show.
            auto* Tile = Reward ? CreateWidget<URewardItemContainer>(this, RewardItemContainerBluePrint) : nullptr;
            if (!Tile) continue;
            Tile->SetData(Reward);
            Rewards.emplace_back(Tile);
        }
        SetRewards(Rewards);
        SetCharacterXPAndLevelData(SummarizeExperience(*Data, this, false));
    }
    Super::OnRefreshOnlineDataComplete();
}

void UDEPRECATED_MatchResultsMenu::ReturnToFrontend() {
    UPerformanceSystem::StartLoadTimer(LoadTimer::Frontend);
    ShowLoadingScreen();
    UPerformanceSystem::ForceGarbageCollect();
    m_bTravelPending = true;
    m_TravelCountdown = 2;
}

void UDEPRECATED_MatchResultsMenu::TickMenu(float DeltaSeconds) {
    Super::TickMenu(DeltaSeconds);
    if (!m_bTravelPending) return;
    // The test reads the value before the decrement. Starting from 2, two ticks see 2 and 1, and
    // the third sees 0 and travels. Later ticks see -1 and below, so the travel is requested once
    // even though m_bTravelPending stays set.
    if (m_TravelCountdown-- == 0) GetMenuManager()->TravelToFrontend(GetWorld()->GetFirstPlayerController());
}

UAudioComponent* UDEPRECATED_MatchResultsMenu::PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier,
                                                                      float PitchMultiplier) {
    auto* LevelScript = Cast<ABaseLevelScriptActor>(GetWorld()->GetLevelScriptActor());
    // Null comes back when the level script is missing or of another class, so callers must allow
    // for no audio component.
    return LevelScript ? LevelScript->PlayLoadingScreenMusic(Music, VolumeMultiplier, PitchMultiplier) : nullptr;
}

REFLECT(UDEPRECATED_MatchResultsMenu) {
    FIELDS(RewardItemContainerBluePrint, Data);
    FUNCTIONS(ReturnToFrontend, PlayLoadingScreenMusic);
}

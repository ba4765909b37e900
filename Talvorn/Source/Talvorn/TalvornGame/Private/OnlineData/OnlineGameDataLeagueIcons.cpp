/*
 * Answers the league icon popup and the mercenary selection menu without a request: each method
 * hands the caller's own Data back after SimulatedRequestSeconds on a world timer. With no game
 * instance or world there is no timer, so failure is reported at once.
 */
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "World/World.h"

namespace {

/// As long as a request to the back end takes, roughly.
constexpr float SimulatedRequestSeconds = 0.5f;

}  // namespace

void UOnlineGameData::GetLeagueIconPopupData(const FLeagueIconPopupData& Data,
                                             TCompletion<const FLeagueIconPopupData&> OnComplete) {
    UWorld* World = GetOwnerGameInstance() ? GetOwnerGameInstance()->GetWorld() : nullptr;
    if (!World) return OnComplete.Execute(false, {});
    // Data and OnComplete are captured by value because the reply runs after this call, and its
    // reference parameter, are gone.
    const auto Reply = [OnComplete, Data] { OnComplete.ExecuteIfBound(true, Data); };
    World->GetTimerManager().SetTimer(m_LeagueIconPopupDelay, {this, Reply}, SimulatedRequestSeconds);
}

void UOnlineGameData::GetMercSelectionMenuData(const FMercenarySelectionMenuData& Data,
                                               TCompletion<const FMercenarySelectionMenuData&> OnComplete) {
    UWorld* World = GetOwnerGameInstance() ? GetOwnerGameInstance()->GetWorld() : nullptr;
    if (!World) return OnComplete.Execute(false, {});
    const auto Reply = [OnComplete, Data] { OnComplete.ExecuteIfBound(true, Data); };
    World->GetTimerManager().SetTimer(m_MercSelectionDelay, {this, Reply}, SimulatedRequestSeconds);
}

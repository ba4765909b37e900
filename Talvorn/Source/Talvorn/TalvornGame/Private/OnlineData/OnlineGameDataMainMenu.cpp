/*
 * Gathers what the main menu, daily login, energy popup and player displays show, and passes on
 * the daily claim and the energy refill. The getters hand their work to Enqueue, which supplies a
 * profile by reference; they read its managers, fill a data object and complete with true. The two
 * actions bypass Enqueue, so they check for a profile or energy manager themselves and complete
 * with failure if it is missing.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/DailyRewardManager.h"
#include "Progression/EnergyManager.h"
#include "Progression/InboxManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Store/Price.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"

namespace {

// Counts characters, not notifications: one card with 3 and another with 1 give 2. Cards on a
// mission and locked ones are included, so they can raise the number too.
int32 CountRosterActions(const UTalvornGameInstance& Game, const UPlayerProfile& Profile) {
    const FCharacterCards Roster =
        Game.m_CharacterLibrary->GetCharacterCardDataList(&Profile, {}, /*bIncludeOnMission=*/true,
                                                          /*bIncludeLocked=*/true);
    return int32(std::ranges::count_if(Roster, [&](const UCharacterCardData* Card) {
        return UUIAssetManager::GetCharacterNotificationCount(Card, &Game) > 0;
    }));
}

/// The event that runs now is featured, whichever place the game data gives it.
void FillActiveChallenge(UMainMenuData& Data, const UOnlineGameDataManager& GameData) {
    // Chosen by server time, so a wrong clock on the device does not change which event is shown.
    const FChallenge* Running = GameData.FindRunningChallenge(GetOrvexServerTime());
    if (!Running) return;
    const FChallengeServerData& Run = Running->server_data;

    Data.ActiveChallengeStartTime = Run.start_date;
    Data.ActiveChallengeEndTime = Run.end_date;
    // The times above are set even if no template matches the key; only ActiveChallengeData is
    // then left unset. It can also be null when the loaded object is not a UChallengeDataAsset.
    if (const FChallengeTemplate* Template = FindBy(GameData.GetChallengeTemplates(), &FChallengeTemplate::uniqueKey,
                                                    Run.challenge_template_unique_key)) {
        Data.ActiveChallengeData = Cast<UChallengeDataAsset>(Template->UIData.LoadObject());
    }
}

TAssetPtr<UTexture2D> GetBasicHead(const UUIAssetManager& Assets, FName Character) {
    const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Character);
    // Falls back to the default head both when the character has no legend and when its legend has
    // no head image.
    return Legend && !Legend->BasicHeadImg.IsNull() ? Legend->BasicHeadImg : Assets.GetDefaultHeadTexture();
}

}  // namespace

void UOnlineGameData::GetMainMenuData(TCompletion<UMainMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        // The object is created with the completion's owner as its outer, which ties it to the
        // receiver rather than to this class.
        auto* Data = NewObject<UMainMenuData>(GetOwnerOf(OnComplete));
        Data->LeagueID = Profile.GetLeagueManager()->PlayerLeague.Data.id;
        Data->IsArenaSeasonActive = Profile.GetArenaManager()->GetCurrentArenaSeason() != nullptr;
        Data->PromotionalData = CreateCarouselData(GetOwnerOf(OnComplete));

        // Missions and achievements share one badge: 2 claimable missions and 3 claimable
        // achievements show 5.
        Data->NumNewObjectivesMenuItems = Profile.GetDailyMissionManager()->GetNumClaimableMissions() +
                                          Profile.GetAchievementManager()->GetNumClaimableAchievements();
        Data->NumNewInboxMenuItems = Profile.GetInboxManager()->GetNumNewMessages();
        Data->NumCompletedRemoteMissionsPending = Profile.GetRemoteMissionManager()->GetNumCompletedMissionsPending();
        Data->NumStoreNotifications = Profile.IsFreeChestAvailable() ? 1 : 0;
        Data->NumRosterActionsAvailable = CountRosterActions(*GetOwnerGameInstance(), Profile);
        FillActiveChallenge(*Data, *Profile.GetOnlineGameDataManager());
        OnComplete.ExecuteIfBound(true, Data);
    });
}

// ---- The daily login

void UOnlineGameData::GetDailyLoginMenuData(TCompletion<const FDailyLoginMenuData&> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        const UDailyRewardManager& Rewards = *GetOwnerGameInstance()->m_DailyRewardManager;
        FDailyLoginMenuData Data;
        Data.TimeBasedCurrencyPackRewards = CreatePackPayouts();
        // Counts today as one more than the month's recorded logins. With 4 recorded, LoginCount
        // is 5, so days 1 to 4 are marked complete and day 5 is the current one.
        Data.LoginCount = Profile.GetLoginCountForMonth() + 1;

        for (const UReward* Reward : Rewards.GetCurrentMonthCalendar()) {
            UItemData* Card = CreateRewardItemData(Reward);
            if (!Card) continue;
            // Numbered from the cards already added, so the first is day 1 and the numbers have no
            // gaps. A reward without a card is skipped above and takes no number.
            const int32 DayNumber = int32(Data.CalendarDateDataArr.size()) + 1;
            auto* Day = NewObject<UCalendarDateData>();
            Day->ItemData = Card;
            Day->DayComplete = DayNumber < Data.LoginCount;
            Day->isCurrentDay = DayNumber == Data.LoginCount;
            Data.CalendarDateDataArr.push_back(Day);
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::ClaimDailyReward(TCompletion<> OnComplete) {
    // This call does not go through Enqueue, so the profile has to be checked here before the
    // claim is made.
    if (!GetPlayerProfile()) return OnComplete.Execute(false);
    GetOwnerGameInstance()->m_DailyRewardManager->ClaimDailyRewards(
        [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.IsSuccess()); });
}

// ---- Energy

void UOnlineGameData::GetEnergyReplenishPopupData(TCompletion<UEnergyReplenishPopupData*> OnComplete) {
    Enqueue([OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<UEnergyReplenishPopupData>(GetOwnerOf(OnComplete));
        Data->curPips = Profile.GetAccountEnergy();
        Data->maxPips = Profile.GetEnergyManager()->GetMaxEnergy();
        Data->Price = Profile.GetEnergyManager()->GetNextRefillCost();
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::RefillAccountEnergy(FOnResult OnComplete) {
    UEnergyManager* Energy = GetEnergyManager();
    // With no energy manager no request is made, and the caller gets ClientError in place of a
    // response's result.
    if (!Energy) return OnComplete.Execute(EOrvexResult::ClientError);
    Energy->RefillAccountEnergy(
        [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.Result); });
}

// ---- The account

void UOnlineGameData::GetPlayerIconPopupData(TCompletion<UPlayerIconPopupData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<UPlayerIconPopupData>(GetOwnerOf(OnComplete));
        // A character known only by its shards is not the player's yet, and the back end refuses its face.
        for (const FName& Character : Profile.GetCharacterCollection()) {
            // For example, a record with a starRating of 0 adds no icon, and one of 1 does.
            // IconTextures can therefore be shorter than the collection, so its indexes do not
            // match.
            if (Profile.GetCharacterRecord(Character).starRating < 1) continue;
            Data->IconTextures.push_back(GetBasicHead(*GetOwnerGameInstance()->GetUIAssetMgr(), Character));
        }
        Data->SelectedIcon = Profile.GetAvatar();
        Data->level = Profile.GetAccountLevel();
        Data->playerXP = Profile.GetAccountXP();
        Data->playerXPToNextLevel = Profile.GetXPToNextLevel();
        Data->playerStr = Profile.GetDisplayName();
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetPlayerModuleData(TCompletion<const FPlayerModuleData&> OnComplete) {
    Enqueue([OnComplete](UPlayerProfile& Profile) {
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so reordering them there breaks this call. The struct is a temporary that ends with the
        // call; a receiver that needs it later must copy it.
        OnComplete.ExecuteIfBound(true, {.DisplayName = Profile.GetDisplayName(),
                                         .AvatarTexture = Profile.GetAvatar(),
                                         .AccountXP = Profile.GetAccountXP(),
                                         .AccountXPToNextLevel = Profile.GetXPToNextLevel(),
                                         .AccountLevel = Profile.GetAccountLevel()});
    });
}

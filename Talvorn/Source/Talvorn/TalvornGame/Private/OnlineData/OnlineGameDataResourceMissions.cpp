/*
 * Builds the weekly menu of resource missions, one tile for each day. The request first has the
 * manager refresh its data; the callback then makes the tiles and opens only today's, for which
 * AddResourceMissions adds one button per difficulty. Whether a button is unlocked follows from
 * the player's completion bits, and its rewards from the battle's first-time table.
 */
#include "Catalogue/ItemData.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ResourceMissionManager.h"

namespace {

/// The day table holds a week; a larger count in the game data stops there.
constexpr uint8 DaysInWeek = 7;
// Each battle in a mission's list is a difficulty of its own, so inside one battle the first entry
// is used throughout.
constexpr int32 OwnDifficulty = 0;

bool IsDifficultyOpen(uint32 CompletedBits, int32 Difficulty) {
    // Bit n - 1 records the battle before difficulty n. With only bit 0 set, difficulty 1 is open
    // and 2 is locked. Difficulty 0 is settled first, which also avoids a shift by -1.
    return Difficulty == 0 || ((CompletedBits >> (Difficulty - 1)) & 1) != 0;
}

}  // namespace

// Needs a loaded profile, as the pointer is used without a test.
uint8 UOnlineGameData::GetResourceMissionWeekday() const {
    return static_cast<uint8>(GetPlayerProfile()->GetResourceMissionManager()->GetCurrentDayOfWeek());
}

void UOnlineGameData::GetResourceMissionsMenuData(TCompletion<UResourceMissionsMenuDataObj*> OnComplete) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return OnComplete.Execute(false, nullptr);
    const auto OnRefreshed = [this, OnComplete](bool bSuccess, const FResourceMissionsProgressionData* Progression,
                                                const FResourceMissionsData* Missions) {
        if (!bSuccess || !Progression || !Missions) return OnComplete.Execute(false, nullptr);

        auto* Menu = NewObject<UResourceMissionsMenuDataObj>(GetOwnerOf(OnComplete));
        const uint8 Today = GetResourceMissionWeekday();
        const int32 Days = std::min<int32>(Missions->NumberOfMissions, DaysInWeek);
        for (uint8 Day = 0; Day < Days; ++Day) {
            // The table is indexed directly, so it must hold at least Days entries.
            const FResourceMissionData& Mission = Missions->ResourceMissionDatas[Day];
            auto* Event = NewObject<UResourceEventButtonData>(Menu);
            // A look that does not load leaves the texts and pictures empty.
            if (const auto* Look = Cast<UResourceMissionDataAsset>(Mission.UIData.LoadObject())) {
                Event->EventTitle = Look->Title;
                Event->EventDescription = Look->Description;
                Event->EventBackground = Look->MainTileBackground;
                Event->EventIcon = Look->RewardIcon;
            }
            // The other days keep the default state and get no plays, expiration or missions, but
            // they still get a tile, so a tile's position matches its day.
            if (Day == Today) {
                const FResourceMissionProgressionData& Progress = Progression->resourceMissionProgressionDatas[Day];
                Event->NumPlaysAvailable = Progress.numRetries;
                Event->State = EResourceEventState::Unlocked;
                Event->EventExpiration = GetEndOfPlayersDay(GetPlayerProfile());
                AddResourceMissions(*Event, Mission, Progress);
            }
            Menu->DailyEventList.push_back(Event);
        }
        OnComplete.ExecuteIfBound(true, Menu);
    };
    Profile->GetResourceMissionManager()->RefreshProgressionData({this, OnRefreshed});
}

void UOnlineGameData::AddResourceMissions(UResourceEventButtonData& Event, const FResourceMissionData& Mission,
                                          const FResourceMissionProgressionData& Progress) const {
    const auto* Look = Cast<UResourceMissionDataAsset>(Mission.UIData.LoadObject());
    // The position in BattleList is the difficulty, as it is in the completion bits.
    for (int32 Difficulty = 0; Difficulty < std::ssize(Mission.BattleList); ++Difficulty) {
        auto* Button = NewObject<UResourceMissionButtonData>(&Event);
        Button->Difficulty = static_cast<EResourceMissionDifficulty>(Difficulty);
        Button->MissionName = Mission.ResourceMissionName;
        if (Look) Button->Background = Look->SubTileBackground;
        Button->State = IsDifficultyOpen(Progress.completedBitField, Difficulty) ? EResourceMissionState::Unlocked
                                                                                 : EResourceMissionState::Locked;
        Button->BattleData = MakeBattleData(Mission.BattleList[Difficulty], OwnDifficulty, &GetCharacters());

        const FName Table = Button->BattleData.FirstTimeRewardTableID;
        Button->RewardsData = CreateSpecialOfferData(Table);
        // The same table is tried first as a special offer and, if that yields no cards, as a
        // campaign reward.
        if (Button->RewardsData.empty()) Button->RewardsData = CreateCampaignRewardData(Table);
        // Consumables show the first denomination's picture and no count.
        for (UItemData* Reward : Button->RewardsData) {
            if (auto* XP = Cast<UXPCardData>(Reward)) {
                XP->AmountType = EXPCurrencyAmount(0);
                XP->bShowQuantity = false;
            }
        }
        Event.MissionData.push_back(Button);
    }
}

/*
 * Plays remote missions from the operations menu against the test back end, from tapping a slot to
 * collecting the reward. SetUp goes through the main menu to the operations menu and keeps it in
 * Menu. StartPatrol fills the first slot through the mission manager and refreshes the menu, and
 * OfferEarlyEnd then taps that slot for its popup, so the two must be called in this order. The
 * tests compare what menu and popups show with the profile, the manager and the requests counted
 * by the back end.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"
#include "Store/Price.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Menus/EditTeamMenu.h"
#include "UI/Frontend/Menus/RemoteMissionSelectMenu.h"
#include "UI/Frontend/Menus/RemoteMissionsMenu.h"
#include "UI/Frontend/Popups/RemoteMissionPopups.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"

namespace {

/// A player past the tutorials, in the operations menu with its slots free.
class Operations : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        Launch();
        GEngine->LoadMap("Frontend");
        RunUntil([] {
            const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
            return Current && Game().GetMenuMgr()->GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Current->GetBuildState() == EMenuBuildState::Ready;
        });
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_RemoteMissionsMenu);
        // The type changes before the menu is built, so the menu is first waited for, then cast,
        // and then waited for again until it is ready.
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_RemoteMissionsMenu; });
        Menu = Cast<URemoteMissionsMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        RunUntil([this] { return Menu->GetBuildState() == EMenuBuildState::Ready; });
    }

    // Tells whether a widget is anything but collapsed, so one that is merely hidden counts as
    // shown too.
    bool Shown(const char* Name) const {
        return Menu->GetWidgetFromName(Name)->GetVisibility() != EVisibility::Collapsed;
    }

    /// Sends a free character on the shortest operation, in the first slot, and waits for the menu to show it.
    FName StartPatrol() {
        URemoteMissionManager& Missions = *Profile().GetRemoteMissionManager();
        // Tarnex leaves the teams, so that he is free to go.
        SetProgress(
            "{'teamSets': {'Singleplayer': ['Pirouel_A'], 'Multiplayer': ['Amarael_A', 'Pirouel_A'], "
            "'LeagueRaid': ['Amarael_A', 'Pirouel_A']}}");
        // Asked for after the change of teams, since members of a team are not offered.
        const std::vector<FCharacterRecord> Free = Missions.GetAvailableCharacters();
        // GoogleTest's ASSERT macros need a function that returns void, so this helper throws to
        // stop the test.
        if (Free.empty()) throw std::runtime_error("nobody is free to go");
        bool bStarted = false;
        Missions.StartMission(0, "Patrol", Free.front().ID,
                              {[&](EOrvexResult R) { bStarted = R == EOrvexResult::Success; }});
        RunUntil([&] { return bStarted; });
        // The mission was started through the manager and not through the menu, so the menu has to
        // be told to fetch its entries again.
        Menu->RefreshOnlineData();
        // The ready state may still be the one from before the refresh, so the slot's own state is
        // waited for too.
        RunUntil([this] {
            return Menu->GetBuildState() == EMenuBuildState::Ready &&
                   Menu->menuData->RemoteMissionEntries[0]->State == ERemoteMissionState::Started;
        });
        return Free.front().ID;
    }

    /// Taps the running first slot, and gives its end-early popup once it shows a price.
    URemoteMissionBuyCompletionPopup* OfferEarlyEnd() {
        // Gives null if the last popup in the queue is of another type, so callers assert the
        // result before using it.
        Menu->OnSlotClicked(0);
        const auto& Queue = Game().GetPopupMgr()->GetPopupQueue();
        auto* Popup = Queue.empty() ? nullptr : Cast<URemoteMissionBuyCompletionPopup>(Queue.back().Get());
        if (Popup) RunUntil([&] { return Popup->GetPrice() != nullptr; });
        return Popup;
    }

    // Built with the fixture, so it is in place before SetUp launches the game.
    FRecordedAnalytics Analytics;
    TObjectPtr<URemoteMissionsMenu> Menu;
};

TEST_F(Operations, TheLastUpgradeLevelHidesTheOfferAndTheOneBeforeShowsItsPrice) {
    ASSERT_TRUE(Menu->menuData && Menu->menuData->NextUpgradePrice);
    auto* Price = Cast<UPriceTag>(Menu->GetWidgetFromName("Price"));
    // Cleared first, so that a price found afterwards must have been set by SetUpgradeData.
    Price->mData = nullptr;
    Menu->menuData->CurrentUpgradeLevel = 19;
    Menu->SetUpgradeData();
    EXPECT_TRUE(Shown("UpgradeOffer"));
    EXPECT_EQ(Price->mData, Menu->menuData->NextUpgradePrice);

    // Without this the price from level 19 would still be there, and the check for null at level
    // 20 could not hold.
    Price->mData = nullptr;
    Menu->menuData->CurrentUpgradeLevel = 20;
    Menu->SetUpgradeData();
    EXPECT_FALSE(Shown("UpgradeOffer"));
    EXPECT_TRUE(Shown("TopLevel"));
    EXPECT_EQ(Price->mData, nullptr) << "no price is sent at the last level";
}

TEST_F(Operations, OnlyAFreeSlotOfTheListLeadsToTheEditTeam) {
    ASSERT_EQ(Menu->menuData->RemoteMissionEntries.size(), 3u);
    const int32 Slots = static_cast<int32>(Menu->menuData->RemoteMissionEntries.size());
    // The states are written straight into the menu's data, which makes one slot locked and one
    // assigned without asking the back end. Slot 0 stays free.
    Menu->menuData->RemoteMissionEntries[1]->State = ERemoteMissionState::Locked;
    Menu->menuData->RemoteMissionEntries[2]->State = ERemoteMissionState::Assigned;
    // With three entries, -1 and 3 lie just outside the list, 1 is locked and 2 is assigned.
    for (const int32 Slot : {-1, Slots, 1, 2}) {
        Menu->OnSlotClicked(Slot);
        int32 Frames = 0;
        // Nothing signals that a transition did not happen, so the condition is polled six times
        // to give a wrong one time to show.
        RunUntil([&] { return ++Frames > 5; });
        EXPECT_EQ(Game().GetMenuMgr()->GetCurrentMenuType(), EMenuType::EMT_RemoteMissionsMenu) << "slot " << Slot;
    }
    Menu->CompleteMission(Slots, false);
    EXPECT_TRUE(Menu->GetInputGates().empty()) << "a slot outside the list is not sent";

    // Comes last because it leaves the operations menu, which the checks above need as the current
    // one.
    Menu->OnSlotClicked(0);
    RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_EditTeamMenu; });
    // The state passed along with the transition tells the team menu which slot it is choosing
    // for.
    auto* State = Cast<UEditTeamMenuCachedState>(Game().GetMenuMgr()->GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_TRUE(State);
    EXPECT_EQ(State->teamType, ETeamType::RemoteMission);
    EXPECT_EQ(State->remoteMissionSlotIdx, 0);
}

TEST_F(Operations, EndingEarlyIsOfferedForThePriceOfTheMinutesLeftAndNeverSentWhenTooDear) {
    URemoteMissionManager& Missions = *Profile().GetRemoteMissionManager();
    const FName Tarnex = StartPatrol();
    URemoteMissionBuyCompletionPopup* Popup = OfferEarlyEnd();
    ASSERT_TRUE(Popup);
    UCurrencyPrice* Price = Popup->GetPrice();
    EXPECT_EQ(Price->CurrencyType, ECurrencyType::HardCurrency);
    EXPECT_EQ(Price->Amount, Missions.GetCostToEndMissionEarly(Missions.GetSlots().at(0)).Amount);
    // Rules out that the two amounts above agree merely because both are zero.
    EXPECT_GT(Price->Amount, 0);

    // Emptied after the popup has its price, so the offer stands and just the balance falls short.
    SetProgress("{'collection.currencies.HardCurrency': 0}");
    Popup->OnConfirmed();
    // A request that must not be sent cannot be waited for, so a fixed ten frames give it the
    // chance to appear.
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/end_remote_mission_early"), 0);
    const UPopupBase* OnTop = Game().GetPopupMgr()->GetHighPriorityPopup();
    EXPECT_TRUE(OnTop && OnTop->IsA<UNotEnoughCurrencyPopup>()) << "the not-enough popup opens over the offer";
    // The character must still be away, as nothing was paid.
    EXPECT_TRUE(Missions.IsCharacterOnMission(Tarnex));
}

TEST_F(Operations, AnEarlyEndCostsNoMoreThanThePopupShowedAtTheTap) {
    StartPatrol();
    URemoteMissionBuyCompletionPopup* Popup = OfferEarlyEnd();
    ASSERT_TRUE(Popup);
    // The game's estimate of the server's clock runs ahead of it, as it may by a fraction at a minute's turn: the
    // back end sees more time left than the popup priced.
    Backend.AdvanceClock(FTimespan::FromSeconds(-90));
    const int32 Gems = Profile().GetCurrency(ECurrencyType::HardCurrency);
    Popup->OnConfirmed();
    // The count shows that the request went out, and the empty input gates that its answer has
    // been dealt with. Reading the balance earlier could pass before any charge was made.
    RunUntil([&] {
        return Backend.CountRequests("/ssc/invoke/end_remote_mission_early") == 1 && Menu->GetInputGates().empty();
    });
    EXPECT_EQ(Profile().GetCurrency(ECurrencyType::HardCurrency), Gems) << "refused rather than charged more";
    EXPECT_EQ(URemoteMissionManager::GetSlotState(Profile().GetRemoteMissionManager()->GetSlots().at(0)),
              ERemoteMissionState::Started);
}

TEST_F(Operations, ACollectionShowsTheExperienceFromTheOldCardToTheNewAndThePayCoinsFirst) {
    const FName Tarnex = StartPatrol();
    // Level and coins are noted after the start and before the collection, so the differences
    // below come from the collection alone.
    const int32 LevelBefore = Profile().GetCharacterRecord(Tarnex).level;
    const int32 Coins = Profile().GetSoftCurrency();
    Menu->CompleteMission(0, true);
    const auto& Queue = Game().GetPopupMgr()->GetPopupQueue();
    URemoteMissionCompletePopup* Popup = nullptr;
    // The queue is held by reference and looked at anew on each poll, since the popup arrives some
    // time after CompleteMission returns.
    RunUntil([&] {
        Popup = Queue.empty() ? nullptr : Cast<URemoteMissionCompletePopup>(Queue.back().Get());
        return Popup != nullptr;
    });
    // Hides the fixture's method of the same name for the rest of this test.
    const URemoteMissionsCompletePopupData& Shown = *Popup->mData;
    ASSERT_TRUE(Shown.CharacterData);
    EXPECT_EQ(Shown.CharacterData->CharacterName, Tarnex);
    EXPECT_EQ(Shown.CharacterData->PreMatchLevel, LevelBefore);
    // The profile must already hold the new level when the popup is up, for both are read at the
    // same moment.
    EXPECT_EQ(Shown.CharacterData->PostMatchLevel, Profile().GetCharacterRecord(Tarnex).level);
    EXPECT_GT(Shown.CharacterData->EarnedXP, 0);
    ASSERT_FALSE(Shown.RewardItems.empty());
    auto* First = Cast<UCurrencyCardData>(Shown.RewardItems.front().Get());
    ASSERT_TRUE(First) << "the coins come first";
    EXPECT_EQ(First->CurrencyInfo.CurrencyType, ECurrencyType::SoftCurrency);
    // Compared with the growth of the balance, so the popup must show what was really paid in:
    // with 500 coins before and 620 after, it has to say 120.
    EXPECT_EQ(First->CurrencyInfo.Amount, Profile().GetSoftCurrency() - Coins);
    const auto Ended = Analytics.Provider().Named("gm.sp.operation.operation_end");
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(Ended[0], "character_id"), Tarnex.ToString());
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(Ended[0], "operation_id"), "Patrol");

    // Counted before confirming, since the collection itself may have used this path.
    const int32 Loads = Backend.CountRequests("/ssc/invoke/end_remote_mission_early");
    Popup->OnConfirmed();
    RunUntil([this] {
        return Menu->GetBuildState() == EMenuBuildState::Ready &&
               Menu->menuData->RemoteMissionEntries[0]->State == ERemoteMissionState::Unassigned;
    });
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/end_remote_mission_early"), Loads) << "nothing sent again";
}

TEST_F(Operations, ACharacterWhoseOperationIsOverIsOfferedAndTheBackEndLetsItGo) {
    // Puts Tarnex in a slot with an end time long past and leaves him out of the teams, so the old
    // slot is the one thing that could hold him back.
    SetProgress(
        "{'teamSets': {'Singleplayer': ['Pirouel_A'], 'Multiplayer': ['Amarael_A', 'Pirouel_A'], "
        "'LeagueRaid': ['Amarael_A', 'Pirouel_A']}, 'remoteMissionData.MissionSlots': [{'CharacterID': 'Tarnex_A', "
        "'MissionID': 'Patrol', 'EndTime': '2000-01-01T00:00:00.000Z', 'Locked': false}]}");
    URemoteMissionManager& Missions = *Profile().GetRemoteMissionManager();
    const std::vector<FCharacterRecord> Free = Missions.GetAvailableCharacters();
    ASSERT_EQ(Free.size(), 1u);
    EXPECT_EQ(Free.front().ID, FName("Tarnex_A")) << "still in a slot, but back";
    ASSERT_FALSE(Missions.GetAvailableMissions("Tarnex_A", 1000).empty());

    // Empty until the answer comes, which keeps a refusal apart from no answer yet.
    std::optional<EOrvexResult> Started;
    // Goes to slot 1 and not back to slot 0, so the new mission does not simply overwrite the
    // finished one.
    Missions.StartMission(1, "Patrol", "Tarnex_A", {[&](EOrvexResult Result) { Started = Result; }});
    RunUntil([&] { return Started.has_value(); });
    EXPECT_EQ(*Started, EOrvexResult::Success);
    EXPECT_EQ(Missions.GetSlots().at(1).CharacterID, FName("Tarnex_A"));
    EXPECT_TRUE(Missions.GetAvailableCharacters().empty()) << "away now";
}

TEST_F(Operations, TheCharacterSelectListsTheFreeAndSendsTheTappedOneToTheOperationsForItsSlot) {
    // Tarnex is left out of every team here, which makes him the single card to expect.
    SetProgress(
        "{'teamSets': {'Singleplayer': ['Pirouel_A'], 'Multiplayer': ['Amarael_A', 'Pirouel_A'], "
        "'LeagueRaid': ['Amarael_A', 'Pirouel_A']}}");
    auto* State = NewObject<URemoteMissionsCharacterSelectCachedState>();
    // Slot 1 is used so that a slot number lost on the way and replaced by 0 would show at the
    // end.
    State->SlotNumber = 1;
    Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_RemoteMissionsCharacterSelectMenu, State, true);
    URemoteMissionsCharSelectMenu* Select = nullptr;
    RunUntil([&] {
        // The cast gives null while another menu is current, and the wait then goes on.
        Select = Cast<URemoteMissionsCharSelectMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        return Select && Select->GetBuildState() == EMenuBuildState::Ready;
    });
    const auto* Cards = Cast<UPanelWidget>(Select->GetWidgetFromName("Characters"));
    ASSERT_EQ(Cards->GetChildrenCount(), 1) << "only Tarnex is on no team";
    Cast<UItemBase>(Cards->GetChildAt(0))->OnClick();
    RunUntil(
        [] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_RemoteMissionsMissionSelectMenu; });
    // The next menu gets a state of its own type, so both the slot number and the character must
    // have been carried over into it.
    const auto* Chosen =
        Cast<URemoteMissionsMissionSelectCachedState>(Game().GetMenuMgr()->GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_TRUE(Chosen && Chosen->CharacterSlotData->CurrentCharacter);
    EXPECT_EQ(Chosen->SlotNumber, 1);
    EXPECT_EQ(Chosen->CharacterSlotData->CurrentCharacter->Name, FName("Tarnex_A"));
}

}  // namespace

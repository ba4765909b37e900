/*
 * Runs the upgrade menu for one character at a time against a test back end, with a profile that a
 * test may fill from JSON before it opens the menu. A cached state tells the menu which character
 * to show and whether it is owned. Tests call the click handlers directly, wait until the input
 * gates are gone, and then compare the widgets with the profile and with the calls that were sent.
 * Gear is changed through the list of one slot, which has to be opened before its rows can be
 * read.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/SkillEntries.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"
#include "UI/Frontend/Popups/TalentPopup.h"
#include "UI/Panels.h"

#include <algorithm>

namespace {

class UpgradeMenu : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    // Can be called again within a test for another character or another visit. The state is made
    // anew for every call, so nothing the menu changed in an earlier one carries over.
    void Open(FName Character, bool bOwned) {
        auto* State = NewObject<UUpgradeMenuCachedState>();
        State->CharID = Character;
        State->IsOwned = bOwned;
        Game().GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_UpgradeMenu, State, true);
        RunUntil([this] {
            // Taken again at every poll, because the cast gives null while there is no current
            // menu or one of another type. When the wait is over, Menu is set and built.
            Menu = Cast<UUpgradeMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }
    // The frames after the gates let the widgets catch up with the result of the action. Menu must
    // be set, so Open has to come first.
    void Settle() {
        RunUntil([this] { return Menu->GetInputGates().empty(); });
        for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    }

    UWidget* Named(const char* Name) const { return Menu->GetWidgetFromName(Name); }
    // 0 is the page with the level, 1 the page with the shards of a character not yet owned.
    int32 LevelOrShards() const { return Cast<UWidgetSwitcher>(Named("mLevelXPSwitcher"))->GetActiveWidgetIndex(); }
    // Null when nothing is worn. The slot's own data must exist, since it is dereferenced without
    // a check.
    UGearCardData* WornOnHead() const { return Cast<UGearSlot>(Named("mHeadGearSlot"))->GetData()->gearCardData; }

    TObjectPtr<UUpgradeMenu> Menu;
};

TEST_F(UpgradeMenu, ShowsLevelShardsAndStarsForEachStageOfACharacter) {
    // One character for each stage: one in the middle, one at level 60, and one with 5 stars.
    // Solenne_A is left out, and so is the locked one.
    SetProgress(
        "{'collection': {'characterArr': {"
        "'Amarael_A': {'ID': 'Amarael_A', 'starRating': 2, 'level': 7, 'curXP': 0, 'shards': 0},"
        "'Tarnex_A': {'ID': 'Tarnex_A', 'starRating': 1, 'level': 60, 'curXP': 0, 'shards': 0},"
        "'Morvath_A': {'ID': 'Morvath_A', 'starRating': 5, 'level': 20, 'curXP': 0, 'shards': 900}}}}");
    // What is at its top is no longer shown: the level box goes at the top level, the shard box at
    // the top star, even with 900 shards in hand. A locked character shows both, with its stars
    // unlit.
    const struct {
        const char* what;
        FName character;
        bool bOwned;
        int32 switcher;
        bool bLevelBox, bShardBox, bStarsLit;
    } cases[] = {
        {"locked", "Solenne_A", false, 1, true, true, false},
        {"owned", "Amarael_A", true, 0, true, true, true},
        {"at the top level", "Tarnex_A", true, 0, false, true, true},
        {"at the top star", "Morvath_A", true, 0, true, false, true},
    };
    for (const auto& c : cases) {
        Open(c.character, c.bOwned);
        EXPECT_EQ(LevelOrShards(), c.switcher) << c.what;
        // The two boxes are hidden in different ways: a collapsed widget gives up its room in the
        // layout, a hidden one keeps it. Each check therefore tests for its own value.
        EXPECT_EQ(Named("mLevelDataBox")->GetVisibility() != EVisibility::Collapsed, c.bLevelBox) << c.what;
        EXPECT_EQ(Named("ShardCountBox")->GetVisibility() != EVisibility::Hidden, c.bShardBox) << c.what;
        const UStarRatingData* Stars = Cast<UStarRating>(Named("mStarRating"))->GetData();
        ASSERT_TRUE(Stars) << c.what;
        EXPECT_EQ(Stars->bEnabled, c.bStarsLit) << c.what;
        EXPECT_GT(Stars->NumStars, 0) << c.what << ": a locked card shows its starting stars";
        // There is no next star to pay for at the top one, so the price is null there and set for
        // the other three.
        EXPECT_EQ(Menu->GetMenuData()->PromotePrice == nullptr, c.character == FName("Morvath_A")) << c.what;
    }
}

TEST_F(UpgradeMenu, UnlockingMakesTheCharacterOwnedAndShowsItsLevel) {
    Open("Solenne_A", false);
    ASSERT_EQ(LevelOrShards(), 1);
    // Calls the completion by hand with a failure, without any request, to show that only a
    // success changes the ownership.
    Menu->OnStarIncreaseAttemptComplete(false);
    EXPECT_FALSE(Cast<UUpgradeMenuCachedState>(Menu->mMenuCachedState.Get())->IsOwned) << "a refusal changes nothing";

    // This time the request is real, and the menu's own handler is passed as its completion.
    Menu->GetOnlineGameData()->PromoteCharacter("Solenne_A",
                                                {Menu.Get(), &UUpgradeMenu::OnStarIncreaseAttemptComplete});
    RunUntil([this] { return LevelOrShards() == 0; });
    EXPECT_TRUE(Cast<UUpgradeMenuCachedState>(Menu->mMenuCachedState.Get())->IsOwned);
    // The level page comes up while the gates are still closed, so it is checked once more after
    // they open, in case what is left of the sequence turns it back.
    RunUntil([this] { return Menu->GetInputGates().empty(); });
    EXPECT_EQ(LevelOrShards(), 0);
}

TEST_F(UpgradeMenu, ASlotsListIsInTheOrderOfItsDirectionWhateverOrderThePiecesCameIn) {
    // Pieces of one level and rarity, which the profile lists in no order of theirs.
    SetProgress(R"({'collection': {'gearArr': [
        {'GUID': 'c', 'ID': 'Amarael_A_Head_Rare', 'level': 3},
        {'GUID': 'a', 'ID': 'Amarael_A_Head_Common', 'level': 3},
        {'GUID': 'e', 'ID': 'Amarael_A_Head_Rare', 'level': 3},
        {'GUID': 'b', 'ID': 'Amarael_A_Head_Rare', 'level': 5},
        {'GUID': 'd', 'ID': 'Amarael_A_Head_Rare', 'level': 3}]}})");
    Open("Amarael_A", true);
    Menu->OnGearSlotClicked(EGearSlotType::Head);
    // The ids are single letters, so the order of the whole list reads as one word.
    const auto Shown = [this] {
        FString Order;
        for (const UGearListItem* Row : Menu->GetGearRows()) Order += Row->GetData()->GUID.ToString();
        return Order;
    };
    auto* Toggle = Cast<UToggleButton>(Named("mAscendingSortToggleBtn"));
    ASSERT_FALSE(Toggle->GetToggleState()) << "the list opens descending";
    // b leads with level 5. The others are level 3: e, d and c are rare and go by id from high to
    // low, and a comes last as the common one. Without the ids, the three equal pieces could come
    // in any order.
    EXPECT_EQ(Shown(), "bedca") << "the highest level first, then the rarer, and twins by their ids";
    Toggle->OnClick();
    ASSERT_TRUE(Toggle->GetToggleState());
    // Ascending is the exact reverse, the equal pieces included.
    EXPECT_EQ(Shown(), "acdeb");
}

TEST_F(UpgradeMenu, ARefusedGearChangeIsUndoneAndNotSentAgain) {
    Open("Amarael_A", true);
    Menu->OnGearSlotClicked(EGearSlotType::Head);
    ASSERT_GE(Menu->GetGearRows().size(), 2u);
    ASSERT_FALSE(WornOnHead());

    // Set before the click, since choosing a row is what sends the change.
    Backend.InjectFault({.Path = "/ssc/invoke/set_all_gear", .Status = 400});
    Menu->OnGearListItemClicked(Menu->GetGearRows()[0]);
    Settle();
    EXPECT_FALSE(WornOnHead()) << "the slot shows what the profile has";
    EXPECT_TRUE(Profile().GetCharacterRecord("Amarael_A").gearSlots.Head.empty());

    // Sends the character's gear as the menu now holds it. An empty head slot in the call shows
    // that the refused piece was removed from the menu's own copy too, and not just from the
    // screen.
    Menu->SaveGear();
    Settle();
    EXPECT_EQ(Calls.GetLastArguments("set_all_gear")["Head"].AsString(), "") << "the refused piece is not sent";

    // Read before the click, so the checks below do not depend on what the list holds after the
    // change.
    const FName Piece = Menu->GetGearRows()[1]->GetData()->GUID;
    Menu->OnGearListItemClicked(Menu->GetGearRows()[1]);
    Settle();
    ASSERT_TRUE(WornOnHead());
    EXPECT_EQ(WornOnHead()->GUID, Piece);
    EXPECT_EQ(Profile().GetCharacterRecord("Amarael_A").gearSlots.Head, Piece.ToString());
}

TEST_F(UpgradeMenu, APieceTakenOffLeavesThePlusOfAPlaceToWearOneWhileTheChangeIsSaved) {
    Open("Amarael_A", true);
    Menu->OnGearSlotClicked(EGearSlotType::Head);
    Menu->OnGearListItemClicked(Menu->GetGearRows().at(0));
    Settle();
    // Another visit, which finds the slot filled.
    Menu->OnXPConsumableBtnClick();
    // Another menu has to be current first, so that Open builds the upgrade menu again and the
    // slot starts out filled instead of being filled during the visit.
    RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_XPConsumableMenu; });
    Open("Amarael_A", true);
    const auto* Slot = Cast<UUserWidget>(Named("mHeadGearSlot"));
    const auto Shows = [Slot](const char* Part) { return Slot->GetWidgetFromName(Part)->IsVisible(); };
    ASSERT_TRUE(Shows("mGearSlotItem"));
    Menu->OnGearSlotClicked(EGearSlotType::Head);
    const FName Worn = WornOnHead()->GUID;
    // The worn piece is looked up by its id because its place in the list is not known. Clicking
    // the row of a piece that is worn takes it off.
    const auto Row = std::ranges::find_if(Menu->GetGearRows(),
                                          [&](const UGearListItem* Each) { return Each->GetData()->GUID == Worn; });
    ASSERT_NE(Row, Menu->GetGearRows().end());
    Menu->OnGearListItemClicked(*Row);
    // Checked before Settle, so while the save is still under way: the slot must not look as if
    // there were nothing to wear. The same is checked again once the save is done.
    EXPECT_FALSE(Shows("mGearSlotItem"));
    EXPECT_TRUE(Shows("Available")) << "the piece just taken off could be worn again";
    Settle();
    EXPECT_FALSE(Shows("mGearSlotItem"));
    EXPECT_TRUE(Shows("Available"));
}

TEST_F(UpgradeMenu, LeavingWithTheGearListOpenGivesTheBackActionBack) {
    Open("Amarael_A", true);
    Menu->OnGearSlotClicked(EGearSlotType::Head);
    // The open list takes over the back button. Leaving by another way than closing the list must
    // release it, or the next menu's back button would still call into this one.
    ASSERT_TRUE(Game().GetMenuMgr()->BackButtonOverride.IsBound());
    Menu->OnXPConsumableBtnClick();
    RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_XPConsumableMenu; });
    EXPECT_FALSE(Game().GetMenuMgr()->BackButtonOverride.IsBound());
}

TEST_F(UpgradeMenu, APendingTalentIsOfferedAgainAgainstTheTalentOfItsOwnSlot) {
    // The pending talent belongs to slot 0, while the row tapped below is that of slot 1. The two
    // differ so that the test can tell which of them the popup goes by.
    SetProgress(
        "{'pendingRerolledTalent': {'characterID': 'Amarael_A', 'slotIndex': 0, 'talentID': 'Hardy', "
        "'rarity': 'Rare'}, 'collection': {'characterArr': {'Amarael_A': {'ID': 'Amarael_A', 'starRating': 2, "
        "'talentSlots': [{'purchased': true, 'talentID': 'HeavyHands'}, {'purchased': true, 'talentID': "
        "'Forgotten'}]}}}}");
    Open("Amarael_A", true);
    Menu->OnTalentRerollClicked(Cast<UTalentEntry>(Named("mTalentEntry1")));
    const auto& Queue = Game().GetPopupMgr()->GetPopupQueue();
    ASSERT_FALSE(Queue.empty());
    const auto* Popup = Cast<UTalentPopup>(Queue.back().Get());
    ASSERT_TRUE(Popup) << "no payment is asked";
    EXPECT_EQ(Popup->GetCharID(), FName("Amarael_A"));
    ASSERT_TRUE(Popup->GetCurrentData());
    EXPECT_EQ(Popup->GetCurrentData()->SlotIndex, 0) << "the pending roll's slot, not the row tapped";
    EXPECT_EQ(Popup->GetNewData()->Rarity, ETalentRarity::Rare);
    // The roll that is pending was made before, so offering it again must not ask the back end for
    // a new one.
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/reroll_talent"), 0);
}

TEST_F(UpgradeMenu, AFullSetReplacesTheFigureWhenTheGearListCloses) {
    Open("Amarael_A", true);
    // Kept only to compare with the pointer after the change, and never dereferenced again past
    // the check below.
    const AMenuCharacterViewer* Before = Menu->GetSpawnedMenuCharacter();
    ASSERT_TRUE(Before);
    // One piece in each of the five slots. Each change has to settle before the next slot is
    // opened.
    for (const EGearSlotType Slot : {EGearSlotType::Head, EGearSlotType::Torso, EGearSlotType::Legs,
                                     EGearSlotType::Arms, EGearSlotType::Equipment}) {
        Menu->OnGearSlotClicked(Slot);
        ASSERT_FALSE(Menu->GetGearRows().empty()) << EnumName(Slot);
        Menu->OnGearListItemClicked(Menu->GetGearRows()[0]);
        Settle();
    }
    // Closing the list is what puts the new figure in place, and it also has to give back the back
    // button, which the last check covers.
    Menu->DismissGearList();
    EXPECT_NE(Menu->GetSpawnedMenuCharacter(), Before) << "the figure shows its new look";
    EXPECT_FALSE(Game().GetMenuMgr()->BackButtonOverride.IsBound());
}

TEST_F(UpgradeMenu, EachSetBonusOpensWhenEnoughPiecesAreWorn) {
    Open("Amarael_A", true);
    // Reads the three bonus rows, true for locked. With nothing worn, all three have to be locked.
    const auto Locks = [this] {
        std::array<bool, 3> Locked{};
        for (int32 Row = 0; Row < 3; ++Row)
            Locked[Row] = Cast<UGearSetEffectEntry>(Named(fmt::format("mBonusEntry{}", Row).c_str()))->IsLocked();
        return Locked;
    };
    ASSERT_EQ(Locks(), (std::array{true, true, true}));
    // The bonuses open at 2, 3 and 5 pieces, so the fourth piece changes nothing. Pieces are never
    // taken off between the cases, so they have to stay in the order 1 to 5.
    const struct {
        int32 Worn;
        std::array<bool, 3> Locked;
    } Cases[] = {{1, {true, true, true}},
                 {2, {false, true, true}},
                 {3, {false, false, true}},
                 {4, {false, false, true}},
                 {5, {false, false, false}}};
    const EGearSlotType Slots[] = {EGearSlotType::Head, EGearSlotType::Torso, EGearSlotType::Legs, EGearSlotType::Arms,
                                   EGearSlotType::Equipment};
    for (const auto& c : Cases) {
        // Adds the one piece that is new in this case: 1 fills the head slot, 2 the torso as well,
        // and 5 completes the set with the equipment.
        Menu->OnGearSlotClicked(Slots[c.Worn - 1]);
        ASSERT_FALSE(Menu->GetGearRows().empty()) << c.Worn;
        Menu->OnGearListItemClicked(Menu->GetGearRows()[0]);
        Settle();
        EXPECT_EQ(Locks(), c.Locked) << c.Worn << " pieces worn";
    }
    for (int32 Row = 0; Row < 3; ++Row) {
        EXPECT_EQ(Cast<UGearSetEffectEntry>(Named(fmt::format("mBonusEntry{}", Row).c_str()))->GetSetAnimID(), Row)
            << "a row shows the pieces that its bonus needs, 2, 3 or 5";
    }
}

}  // namespace

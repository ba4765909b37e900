/*
 * Drives single menu tutorials by hand, through the calls that a menu change or a button press
 * would make, and checks when they may start, which button is current and when they are over.
 * Collect writes the player's characters and gear, Make builds a tutorial bound to the live
 * managers, and the test then calls BeginTutorial, OnMenuChanged and OnTutorialButtonPressed in
 * the order under test. Results are read from shared state: the manager's current button, the
 * popup on screen and the requests counted by the back end. The last test walks the sample data
 * instead.
 */
#include <fmt/format.h>

#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "ManagerFixture.h"
#include "Progression/CampaignManager.h"
#include "Progression/MenuTutorials.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "UI/GameViewportClient.h"
#include "UI/TextBlock.h"

using enum ETutorialButtonType;
using enum EMenuType;

namespace {

class MenuTutorials : public FManagerFixture {
protected:
    // The profile starts with playerFTUEProgress already completed, so the current button seen in
    // a test comes from the tutorial which that test began.
    MenuTutorials() { SetProgress("{'playerFTUEProgress': {'tutorialIndex': 2, 'bCompleted': true}}"); }

    static UTutorialManager& Manager() { return *Profile().GetTutorialManager(); }
    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    /// Held by the test, since a collection may come with any frame.
    template <class T>
    static TObjectPtr<T> Make(std::vector<ETutorialButtonType> Buttons = {}, EMenuType StartingMenu = EMT_MainMenu) {
        // The tutorial belongs to the game and its steps belong to the tutorial, so holding the
        // returned pointer is enough for both.
        T* Tutorial = NewObject<T>(&Game());
        for (ETutorialButtonType Button : Buttons) {
            Tutorial->Steps.push_back(NewObject<UMenuTutorialStep>(Tutorial));
            Tutorial->Steps.back()->Button = Button;
        }
        Tutorial->StartingMenu = StartingMenu;
        // False means not completed in an earlier run. A test that wants a finished tutorial calls
        // Initialize again with true.
        Tutorial->Initialize(false, &Manager(), &Menus());
        return Tutorial;
    }

    /// The shards that take a character from that star to the next.
    static int32 ShardsFor(const char* Id, int32 Stars) {
        // The price depends on the character's base stats as well as the star. Stars of 0 gives
        // the price of unlocking, 1 the price of going from the first star to the second.
        const UCharacterLibrary& Characters = *Game().m_CharacterLibrary;
        return Characters.GetShardsRequired(Characters.GetCharacterBaseStats(Id), Stars);
    }

    /// Gives the player these characters, as id, stars and shards, and these pieces of gear.
    void Collect(std::vector<std::tuple<const char*, int32, int32>> Characters, std::vector<const char*> Gear = {}) {
        // Doubled braces are literal ones to fmt. {"Tarnex_A", 1, 0} becomes 'Tarnex_A': {'ID':
        // 'Tarnex_A', 'level': 1, 'starRating': 1, 'shards': 0}.
        std::vector<FString> Records, Pieces;
        for (const auto& [Id, Stars, Shards] : Characters)
            Records.push_back(
                fmt::format("'{}': {{'ID': '{}', 'level': 1, 'starRating': {}, 'shards': {}}}", Id, Id, Stars, Shards));
        // The GUID is made from the ID, so a test can tell it beforehand, but naming the same
        // piece twice would give two records with one GUID.
        for (const char* Piece : Gear)
            Pieces.push_back(fmt::format("{{'GUID': 'piece-{}', 'ID': '{}', 'level': 1}}", Piece, Piece));
        // Both collections are written even when empty: without gear the text holds 'gearArr': []
        // rather than leaving the field out.
        SetProgress(fmt::format("{{'collection': {{'characterArr': {{{}}}, 'gearArr': [{}]}}}}",
                                fmt::join(Records, ", "), fmt::join(Pieces, ", ")));
    }

    // A popup that is still closing counts as gone, so a test may read "none" right after a
    // dismissal without waiting for the animation.
    static FString PopupText() {
        const UMenuTutorialPopup* Popup = Menus().GetTutorialPopup();
        const auto* Page = Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget("Page"));
        return Popup && !Popup->IsClosing() && Page ? Page->GetText().ToString() : "none";
    }

    // A running total for the whole test, so callers compare it with a count taken just before the
    // step they check.
    int32 Reports() const { return Backend.CountRequests("/ssc/invoke/go_to_next_tutorial"); }
};

TEST_F(MenuTutorials, EachStartsByItselfOnlyWhenThePlayersDataCallsForIt) {
    // Both prices come from the library, which puts the cases exactly at the threshold and one
    // shard below it whatever the catalogue says.
    const int32 Promotion = ShardsFor("Tarnex_A", 1);
    const int32 Unlocking = ShardsFor("Drummok_A", 0);
    const struct {
        const char* Situation;
        std::vector<std::tuple<const char*, int32, int32>> Characters;
        std::vector<const char*> Gear;
        // One expected answer for each of the three tutorial classes, so a case also shows which
        // tutorials must stay quiet.
        bool bPromote, bUnlock, bEquip;
    } Cases[] = {
        {"nothing to do", {{"Tarnex_A", 1, 0}}, {}, false, false, false},
        {"shards for the next star", {{"Tarnex_A", 1, Promotion}}, {}, true, false, false},
        {"one shard short", {{"Tarnex_A", 1, Promotion - 1}, {"Drummok_A", 0, Unlocking - 1}}, {}, false, false, false},
        {"no star above", {{"Tarnex_A", 99, 100000}}, {}, false, false, false},
        {"shards to unlock", {{"Drummok_A", 0, Unlocking}}, {}, false, true, false},
        {"gear for an owned character", {{"Tarnex_A", 1, 0}}, {"Tarnex_A_Legs_Rare"}, false, false, true},
        {"gear for a character not owned", {{"Drummok_A", 0, 0}}, {"Drummok_A_Head_Common"}, false, false, false},
    };
    // New tutorials are made for each case, after Collect, so no answer can linger from the case
    // before.
    for (const auto& Case : Cases) {
        Collect(Case.Characters, Case.Gear);
        EXPECT_EQ(Make<UMenuTutorialPromoteCharacter>()->CanStart(EMT_MainMenu), Case.bPromote) << Case.Situation;
        EXPECT_EQ(Make<UMenuTutorialUnlockCharacter>()->CanStart(EMT_MainMenu), Case.bUnlock) << Case.Situation;
        EXPECT_EQ(Make<UMenuTutorialEquipGear>()->CanStart(EMT_MainMenu), Case.bEquip) << Case.Situation;
    }

    // The same data let the promotion start in the table above, which leaves the completed flag as
    // the one difference.
    Collect({{"Tarnex_A", 1, Promotion}});
    auto Done = Make<UMenuTutorialPromoteCharacter>();
    Done->Initialize(true, &Manager(), &Menus());
    EXPECT_FALSE(Done->CanStart(EMT_MainMenu)) << "a completed tutorial never starts again";
}

TEST_F(MenuTutorials, TheGearTutorialPointsAtTheFirstPieceForAnOwnedCharacter) {
    // Drummok_A has a record but no stars, so it is not owned and its piece is passed over
    // although it comes first. Of the two pieces for Tarnex_A the earlier one in the list wins.
    Collect({{"Drummok_A", 0, 0}, {"Tarnex_A", 2, 0}},
            {"Drummok_A_Head_Common", "Tarnex_A_Legs_Rare", "Tarnex_A_Arms_Epic"});
    auto Tutorial = Make<UMenuTutorialEquipGear>({Upgrade_GearPiece}, EMT_UpgradeMenu);
    // The tutorial may start from the main menu although its own starting menu is the upgrade
    // menu.
    ASSERT_TRUE(Tutorial->CanStart(EMT_MainMenu));
    Tutorial->BeginTutorial();

    // The choice is made by the time BeginTutorial returns; no menu has to open first.
    const auto* Chosen = Cast<UEquipGearTutorialData>(Tutorial->GetData());
    ASSERT_NE(Chosen, nullptr);
    EXPECT_EQ(Chosen->GearGUID, FName("piece-Tarnex_A_Legs_Rare"));
    EXPECT_EQ(Chosen->CharacterName, FName("Tarnex_A"));
    EXPECT_EQ(Chosen->GearSlot, EGearSlotType::Legs);
}

TEST_F(MenuTutorials, ThePurchaseIsOverAtOnceForAPlayerWhoHasTheChestsCharacter) {
    // A record with 0 stars is a character not yet owned, so the purchase is still to be made.
    // With 1 star the tutorial completes within BeginTutorial.
    for (const auto& [Stars, bOver] : {std::pair{0, false}, {1, true}}) {
        Collect({{"Amarael_A", Stars, 0}, {"Tarnex_A", 1, 0}});
        auto Tutorial = Make<UMenuTutorialPurchaseChest>({Store_ChestTab}, EMT_MainStoreMenu);
        Tutorial->StartingPopup.TextPages = {FText::FromString("Let us find you a friend.")};
        Tutorial->BeginTutorial();
        EXPECT_EQ(PopupText(), "Let us find you a friend.") << "the starting popup comes first";
        EXPECT_EQ(Tutorial->IsCompleted(), bOver) << Stars << " stars";
        // No button is current in either round: in the first the test has not reported the store
        // menu, in the second the tutorial is already over.
        EXPECT_EQ(Manager().GetCurrentTutorialButton(), None);
    }
}

TEST_F(MenuTutorials, TheChecklistFightIsOverOnceTheFirstBattleIsWon) {
    auto Tutorial = Make<UMenuTutorialStartChecklistFight>({PreFight_StartFight}, EMT_PreFightMenu);
    Tutorial->BeginTutorial();
    // A reference to the manager's live data, so the assignments below take effect at once,
    // without a call to the back end.
    FCampaignModeProgressionData& Progress = Profile().GetCampaignManager()->CampaignModeProgressionData;
    Progress = {};
    Tutorial->OnMenuChanged(EMT_MainMenu);
    EXPECT_FALSE(Tutorial->IsCompleted()) << "a progression that never came counts as not reached";

    // An index of 1 means that the battle at index 0 has been won and the next one is due.
    Progress.campaignProgressionDatas = {
        {.campaignName = "First", .perDifficultyProgressionDatas = {{.currentBattleIndex = 1}}}};
    // The win is already recorded here, so this flag alone holds the completion back.
    Manager().bTutorialBattleRequested = true;
    Tutorial->OnMenuChanged(EMT_CampaignMenu);
    EXPECT_FALSE(Tutorial->IsCompleted()) << "not while a tutorial fight is on its way";
    Manager().bTutorialBattleRequested = false;
    Tutorial->OnMenuChanged(EMT_EditTeamMenu);
    EXPECT_FALSE(Tutorial->IsCompleted()) << "only the main and campaign menus look";

    // Both menus below would satisfy the rule. The first completes the tutorial and the second
    // must not send another report, hence one more than Before.
    const int32 Before = Reports();
    Tutorial->OnMenuChanged(EMT_CampaignMenu);
    Tutorial->OnMenuChanged(EMT_MainMenu);
    Settle();
    EXPECT_TRUE(Tutorial->IsCompleted());
    EXPECT_EQ(Reports(), Before + 1) << "reported once";
}

TEST_F(MenuTutorials, TheMenuViewsStartOnTheirOwnMenuOnce) {
    // Neither tutorial is offered on the other's menu, nor the daily one on the main menu.
    auto Daily = Make<UMenuTutorialViewDailyLoginMenu>({DailyLogin_Claim}, EMT_DailyLoginMenu);
    auto Upgrade = Make<UMenuTutorialViewUpgradeMenu>({Upgrade_Abilities}, EMT_UpgradeMenu);
    EXPECT_FALSE(Daily->CanStart(EMT_MainMenu));
    EXPECT_FALSE(Upgrade->CanStart(EMT_DailyLoginMenu));
    EXPECT_TRUE(Upgrade->CanStart(EMT_UpgradeMenu));
    ASSERT_TRUE(Daily->CanStart(EMT_DailyLoginMenu));
    Daily->BeginTutorial();
    // Beginning is enough to use up the start; no button has been pressed yet.
    EXPECT_FALSE(Daily->CanStart(EMT_DailyLoginMenu));
}

// ---- What every menu tutorial does

TEST_F(MenuTutorials, StepsGoOnlyByTheCurrentButtonAndEndOnce) {
    auto Empty = Make<UMenuTutorialBase>({}, EMT_CampaignMenu);
    Empty->BeginTutorial();
    EXPECT_FALSE(Empty->IsCompleted()) << "not before its menu";
    Empty->OnMenuChanged(EMT_CampaignMenu);
    EXPECT_TRUE(Empty->IsCompleted()) << "no steps: over as soon as its menu opens";
    // Waits out whatever the empty tutorial sent, so that none of it arrives after Before is read
    // and gets counted for the next one.
    Settle();

    auto Tutorial = Make<UMenuTutorialBase>({EditTeam_3rdCharacterSlot, EditTeam_Close});
    Tutorial->BeginTutorial();
    // Opening the starting menu is what makes the first step's button current; BeginTutorial comes
    // before it.
    Tutorial->OnMenuChanged(EMT_MainMenu);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), EditTeam_3rdCharacterSlot);
    Tutorial->OnTutorialButtonPressed(EditTeam_Close);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), EditTeam_3rdCharacterSlot) << "out of order";
    Tutorial->OnTutorialButtonPressed(EditTeam_3rdCharacterSlot);
    // The tutorial now stands at its second step. Starting over would bring back
    // EditTeam_3rdCharacterSlot.
    Tutorial->OnMenuChanged(EMT_MainMenu);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), EditTeam_Close) << "its menu again does not start it over";

    // The first press ends the last step and sends the report. The second press and the menu
    // change find the tutorial over and must add nothing.
    const int32 Before = Reports();
    Tutorial->OnTutorialButtonPressed(EditTeam_Close);
    Tutorial->OnTutorialButtonPressed(EditTeam_Close);
    Tutorial->OnMenuChanged(EMT_MainMenu);
    Settle();
    EXPECT_TRUE(Tutorial->IsCompleted());
    EXPECT_EQ(Reports(), Before + 1);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), None);
}

TEST_F(MenuTutorials, ATutorialOverBeforeItsLastStepIgnoresItsButtons) {
    // Owning Amarael_A completes the purchase tutorial as it begins, with both of its steps still
    // unpressed.
    Collect({{"Amarael_A", 1, 0}, {"Tarnex_A", 1, 0}});
    // The starting menu is the one open now, so a wrong menu cannot be why no button becomes
    // current.
    auto Chest = Make<UMenuTutorialPurchaseChest>({Store_ChestTab, Store_GoldChest}, Menus().GetCurrentMenuType());
    Chest->BeginTutorial();
    auto Earlier = Make<UMenuTutorialBase>({Store_ChestTab, Store_GoldChest});
    Earlier->Initialize(true, &Manager(), &Menus());
    const struct {
        const char* How;
        UMenuTutorialBase* Tutorial;
    } Cases[] = {{"by its own rule", Chest.Get()}, {"in an earlier run", Earlier.Get()}};
    for (const auto& Case : Cases) {
        ASSERT_TRUE(Case.Tutorial->IsCompleted()) << Case.How;
        // This is the first step's button. If the press counted, Store_GoldChest would become
        // current instead of None.
        Case.Tutorial->OnTutorialButtonPressed(Store_ChestTab);
        EXPECT_EQ(Manager().GetCurrentTutorialButton(), None) << Case.How;
    }
}

TEST_F(MenuTutorials, AStepWaitsForItsPopupOnlyWhenItHasOne) {
    auto Tutorial = Make<UMenuTutorialBase>({EditTeam_NewCharacterCard, EditTeam_Close, PreFight_StartFight});
    // The flag is set on all three steps but only the middle one gets text, so the first shows
    // that the flag alone does not cause a wait.
    for (UMenuTutorialStep* Step : Tutorial->Steps) Step->bWaitForPopupDismissalBeforeNextStep = true;
    Tutorial->Steps[1]->PopupData.TextPages = {FText::FromString("Now close the team.")};
    Tutorial->BeginTutorial();
    Tutorial->OnMenuChanged(EMT_MainMenu);

    Tutorial->OnTutorialButtonPressed(EditTeam_NewCharacterCard);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), EditTeam_Close) << "nothing to say, so no wait";

    Tutorial->OnTutorialButtonPressed(EditTeam_Close);
    EXPECT_EQ(PopupText(), "Now close the team.");
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), EditTeam_Close) << "waits for the popup";
    // The step is already waiting, so this press must not count. If both it and the dismissal
    // advanced, the tutorial would go from the second step past the third and PreFight_StartFight
    // would not be current.
    Tutorial->OnTutorialButtonPressed(EditTeam_Close);
    Menus().DismissTutorialPopup();
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), PreFight_StartFight)
        << "a second press and the dismissal: one step";
}

TEST_F(MenuTutorials, APerMenuPopupShowsTheFirstTimeOnly) {
    auto Tutorial = Make<UMenuTutorialBase>({PreFight_StartFight}, EMT_PreFightMenu);
    // These popups go by the menu that opens, not by the step: the campaign menu is not this
    // tutorial's starting menu and still brings one up.
    Tutorial->Popups = {
        {.MenuType = EMT_CampaignMenu, .PopupData = {.TextPages = {FText::FromString("Pick a battle.")}}}};
    Tutorial->BeginTutorial();
    Tutorial->OnMenuChanged(EMT_CampaignMenu);
    EXPECT_EQ(PopupText(), "Pick a battle.");
    // Dismissed first, so that a text read after the second opening could only come from a new
    // popup.
    Menus().DismissTutorialPopup();
    Tutorial->OnMenuChanged(EMT_CampaignMenu);
    EXPECT_EQ(PopupText(), "none");
}

}  // namespace

namespace {

// The sample data as the game reads it: an entry that is neither would ask for a fight that the back end refuses.
TEST_F(MenuTutorials, EveryTutorialOfTheSampleDataIsAFightOrAMenuTutorialOfAKnownClass) {
    const FTutorialGlobalData& Tutorials = Data().GlobalGameData.TutorialData;
    ASSERT_FALSE(Tutorials.OrderedTutorials.empty());
    for (const FTutorialDefinition& Tutorial : Tutorials.OrderedTutorials) {
        const bool bFight = !Tutorial.Battle.BattleData.MapName.empty();
        // Comparing the two flags for inequality demands exactly one of them: an entry that is
        // both a fight and a menu tutorial fails just like one that is neither.
        EXPECT_NE(bFight, Tutorial.MenuTutorial != nullptr) << EnumName(Tutorial.Type);
        // One without steps is over as its menu opens, so it must at least say something there.
        if (const UMenuTutorialBase* Menu = Tutorial.MenuTutorial) {
            // A popup for some other menu does not count, nor does one without pages.
            const bool bSpeaksThere = std::ranges::any_of(Menu->Popups, [&](const FPopupPerMenuTypeData& Popup) {
                return Popup.MenuType == Menu->StartingMenu && !Popup.PopupData.TextPages.empty();
            });
            EXPECT_TRUE(!Menu->Steps.empty() || bSpeaksThere) << EnumName(Tutorial.Type);
        }
    }
    // These have no fight to fall back on, so a menu tutorial is required of each.
    for (const FTutorialDefinition& Tutorial : Tutorials.DynamicTutorials)
        EXPECT_NE(Tutorial.MenuTutorial, nullptr) << EnumName(Tutorial.Type);
}

}  // namespace

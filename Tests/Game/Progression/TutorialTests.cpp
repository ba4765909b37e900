/*
 * Drives the tutorial manager through an ordered sequence, a tutorial that a menu sets off, and
 * the requests it makes around tutorial fights. The first fixture gives the game and the back end
 * sequences of the same length and initializes the manager with tutorials enabled. Tests then feed
 * it button events, menu changes and loaded maps, and let pending requests settle before they read
 * its progress or count what reached the back end.
 */
#include "Core/Containers.h"
#include "ManagerFixture.h"
#include "Progression/MenuTutorialBase.h"
#include "Progression/TutorialManager.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "UI/Framework/MenuManager.h"

using enum ETutorialButtonType;

namespace {

/// Starts on any menu.
class UEagerTutorial : public UMenuTutorialBase {
    DECLARE_CLASS(UEagerTutorial, UMenuTutorialBase)
public:
    // Ignores the menu it is given. The state check still matters, since a tutorial that is
    // running or done must not start again.
    bool CanStart(EMenuType) override { return m_State == EState::NotStarted; }
};

}  // namespace

// The game data below names this class as 'EagerTutorial', without its U, so reflection has to
// know it before that JSON is read.
REFLECT(UEagerTutorial) {}

namespace {

class Tutorials : public FManagerFixture {
protected:
    Tutorials() {
        SetGameData(R"({'GlobalGameData': {'TutorialData': {
            'OrderedTutorials': [{'Type': 'ViewStore', 'UnlockedFeatures': {'Store': true}, 'MenuTutorial': {
                '__type': 'MenuTutorialBase', 'Steps': [{'__type': 'MenuTutorialStep', 'Button': 'Store_ChestTab'},
                                                        {'__type': 'MenuTutorialStep', 'Button': 'Store_GoldChest'}]}}],
            'DynamicTutorials': [{'Type': 'ViewUpgradeMenu'}, {'Type': 'EquipGear', 'MenuTutorial': {
                '__type': 'EagerTutorial', 'Steps': [{'__type': 'MenuTutorialStep', 'Button': 'Upgrade_GearPiece'}]}}]}}})");
        // The back end walks a sequence of the same length, whose one entry is no fight.
        Backend.EditData("GameData.Global", [](FJsonValue& Global) {
            Global.EditObject().Set("TutorialData", QuotedJson("{'OrderedTutorials': [{'Type': 'ViewStore'}]}"));
        });
        SetProgress("{'playerFTUEProgress': {'tutorialIndex': 0, 'bCompleted': false}}");
        Game().GetMenuMgr()->bInFrontend = true;
        // The last entry of each list, ViewStore and EquipGear, is the one with a MenuTutorial to
        // point at the current menu. ViewUpgradeMenu has none.
        for (auto* List : {&Data().GlobalGameData.TutorialData.OrderedTutorials,
                           &Data().GlobalGameData.TutorialData.DynamicTutorials}) {
            List->back().MenuTutorial->StartingMenu = Game().GetMenuMgr()->GetCurrentMenuType();
        }
        Manager().bEnabled = true;
        Manager().Initialize();
    }

    static UTutorialManager& Manager() { return *Profile().GetTutorialManager(); }
};

TEST_F(Tutorials, TheSequenceWaitsForEachButtonAndNeverStepsBack) {
    Manager().RefreshTutorialState();
    // ViewStore unlocks the store alone, so the campaign stays locked until the sequence is over.
    EXPECT_TRUE(Manager().IsStoreUnlocked());
    EXPECT_FALSE(Manager().IsCampaignUnlocked());
    // The gold chest is the second step. Pressing it early neither completes that step nor skips
    // the chest tab.
    Manager().NotifyTutorialEvent(Store_GoldChest);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), Store_ChestTab);

    Manager().NotifyTutorialEvent(Store_ChestTab);
    Manager().NotifyTutorialEvent(Store_GoldChest);
    Settle();
    // A profile update after the end must not put the player back on the store's steps.
    Profile().OnProfileDataUpdated();
    EXPECT_TRUE(Manager().IsCampaignUnlocked());
    EXPECT_EQ(Manager().GetCurrentTutorialType(), ETutorialType::MAX);
    EXPECT_EQ(Manager().GetCurrentTutorialButton(), None);
}

TEST_F(Tutorials, ADynamicTutorialRunsOnceAfterTheSequence) {
    SetProgress("{'playerFTUEProgress': {'bCompleted': true}}");
    // The tutorial's own CanStart accepts any menu, so it is the manager that holds it back on the
    // campaign menu.
    Manager().OnMenuChanged(EMenuType::EMT_CampaignMenu);
    EXPECT_EQ(Manager().GetCurrentTutorialType(), ETutorialType::MAX);
    Manager().OnMenuChanged(EMenuType::EMT_MainMenu);
    EXPECT_EQ(Manager().GetCurrentTutorialType(), ETutorialType::EquipGear);

    FRecordedAnalytics Recorded;
    Manager().NotifyTutorialEvent(Upgrade_GearPiece);
    Settle();
    // The back end gets the tutorial's type as a number, while the analytics event below carries
    // its name.
    EXPECT_EQ(Calls.GetLastArguments("complete_dynamic_tutorial")["tutorialType"], FJsonValue(9));
    const auto Steps = Recorded.Provider().Named("gm.sp.tutorial.tutorial_step_complete");
    ASSERT_EQ(Steps.size(), 1u);
    EXPECT_EQ(FRecordingAnalyticsProvider::Find(Steps[0], "step"), "EquipGear");
    EXPECT_TRUE(HasElement(Manager().CurrentProgress.completedTutorials, ETutorialType::EquipGear));
    // Initializing again would offer EquipGear once more if the completed list were not consulted.
    Manager().Initialize();
    Manager().OnMenuChanged(EMenuType::EMT_MainMenu);
    EXPECT_EQ(Manager().GetCurrentTutorialType(), ETutorialType::MAX);
}

}  // namespace

namespace {

using TutorialRefresh = FManagerFixture;

// A reply may come while the player is in a fight that is not the tutorial's: that fight is left alone, and the
// tutorial takes up its place once the frontend has loaded.
TEST_F(TutorialRefresh, WaitsForTheFrontendOutsideATutorialFight) {
    SetProgress("{'playerFTUEProgress': {'tutorialIndex': 0, 'bCompleted': false}}");
    UTutorialManager& Manager = *Profile().GetTutorialManager();
    Manager.bEnabled = true;
    Manager.Initialize();
    const auto Starts = [this] { return Backend.CountRequests("/ssc/invoke/start_tutorial_battle"); };

    Game().GetMenuMgr()->bInFrontend = false;
    Manager.RefreshTutorialState();
    Settle();
    EXPECT_EQ(Starts(), 0);

    GEngine->OnPostLoadMap.Broadcast(nullptr);
    Settle();
    EXPECT_EQ(Starts(), 0) << "another fight's map";

    // The same broadcast now finds the frontend. Exactly one start shows that the refresh held
    // back earlier was neither lost nor doubled.
    Game().GetMenuMgr()->bInFrontend = true;
    GEngine->OnPostLoadMap.Broadcast(nullptr);
    Settle();
    EXPECT_EQ(Starts(), 1);
}

}  // namespace

namespace {

using TutorialFightEnd = FManagerFixture;

// The lessons end a won fight while its report may still be on its way, held up by a slow network: the sequence moves
// past the fight once the back end has the report, rather than being refused a fight "not played" that the player
// would then fight again.
TEST_F(TutorialFightEnd, MovesOnOnceTheBackEndHasTheReport) {
    SetProgress("{'playerFTUEProgress': {'tutorialIndex': 0, 'bCompleted': false}}");
    // Writes the open fight straight into the back end's document, so that the report below has a
    // fight to close although the game never started one.
    Backend.Transact(Profile().GetAccountId(), [](FCall& Call) {
        Call.Document("tutorial_match") = FJsonObject{{"tutorial", "FirstFight"}};
    });
    UTutorialManager& Manager = *Profile().GetTutorialManager();

    // The stall keeps the report in flight while the fight is ended, which is the overlap under
    // test.
    Backend.InjectFault(
        {.Path = "/ssc/invoke/complete_tutorial_battle", .Kind = EFault::Stall, .StallFor = FTimespan::FromSeconds(1)});
    bool bReported = false;
    Manager.CompleteTutorialBattle({.bPlayerWon = true},
                                   {&Game(), [&](const FOrvexResponse& Reply) { bReported = Reply.IsSuccess(); }});
    // Called without waiting for the reply above. The single request to move on, checked below,
    // shows that none was sent early, refused and repeated.
    Manager.EndTutorialFight();
    Settle();
    EXPECT_TRUE(bReported);
    EXPECT_EQ(Manager.CurrentProgress.tutorialIndex, 1) << "the won fight is passed";
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/go_to_next_tutorial"), 1);
}

}  // namespace

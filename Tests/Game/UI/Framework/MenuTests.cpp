/*
 * Exercises the menu framework from the opening of a single menu to travel between levels. The
 * three suite names are aliases of one fixture, so a test in any of them starts with the main menu
 * open and settled. A test typically acts, runs the engine and asks IsUsable whether exactly the
 * expected menu is left, shown in full and without gates. Settle runs past the end of any
 * transition, while shorter runs stop in the middle of one to look at overlays, gates and fades.
 * Many tests also look at the history, since a wrong entry there shows only on the way back.
 */
#include "App/PersistentGameData.h"
#include "App/TalvornViewportClient.h"
#include "Catalogue/CharacterCardData.h"
#include "MenuFixture.h"
#include "Object/ObjectHeap.h"
#include "Object/StreamableManager.h"
#include "UI/Framework/LoadingFadeWidget.h"
#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/Frontend/Components/PlayerNotification.h"
#include "UI/Frontend/Menus/ObjectivesMenu.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "UI/MessageDialog.h"

namespace {

using enum UProbeMenu::EAnswer;
using MenuLife = MenuFrameworkTest;
using MenuTransitions = MenuFrameworkTest;
using LevelTravel = MenuFrameworkTest;

TEST_F(MenuLife, WaitsForItsDataUnderTheOverlayThenFadesIn) {
    // Holds the load back, so that Settle ends with the menu still waiting and the overlay can be
    // seen.
    UProbeMenu::Answers = {Wait};
    Open(EMT_CampaignMenu);
    EXPECT_TRUE(IsOverlayUp());
    EXPECT_FALSE(Current()->IsInViewport());

    std::vector<EMenuType> Added;
    // Added while the menu is still waiting. That it hears of the campaign menu shows that a menu
    // counts as added when its data is there, not when the transition starts.
    Menus->AddMenuAddedListener([&](EMenuType Type) { Added.push_back(Type); });
    Current()->OnMenuDataReady(true);
    Engine.Run(0.1f);
    EXPECT_FALSE(IsOverlayUp());
    // A tenth of a second into the fade-in the overlay has gone, but the menu must not take
    // touches yet.
    EXPECT_EQ(Current()->GetInputGates(), FGates{"Menu Building On"});
    EXPECT_LT(Current()->GetOpacity(), 0.5f);

    Settle();
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu));
    EXPECT_EQ(Added, std::vector{EMT_CampaignMenu});
}

TEST_F(MenuLife, GatesAreCountedAndIgnoreCase) {
    Current()->SetInputEnabled(false, "X");
    Current()->SetInputEnabled(false, "X");
    // Two takes less one return leave X held once, although the return is in lower case. Returning
    // a name that was never taken must not use up the remaining hold, so the tap below still
    // fails.
    Current()->SetInputEnabled(true, "x");
    Current()->SetInputEnabled(true, "never taken");
    Settle();
    EXPECT_FALSE(Tap("ToCampaign"));

    Current()->SetInputEnabled(true, "X");
    Tap("ToCampaign");
    Settle();
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu));
}

TEST_F(MenuLife, ClosingIsFinalAndGivesBackEveryGate) {
    int32 GatesHeld = 0;
    // Counts a closing gate as +1 and an opening one as -1. It is added before the menu is created
    // so that the gates of the fade-in are counted as well.
    Menus->AddMenuInputGateListener([&](bool bEnabled, const FString&) { GatesHeld += bEnabled ? -1 : 1; });
    // Held by a strong pointer, because the menu is still read after it has closed.
    const TObjectPtr<UMenuBase> Menu = Menus->CreateMenuSync(EMT_CampaignMenu, nullptr);
    int32 BuildOffs = 0;
    Menu->BuildOffCompleteDelegate = [&] { ++BuildOffs; };
    // Nothing in the test returns this gate. The total comes back to 0 only if closing the menu
    // does so.
    Menu->SetInputEnabled(false, "Left over");

    // The fade-in ends in the middle of the fade-out.
    Engine.Run(0.1f);
    Menu->CloseMenu();
    Engine.Run(0.15f);
    EXPECT_TRUE(Menu->IsClosing());
    // A second close during the fade-out must not start another one, so the delegate runs once.
    Menu->CloseMenu();
    Settle();
    EXPECT_EQ(BuildOffs, 1);
    EXPECT_EQ(GatesHeld, 0);
    EXPECT_FALSE(Menu->IsInViewport());
}

TEST_F(MenuLife, ARefreshEndsWithoutAnotherBuildOnWhetherItSucceedsOrNot) {
    for (const bool bSuccess : {true, false}) {
        // Two refreshes are asked for and neither load may answer by itself, so there are two
        // waits. The second refresh joins the first: one gate is listed, and one answer ends both.
        UProbeMenu::Answers = {Wait, Wait};
        Current()->RefreshOnlineData();
        Current()->RefreshOnlineData();
        EXPECT_TRUE(IsOverlayUp());
        EXPECT_EQ(Current()->GetInputGates(), FGates{"Refreshing Online Data"});

        Current()->OnMenuDataReady(bSuccess);
        // Checked without running a frame. A refresh that built the menu on again would show it
        // here, still fading or gated.
        EXPECT_TRUE(IsUsable(EMT_MainMenu));
        EXPECT_EQ(Current()->GetBuildState(), EMenuBuildState::Ready);

        // The data of the failed refresh's second load arrives after all.
        Current()->OnMenuDataReady(true);
        Settle();
        EXPECT_TRUE(IsUsable(EMT_MainMenu));
        EXPECT_EQ(Current()->GetBuildState(), EMenuBuildState::Ready);
    }
}

TEST_F(MenuLife, HandsItselfToItsComponents) {
    const auto MenuOf = [](const char* Name) {
        // The widget found by name is used unchecked, so the names have to be in the layout of the
        // menu on screen.
        return Cast<UComponentBase>(UGameViewportClient::Get()->FindWidget(Name))->GetMenu();
    };
    for (const char* Name : {"Outer", "Inner", "Slotted"}) EXPECT_EQ(MenuOf(Name), Current()) << Name;
    EXPECT_EQ(MenuOf("Private"), nullptr) << "a plain user widget's layout is its own affair";
}

TEST_F(MenuLife, AMenuThatCannotOpenLeadsBack) {
    Open(EMT_CampaignMenu);
    Open(EMT_StoryMenu);
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu)) << "no class";

    // The failed chapter menu must leave no trace in the history: the campaign menu is current
    // again with the main menu behind it, just as before the attempt.
    UProbeMenu::Answers = {Fail};
    Open(EMT_ChapterMenu);
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu)) << "no data";
    EXPECT_EQ(Menus->GetPrevMenuHistory().menuType, EMT_MainMenu);

    Open(EMT_BootupMenu);
    // Fails later than the case above, when the transition has already settled into waiting. The
    // menu left was the boot-up menu, so the way back leads to the main menu instead.
    UProbeMenu::Answers = {Wait};
    Open(EMT_ChapterMenu);
    Current()->OnMenuDataReady(false);
    Settle();
    EXPECT_TRUE(IsUsable(EMT_MainMenu)) << "never back into the boot-up menu";
}

TEST_F(MenuLife, TheMainMenuTriesAgainAfterAPopup) {
    Open(EMT_CampaignMenu);
    // Fails one load. The main menu has no menu to fall back on, so it shows a popup, and the next
    // load, with the answers used up, succeeds.
    UProbeMenu::Answers = {Fail};
    Menus->GoToMainMenu();
    Settle();
    EXPECT_FALSE(IsOverlayUp());

    Tap("Button1");
    Settle();
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

TEST_F(MenuTransitions, GoingBackRestoresTheMenuWithItsState) {
    std::vector<EMenuType> Left;
    Menus->AddTransitionListener([&](EMenuType Type) { Left.push_back(Type); });
    // A weak pointer, so the test does not keep the state alive itself. That it is still there
    // after two more menus shows that the history holds it.
    const TWeakObjectPtr<UMenuCachedState> State = NewObject<UMenuCachedState>();
    Open(EMT_CampaignMenu, State);
    Open(EMT_ChapterMenu);
    // With false as the last argument the chapter menu is not remembered, so going back from the
    // collection menu skips it and lands in the campaign menu.
    Menus->TransitionToMenuWithState(EMT_CollectionMenu, nullptr, false);
    Settle();

    Menus->TransitionToPrevMenu();
    Settle();
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu));
    ASSERT_TRUE(State);
    EXPECT_EQ(Current()->mMenuCachedState.Get(), State.Get());
    // The listener is given the menu being left, not the one being entered.
    EXPECT_EQ(Left, (std::vector{EMT_MainMenu, EMT_CampaignMenu, EMT_ChapterMenu, EMT_CollectionMenu}));
}

TEST_F(MenuTransitions, EveryWayOutEndsInOneUsableMenu) {
    // Each case starts in the collection menu, reached through the main, campaign and chapter menus.
    const struct {
        const char* What;
        std::function<void()> Act;
        EMenuType Arrival;
        EMenuType BehindIt;
    } Cases[] = {
        {"back to a given menu", [&] { Menus->GoBackToMenu(EMT_CampaignMenu); }, EMT_CampaignMenu, EMT_MainMenu},
        {"back to a menu never visited", [&] { Menus->GoBackToMenu(EMT_StoryMenu); }, EMT_ChapterMenu,
         EMT_CampaignMenu},
        {"home", [&] { Menus->GoToMainMenu(); }, EMT_MainMenu, EMT_None},
        {"back past a removed entry",
         [&] {
             Menus->RemoveMenuFromHistory(EMT_ChapterMenu);
             Menus->TransitionToPrevMenu();
         },
         EMT_CampaignMenu, EMT_MainMenu},
        {"back twice, then home",
         [&] {
             // The three calls come without a frame between them. The first one wins: a single
             // step back to the chapter menu, with the others ignored.
             Menus->TransitionToPrevMenu();
             Menus->TransitionToPrevMenu();
             Menus->GoToMainMenu();
         },
         EMT_ChapterMenu, EMT_CampaignMenu},
        {"onward while going back",
         [&] {
             // Here the later call wins, but the step back still counts. The collection menu is
             // gone from the history and the chapter menu lies behind the pause menu.
             Menus->TransitionToPrevMenu();
             Menus->TransitionToMenu(EMT_PauseMenu);
         },
         EMT_PauseMenu, EMT_ChapterMenu},
        {"a second tap",
         [&] {
             Tap("ToCampaign");
             Tap("ToCollection");
         },
         EMT_CampaignMenu, EMT_CollectionMenu},
        {"two transitions, then back",
         [&] {
             // Overtaken by the next transition before it runs. One step back from the pause menu
             // reaches the collection menu, so the overtaken main menu was never recorded.
             Menus->TransitionToMenu(EMT_MainMenu);
             Open(EMT_PauseMenu);
             Menus->TransitionToPrevMenu();
         },
         EMT_CollectionMenu, EMT_ChapterMenu},
        {"to no menu", [&] { Menus->TransitionToMenu(EMT_None); }, EMT_CollectionMenu, EMT_ChapterMenu},
        {"to no menu while going back",
         [&] {
             // Asking for no menu must not cancel the step back that is already under way.
             Menus->TransitionToPrevMenu();
             Menus->TransitionToMenu(EMT_None);
         },
         EMT_ChapterMenu, EMT_CampaignMenu},
        {"onward from a menu that closed itself",
         [&] {
             // A menu that closed itself still counts as the one being left, so it lies behind the
             // pause menu.
             Current()->CloseMenu();
             Settle();
             Menus->TransitionToMenu(EMT_PauseMenu);
         },
         EMT_PauseMenu, EMT_CollectionMenu},
    };
    for (const auto& Case : Cases) {
        // Builds the same history for each case: main, campaign, chapter, then collection. Going
        // home at the end of a case empties the history, as the "home" case shows, so no case sees
        // the entries of another.
        for (const EMenuType Type : {EMT_CampaignMenu, EMT_ChapterMenu, EMT_CollectionMenu}) Open(Type);
        Case.Act();
        Settle();
        EXPECT_TRUE(IsUsable(Case.Arrival)) << Case.What;
        EXPECT_EQ(Menus->GetPrevMenuHistory().menuType, Case.BehindIt) << Case.What;
        Menus->GoToMainMenu();
        Settle();
    }
}

TEST_F(MenuTransitions, AfterATutorialFightALoggedOutPlayerStillGoesThroughTheBootupMenu) {
    // Closes the open menu and below clears the history, so that EnterFrontend has nothing to
    // return to.
    Current()->CloseMenu();
    Settle();
    UPersistentGameData::Get().SetGameModeType(EGameModeType::Tutorial);
    Menus->ResetHistory();
    Menus->EnterFrontend();
    Settle();
    UPersistentGameData::Get().SetGameModeType(EGameModeType::Debug);
    // The fixture names the main menu as the first one, yet the boot-up menu has to open, and
    // without a top bar.
    EXPECT_TRUE(IsUsable(EMT_BootupMenu));
    EXPECT_EQ(Menus->GetPersistentMenu(), nullptr);
}

TEST_F(MenuTransitions, ATappedNotificationOpensWhatItIsAboutUnlessThatIsOpenAlready) {
    // Held, since nothing else refers to them and the end of a frame frees what is not referred to.
    const TObjectPtr<UPlayerNotification> Notification = NewObject<UPlayerNotification>();
    // Hides the function Tap within this test. It reuses one notification for all kinds and
    // settles, so the menu is there when the call returns.
    const auto Tap = [&](EPlayerNotificationType Type, UCharacterCardData* Card = nullptr) {
        FPlayerNotificationData Data;
        Data.type = Type;
        Data.charCardData = Card;
        Notification->SetNotificationData(Data);
        Notification->OnClick();
        Settle();
    };
    using enum EPlayerNotificationType;

    Tap(AggregateAchievements);
    ASSERT_TRUE(IsUsable(EMT_ObjectivesMenu));
    const auto* Objectives = Cast<UObjectivesMenuCachedState>(Current()->mMenuCachedState.Get());
    ASSERT_TRUE(Objectives);
    EXPECT_EQ(Objectives->mStartingTab, "AchievementsBtn");
    Tap(DailyObjective);
    // The same state object means that the menu was left alone, even though this notification is
    // of another kind than the one that opened it.
    EXPECT_EQ(Current()->mMenuCachedState.Get(), Objectives);

    // A character's notification without its card goes nowhere.
    Tap(CharacterUnlock);
    EXPECT_TRUE(IsUsable(EMT_ObjectivesMenu));
    const TObjectPtr<UCharacterCardData> Card = NewObject<UCharacterCardData>();
    Card->Name = "Morvath_A";
    Card->StarRating = 2;
    // The upgrade menu finds its character through its state, which takes the card's name and
    // marks it as owned.
    Tap(CharacterStarPromote, Card);
    ASSERT_TRUE(IsUsable(EMT_UpgradeMenu));
    const auto* Upgrade = Cast<UUpgradeMenuCachedState>(Current()->mMenuCachedState.Get());
    ASSERT_TRUE(Upgrade);
    EXPECT_EQ(Upgrade->CharID, "Morvath_A");
    EXPECT_TRUE(Upgrade->IsOwned);
    Tap(CharacterUnlock, Card);
    EXPECT_EQ(Current()->mMenuCachedState.Get(), Upgrade);

    // This build has no remote missions menu.
    Tap(RemoteMissionComplete);
    EXPECT_TRUE(IsUsable(EMT_UpgradeMenu));
    Tap(AggregateCharacterUpgrades);
    EXPECT_TRUE(IsUsable(EMT_CollectionMenu));

    // Two steps back pass through upgrade and objectives exactly once. A tap that was to do
    // nothing but added an entry would show up here as a repeated menu.
    Menus->TransitionToPrevMenu();
    Settle();
    EXPECT_TRUE(IsUsable(EMT_UpgradeMenu));
    Menus->TransitionToPrevMenu();
    Settle();
    EXPECT_TRUE(IsUsable(EMT_ObjectivesMenu));
}

TEST_F(MenuTransitions, TheTopBarsBackButtonCanBeOverridden) {
    Menus->BuildPersistentMenu();
    Open(EMT_CampaignMenu);
    // The override removes itself when it runs. The first press is therefore swallowed and the
    // campaign menu stays; the second goes back to the main menu.
    Menus->BackButtonOverride = [&] { Menus->BackButtonOverride.Unbind(); };
    for (const EMenuType Expected : {EMT_CampaignMenu, EMT_MainMenu}) {
        Menus->GetPersistentMenu()->OnBackButton.Broadcast();
        Settle();
        EXPECT_TRUE(IsUsable(Expected));
    }
}

TEST_F(MenuTransitions, TheTopBarShowsTheCurrencyPushedLast) {
    using enum ECurrencyType;
    std::vector<ECurrencyType> Shown;
    Menus->OnCurrencyVisibilityChanged.Add([&](ECurrencyType Currency) { Shown.push_back(Currency); });
    Menus->PushCurrencyVisibility(SoftCurrency);
    Menus->PushCurrencyVisibility(HardCurrency);
    // Two pushes and three pops give four calls. The first pop uncovers SoftCurrency, the second
    // empties the stack and reports Invalid, and the third finds nothing to pop and stays silent.
    for (int32 Pop = 0; Pop < 3; ++Pop) Menus->PopCurrencyVisibility();
    EXPECT_EQ(Shown, (std::vector{SoftCurrency, HardCurrency, SoftCurrency, Invalid}));
}

TEST_F(MenuTransitions, EscapeAnswersTheMessageDialogBeforeThePopupUnderItAndNothingBelowThat) {
    Open(EMT_CampaignMenu);
    bool bAnsweredYes = false;
    Popups->ShowYesNoPopup({}, {}, [&] { bAnsweredYes = true; });
    Settle();
    FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("Over the popup"));
    Settle();

    // One press answers one layer. The dialog opened last goes first, and the popup has to remain
    // in the queue until the next press.
    Menus->OnBackKey();
    Settle();
    EXPECT_TRUE(FMessageDialog::GetOpenDialogs().empty());
    EXPECT_EQ(Popups->GetPopupQueue().size(), 1u) << "the popup waited under the dialog";

    Menus->OnBackKey();
    Settle();
    EXPECT_TRUE(Popups->GetPopupQueue().empty());
    EXPECT_FALSE(bAnsweredYes) << "Escape is the popup's No";
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu)) << "the menu under the popup stays";
}

TEST_F(MenuTransitions, AHundredRoundsOfAMenuAndAPopupLeaveNoObjectBehind) {
    const auto Round = [&] {
        Open(EMT_CampaignMenu, NewObject<UMenuCachedState>());
        Popups->ShowYesNoPopup({}, {}, [] {});
        Engine.Run(0.5f);
        Tap("Button2");
        Engine.Run(0.5f);
        Menus->TransitionToPrevMenu();
        Settle();
    };
    // One round goes first, so that whatever is loaded once and then kept is not mistaken for
    // something left behind. After that a single object lost per round would raise the count by
    // 100.
    Round();
    const int32 Before = FObjectHeap::GetLiveObjectCount();
    for (int32 Count = 0; Count < 100; ++Count) Round();
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), Before);
}

TEST_F(LevelTravel, WaitsForTheMenusAndTheFadeAndRemembersTheWayBack) {
    std::vector<FString> Opened;
    GEngine->OnPreLoadMap.Add([&](const FString& Path) { Opened.push_back(Path); });
    Menus->BuildPersistentMenu();
    Open(EMT_CampaignMenu);
    Open(EMT_ChapterMenu);

    Menus->TravelToLevel(&Engine.Player(), "Arena");
    // The stages are checked in turn. After 0.1 s the menus are still leaving and no fade exists;
    // after 0.4 s the level has not been opened; once settled, it has been opened exactly once.
    Engine.Run(0.1f);
    EXPECT_EQ(UGameViewportClient::Get()->FindWidget("ULoadingFadeWidget"), nullptr) << "the menus go first";
    Engine.Run(0.3f);
    EXPECT_TRUE(Opened.empty()) << "then the fade";
    Settle();
    EXPECT_EQ(Opened, std::vector<FString>{"Arena"});
    EXPECT_EQ(Menus->GetPersistentMenu(), nullptr);

    Open(EMT_PauseMenu);
    EXPECT_EQ(Menus->GetPrevMenuHistory().menuType, EMT_None) << "the fight has a history of its own";
    Menus->TravelToFrontend(&Engine.Player());
    // Read before any frame runs: starting the way back does not itself close the menu of the
    // fight.
    EXPECT_FALSE(Current()->IsClosing());
    Settle();
    EXPECT_EQ(Opened.back(), "Frontend");

    Menus->FadeLoadingScreen(false);
    Menus->EnterFrontend();
    Settle();
    // The fight was started from the chapter menu, but the return lands in the campaign menu that
    // lay behind it. The top bar is back too, without the test building it.
    EXPECT_TRUE(IsUsable(EMT_CampaignMenu));
    EXPECT_NE(Menus->GetPersistentMenu(), nullptr);
}

TEST_F(LevelTravel, WithoutAFadeTheLevelOpensAtOnceAndDropsThePendingLoads) {
    // With no path there is no fade widget to wait for.
    Menus->LoadingFadeWidgetPath.clear();
    std::vector<FString> Opened;
    GEngine->OnPreLoadMap.Add([&](const FString& Path) { Opened.push_back(Path); });
    bool bLoaded = false;
    // Still pending when the travel begins, as no frame has run since. Its callback must not fire
    // later, in the new level.
    FStreamableManager::RequestAsyncLoad(FStringAssetReference("/Test/UI/Menu"), [&] { bLoaded = true; });
    Menus->TravelToFrontend(&Engine.Player());
    Settle();
    EXPECT_EQ(Opened, std::vector<FString>{"Frontend"});
    EXPECT_FALSE(bLoaded);
}

TEST_F(LevelTravel, UnderTheLoadingScreenOnlyTheFadeComesBackNotTheOldLevelsMenusAndLessons) {
    Engine->InstallLoadingScreen();
    const std::pair<const char*, std::function<void()>> Leaving[] = {
        {"travel", [&] { Menus->TravelToFrontend(&Engine.Player()); }},
        {"restart",
         [&] {
             Menus->ResetHistory();
             GEngine->SetClientTravel("Frontend");
         }},
    };
    for (const auto& [What, Leave] : Leaving) {
        // Puts up a top bar, a menu, a lesson and a popup, so that there is something of each kind
        // that could wrongly come back.
        Menus->BuildPersistentMenu();
        Open(EMT_CampaignMenu);
        Menus->ShowTutorialPopup({.TextPages = {FText::FromString("lesson")}});
        Popups->ShowOKPopup({}, {});
        Leave();
        Settle();
        ASSERT_TRUE(Cast<UTalvornViewportClient>(UGameViewportClient::Get())->IsLoadingScreenUp()) << What;

        Engine->EndLoadingScreen();
        // Listed as soon as the loading screen ends, before a frame runs. A widget restored from
        // the old level would have had no time to remove itself and would still be in the list.
        const std::vector<UWidget*> Shown = UGameViewportClient::Get()->GetViewportWidgets();
        ASSERT_EQ(Shown.size(), 1u) << What;
        EXPECT_TRUE(Shown[0]->IsA<ULoadingFadeWidget>()) << What;
        Settle();
    }
}

TEST_F(LevelTravel, PopupsLeftOverFromOneLevelHoldUpNothingInTheNext) {
    int32 Arrivals = 0;
    GEngine->OnPostLoadMap.Add([&](UWorld*) { ++Arrivals; });
    for (int32 Count = 0; Count < 3; ++Count) Popups->ShowOKPopup({}, {});
    // Leaves popups behind from both ways in, the ordinary queue and the high-priority call.
    Popups->ShowHighPriorityPopup(Popups->CreatePopup(EPopupType::EPT_GenericOKPopup));

    // Travels twice to the same level. The first arrival must not be held up by the popups, and
    // the second shows that the first left nothing that blocks the next.
    for (const int32 Expected : {1, 2}) {
        Menus->TravelToLevel(&Engine.Player(), "Arena");
        Settle();
        EXPECT_EQ(Arrivals, Expected);
        EXPECT_TRUE(Popups->GetPopupQueue().empty());
    }
    // On screen without running a frame, so no leftover popup is ahead of it.
    EXPECT_TRUE(Popups->ShowOKPopup({}, {})->IsInViewport());
}

}  // namespace

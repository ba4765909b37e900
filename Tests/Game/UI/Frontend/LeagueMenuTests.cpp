/*
 * Opens the league menus of a logged-in player against the test back end, presses their buttons
 * through handlers or click events, and checks widgets, dialogs and the number of requests sent.
 * The fixture's helpers found a league, admit its applicants, open a menu once it is built and
 * collect the open dialogs. Answers come later than the press, so tests run the game until a
 * condition holds before they read a result. Some also write levels, ranks or lists straight into
 * the game's own data, to reach cases that the sample data lacks.
 */
#include "App/ServerTime.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Application.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/EditableText.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/LeagueCards.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Menus/LeagueMenus.h"
#include "UI/Frontend/Menus/LeagueProgressMenus.h"
#include "UI/Frontend/Menus/LeagueRaidMenus.h"
#include "UI/Frontend/Popups/ItemSelectPopup.h"
#include "UI/GameViewportClient.h"
#include "UI/MessageDialog.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/ScrollBox.h"
#include "UI/Services/UIUtilities.h"
#include "UI/TextBlock.h"
#include "World/Engine.h"

namespace {

class LeagueMenus : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    template <class T>
    T* Open(EMenuType Type) {
        Game().GetMenuMgr()->TransitionToMenu(Type);
        T* Menu = nullptr;
        // The current menu can be another one, or not yet built, while the transition runs, so the
        // pointer is looked up again on each poll.
        RunUntil([&] {
            Menu = Cast<T>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        return Menu;
    }

    void Found(const char* Name) {
        FLeagueCreateData League{.Name = Name, .IconName = "grinnet_icon", .IntroMessage = "Hello."};
        bool bDone = false;
        Game().m_OnlineGameData->CreateLeague(League,
                                              [&](bool bSuccess, const FLeagueCreateResult&) { bDone = bSuccess; });
        RunUntil([&] { return bDone; });
    }

    /// The texts of the dialogs that are open, which are then dismissed.
    static std::vector<FString> TakeDialogs() {
        std::vector<FString> Texts;
        for (UMessageDialog* Dialog : FMessageDialog::GetOpenDialogs()) {
            Texts.push_back(Dialog->mMessageText->GetText().ToString());
            // Dismissing the dialogs means that the next call returns only what has come up since.
            Dialog->Dismiss();
        }
        return Texts;
    }

    /// A new league, into which its leader admits every applicant from the roster.
    ULeagueRosterMenu* FoundAndAdmit(const char* Name) {
        Found(Name);
        auto* Roster = Open<ULeagueRosterMenu>(EMenuType::EMT_LeagueRosterMenu);
        // A starting count, so the loop can check that each press adds exactly one request.
        int32 Answered = Backend.CountRequests("/ssc/invoke/answer_league_application");
        while (Roster->PendingBox->GetChildrenCount() > 0) {
            const int32 Before = Roster->PendingBox->GetChildrenCount();
            // The first entry each time: an answered applicant leaves the box, and the next one
            // moves up to place 0.
            Cast<ULeaguePendingEntry>(Roster->PendingBox->GetChildAt(0))->AcceptButton->OnClicked.Broadcast();
            // The row goes at once, before the back end has answered, so the shorter list alone
            // would end the wait too early. The request must also have been counted and the menu
            // be built again before the next entry is pressed.
            RunUntil([&] {
                return Roster->PendingBox->GetChildrenCount() < Before &&
                       Backend.CountRequests("/ssc/invoke/answer_league_application") == Answered + 1 &&
                       Roster->GetBuildState() == EMenuBuildState::Ready;
            });
            ++Answered;
        }
        // A roster opened anew, so that no reload of the answers' time is still on its way.
        Open<UMenuBase>(EMenuType::EMT_LeagueHubMenu);
        return Open<ULeagueRosterMenu>(EMenuType::EMT_LeagueRosterMenu);
    }

    static std::vector<ULeagueRosterEntry*> Rows(const ULeagueRosterMenu& Roster) {
        std::vector<ULeagueRosterEntry*> Entries;
        for (UWidget* Child : Roster.RosterBox->GetAllChildren()) Entries.push_back(Cast<ULeagueRosterEntry>(Child));
        return Entries;
    }
    /// The mercenary menu of a new league, which the game takes for one with three slots; the back end gives it one.
    UMercMenu* OpenMercenaries() {
        Found("Test Wardens");
        // Levels count from zero, so 2 is the third one, with three slots. Only the game's copy is
        // changed, which is why the back end can still refuse a pick for the second slot.
        Profile().GetLeagueManager()->PlayerLeague.ProgressionData.server_data.MercenaryUpgradeLevel = 2;
        Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
        return Open<UMercMenu>(EMenuType::EMT_MercMenu);
    }
    /// Opens a slot's picker and picks its card of that place; gives the picker's cards, which last only until the
    /// menu's next refresh replaces them.
    static std::vector<UCharacterCardData*> PickMercenary(UMercMenu& Menu, void (UMercMenu::*Change)(), size_t Card) {
        (Menu.*Change)();
        auto* Popup = Cast<UItemSelectPopup>(Game().GetPopupMgr()->GetPopupQueue().back());
        std::vector<UCharacterCardData*> Cards;
        // With no picker or too few cards the test is marked as failed and the list comes back
        // empty, so callers check its size before they use an index.
        if (!Popup || Popup->mData.size() <= Card) {
            ADD_FAILURE() << "no card " << Card << " to pick";
            return Cards;
        }
        // The cards are collected before the pick is made, as the popup and its list need not
        // outlast it.
        for (const auto& Item : Popup->mData) Cards.push_back(Cast<UCharacterCardData>(Item.Get()));
        Popup->mOnItemSelected.ExecuteIfBound(Popup->mData[Card]);
        return Cards;
    }
    /// The card that each slot shows.
    static std::vector<UItemData*> Shown(const UMercMenu& Menu) {
        // One element for each slot, null where it is empty, so comparing two results compares the
        // places too.
        std::vector<UItemData*> Slots;
        for (UOverlay* Slot : Menu.MercSlots) {
            const auto* Card = Cast<UItemBase>(Slot->GetChildAt(0));
            Slots.push_back(Card ? Card->GetData() : nullptr);
            // Only child 0 is read above; this count catches a new card laid over one that was
            // never removed.
            EXPECT_LE(Slot->GetChildrenCount(), 1) << "one card a slot";
        }
        return Slots;
    }

    // With bSelf set this gives the player's own row, otherwise the first row of somebody else.
    // Null means that there is no such row, which a caller can use to end a loop.
    ULeagueRosterEntry* RowOf(const ULeagueRosterMenu& Roster, bool bSelf) {
        for (ULeagueRosterEntry* Row : Rows(Roster)) {
            if ((Row->GetData()->AccountID == Profile().GetAccountId()) == bSelf) return Row;
        }
        return nullptr;
    }
};

TEST_F(LeagueMenus, TheRosterRefusesActionsOnOnesOwnRowAndALeaderWithMembersCannotQuit) {
    auto* Roster = FoundAndAdmit("Test Wardens");
    ASSERT_EQ(Roster->GetLocalRank(), ELeagueRank::ELR_Leader);
    // The refusal below is meant for a leader who has members, so someone besides the founder must
    // be in the league.
    ASSERT_GE(Rows(*Roster).size(), 2u);

    Roster->OnQuitClicked();
    EXPECT_EQ(TakeDialogs(), std::vector<FString>{"Leaders must quit via Transfer Ownership!"});
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/leave_league"), 0);

    // The actions work on the selected entry, so the player's own row has to be selected before
    // any of them is tried.
    RowOf(*Roster, true)->EditButton->OnClicked.Broadcast();
    ASSERT_NE(Roster->GetSelectedEntry(), nullptr);
    const std::pair<void (ULeagueRosterMenu::*)(), const char*> Cases[] = {
        {&ULeagueRosterMenu::OnPromoteClicked, "Cannot promote yourself!"},
        {&ULeagueRosterMenu::OnDemoteClicked, "Cannot demote yourself!"},
        {&ULeagueRosterMenu::OnTransferOwnershipClicked, "Cannot transfer ownership to yourself!"},
        {&ULeagueRosterMenu::OnKickClicked, "Cannot kick yourself!"},
    };
    for (const auto& [Action, Message] : Cases) {
        (Roster->*Action)();
        EXPECT_EQ(TakeDialogs(), std::vector<FString>{Message});
    }
    // The refusals are made in the menu, before anything is sent.
    for (const char* Function : {"kick_league_member", "change_league_ownership"}) {
        EXPECT_EQ(Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function)), 0) << Function;
    }

    // The same row again closes the options; another row keeps them open for that row.
    RowOf(*Roster, true)->EditButton->OnClicked.Broadcast();
    EXPECT_EQ(Roster->GetSelectedEntry(), nullptr);
    // Page 0 of the switcher is what shows while no row is selected.
    EXPECT_EQ(Roster->LeagueOptionsSwitcher->GetActiveWidgetIndex(), 0);
    ULeagueRosterEntry* Bot = RowOf(*Roster, false);
    Bot->EditButton->OnClicked.Broadcast();
    EXPECT_EQ(Roster->GetSelectedEntry(), Bot);
}

TEST_F(LeagueMenus, ANewLeagueHoldsItsFounderAndAnApplicantAdmittedStaysAMember) {
    Found("Test Wardens");
    auto* Roster = Open<ULeagueRosterMenu>(EMenuType::EMT_LeagueRosterMenu);
    const auto Count = [&Roster] { return Roster->MembersText->GetText().ToString(); };
    ASSERT_EQ(Rows(*Roster).size(), 1u) << "the founder alone";
    EXPECT_EQ(Count(), "MEMBERS: 1 / 30");
    ASSERT_EQ(Roster->PendingBox->GetChildrenCount(), 3);
    const auto Applicant = [&Roster](int32 Index) {
        return Cast<ULeaguePendingEntry>(Roster->PendingBox->GetChildAt(Index));
    };
    // Both ids are copied now, since an answered entry leaves the box and takes its place number
    // with it.
    const FString Admitted = Applicant(0)->GetData()->AccountID;
    const FString Refused = Applicant(1)->GetData()->AccountID;

    // The answers show at once, the count with them, and the back end keeps them.
    Applicant(0)->AcceptButton->OnClicked.Broadcast();
    EXPECT_EQ(Rows(*Roster).size(), 2u);
    EXPECT_EQ(Count(), "MEMBERS: 2 / 30");
    // Place 0 now holds the applicant who stood at place 1 before the first answer, the one whose
    // id is in Refused.
    Applicant(0)->RejectButton->OnClicked.Broadcast();
    // Both answers must have reached the back end before the roster is opened again, or the new
    // one could still show the old state.
    RunUntil([&] { return Backend.CountRequests("/ssc/invoke/answer_league_application") == 2; });
    Open<UMenuBase>(EMenuType::EMT_LeagueHubMenu);
    Roster = Open<ULeagueRosterMenu>(EMenuType::EMT_LeagueRosterMenu);
    std::vector<FString> Members;
    for (ULeagueRosterEntry* Row : Rows(*Roster)) Members.push_back(Row->GetData()->AccountID);
    // The order counts as well: the founder comes first and the admitted applicant after.
    EXPECT_THAT(Members, testing::ElementsAre(Profile().GetAccountId(), Admitted));
    EXPECT_EQ(Count(), "MEMBERS: 2 / 30");
    // Three applied, one was admitted and one refused, which leaves 3 - 2 = 1.
    ASSERT_EQ(Roster->PendingBox->GetChildrenCount(), 1);
    EXPECT_NE(Applicant(0)->GetData()->AccountID, Refused) << "a refused applicant is gone";
    // One who applied as the league was founded was last seen then, not at a midnight.
    const FTimespan Since = GetOrvexServerTime() - Rows(*Roster)[1]->GetData()->LastOnlineTime;
    // The lower bound rules out a time in the future. The upper one leaves five minutes for the
    // test's own run, far less than the distance to midnight usually is.
    EXPECT_TRUE(Since >= FTimespan() && Since < FTimespan::FromMinutes(5)) << Since.GetTotalSeconds();
}

TEST_F(LeagueMenus, TheRosterAsksForATapOnAMemberOnlyWhileThePlayerCanManageOne) {
    auto* Roster = FoundAndAdmit("Test Wardens");
    const auto Told = [Roster] { return Roster->SelectMemberText->GetText().ToString(); };
    EXPECT_EQ(Told(), "Tap a member to manage them.");
    // Alone in the league, the leader has only their own row, where every action refuses.
    while (ULeagueRosterEntry* Bot = RowOf(*Roster, false)) {
        // Each round kicks one member and waits until exactly one row has gone. Once only the
        // leader's row is left, RowOf gives null and the loop ends.
        const size_t Before = Rows(*Roster).size();
        Bot->EditButton->OnClicked.Broadcast();
        Roster->OnKickClicked();
        RunUntil([&] { return Rows(*Roster).size() == Before - 1; });
    }
    EXPECT_THAT(Told(), testing::StartsWith("Nobody here is yours to manage yet"));
}

TEST_F(LeagueMenus, AKickActsOnTheMemberItWasSentForAndARebuildDropsTheSelection) {
    auto* Roster = FoundAndAdmit("Test Wardens");
    ULeagueRosterEntry* Bot = RowOf(*Roster, false);
    // Copied because the kick removes the row, after which the entry can no longer be asked.
    const FString Kicked = Bot->GetData()->AccountID;
    const size_t Before = Rows(*Roster).size();
    Bot->EditButton->OnClicked.Broadcast();
    Roster->OnKickClicked();
    // Pressed again before the first reply is in, when the bot is still listed and selected.
    Roster->OnKickClicked();
    // Before the reply the player picks their own row: the reply still removes the bot.
    RowOf(*Roster, true)->EditButton->OnClicked.Broadcast();
    RunUntil([&] { return Rows(*Roster).size() == Before - 1; });
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/kick_league_member"), 1) << "a second tap sends nothing";
    for (ULeagueRosterEntry* Row : Rows(*Roster)) EXPECT_NE(Row->GetData()->AccountID, Kicked);
    // The player's own row was selected when the reply came. The rebuild replaces the rows, so a
    // kept selection would point to an entry that is no longer shown.
    EXPECT_EQ(Roster->GetSelectedEntry(), nullptr);
    EXPECT_EQ(Roster->LeagueOptionsSwitcher->GetActiveWidgetIndex(), 0);
}

TEST_F(LeagueMenus, TheEditFormNeedsAnIconANameAndAMessageBeforeItSendsAndSendsOnce) {
    auto* Edit = Open<ULeagueEditMenu>(EMenuType::EMT_LeagueEditMenu);
    EXPECT_EQ(Edit->ConfirmButtonText->GetText().ToString(), "CREATE LEAGUE");
    EXPECT_EQ(Edit->ConfirmButtonBox->GetChildrenCount(), 2) << "both creation prices";

    // Each case leaves out one of the three inputs: the icon, then the message, then the name. The
    // last two share a dialog.
    const struct {
        const char* Icon;
        const char* Name;
        const char* Message;
        std::vector<FString> Dialogs;
    } Cases[] = {
        {"", "Wardens", "Hello.", {"League icon not selected!"}},
        {"veyric_icon", "Wardens", "", {"Please ensure League Name and Intro Message are not empty!"}},
        {"veyric_icon", "", "Hello.", {"Please ensure League Name and Intro Message are not empty!"}},
    };
    for (const auto& Case : Cases) {
        Edit->OnCreateLeagueIconSelected(Case.Icon);
        Edit->NameEntryText->SetText(FText::FromString(Case.Name));
        Edit->DescriptionEntryText->SetText(FText::FromString(Case.Message));
        Edit->OnConfirmClicked();
        // The refusals have no title, and so no band for one: the message stands at the top of the card.
        UGameViewportClient::Get()->UpdateLayout();
        for (const UMessageDialog* Dialog : FMessageDialog::GetOpenDialogs()) {
            const UWidget* Frame = Dialog->GetWidgetFromName("Frame");
            ASSERT_NE(Frame, nullptr) << "the game's own dialog";
            // The distance from the top of the card to the top of its text. Cached geometry is
            // only as fresh as the last layout, so the layout is updated before this is read.
            const float Gap = Dialog->mMessageText->GetCachedGeometry().GetScreenBounds().Y -
                              Frame->GetCachedGeometry().GetScreenBounds().Y;
            EXPECT_LT(Gap, 60.0f) << "an empty title band over " << Case.Dialogs.front();
        }
        EXPECT_EQ(TakeDialogs(), Case.Dialogs) << Case.Name << "/" << Case.Message;
    }
    // The refusal speaks of the icon, in the words of the button that chooses it.
    EXPECT_EQ(
        Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget("SelectIconButton.UTextBlock"))->GetText().ToString(),
        "Change icon");
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/create_league"), 0);

    // The icon is still the one chosen in the last refused case, so only the two texts have to be
    // filled in. A single letter shows that a name is refused for being empty, not for being
    // short.
    Edit->NameEntryText->SetText(FText::FromString("W"));
    Edit->DescriptionEntryText->SetText(FText::FromString("Hello."));
    Edit->LanguageComboBox->SetSelectedOption("Korean");
    Edit->OnConfirmClicked();
    // The second press falls before the reply to the first, when the form is still open.
    Edit->OnConfirmClicked();
    // The form is gone once the hub opens.
    EXPECT_EQ(Edit->GetCreateData().LanguageName, FName("Korean"));
    RunUntil([] {
        const UMenuBase* Menu = Game().GetMenuMgr()->GetCurrentMenu();
        return Menu && Menu->GetMenuType() == EMenuType::EMT_LeagueHubMenu;
    });
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/create_league"), 1) << "a one-letter name goes, once";
}

TEST_F(LeagueMenus, AMemberFindsTheUpgradesLockedAndTheHubMessageReadOnly) {
    // The joinable leagues are fetched first, as the intro does.
    UOnlineGameData& Data = *Game().m_OnlineGameData;
    bool bJoined = false;
    Data.GetLeagueIntroMenuData([&](bool, const FLeagueIntroMenuData&) {
        // Joining starts inside the reply to the first request, which keeps the two in order.
        // bJoined takes the success flag, so a refused request would not end the wait.
        Data.JoinLeague("IRNVGD", [&](bool bSuccess, const FLeagueJoinedResult&) { bJoined = bSuccess; });
    });
    RunUntil([&] { return bJoined; });
    auto* Hub = Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
    EXPECT_EQ(Hub->GetHubData().CurrentUserRank, ELeagueRank::ELR_Member);
    EXPECT_FALSE(Hub->LeagueMessageButton->GetIsEnabled());
    // The button is disabled, so the commit handler is called directly to see what an edit would
    // do.
    Hub->OnHiddenCommitted(FText::FromString("Ours now"), ETextCommit::OnEnter);
    EXPECT_EQ(Hub->GetHubData().PublicData->IntroMessage, "Ours now") << "the edit stays in the menu";

    auto* Upgrades = Open<ULeagueUpgradesMenu>(EMenuType::EMT_LeagueUpgradesMenu);
    for (UButton* Button : {Upgrades->UpgradeArmoryButton.Get(), Upgrades->UpgradeMercenaryButton.Get(),
                            Upgrades->UpgradePerksButton.Get()})
        EXPECT_FALSE(Button->GetIsEnabled());
    EXPECT_TRUE(Upgrades->UpgradeRankText->IsVisible()) << "the grey buttons say why";
    // Levels are stored from zero and shown from one: level 0 of three reads 1 / 3.
    EXPECT_EQ(Upgrades->ArmoryProgressText->GetText().ToString(), "1 / 3");
    EXPECT_EQ(Upgrades->UpgradeArmoryCostBox->GetChildrenCount(), 2) << "the label and the next level's price";
}

TEST_F(LeagueMenus, AnUpgradeTrackAtALevelOutsideItsListShowsNothingAndTheTopLevelNoPrice) {
    Found("Test Wardens");
    FLeagueProgressionServerData& Progress = Profile().GetLeagueManager()->PlayerLeague.ProgressionData.server_data;
    // Each sample track has three levels.
    const struct {
        // An index into the three levels. 2 is the last one and shows 3 / 3 with a full bar, while
        // -1 lies before the list and 3 just past its end; both of these, like 99, give an empty
        // text and an empty bar.
        int32 Level;
        const char* Progress;
        float Filled;
        bool bCurrentShown;
    } Cases[] = {
        {2, "3 / 3", 1.0f, true},
        {-1, "", 0.0f, false},
        {3, "", 0.0f, false},
        {99, "", 0.0f, false},
    };
    for (const auto& Case : Cases) {
        // The hub brings the league's data from the back end; the stored levels are changed after it.
        Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
        // The three tracks get the same level, so a single expected row serves them all.
        Progress.ArmoryUpgradeLevel = Progress.MercenaryUpgradeLevel = Progress.PerkUpgradeLevel = Case.Level;
        auto* Upgrades = Open<ULeagueUpgradesMenu>(EMenuType::EMT_LeagueUpgradesMenu);
        EXPECT_FALSE(Upgrades->UpgradeRankText->IsVisible()) << "the leader may buy";
        // Ties each track to its widgets so that the same five checks run on all three, and a
        // failure names the track and the level.
        const struct {
            const char* Name;
            UTextBlock* Text;
            UProgressBar* Bar;
            UHorizontalBox *Current, *Next, *Cost;
        } Tracks[] = {
            {"armory", Upgrades->ArmoryProgressText, Upgrades->ArmoryProgressBar, Upgrades->CurrentArmoryBox,
             Upgrades->NextArmoryBox, Upgrades->UpgradeArmoryCostBox},
            {"mercenaries", Upgrades->MercenaryProgressText, Upgrades->MercenaryProgressBar,
             Upgrades->CurrentMercenaryBox, Upgrades->NextMercenaryBox, Upgrades->UpgradeMercenaryCostBox},
            {"perks", Upgrades->PerksProgressText, Upgrades->PerksProgressBar, Upgrades->CurrentPerksBox,
             Upgrades->NextPerksBox, Upgrades->UpgradePerksCostBox},
        };
        for (const auto& Track : Tracks) {
            const std::string What = fmt::format("{} at level {}", Track.Name, Case.Level);
            EXPECT_EQ(Track.Text->GetText().ToString(), Case.Progress) << What;
            EXPECT_FLOAT_EQ(Track.Bar->GetPercent(), Case.Filled) << What;
            EXPECT_EQ(Track.Current->GetChildrenCount() > 0, Case.bCurrentShown) << What;
            EXPECT_EQ(Track.Next->GetChildrenCount(), 0) << What << ": no next level";
            EXPECT_EQ(Track.Cost->GetChildrenCount(), 1) << What << ": the label alone, no price";
        }
    }
}

TEST_F(LeagueMenus, ARaidMenuRefreshedShowsItsEnemiesAnewInPlaceOfTheOldViewers) {
    Found("Test Raiders");
    bool bSelected = false;
    // A battle has to be chosen first, so that the log and the raid menu have an enemy to show.
    Game().m_OnlineGameData->SelectRaidBattle(ELeagueRaidBattleType::RaidSubBoss_01, ERaidDifficulty::Difficulty2,
                                              [&](bool bSuccess) { bSelected = bSuccess; });
    RunUntil([&] { return bSelected; });
    const auto Viewers = [] {
        size_t Count = 0;
        // An actor on its way out can still be listed in the world, so those being destroyed are
        // left out; the negated flag adds 1 or 0.
        for (const AMenuCharacterViewer* Viewer : GEngine->GetWorld()->GetActors<AMenuCharacterViewer>())
            Count += !Viewer->IsActorBeingDestroyed();
        return Count;
    };
    // The management menu shows the boss, the log its enemy, and the raid menu the enemy and the player's lead.
    const std::pair<EMenuType, size_t> Cases[] = {
        {EMenuType::EMT_LeagueRaidManagementMenu, 1},
        {EMenuType::EMT_LeagueRaidLogMenu, 1},
        {EMenuType::EMT_LeagueRaidMenu, 2},
    };
    for (const auto& [Type, Shown] : Cases) {
        UMenuBase* Menu = Open<UMenuBase>(Type);
        EXPECT_EQ(Viewers(), Shown) << int(Type);
        // Two refreshes, because viewers left behind would pile up: a menu with one viewer would
        // count 2 after the first and 3 after the second.
        for (int32 Refresh = 0; Refresh < 2; ++Refresh) {
            Menu->RefreshOnlineData();
            // Gives the refresh time to bring its data, drop the old viewers and make the new
            // ones.
            Engine->Run(1);
            EXPECT_EQ(Viewers(), Shown) << int(Type) << " after refresh " << Refresh;
        }
    }
}

TEST_F(LeagueMenus, ARaidTeamOfTwoShowsItsThirdPlaceEmptyRatherThanABlankCard) {
    Found("Test Raiders");
    const auto Names = [](const ULeagueRaidMenu& Menu) {
        std::vector<FName> Shown;
        // Reads the first two cards only and skips one without a character, so two names mean that
        // both places are filled.
        for (const UCharacterCard* Card : {Menu.CharacterCard0.Get(), Menu.CharacterCard1.Get()}) {
            if (const auto* Data = Cast<UCharacterCardData>(Card->GetData())) Shown.push_back(Data->Name);
        }
        return Shown;
    };
    const std::vector<FName> Pair = Names(*Open<ULeagueRaidMenu>(EMenuType::EMT_LeagueRaidMenu));
    ASSERT_EQ(Pair.size(), 2u);
    bool bSet = false;
    // The new team is the pair that the menu itself showed, which leaves out whoever stood in the
    // third place.
    Game().m_OnlineGameData->SetTeam({.TeamMembers = Pair, .TeamType = ETeamType::LeagueRaid},
                                     [&](bool bSuccess) { bSet = bSuccess; });
    RunUntil([&] { return bSet; });
    // Leaving for another menu makes the next Open build the raid menu anew, with the team that
    // was just set.
    Open<UMenuBase>(EMenuType::EMT_MainMenu);

    const auto* Raid = Open<ULeagueRaidMenu>(EMenuType::EMT_LeagueRaidMenu);
    EXPECT_EQ(Names(*Raid), Pair);
    EXPECT_TRUE(Raid->CharacterCard0->IsVisible() && Raid->CharacterCard1->IsVisible());
    EXPECT_FALSE(Raid->CharacterCard2->IsVisible()) << "the third place shows its empty frame";
}

TEST_F(LeagueMenus, TheIntroSortsTheLeaguesFoundByEachKeyHighestFirstAndListsOnlyRealOnes) {
    auto* Intro = Open<ULeagueIntroMenu>(EMenuType::EMT_LeagueIntroMenu);
    // The search results can arrive after the menu is built, and the comparisons below need two
    // leagues.
    RunUntil([&] { return Intro->LeagueSearchEntryBox->GetChildrenCount() >= 2; });
    // A reference to the menu's own results, not a copy: values written through it are the ones
    // the menu sorts. The order in it may change with each sort, so the leagues are later looked
    // up by id.
    const auto& Found = Intro->GetSearchResults().Leagues;
    const auto Shown = [&] {
        std::vector<FString> IDs;
        for (UWidget* Row : Intro->LeagueSearchEntryBox->GetAllChildren())
            IDs.push_back(Cast<ULeagueSearchEntry>(Row)->GetData()->ID);
        return IDs;
    };
    // The back end's leagues, given values in which the key sorted by orders them one way and the other keys the other.
    const std::vector<FString> IDs{Found[0]->ID, Found[1]->ID};
    using FField = int32& (*)(FLeaguePublicData&);
    // Returns a reference, so one loop can write whichever key a case needs. Without a capture the
    // lambda converts to the plain function pointer FField.
    const FField TV = [](FLeaguePublicData& League) -> int32& { return League.TV; };
    const FField Perks = [](FLeaguePublicData& League) -> int32& { return League.PerksUpgradeData.Level; };
    const FField Armory = [](FLeaguePublicData& League) -> int32& { return League.ArmoryUpgradeData.Level; };
    const struct {
        const char* Key;
        void (ULeagueIntroMenu::*Sort)();
        FField Field;
        // The values of the sorted key for IDs[0] and IDs[1]; the other two keys get them swapped.
        // For threat value 10 and 30 put IDs[1] first, while perks and armory hold 30 and 10, so
        // sorting by a wrong key would give the opposite order.
        std::array<int32, 2> Values;
        std::array<size_t, 2> Order;
    } Cases[] = {
        {"threat value", &ULeagueIntroMenu::OnSortTTVButtonClicked, TV, {10, 30}, {1, 0}},
        {"perk level", &ULeagueIntroMenu::OnSortPerksButtonClicked, Perks, {5, 2}, {0, 1}},
        {"armory level", &ULeagueIntroMenu::OnSortArmoryButtonClicked, Armory, {1, 3}, {1, 0}},
    };
    for (const auto& Case : Cases) {
        for (const auto& League : Found) {
            const auto At = std::ranges::find(IDs, League->ID);
            const size_t Index = size_t(At - IDs.begin());
            // Writes all three keys first: -1 for a league other than the two, which puts it
            // behind them, and the swapped value for the two. For any other league Index lies past
            // the array, but the condition keeps it from being used.
            for (FField Field : {TV, Perks, Armory}) Field(*League) = At == IDs.end() ? -1 : Case.Values[1 - Index];
            // Comes after the loop above, which has just written the swapped value into this key
            // too.
            if (At != IDs.end()) Case.Field(*League) = Case.Values[Index];
        }
        (Intro->*Case.Sort)();
        const std::vector<FString> Rows = Shown();
        ASSERT_GE(Rows.size(), 2u);
        EXPECT_EQ(std::vector(Rows.begin(), Rows.begin() + 2), (std::vector{IDs[Case.Order[0]], IDs[Case.Order[1]]}))
            << Case.Key;
    }

    // A league without members or without a tag gets no row.
    const size_t Listed = Shown().size();
    Found[0]->CurrentMemberCount = 0;
    Found[1]->ID.clear();
    // The sort lists the rows again, and that is when the two changed leagues drop out.
    Intro->OnSortTTVButtonClicked();
    EXPECT_EQ(Shown().size(), Listed - 2);
}

TEST_F(LeagueMenus, TheMercenaryMenuOpensAsManySlotsAsTheLeaguesLevelGives) {
    Found("Test Wardens");
    FLeagueProgressionServerData& Progress = Profile().GetLeagueManager()->PlayerLeague.ProgressionData.server_data;
    // The sample levels give one, two and three slots.
    const std::pair<int32, int32> Cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 0}};
    for (const auto& [Level, Usable] : Cases) {
        Progress.MercenaryUpgradeLevel = Level;
        Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
        auto* Menu = Open<UMercMenu>(EMenuType::EMT_MercMenu);
        for (int32 Slot = 0; Slot < 3; ++Slot) {
            const bool bOpen = Slot < Usable;
            // A closed slot is hidden, while its button stays in place and is merely disabled.
            EXPECT_EQ(Menu->MercSlots[Slot]->GetVisibility() != EVisibility::Hidden, bOpen)
                << "level " << Level << ", slot " << Slot;
            EXPECT_EQ(Menu->MercChangeButtons[Slot]->GetIsEnabled(), bOpen) << "level " << Level << ", slot " << Slot;
        }
    }
}

TEST_F(LeagueMenus, TheRaidManagementLaysOutTheChosenListUnderOneRunningCountdown) {
    Found("Test Raiders");
    auto* Menu = Open<ULeagueRaidManagementMenu>(EMenuType::EMT_LeagueRaidManagementMenu);
    const auto Countdowns = [&] {
        size_t Running = 0;
        // Counts a timer only if this menu owns it and it is still active, so neither another
        // menu's countdown nor a stopped one adds to the number.
        for (const auto& Countdown : Menu->GetUIUtilities()->GetCountdownTimers())
            Running += Countdown->OwningMenuType == EMenuType::EMT_LeagueRaidManagementMenu &&
                       Game().GetTimerManager().IsTimerActive(Countdown->TimerHandle);
        return Running;
    };
    using FEnemy = std::shared_ptr<FLeagueRaidEnemyData>;
    // The enemies row by row, as shared pointers. Comparing them shows that the very objects of
    // the chosen list are on screen, not equal ones from another difficulty.
    const auto Shown = [&] {
        std::vector<std::vector<FEnemy>> Rows;
        for (UWidget* Row : Menu->RaidEnemyBox->GetAllChildren()) {
            Rows.emplace_back();
            for (UWidget* Entry : Cast<UPanelWidget>(Row)->GetAllChildren())
                Rows.back().push_back(Cast<URaidEnemySetupEntry>(Entry)->GetData());
        }
        return Rows;
    };
    // Null when the boss box holds no entry, which is what the case without a boss expects.
    const auto Boss = [&]() -> FEnemy {
        const auto* Entry = Cast<URaidEnemySetupEntry>(Menu->RaidBossBox->GetChildAt(0));
        return Entry ? Entry->GetData() : nullptr;
    };
    EXPECT_EQ(Countdowns(), 1u);

    // Each button shows its difficulty and that difficulty's own list.
    FLeagueRaidManagementMenuData& Data = Menu->GetManagementData();
    ASSERT_EQ(Data.EnemyLists.size(), 3u);
    const struct {
        void (ULeagueRaidManagementMenu::*Click)();
        size_t List;
        const char* Text;
    } Buttons[] = {
        {&ULeagueRaidManagementMenu::OnDifficultyButtonClicked0, 0, "Current Difficulty: Normal"},
        {&ULeagueRaidManagementMenu::OnDifficultyButtonClicked1, 1, "Current Difficulty: Hard"},
        {&ULeagueRaidManagementMenu::OnDifficultyButtonClicked2, 2, "Current Difficulty: Brutal"},
    };
    for (const auto& Button : Buttons) {
        (Menu->*Button.Click)();
        EXPECT_EQ(Menu->CurrentDifficultyText->GetText().ToString(), Button.Text);
        const auto& List = Data.EnemyLists[Button.List];
        // Five enemies make two rows of two, from places 0 to 3, and the fifth is the boss.
        EXPECT_EQ(Shown(), (std::vector<std::vector<FEnemy>>{{List[0], List[1]}, {List[2], List[3]}})) << Button.Text;
        EXPECT_EQ(Boss(), List[4]) << Button.Text;
        // Each press builds the menu's content again, so a countdown started without stopping the
        // old one would make this 2.
        EXPECT_EQ(Countdowns(), 1u) << "after the rebuild for " << Button.Text;
    }

    // The sample template is four sub-bosses and the boss; rows are taken from the whole list, the boss included.
    const std::vector<FEnemy> Template = Data.EnemyLists[0];
    const FEnemy &S1 = Template[0], &S2 = Template[1], &S3 = Template[2], &S4 = Template[3], &King = Template[4];
    const struct {
        const char* Name;
        std::vector<FEnemy> List;
        // Rows hold whole pairs: five enemies give two rows with one left over, four give two, and
        // a lone boss gives none. With three and a boss the list is four long, so King fills the
        // last place of a row and stands in the boss box too.
        std::vector<std::vector<FEnemy>> Rows;
        FEnemy Boss;
    } Cases[] = {
        {"four and a boss", Template, {{S1, S2}, {S3, S4}}, King},
        {"three and a boss", {S1, S2, S3, King}, {{S1, S2}, {S3, King}}, King},
        {"no boss", {S1, S2, S3, S4}, {{S1, S2}, {S3, S4}}, nullptr},
        {"the boss alone", {King}, {}, King},
    };
    for (const auto& Case : Cases) {
        Data.EnemyLists[0] = Case.List;
        Menu->OnDifficultyButtonClicked0();
        EXPECT_EQ(Shown(), Case.Rows) << Case.Name;
        EXPECT_EQ(Boss(), Case.Boss) << Case.Name;
        // The boss's viewer must go when a list has no boss and return with the next list that has
        // one.
        EXPECT_EQ(Menu->GetBossViewer() != nullptr, Case.Boss != nullptr) << Case.Name;
        EXPECT_EQ(Countdowns(), 1u) << Case.Name;
    }

    Menu->RefreshOnlineData();
    RunUntil([&] { return Menu->GetBuildState() == EMenuBuildState::Ready; });
    EXPECT_EQ(Countdowns(), 1u) << "after a refresh";
    Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
    EXPECT_EQ(Countdowns(), 0u) << "once the menu is gone";
}

TEST_F(LeagueMenus, AMemberWhoPressesAnEnemyBeforeARaidIsToldThatOfficersStartIt) {
    Found("Test Raiders");
    auto* Menu = Open<ULeagueRaidManagementMenu>(EMenuType::EMT_LeagueRaidManagementMenu);
    // The founder is the leader, so the rank is lowered in the menu's data; the press reads it
    // from there.
    Menu->GetManagementData().CurrentUserRank = ELeagueRank::ELR_Member;
    auto* Entry = Cast<URaidEnemySetupEntry>(Cast<UPanelWidget>(Menu->RaidEnemyBox->GetChildAt(0))->GetChildAt(0));
    ASSERT_NE(Entry, nullptr);
    Entry->OnLogClicked();
    EXPECT_EQ(TakeDialogs(), std::vector<FString>{"Boss must be initialized by officers!"});

    // An officer's press chooses the battle and opens its log: the member's sent nothing before it.
    Menu->GetManagementData().CurrentUserRank = ELeagueRank::ELR_Officer;
    Entry->OnLogClicked();
    RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_LeagueRaidLogMenu; });
    // Counted after both presses, so the single request is the officer's.
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/select_raid_battle"), 1);
    EXPECT_TRUE(TakeDialogs().empty());
}

TEST_F(LeagueMenus, AnEnemyShowsItsHealthAsAWholePercentAndTheThreatOfItsCharacter) {
    // Any built menu will do here: it only owns the text blocks and the bar that the function
    // fills.
    auto* Menu = Open<UMenuBase>(EMenuType::EMT_MainMenu);
    auto* Health = NewObject<UTextBlock>(Menu);
    auto* Threat = NewObject<UTextBlock>(Menu);
    auto* Bar = NewObject<UProgressBar>(Menu);
    auto* Name = NewObject<UTextBlock>(Menu);
    // 0.456 is 45.6 percent and is rounded to 46. The zero has a space before it, as numbers of
    // one digit are padded to two places.
    const std::pair<float, const char*> Cases[] = {
        {0.456f, "46 percent health left"},
        {1.0f, "100 percent health left"},
        {0.0f, " 0 percent health left"},
    };
    for (const auto& [Left, Text] : Cases) {
        // The name block is null here, so a caller without a place for the name can leave it out.
        LeagueRaidTexts::ShowEnemyFacts(*Menu, FLeagueRaidEnemyData{.HealthPercent = Left}, nullptr, Threat, Health,
                                        Bar);
        EXPECT_EQ(Health->GetText().ToString(), Text) << Left;
        EXPECT_FLOAT_EQ(Bar->GetPercent(), Left);
        EXPECT_EQ(Threat->GetText().ToString(), "THREAT: 0") << "no enemy";
    }

    // The threat is the character's at the enemy's level and stars: what its fight adds does not count.
    FLeagueRaidEnemyData Enemy;
    Enemy.AIData.AICharacterID = "Morvath_A";
    Enemy.AIData.CharacterLevel = 10;
    Enemy.AIData.StarRating = 2;
    // Taken before the additions below, so it is the threat of the character alone.
    const int32 Plain = Game().m_CharacterLibrary->CreateAICharacterCardData(Enemy.AIData)->ThreatValue;
    ASSERT_GT(Plain, 0);
    Enemy.AIData.AdditionalAttack = 900;
    Enemy.AIData.AdditionalHealth = 9000;
    LeagueRaidTexts::ShowEnemyFacts(*Menu, Enemy, Name, Threat, Health, Bar);
    // Attack and health have been raised since Plain was taken; if they counted, the number would
    // be higher.
    EXPECT_EQ(Threat->GetText().ToString(), fmt::format("THREAT: {}", Plain));
    EXPECT_EQ(Name->GetText().ToString(), "Starborn Morvath") << "the name that its fight shows";
}

TEST_F(LeagueMenus, APickPutsTheCardInTheChosenSlotFreesTheSlotItLeftAndIsLent) {
    UMercMenu* Menu = OpenMercenaries();
    std::vector<UCharacterCardData*> Cards;
    // The menu acts at once, before the back end has answered.
    const struct {
        void (UMercMenu::*Change)();
        size_t Card;
        // The slot that card 0 and card 1 should hold after the step, -1 for none. In the third
        // step card 0 moves from slot 0 to slot 1: that empties slot 0 and puts card 1 out. In the
        // fourth, card 1 takes the empty slot 0, and both are lent again.
        std::array<int32, 2> SlotOfCard;
    } Steps[] = {
        {&UMercMenu::OnMercChangeButtonClicked0, 0, {0, -1}},
        {&UMercMenu::OnMercChangeButtonClicked1, 1, {0, 1}},
        {&UMercMenu::OnMercChangeButtonClicked1, 0, {1, -1}},
        {&UMercMenu::OnMercChangeButtonClicked0, 1, {1, 0}},
    };
    int32 Step = 0;
    for (const auto& Pick : Steps) {
        Cards = PickMercenary(*Menu, Pick.Change, Pick.Card);
        ASSERT_GE(Cards.size(), 2u);
        // Starts with three empty slots and is filled from the two cards, so a slot that neither
        // of them holds must show nothing.
        std::vector<UItemData*> Expected(3, nullptr);
        for (size_t Card = 0; Card < 2; ++Card) {
            const int32 Slot = Pick.SlotOfCard[Card];
            EXPECT_EQ(Cards[Card]->MercenaryInfo->CurrentMercSlot, Slot) << "step " << Step << ", card " << Card;
            if (Slot >= 0) Expected[size_t(Slot)] = Cards[Card];
        }
        EXPECT_EQ(Shown(*Menu), Expected) << "step " << Step;
        std::vector<UItemData*> Lines;
        for (UWidget* Line : Menu->MyMercenariesBox->GetAllChildren()) {
            // The box may hold other widgets than entries; those are passed over.
            if (const auto* Entry = Cast<UMercenaryEntry>(Line)) Lines.push_back(Entry->GetData());
        }
        // Without the empty places the expected slots become the expected lines, still in slot
        // order. This has to follow the comparison with the slots, which needs the nulls.
        std::erase(Expected, nullptr);
        EXPECT_EQ(Lines, Expected) << "step " << Step << ": a line for each lent character, in slot order";
        ++Step;
    }
    Game().GetPopupMgr()->ClearPopupQueue();
    // The league keeps a pick in the slot it has bought: its data comes again with the last one there.
    const FString LastInFirstSlot = Cards[1]->Name.ToString();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    // The picks have all been answered by now, so the refresh brings what the league kept and not
    // a state in between.
    Menu->RefreshOnlineData();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    Engine->Run(0.5f);
    // Only the first slot is compared, the one that the league has at the back end.
    const UItemData* Kept = Shown(*Menu)[0];
    EXPECT_EQ(Kept ? Kept->Name.ToString() : FString(), LastInFirstSlot);
}

// A new player holds some fighters as shards alone; none of them can be lent, so neither the slots' chooser nor the
// menu that lends from the first slot offers them.
TEST_F(LeagueMenus, OnlyUnlockedFightersAreOfferedAsMercenaries) {
    std::set<FString> Unlocked, ShardsOnly;
    // A rating above zero means unlocked. Without one, a fighter counts as held in shards only if
    // it has some; a record with neither goes into no set.
    for (const FCharacterRecord& Record : Profile().GetCharacterRecords()) {
        if (Record.starRating > 0) Unlocked.insert(Record.ID.ToString());
        if (Record.starRating <= 0 && Record.shards > 0) ShardsOnly.insert(Record.ID.ToString());
    }
    // Without such a fighter the comparison below could not show that any had been left out.
    ASSERT_FALSE(ShardsOnly.empty()) << "a fighter held as shards";

    UMercMenu* Menu = OpenMercenaries();
    std::set<FString> Offered;
    // The helper also lends card 0 while it lists them, so a reply is on its way after the loop.
    for (const UCharacterCardData* Card : PickMercenary(*Menu, &UMercMenu::OnMercChangeButtonClicked0, 0))
        Offered.insert(Card->Name.ToString());
    EXPECT_EQ(Offered, Unlocked) << "the chooser";
    Game().GetPopupMgr()->ClearPopupQueue();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_TRUE(TakeDialogs().empty()) << "the back end lends what was picked";

    const auto* Selection = Open<UMercSelectionMenu>(EMenuType::EMT_MercSelectionMenu);
    ASSERT_NE(Selection, nullptr);
    // Only the number is compared here, while the chooser above was checked by name.
    EXPECT_EQ(Selection->CardBox->GetChildrenCount(), int32(Unlocked.size()))
        << "the menu that lends from the first slot";
}

// The first pick's reply is held back while the player makes two more, one of which the back end refuses.
TEST_F(LeagueMenus, QuickPicksReachTheLeagueInTheirOrderAndTheSlotsThenShowWhatItKeeps) {
    UMercMenu* Menu = OpenMercenaries();
    // Holding back the first reply for a second keeps it open while the other two picks are made,
    // which is when a wrong order could arise.
    Backend.InjectFault(
        {.Path = "/ssc/invoke/set_mercenary", .Kind = EFault::Stall, .StallFor = FTimespan::FromSeconds(1)});
    PickMercenary(*Menu, &UMercMenu::OnMercChangeButtonClicked0, 0);
    // This is the refused one: the back end gives the league a single slot, and this pick asks for
    // the second.
    PickMercenary(*Menu, &UMercMenu::OnMercChangeButtonClicked1, 1);
    const std::vector<UCharacterCardData*> Cards = PickMercenary(*Menu, &UMercMenu::OnMercChangeButtonClicked0, 1);
    ASSERT_GE(Cards.size(), 2u);
    // The menu's refresh replaces its cards, so what is wanted of them is taken now.
    const std::vector<FString> Last{Cards[1]->Name.ToString(), "", ""};
    Game().GetPopupMgr()->ClearPopupQueue();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    // Each pick is sent, even the first, which the third has overtaken.
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/set_mercenary"), 3);

    const auto Names = [](const std::vector<UItemData*>& Slots) {
        std::vector<FString> Texts;
        for (const UItemData* Card : Slots) Texts.push_back(Card ? Card->Name.ToString() : FString());
        return Texts;
    };
    EXPECT_EQ(Names(Shown(*Menu)), Last) << "the refusal came before the last pick's reply";
    ULeagueManager& Leagues = *Profile().GetLeagueManager();
    // Marks the league's data as needed, so that the sync asks the back end again instead of
    // keeping what the game already holds.
    Leagues.SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    bool bSynced = false;
    Leagues.RequestSync(FOrvexResponseDelegate([&](const FOrvexResponse&) { bSynced = true; }));
    RunUntil([&] { return bSynced; });
    std::vector<TObjectPtr<UCharacterCardData>> Kept;
    Leagues.GetOwnMercenaryCards(*Game().m_CharacterLibrary, Kept);
    std::vector<UItemData*> Slots(3, nullptr);
    for (UCharacterCardData* Card : Kept) {
        // Cards with a slot of -1 are not lent and are skipped. at() throws for a slot past the
        // third, where an index would write outside the vector.
        if (const int32 Slot = Card->MercenaryInfo->CurrentMercSlot; Slot >= 0) Slots.at(size_t(Slot)) = Card;
    }
    EXPECT_EQ(Names(Slots), Last) << "what the league keeps";
}

TEST_F(LeagueMenus, TheHubZoomsBackInOnlyFromTheSubMenusItZoomsOutTo) {
    Found("Test Wardens");
    UMenuManager& Menus = *Game().GetMenuMgr();
    const struct {
        const char* Name;
        void (ULeagueHubMenu::*Leave)();
        EMenuType SubMenu;
        bool bZooms;
    } Cases[] = {
        {"mercenaries", &ULeagueHubMenu::OnMercButtonClicked, EMenuType::EMT_MercMenu, true},
        {"perks", &ULeagueHubMenu::OnPerksButtonClicked, EMenuType::EMT_PerksMenu, true},
        {"roster", &ULeagueHubMenu::OnRosterButtonClicked, EMenuType::EMT_LeagueRosterMenu, false},
    };
    for (const auto& Case : Cases) {
        auto* Hub = Open<ULeagueHubMenu>(EMenuType::EMT_LeagueHubMenu);
        (Hub->*Case.Leave)();
        RunUntil([&] {
            const UMenuBase* Menu = Menus.GetCurrentMenu();
            return Menu && Menu->GetMenuType() == Case.SubMenu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        // The hub was the menu before the submenu, so this leads back to it.
        Menus.TransitionToPrevMenu();
        float Largest = 0;
        ULeagueHubMenu* Back = nullptr;
        RunUntil([&] {
            Back = Cast<ULeagueHubMenu>(Menus.GetCurrentMenu());
            // The scale is sampled at every poll from the hub's return until it is built, as the
            // zoom has ended by then and a single look afterwards would miss it.
            if (Back) Largest = std::max(Largest, Back->RenderScale.X);
            return Back && Back->GetBuildState() == EMenuBuildState::Ready;
        });
        // A hub that zooms back in starts above its normal size of 1, so the largest scale seen
        // passes 1.1; coming from the roster it does not.
        EXPECT_EQ(Largest > 1.1f, Case.bZooms) << Case.Name << ": the largest scale was " << Largest;
        EXPECT_FLOAT_EQ(Back->RenderScale.X, 1.0f) << Case.Name;
    }
}

}  // namespace

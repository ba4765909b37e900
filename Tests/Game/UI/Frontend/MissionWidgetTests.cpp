/*
 * Tests the mission, objective and promotion widgets by feeding them data objects and reading back
 * what their named child widgets show. The fixture logs in, waits for the frontend's first
 * finished menu and keeps it as the owner of the widgets that Show creates. Claims go from an
 * entry to the simulated back end, and an input gate on that menu marks the time until the answer
 * arrives. Countdown tests move the end times in the data, since the server clock itself runs on.
 * The last test looks at the promotion tile inside the real main menu instead of a widget made by
 * Show.
 */
#include "App/ServerTime.h"
#include "Catalogue/CharacterCardData.h"
#include "OnlineData/MainMenuData.h"
#include "Profile/PlayerAccountManager.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/MissionWidgets.h"
#include "UI/Frontend/Components/ObjectiveEntry.h"
#include "UI/Frontend/Components/PromotionalTile.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/TextBlock.h"

namespace {

// HasGate finds the gate by this exact text, so it has to match the name under which the claim
// blocks the menu's input.
constexpr const char* ClaimGate = "Objective Reward Claiming";

/// The mission and objective widgets in their real layouts, on the main menu of a logged-in player.
class MissionWidgets : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        GEngine->LoadMap("Frontend");
        RunUntil([] {
            const UMenuBase* Menu = Game().GetMenuMgr()->GetCurrentMenu();
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        // Kept only once the menu is ready: Show uses it as owner, MakeObjective as outer object,
        // and HasGate reads its gates.
        Menu = Game().GetMenuMgr()->GetCurrentMenu();
    }

    // Creates the widget from the layout class at Path and puts it on screen. Components are given
    // their menu before they enter the viewport, so they already know it when they are shown. The
    // null check does not stop the test, so a wrong path is reported before the widget is used.
    template <class T>
    T* Show(std::string_view Path) {
        T* Widget = CreateWidget<T>(Menu.Get(), LoadClass<T>(Path));
        EXPECT_NE(Widget, nullptr) << Path;
        if (auto* Component = Cast<UComponentBase>(Widget)) Component->SetMenu(Menu);
        Widget->AddToViewport(10);
        return Widget;
    }

    // A missing text block gives a marker such as "<no text Count>" instead of a null access, so a
    // failed comparison names the widget that was not found.
    static FString TextOf(const UUserWidget& Owner, FName Name) {
        const auto* Text = Cast<UTextBlock>(Owner.GetWidgetFromName(Name));
        return Text ? Text->GetText().ToString() : "<no text " + Name.ToString() + ">";
    }

    bool HasGate() const { return std::ranges::count(Menu->GetInputGates(), FString(ClaimGate)) > 0; }

    // The state is set independently of the counts: 1200 of 3000 is still Complete and can be
    // claimed. The numbers serve to check the thousands separators in the count text.
    UObjectiveEntryData* MakeObjective(EObjectiveType Type, const FString& Name) {
        auto* Data = NewObject<UObjectiveEntryData>(Menu.Get());
        Data->completionData = {
            .name = Name, .numCompleted = 1200, .numRequired = 3000, .state = EObjectiveState::Complete, .type = Type};
        return Data;
    }

    TObjectPtr<UMenuBase> Menu;
};

TEST_F(MissionWidgets, AnObjectiveIsClaimedByItsKindAndTheMenuWaitsForTheAnswer) {
    // Only today's login is complete on the back end: the other claims are refused, and the player is told why.
    const struct {
        EObjectiveType Type;
        const char* Kind;
        const char* Path;
        bool bGranted;
        const char* Told;
    } Cases[] = {
        {EObjectiveType::Achievement, "Login", "/ssc/invoke/claim_achievement_rewards", false, "did not go through"},
        {EObjectiveType::DailyMission, "Login", "/ssc/invoke/claim_daily_mission_rewards", true, nullptr},
        {EObjectiveType::League, "TEST LEAGUE OBJECTIVE 3", "/ssc/invoke/claim_daily_mission_rewards", false,
         "no rewards to claim"},
    };
    for (const auto& Case : Cases) {
        // A new capture for each case keeps the messages of earlier claims out of the text
        // searched below.
        const FLogCapture Log;
        auto* Entry = Show<UObjectiveEntry>("/Game/UI/Missions/ObjectiveEntry");
        UObjectiveEntryData* Data = MakeObjective(Case.Type, Case.Kind);
        Entry->SetData(Data);
        EXPECT_EQ(TextOf(*Entry, "Count"), "1,200 / 3,000");
        int32 Claimed = 0;
        Entry->ClaimedDelegate = [&Claimed](UObjectiveEntryData*) { ++Claimed; };
        // Counted afresh for each case because daily missions and league objectives share one
        // path: the daily claim has already raised the count when the league case starts.
        const int32 Before = Backend.CountRequests(Case.Path);

        Entry->ClaimButtonClicked();
        // The gate must be up as soon as the click returns, before the engine runs again. Its
        // removal is then the sign that the answer has been handled, so the checks after the wait
        // see the final state.
        EXPECT_TRUE(HasGate());
        RunUntil([&] { return !HasGate(); });
        EXPECT_EQ(Backend.CountRequests(Case.Path), Before + 1) << EnumName(Case.Type);
        EXPECT_EQ(Data->completionData.state, Case.bGranted ? EObjectiveState::Claimed : EObjectiveState::Complete)
            << EnumName(Case.Type);
        EXPECT_EQ(Claimed, int32(Case.bGranted));
        const FString Told = Log.GetText();
        // A refused claim must log its reason, while a granted one, whose Told is null, must leave
        // no mention of a claim in the log.
        if (Case.Told) {
            EXPECT_NE(Told.find(Case.Told), FString::npos) << EnumName(Case.Type) << ": " << Told;
        } else {
            EXPECT_EQ(Told.find("claim"), FString::npos) << EnumName(Case.Type) << ": " << Told;
        }
        Entry->RemoveFromParent();
    }
}

TEST_F(MissionWidgets, OnlyASuccessfulClaimMarksTheObjectiveClaimed) {
    auto* Entry = Show<UObjectiveEntry>("/Game/UI/Missions/ObjectiveEntry");
    UObjectiveEntryData* Data = MakeObjective(EObjectiveType::DailyMission, "Login");
    Entry->SetData(Data);
    UObjectiveEntryData* Claimed = nullptr;
    Entry->ClaimedDelegate = [&Claimed](UObjectiveEntryData* Objective) { Claimed = Objective; };

    // The answer is handed straight to the entry, without a click or a request, so a result can be
    // tested that the back end would not give here. A failure leaves the state at Complete and the
    // action switcher on page 0.
    Entry->OnClaimComplete({EOrvexResult::ParseError, {}});
    EXPECT_EQ(Data->completionData.state, EObjectiveState::Complete);
    EXPECT_EQ(Cast<UWidgetSwitcher>(Entry->GetWidgetFromName("Action"))->GetActiveWidgetIndex(), 0);

    // Success updates the data object itself and passes that same object to the delegate, and the
    // switcher moves on to page 2.
    Entry->OnClaimComplete({EOrvexResult::Success, {}});
    EXPECT_EQ(Data->completionData.state, EObjectiveState::Claimed);
    EXPECT_EQ(Claimed, Data);
    EXPECT_EQ(Cast<UWidgetSwitcher>(Entry->GetWidgetFromName("Action"))->GetActiveWidgetIndex(), 2) << "redrawn";
}

TEST_F(MissionWidgets, WithoutDataAnObjectiveClaimsNothingAndGoesNowhere) {
    auto* Entry = Show<UObjectiveEntry>("/Game/UI/Missions/ObjectiveEntry");
    // This is the common beginning of the claim paths, so a request to either of them would be
    // noticed.
    const int32 Before = Backend.CountRequests("/ssc/invoke/claim_");
    Entry->ClaimButtonClicked();
    Entry->FindButtonClicked();
    // Gives a wrongly started request or menu change time to show up before the checks that
    // nothing happened.
    Engine->Run(1);
    EXPECT_FALSE(HasGate());
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/claim_"), Before);
    EXPECT_EQ(Game().GetMenuMgr()->GetCurrentMenu(), Menu.Get());
}

TEST_F(MissionWidgets, AClaimWhoseEntryIsGoneStillGivesTheMenuItsInputBack) {
    auto* Entry = Show<UObjectiveEntry>("/Game/UI/Missions/ObjectiveEntry");
    Entry->SetData(MakeObjective(EObjectiveType::Achievement, "Login"));
    Entry->ClaimButtonClicked();
    ASSERT_TRUE(HasGate());
    // The entry goes while its claim is still under way. Lifting the gate must therefore not
    // depend on the entry being alive, or the menu would stay blocked and this wait would not
    // succeed.
    Entry->RemoveFromParent();
    Entry->MarkDestroyed();
    RunUntil([this] { return !HasGate(); });
}

TEST_F(MissionWidgets, AMissionEntryGivesItsStateToBothSlots) {
    using Character = ERemoteMissionCharacterSlotState;
    using Mission = ERemoteMissionMissionSlotState;
    const struct {
        ERemoteMissionState Entry;
        Character CharacterState;
        Mission MissionState;
    } Cases[] = {
        {ERemoteMissionState::Locked, Character::Locked, Mission::Locked},
        {ERemoteMissionState::Unassigned, Character::Unassigned, Mission::Unassigned},
        {ERemoteMissionState::Assigned, Character::Assigned, Mission::Assigned},
        {ERemoteMissionState::Started, Character::InProgress, Mission::InProgress},
        {ERemoteMissionState::Completed, Character::Completed, Mission::Completed},
    };
    // One entry serves all the cases, so each SetData must also replace what the previous state
    // left behind. The names differ in one place: an entry that is Started has slots that are
    // InProgress.
    auto* Entry = Show<URemoteMissionEntry>("/Game/UI/Missions/MissionEntry");
    for (const auto& Case : Cases) {
        auto* Data = NewObject<URemoteMissionEntryData>(Entry);
        Data->State = Case.Entry;
        Entry->SetData(Data);
        // The test fills in only the entry's state. The slot data is reached through the entry
        // data and must carry the matching states once SetData returns.
        EXPECT_EQ(Data->CharacterSlotData->State, Case.CharacterState) << EnumName(Case.Entry);
        EXPECT_EQ(Data->MissionSlotData->State, Case.MissionState) << EnumName(Case.Entry);
        const auto* Slot = Cast<URemoteMissionMissionSlot>(Entry->GetWidgetFromName("Mission"));
        EXPECT_EQ(Slot->GetState(), Case.MissionState) << "the slots are shown after their states are set";
    }
}

TEST_F(MissionWidgets, ARunningMissionCountsDownToZeroAndStops) {
    auto* Slot = Show<URemoteMissionMissionSlot>("/Game/UI/Missions/MissionSlot");
    auto* Data = NewObject<URemoteMissionMissionSlotData>(Slot);
    Data->State = ERemoteMissionMissionSlotState::InProgress;
    Data->TotalDuration = FTimespan::FromMinutes(10);
    // The server's clock is the real one, which a test does not move.
    Data->CompletionDateTime = GetOrvexServerTime() - FTimespan::FromSeconds(1);
    Data->MissionInfo.SoftCurrencyReward = 2400;
    Slot->SetData(Data);
    EXPECT_EQ(TextOf(*Slot, "Name"), "Operation") << "the default look names no operation of its own";
    // Only a soft currency reward is set, so the prize panel holds a single child.
    EXPECT_EQ(Cast<UPanelWidget>(Slot->GetWidgetFromName("Prize"))->GetChildrenCount(), 1);

    Engine->Run(1);
    EXPECT_EQ(TextOf(*Slot, "Time"), "0:00");
    // A countdown that was still running would now show about five minutes. The text staying at
    // 0:00 proves that it ended for good and does not pick up a changed end time.
    Data->CompletionDateTime = GetOrvexServerTime() + FTimespan::FromMinutes(5);
    Engine->Run(1);
    EXPECT_EQ(TextOf(*Slot, "Time"), "0:00") << "the countdown has stopped";

    int32 Taps = 0;
    Slot->ClickDelegate = [&Taps](URemoteMissionMissionSlotData*) { ++Taps; };
    Slot->HandleClicked();
    // Clearing the data returns the slot to Unassigned and makes it ignore clicks: of the two
    // clicks only the first reaches the delegate, hence one tap.
    Slot->SetData(nullptr);
    Slot->HandleClicked();
    EXPECT_EQ(Taps, 1);
    EXPECT_EQ(Slot->GetState(), ERemoteMissionMissionSlotState::Unassigned);
}

TEST_F(MissionWidgets, SlotsWithoutTheirArtShowEmptyTexts) {
    auto* Mission = Show<URemoteMissionMissionSlot>("/Game/UI/Missions/MissionSlot");
    auto* MissionData = NewObject<URemoteMissionMissionSlotData>(Mission);
    // Nothing can be loaded from this path, so the name must become empty instead of keeping the
    // layout's sample text. The bar is still full, because a completed mission shows 1.0 even with
    // no duration set.
    MissionData->MissionInfo.UIData = "/Game/UI/Assets/RemoteMissions/NoSuchMission";
    MissionData->State = ERemoteMissionMissionSlotState::Completed;
    Mission->SetData(MissionData);
    EXPECT_EQ(TextOf(*Mission, "Name"), "");
    EXPECT_FLOAT_EQ(Cast<UProgressBar>(Mission->GetWidgetFromName("Progress"))->GetPercent(), 1.0f);

    auto* Character = Show<URemoteMissionCharacterSlot>("/Game/UI/Missions/CharacterSlot");
    // Checked before any data is set: a new character slot starts out as Unassigned.
    EXPECT_EQ(Character->GetState(), ERemoteMissionCharacterSlotState::Unassigned);
    auto* CharacterData = NewObject<URemoteMissionCharacterSlotData>(Character);
    CharacterData->State = ERemoteMissionCharacterSlotState::Assigned;
    auto* Card = NewObject<UCharacterCardData>(CharacterData);
    // No art exists under this name, which leaves the variant name empty. The base name and the
    // threat come from the card itself and are shown all the same.
    Card->Name = "NoSuchCharacter";
    Card->BaseCharacterName = "Tarnex";
    Card->ThreatValue = 1840;
    CharacterData->CurrentCharacter = Card;
    Character->SetData(CharacterData);
    EXPECT_EQ(TextOf(*Character, "BaseName"), "Tarnex");
    EXPECT_EQ(TextOf(*Character, "VariantName"), "");
    EXPECT_EQ(TextOf(*Character, "Threat"), "1,840");
}

TEST_F(MissionWidgets, APromotionShowsOnlyAPictureAndCountsDownToItsEnd) {
    auto* Tile = Show<UPromotionalTile>("/Game/UI/Menus/PromotionalTile");
    EXPECT_EQ(Tile->GetMenuToOpen(), EMenuType::EMT_None);
    EXPECT_EQ(Tile->GetMenuCachedState(), nullptr);
    const auto* Picture = Cast<UImage>(Tile->GetWidgetFromName("Picture"));
    // Remembered to tell apart a reference that leaves the picture alone and one that replaces it.
    UTexture2D* const Before = Picture->Brush.Texture.Get();

    auto* Data = NewObject<UPromotionalTileData>(Tile);
    Data->TitleText = FText::FromString("Founder's Chest");
    Data->TextureRef = "/Game/UI/Credits/Team";
    Data->MenuToOpen = EMenuType::EMT_MainStoreMenu;
    // Half a second into the last minute, a little under 60 seconds remain, and the display drops
    // the fraction: 59.5 becomes 0:59.
    Data->ExpirationDateTime = GetOrvexServerTime() + FTimespan::FromMinutes(1);
    Tile->SetData(Data);
    EXPECT_EQ(TextOf(*Tile, "Title"), "Founder's Chest");
    EXPECT_EQ(Picture->Brush.Texture.Get(), Before) << "a data table is no picture";
    EXPECT_EQ(Tile->GetMenuToOpen(), EMenuType::EMT_MainStoreMenu);

    Engine->Run(0.5f);
    EXPECT_EQ(TextOf(*Tile, "Time"), "0:59");
    Data->ExpirationDateTime = GetOrvexServerTime() - FTimespan::FromMinutes(1);
    Engine->Run(0.5f);
    EXPECT_FALSE(Tile->GetWidgetFromName("Countdown")->IsVisible()) << "an offer that has ended shows no time";
    // The end lies in the future again, but the countdown was stopped when it ran out, so changing
    // the data without a new SetData does not bring it back.
    Data->ExpirationDateTime = GetOrvexServerTime() + FTimespan::FromMinutes(1);
    Engine->Run(0.5f);
    EXPECT_FALSE(Tile->GetWidgetFromName("Countdown")->IsVisible()) << "and stops counting";

    // A reference to a real texture does change the picture, which shows that the earlier check
    // passed because of the kind of asset and not because pictures are never set.
    Data->TextureRef = "/Game/UI/Icons/Gift";
    Tile->SetData(Data);
    EXPECT_NE(Picture->Brush.Texture.Get(), Before);
}

TEST_F(MissionWidgets, TheMainMenuOffersItsFirstPromotion) {
    // The sample back end sells nothing, so the store arrives as if with the login.
    Accounts().OnLoginSucceeded.Broadcast(FromJson<FOnLoginResponse>(
        QuotedJson("{'StoreResponse': {'MainStoreItems': [{'__type': 'StoreSpecialOfferData', 'uniqueKey': 'starter', "
                   "'EnabledEndTime': '2999-01-01T00:00:00Z', 'UIData': '/Game/UI/Assets/Store/StarterBundle'}]}}")));
    // The broadcast comes first, so the store items are already there when the main menu is built
    // and picks its promotion.
    Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_MainMenu);
    RunUntil([] {
        const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
        return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_MainMenu &&
               Current->GetBuildState() == EMenuBuildState::Ready;
    });
    // This tile belongs to the main menu's own layout, so it is looked up in the viewport by name.
    // The cast gives null if the widget is missing or of another type.
    auto* Tile = Cast<UPromotionalTile>(UGameViewportClient::Get()->FindWidget("mStorePromotionButton"));
    ASSERT_NE(Tile, nullptr);
    EXPECT_TRUE(Tile->IsVisible());
    EXPECT_EQ(TextOf(*Tile, "Title"), "Starter Bundle");
    EXPECT_EQ(Tile->GetMenuToOpen(), EMenuType::EMT_MainStoreMenu);
    EXPECT_TRUE(Tile->mBtn->GetIsEnabled()) << "the store is among the menus";
}

}  // namespace

/*
 * Implements the league menus: settings, intro with league search, hub, roster and edit. Handlers
 * are bound in NativeConstruct, and LoadMenuData obtains the menu's data and reports the outcome
 * through OnMenuDataReady. Taps then either switch menus through the menu manager or send a
 * request to the online game data, whose callback updates the menu's own copy and redraws from it.
 * The roster has the strictest order: it shows answers to applicants before the back end confirms
 * them, so m_Pending and m_AnswersIn decide which loaded data may replace what is on screen.
 */
#include "UI/Frontend/Menus/LeagueMenus.h"

#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/EditableText.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ButtonBar.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/LeagueIconPopup.h"
#include "UI/Frontend/Popups/PlayerIconPopup.h"
#include "UI/GameViewportClient.h"
#include "UI/Image.h"
#include "UI/MessageDialog.h"
#include "UI/Panels.h"
#include "UI/ScrollBox.h"
#include "UI/Services/UIUtilities.h"
#include "UI/TextBlock.h"

#include <fmt/format.h>

using LeagueUI::BindClick;
using LeagueUI::SetText;

// ---- Scale transitions

void FLeagueScaleTransition::Play(UMenuBase& Menu, float From, float To) {
    // The tween multiplies the scale the menu has now, so From and To are relative. A menu at
    // scale 2 played from 0.75 to 1 runs from 1.5 to 2. The lambda holds its own copy of the saved
    // scale and does not read the member again while the tween runs.
    SavedRenderScale = Menu.RenderScale;
    FTweener Tweener;
    Tweener.Duration = 0.2f;
    Tweener.EaseType = EEaseType::QUAD_EASE_OUT;
    Tweener.StartValue = From;
    Tweener.EndValue = To;
    Tweener.OnUpdate = {&Menu, [&Menu, Saved = SavedRenderScale](float Value) { Menu.SetRenderScale(Saved * Value); }};
    Menu.GetUIUtilities()->AddTweener(Tweener);
}

void ULeaguePlaceholderMenu::NativeConstruct() {
    Super::NativeConstruct();
    SetReferences();
}

// Grows the menu from three quarters of its scale to full size as it opens. BeginBuildOff plays
// the same two values the other way round.
void ULeaguePlaceholderMenu::BeginBuildOn() {
    Transition.Play(*this, 0.75f, 1.0f);
    Super::BeginBuildOn();
}

void ULeaguePlaceholderMenu::BeginBuildOff() {
    Transition.Play(*this, 1.0f, 0.75f);
    Super::BeginBuildOff();
}

// ---- Settings

const std::vector<FString>& ULeagueSettingsMenu::GetLanguageOptions() {
    // Built once, on the first call, and shared by the settings and edit menus, so both offer the
    // same languages. The returned reference stays valid because the list is static.
    static const std::vector<FString> Languages{"English", "Japanese", "French", "Korean"};
    return Languages;
}

void ULeagueSettingsMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(mSetLeagueNameButton, this, &ThisClass::OnSetLeagueNameButtonClicked);
    BindClick(mSetPublicMessageButton, this, &ThisClass::OnSetPublicMessageButtonClicked);
    BindClick(mSetInternalMessageButton, this, &ThisClass::OnSetInternalMessageButtonClicked);
    // Each list groups the two buttons that stand for the alternatives of one setting.
    mNotificationButtons = {mSetDailyNotificationButton, mSetDirectNotificationButton};
    mJoinStatusButtons = {mOpenJoinStatusButton, mApplicationJoinStatusButton};
    mVisibleStatusButtons = {mPublicVisibleStatusButton, mPrivateVisibleStatusButton};
    if (mPreferredLanguageComboBox) {
        // Clearing the options and removing this menu's handler first means that a second
        // construction neither doubles the languages nor reports one selection twice.
        mPreferredLanguageComboBox->ClearOptions();
        for (const FString& Language : GetLanguageOptions()) mPreferredLanguageComboBox->AddOption(Language);
        mPreferredLanguageComboBox->OnSelectionChanged.RemoveAll(this);
        mPreferredLanguageComboBox->OnSelectionChanged.Add(this, &ThisClass::OnPreferredLanguageChanged);
    }
}

// No request goes out here: the record is built from constants, and OnMenuDataReady runs before
// this method returns.
void ULeagueSettingsMenu::LoadMenuData() {
    auto League = std::make_shared<FLeaguePublicData>();
    League->ID = "LEAGUE-ID-2";
    League->Name = "LEAGUE NAME 3";
    League->LeaderName = "GARBAGEFACE";
    League->IntroMessage = "PLEASE JOIN MY LEAGUE!";
    League->LanguageName = "English";
    League->CurrentMemberCount = 24;
    League->MaxMemberCount = 50;
    League->LeagueVisibility = ELeagueVisibility::ELV_Private;
    League->LeagueJoinability = ELeagueJoinability::ELJ_Application;
    SettingsData.LocalRank = ELeagueRank::ELR_None;
    SettingsData.LeagueSettings = std::make_shared<FLeagueSettingsRecord>();
    // The move leaves League null, so the fields have to be filled in before this line.
    SettingsData.LeagueSettings->PublicData = std::move(League);
    OnMenuDataReady(true);
}

// Copies the loaded record into the form. Without a record, or without its public data, the form
// is left as it is and just the base class runs. The one intro message fills both message boxes.
void ULeagueSettingsMenu::PostAddedToViewport() {
    if (const FLeaguePublicData* League =
            SettingsData.LeagueSettings ? SettingsData.LeagueSettings->PublicData.get() : nullptr) {
        const FText Message = FText::FromString(League->IntroMessage);
        if (mLeagueNameTextBox) mLeagueNameTextBox->SetText(FText::FromString(League->Name));
        if (mPublicMessageTextBox) mPublicMessageTextBox->SetText(Message);
        if (mInternalMessageTextBox) mInternalMessageTextBox->SetText(Message);
        if (mPreferredLanguageComboBox) mPreferredLanguageComboBox->SetSelectedOption(League->LanguageName.ToString());
    }
    Super::PostAddedToViewport();
}

// Writes the typed name into the record this menu holds. Nothing is written when the text box, the
// settings record or its public data is absent.
void ULeagueSettingsMenu::OnSetLeagueNameButtonClicked() {
    if (mLeagueNameTextBox && SettingsData.LeagueSettings && SettingsData.LeagueSettings->PublicData)
        SettingsData.LeagueSettings->PublicData->Name = mLeagueNameTextBox->GetText().ToString();
}

void ULeagueSettingsMenu::OnSetInternalMessageButtonClicked() {
    if (mInternalMessageTextBox && SettingsData.LeagueSettings && SettingsData.LeagueSettings->PublicData)
        SettingsData.LeagueSettings->PublicData->IntroMessage = mInternalMessageTextBox->GetText().ToString();
}

REFLECT(ULeaguePlaceholderMenu) {
    FUNCTIONS(SetReferences);
}

REFLECT(ULeagueArmoryMenu) {}
REFLECT(ULeagueStoreMenu) {}
REFLECT(FLeagueWarsMenuData) {}
REFLECT(FLeagueArmoryMenuData) {}

REFLECT(ULeagueWarsMenu) {
    FUNCTIONS(FillOutTestData);
}

REFLECT(FLeagueSettingsRecord) {}
REFLECT(FLeagueSettingsMenuData) {}

REFLECT(ULeagueSettingsMenu) {
    FIELDS(mSetLeagueNameText, mInviteText, mSetLeagueNotificationsText, mSetPublicMessageText, mSetInternalMessageText,
           mSetPreferredLanguageText, mSetJoinStatusText, mSetVisibleStatusText, mViewLeagueLogText, mLeagueNameTextBox,
           mPublicMessageTextBox, mInternalMessageTextBox, mInviteTextBox, mSetLeagueNameButton, mInviteButton,
           mSetPublicMessageButton, mSetInternalMessageButton, mViewLeagueLogButton, mSetDailyNotificationButton,
           mSetDirectNotificationButton, mOpenJoinStatusButton, mApplicationJoinStatusButton,
           mPublicVisibleStatusButton, mPrivateVisibleStatusButton, mNotificationButtons, mJoinStatusButtons,
           mVisibleStatusButtons, mPreferredLanguageComboBox);
    FUNCTIONS(OnSetLeagueNameButtonClicked, OnSetPublicMessageButtonClicked, OnSetInternalMessageButtonClicked,
              OnPreferredLanguageChanged, NotificationButtonClicked, JoinStatusButtonClicked,
              VisibleStatusButtonClicked);
}

// ---- Intro

void ULeagueIntroMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(CreateSideButton, this, &ThisClass::OnCreateSideButtonClicked);
    BindClick(SearchSideButton, this, &ThisClass::OnSearchSideButtonClicked);
    BindClick(FilterSideButton, this, &ThisClass::OnFilterSideButtonClicked);
    BindClick(SortSideButton, this, &ThisClass::OnSortSideButtonClicked);
    if (SearchTextBox) {
        // Removing this menu's handler before adding it keeps a single binding when the widget is
        // constructed again, so one commit does not start two searches.
        SearchTextBox->OnTextCommitted.RemoveAll(this);
        SearchTextBox->OnTextCommitted.Add(this, &ThisClass::OnUserTextCommitted);
    }
    // The sort options start closed; OnSortSideButtonClicked opens and closes them.
    if (SortOptionsBox) SortOptionsBox->SetVisibility(EVisibility::Collapsed);
    BindClick(SortTTVButton, this, &ThisClass::OnSortTTVButtonClicked);
    BindClick(SortPerkUpgradeButton, this, &ThisClass::OnSortPerksButtonClicked);
    BindClick(SortArmoryUpgradeButton, this, &ThisClass::OnSortArmoryButtonClicked);
    // This call starts the search with empty text, so the list begins to fill without the player
    // typing anything.
    PostAddedToViewport();
}

// Just the success flag of this reply is used. The rows come from Search, which keeps its own
// results in searchResults.
void ULeagueIntroMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueIntroMenuData(
        {this, [this](bool bSuccess, const FLeagueIntroMenuData&) { OnMenuDataReady(bSuccess); }});
}

void ULeagueIntroMenu::PostAddedToViewport() {
    Search(FString());
    Super::PostAddedToViewport();
}

void ULeagueIntroMenu::Search(const FString& Text) {
    GetOnlineGameData()->SearchLeagues(Text, {this, [this](bool bFound, const FLeagueSearchResult& Found) {
                                                  // A search without a hit keeps the rows that were shown.
                                                  if (bFound) searchResults = Found;
                                                  // Rows are rebuilt after a miss too, from the
                                                  // results kept from before. Sorting goes through the
                                                  // same RebuildRows, so the list on screen follows
                                                  // searchResults in both cases.
                                                  RebuildRows();
                                              }});
}

// Replaces all rows with one for each usable league in searchResults, in the order in which they
// are stored there.
void ULeagueIntroMenu::RebuildRows() {
    if (!LeagueSearchEntryBox) return;
    LeagueSearchEntryBox->ClearChildren();
    for (const std::shared_ptr<FLeaguePublicData>& League : searchResults.Leagues) {
        // A league without members or without an ID gets no row. OnApply needs the ID both to send
        // the request and to recognise a repeated tap.
        if (!League || League->CurrentMemberCount <= 0 || League->ID.empty()) continue;
        auto* Row = LeagueSearchEntryBlueprint
                        ? CreateWidget<ULeagueSearchEntry>(GetTalvornGameInstance(), LeagueSearchEntryBlueprint.Get())
                        : nullptr;
        // The blueprint is the same for each row, so if one cannot be created the loop ends
        // instead of trying the rest.
        if (!Row) return;
        LeagueSearchEntryBox->AddChild(Row);
        // The row needs its league before FillOutEntry can show it, and OnApply later reads the
        // same data back through GetData.
        Row->SetData(League);
        Row->FillOutEntry();
        Row->ClickDelegate = {this, &ThisClass::OnApply};
    }
}

// Joins the tapped league or applies to it, depending on how it admits players. Several leagues
// can have a request under way at once, but each ID just one.
void ULeagueIntroMenu::OnApply(ULeagueSearchEntry* Row) {
    const std::shared_ptr<FLeaguePublicData> League = Row ? Row->GetData() : nullptr;
    // insert reports false when the ID is already in the set, so a second tap on the same league
    // does nothing until its reply has removed the ID.
    if (!League || !m_PendingJoins.insert(League->ID).second) return;
    // The callbacks run after this method has ended, so they carry their own copy of the ID.
    const FString ID = League->ID;
    if (League->LeagueJoinability == ELeagueJoinability::ELJ_Application) {
        // An application does not change the menu. Its reply, whatever it says, just frees the ID
        // so that the player may apply again.
        GetOnlineGameData()->RequestJoinLeague(
            ID, FOrvexResponseDelegate(this, [this, ID](const FOrvexResponse&) { m_PendingJoins.erase(ID); }));
        return;
    }
    GetOnlineGameData()->JoinLeague(ID, {this, [this, ID](bool bSuccess, const FLeagueJoinedResult& Joined) {
                                             // The ID is released before the result is looked at,
                                             // so a refused join can be tried again.
                                             m_PendingJoins.erase(ID);
                                             // An answer to an application carries no league: the player is in none.
                                             if (!bSuccess || !Joined.PublicData || Joined.PublicData->ID.empty())
                                                 return;
                                             GetMenuManager()->TransitionToMenu(EMenuType::EMT_LeagueHubMenu);
                                             // The player now has a league, so the intro is taken
                                             // out of the history and going back from the hub does
                                             // not lead to it.
                                             GetMenuManager()->RemoveMenuFromHistory(EMenuType::EMT_LeagueIntroMenu);
                                         }});
}

void ULeagueIntroMenu::OnCreateSideButtonClicked() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_LeagueEditMenu);
}

void ULeagueIntroMenu::OnSearchSideButtonClicked() {
    if (SearchTextBox) UGameViewportClient::Get()->SetKeyboardFocus(SearchTextBox);
}

void ULeagueIntroMenu::OnSortSideButtonClicked() {
    if (!SortOptionsBox) return;
    // SelfHitTestInvisible counts as open: the box itself takes no taps, but the sort buttons
    // inside it do. From any other visibility the tap opens the box.
    SortOptionsBox->SetVisibility(SortOptionsBox->GetVisibility() == EVisibility::SelfHitTestInvisible
                                      ? EVisibility::Collapsed
                                      : EVisibility::SelfHitTestInvisible);
}

// A search starts when the box loses focus or is cleared; other kinds of commit are ignored. The
// text is searched before the box is emptied for the next entry.
void ULeagueIntroMenu::OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod) {
    if (CommitMethod != ETextCommit::OnUserMovedFocus && CommitMethod != ETextCommit::OnCleared) return;
    Search(Text.ToString());
    if (SearchTextBox) SearchTextBox->SetText(FText());
}

// Sorts the stored results from the highest key to the lowest and redraws them. The order lasts
// until a search with a hit replaces the results.
void ULeagueIntroMenu::SortBy(const std::function<int32(const FLeaguePublicData&)>& Key) {
    auto& Leagues = searchResults.Leagues;
    // The sort passes each entry to Key by dereferencing it, so null entries have to go first.
    std::erase(Leagues, nullptr);
    if (Leagues.size() >= 2) {
        // Stable, so ties keep their earlier order. Keys 300, 500, 300 become 500 and then the two
        // 300s as they stood. Sorting by perks and then by armory therefore leaves leagues of
        // equal armory level in perks order.
        std::ranges::stable_sort(Leagues, std::greater<>(), [&](const auto& League) { return Key(*League); });
    }
    RebuildRows();
}

void ULeagueIntroMenu::OnSortTTVButtonClicked() {
    SortBy([](const FLeaguePublicData& League) { return League.TV; });
}

void ULeagueIntroMenu::OnSortPerksButtonClicked() {
    SortBy([](const FLeaguePublicData& League) { return League.PerksUpgradeData.Level; });
}

void ULeagueIntroMenu::OnSortArmoryButtonClicked() {
    SortBy([](const FLeaguePublicData& League) { return League.ArmoryUpgradeData.Level; });
}

// ---- Hub

void ULeagueHubMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueHubMenuData({this, [this](bool bSuccess, const FLeagueHubMenuData& Data) {
                                                   // A failed load keeps the data from the last
                                                   // successful one, while OnMenuDataReady still learns
                                                   // of the failure.
                                                   if (bSuccess) HubData = Data;
                                                   OnMenuDataReady(bSuccess);
                                               }});
}

// Binds the buttons that work for every rank. LeagueMessageButton is left to
// OnRefreshOnlineDataComplete, because its handler depends on the player's rank in the loaded
// data.
void ULeagueHubMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(MercenariesButton, this, &ThisClass::OnMercButtonClicked);
    BindClick(PerksButton, this, &ThisClass::OnPerksButtonClicked);
    BindClick(WarsButton, this, &ThisClass::OnWarsButtonClicked);
    BindClick(RaidButton, this, &ThisClass::OnRaidButtonClicked);
    BindClick(ArmoryButton, this, &ThisClass::OnArmoryButtonClicked);
    BindClick(RosterButton, this, &ThisClass::OnRosterButtonClicked);
    BindClick(UpgradesButton, this, &ThisClass::OnUpgradesButtonClicked);
    if (HiddenText) {
        HiddenText->OnTextCommitted.RemoveAll(this);
        HiddenText->OnTextCommitted.Add(this, &ThisClass::OnHiddenCommitted);
    }
    PostAddedToViewport();
}

void ULeagueHubMenu::PostAddedToViewport() {
    // Clears the choice of an earlier visit. Otherwise a trip to the perks menu would still make a
    // later exit to the roster zoom.
    bZoomToSubMenu = false;
    Super::PostAddedToViewport();
}

void ULeagueHubMenu::OnRefreshOnlineDataComplete() {
    const FLeaguePublicData* League = HubData.PublicData.get();
    if (LeagueMessageButton) {
        // The comparison relies on the order of ELeagueRank: Officer and every value above it may
        // edit the message.
        const bool bMayEdit = HubData.CurrentUserRank >= ELeagueRank::ELR_Officer;
        LeagueMessageButton->SetIsEnabled(bMayEdit);
        // The handler is removed on every refresh and added back just for those who may edit.
        // Repeated refreshes do not stack it, and a player who has lost the rank loses the handler
        // as well.
        LeagueMessageButton->OnClicked.RemoveAll(this);
        if (bMayEdit) LeagueMessageButton->OnClicked.Add(this, &ThisClass::OnMessageClicked);
    }
    if (League) {
        // An empty message leaves the label's present text standing, while the input box below
        // takes the message as it is, even when empty, so editing starts from the stored text.
        if (LeagueMessageText && !League->IntroMessage.empty())
            LeagueMessageText->SetText(FText::FromString(League->IntroMessage));
        if (HiddenText) HiddenText->SetText(FText::FromString(League->IntroMessage));
        if (LeagueNameText) LeagueNameText->SetText(FText::FromString(League->Name));
        LeagueIcons::Show(LeagueIconImage, League->IconName);
    }
    Super::OnRefreshOnlineDataComplete();
}

void ULeagueHubMenu::Open(EMenuType Type, bool bZoom) {
    // The flag has to be set before the transition, since BeginBuildOff reads it when the hub
    // closes. Passing false leaves the flag as it is and does not clear it.
    if (bZoom) bZoomToSubMenu = true;
    GetMenuManager()->TransitionToMenu(Type);
}

void ULeagueHubMenu::OnMercButtonClicked() {
    Open(EMenuType::EMT_MercMenu, true);
}

void ULeagueHubMenu::OnPerksButtonClicked() {
    Open(EMenuType::EMT_PerksMenu, true);
}

void ULeagueHubMenu::OnRaidButtonClicked() {
    bZoomToSubMenu = true;
    if (!HubData.IsRaidAvailable) {
        FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("No Raid in progress, spend money elsewhere!"));
        return;
    }
    // With a raid available, a battle that has been selected leads to the raid log; otherwise the
    // management menu opens.
    Open(HubData.IsRaidBattleSelected ? EMenuType::EMT_LeagueRaidLogMenu : EMenuType::EMT_LeagueRaidManagementMenu,
         true);
}

void ULeagueHubMenu::OnRosterButtonClicked() {
    Open(EMenuType::EMT_LeagueRosterMenu, false);
}

void ULeagueHubMenu::OnUpgradesButtonClicked() {
    Open(EMenuType::EMT_LeagueUpgradesMenu, false);
}

void ULeagueHubMenu::OnMessageClicked() {
    // Page 1 stays up until OnHiddenCommitted brings page 0 back.
    if (LeagueMessageSwitcher) LeagueMessageSwitcher->SetActiveWidgetIndex(1);
    if (HiddenText) UGameViewportClient::Get()->SetKeyboardFocus(HiddenText);
}

// The kind of commit does not matter, so losing focus keeps the text just as Enter does. The new
// message goes into the menu's own copy of the data and onto the label, so the next edit starts
// from it.
void ULeagueHubMenu::OnHiddenCommitted(const FText& Text, ETextCommit) {
    if (LeagueMessageSwitcher) LeagueMessageSwitcher->SetActiveWidgetIndex(0);
    if (HubData.PublicData) HubData.PublicData->IntroMessage = Text.ToString();
    if (LeagueMessageText) LeagueMessageText->SetText(Text);
}

// Shrinks the hub back from 1.25 to its normal scale when the player returns from a listed
// submenu, mirroring the zoom that BeginBuildOff plays on the way in. Coming from elsewhere, the
// hub opens without a transition of its own.
void ULeagueHubMenu::BeginBuildOn() {
    static constexpr EMenuType SubMenus[] = {
        EMenuType::EMT_LeagueArmoryMenu, EMenuType::EMT_LeagueRaidMenu, EMenuType::EMT_LeagueRaidManagementMenu,
        EMenuType::EMT_LeagueWarsMenu,   EMenuType::EMT_MercMenu,       EMenuType::EMT_PerksMenu};
    // The current menu is the hub itself by now: what counts is the menu that was left for it.
    if (std::ranges::find(SubMenus, GetMenuManager()->GetLeftMenuType()) != std::end(SubMenus))
        Transition.Play(*this, 1.25f, 1.0f);
    Super::BeginBuildOn();
}

void ULeagueHubMenu::BeginBuildOff() {
    if (bZoomToSubMenu) Transition.Play(*this, 1.0f, 1.25f);
    Super::BeginBuildOff();
}

// ---- Roster

namespace {

// Returns nothing, so a void handler can show a message and leave in one statement: return
// ShowMessage(...).
void ShowMessage(const char* Message) {
    FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(Message));
}

// Hides a widget or brings it back. A widget that is not collapsed is left alone when it should be
// shown, so a different visibility set elsewhere, such as SelfHitTestInvisible, survives. Null is
// accepted.
void Collapse(UWidget* Widget, bool bCollapsed) {
    if (!Widget) return;
    if (bCollapsed) {
        Widget->SetVisibility(EVisibility::Collapsed);
    } else if (Widget->GetVisibility() == EVisibility::Collapsed) {
        Widget->SetShown(true);
    }
}

}  // namespace

void ULeagueRosterMenu::NativeConstruct() {
    BindClick(CheckInButton, this, &ThisClass::OnCheckInClicked);
    BindClick(QuitButton, this, &ThisClass::OnQuitClicked);
    BindClick(EditLeagueButton, this, &ThisClass::OnLeagueEditClicked);
    BindClick(InviteButton, this, &ThisClass::OnInviteClicked);
    BindClick(CurrentMembersButton, this, &ThisClass::OnCurrentMembersButtonClicked);
    BindClick(PendingMembersButton, this, &ThisClass::OnPendingMembersButtonClicked);
    BindClick(PromoteButton, this, &ThisClass::OnPromoteClicked);
    BindClick(DemoteButton, this, &ThisClass::OnDemoteClicked);
    BindClick(ViewRosterButton, this, &ThisClass::OnViewRosterClicked);
    BindClick(TransferOwnerButton, this, &ThisClass::OnTransferOwnershipClicked);
    BindClick(KickButton, this, &ThisClass::OnKickClicked);
    // The selection points at a row widget of the list, so it is dropped before the menu is built
    // up again.
    SelectedEntry = nullptr;
    Super::NativeConstruct();
    PostAddedToViewport();
}

void ULeagueRosterMenu::LoadMenuData() {
    // Remembers how many answers had come in when the request was sent. If the number has changed
    // on arrival, or an answer is still out, the data may predate that answer. Sent at 3 and
    // received at 4, for example, it is not taken over.
    GetOnlineGameData()->GetLeagueRosterMenuData(
        {this, [this, AnswersIn = m_AnswersIn](bool bSuccess, const FLeagueRosterMenuData& Data) {
             // The answers shown as given stand until the league that the back end keeps after them is loaded.
             const bool bOutOfDate = HasAnswersOut() || AnswersIn != m_AnswersIn;
             if (bSuccess && !bOutOfDate) mData = Data;
             // The or-assignment keeps an earlier wish to reload. A failed load adds none, since
             // there was no data to discard.
             bLoadAgain |= bSuccess && bOutOfDate;
             // Reported even when the data was set aside, so the menu still finishes loading and
             // shows what it already holds.
             OnMenuDataReady(bSuccess);
         }});
}

void ULeagueRosterMenu::OnRefreshOnlineDataComplete() {
    Redraw();
    Super::OnRefreshOnlineDataComplete();
    // Makes up for a load that was set aside. If answers are still out, nothing starts here,
    // because the last of them calls ReloadQuietly itself.
    if (bLoadAgain && !HasAnswersOut()) ReloadQuietly();
}

void ULeagueRosterMenu::ReloadQuietly() {
    // Cleared before the request, so that this reload counts as the one that was owed.
    bLoadAgain = false;
    // Without the loading screen, which would take the taps that answer the next applicants.
    GetOnlineGameData()->GetLeagueRosterMenuData(
        {this, [this, AnswersIn = m_AnswersIn](bool bSuccess, const FLeagueRosterMenuData& Data) {
             // The reply may come when the menu is closing or is being built on or off, and then
             // the rows are not touched.
             if (!bSuccess || IsClosing() || GetBuildState() != EMenuBuildState::Ready) return;
             // A later answer's reload shows the league as it is after that one too.
             if (HasAnswersOut() || AnswersIn != m_AnswersIn) return;
             mData = Data;
             Redraw();
         }});
}

// Looks just at keys that begin with "answer ". A check-in, a kick or a rank change under way does
// not hold back a reload.
bool ULeagueRosterMenu::HasAnswersOut() const {
    return std::ranges::any_of(m_Pending, [](const FString& Action) { return Action.starts_with("answer "); });
}

// Brings the whole menu in line with mData. Safe to repeat, as it rebuilds the rows and sets each
// control anew; without public data the league labels keep their text.
void ULeagueRosterMenu::Redraw() {
    RebuildRows();
    // The pending request is checked as well, because a redraw while the check-in is still under
    // way would otherwise enable the button again.
    if (CheckInButton) CheckInButton->SetIsEnabled(!mData.UserCheckedIn && !IsBusy("check-in"));
    if (const FLeaguePublicData* League = mData.PublicData.get()) {
        LeagueIcons::Show(LeagueIconImage, League->IconName);
        // The 2 before the point is a minimum width, and the digit after it sets the decimals. A
        // rank of 3.14159 reads 3.14, and a rating of 1499.6 reads 1500.
        SetText(RankText, fmt::format("RANK: {:2.2f}", League->Rank));
        SetText(RatingText, fmt::format("RATING: {:2.0f}", League->Rating));
        SetText(IDText, fmt::format("LEAGUE ID: {}", League->ID));
        SetText(MembersText, fmt::format("MEMBERS: {} / {}", League->CurrentMemberCount, League->MaxMemberCount));
        SetText(LanguageText,
                fmt::format("LANGUAGE: {}", League->LanguageName.IsNone() ? "" : League->LanguageName.ToString()));
        SetText(LeaderText, fmt::format("LEADER: {}", League->LeaderName));
        SetText(LeagueNameText, League->Name);
    }
    // After a transfer the same menu loses the leader's controls, so they are shown or collapsed every time.
    const bool bLeader = mData.CurrentUserRank == ELeagueRank::ELR_Leader;
    for (UWidget* Control : std::initializer_list<UWidget*>{EditLeagueButton, CurrentMembersButton,
                                                            PendingMembersButton, InviteTextBox, InviteButton})
        Collapse(Control, !bLeader);
    // The buttons that switch between members and applicants are collapsed for everyone but the
    // leader, so the others are put back on the member list, which they could not reach from page
    // 1.
    if (!bLeader && EntryBoxSwitcher) EntryBoxSwitcher->SetActiveWidgetIndex(0);
}

void ULeagueRosterMenu::RebuildRows() {
    // The rows are new, so no selection can stand.
    SelectedEntry = nullptr;
    // Page 0 goes with no selection and page 1 with a selected row; OnEntryClicked keeps the same
    // pairing.
    if (LeagueOptionsSwitcher) LeagueOptionsSwitcher->SetActiveWidgetIndex(0);
    if (RosterBox) RosterBox->ClearChildren();
    if (PendingBox) PendingBox->ClearChildren();
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    for (const std::shared_ptr<FLeagueMemberData>& Member : mData.ActiveMembers) {
        auto* Row = RosterBox && LeagueRosterEntryBlueprint
                        ? CreateWidget<ULeagueRosterEntry>(Game, LeagueRosterEntryBlueprint.Get())
                        : nullptr;
        // Leaves just this loop, so the hint text and the list of applicants are still brought up
        // to date.
        if (!Row) break;
        RosterBox->AddChild(Row);
        Row->SetData(Member);
        Row->FillOutEntry();
        // Takes the rank of the player who is looking, not that of the member in the row.
        Row->SetEntryButtonState(mData.CurrentUserRank);
        Row->ClickDelegate = {this, &ThisClass::OnEntryClicked};
    }
    // Has to follow the loop above, since it reads the edit buttons of the finished rows.
    ShowSelectMemberText();
    const bool bSeesApplicants = mData.CurrentUserRank >= ELeagueRank::ELR_Officer;
    Collapse(PendingBox, !bSeesApplicants);
    // Players below Officer get no applicant rows at all, rather than rows that are merely out of
    // sight.
    if (!bSeesApplicants) return;
    for (const std::shared_ptr<FLeagueMemberData>& Applicant : mData.PendingMembers) {
        auto* Row = PendingBox && LeaguePendingEntryBlueprint
                        ? CreateWidget<ULeaguePendingEntry>(Game, LeaguePendingEntryBlueprint.Get())
                        : nullptr;
        if (!Row) break;
        PendingBox->AddChild(Row);
        Row->SetData(Applicant);
        Row->FillOutEntry();
        Row->AcceptDelegate = {this, &ThisClass::OnAccept};
        Row->RejectDelegate = {this, &ThisClass::OnReject};
    }
}

// Picks the hint shown while no member is selected. If at least one other member's edit button is
// enabled, it asks for a selection. Otherwise a plain member learns that officers do the managing,
// and any other rank learns that there is nobody to manage.
void ULeagueRosterMenu::ShowSelectMemberText() {
    if (!SelectMemberText || !RosterBox) return;
    // Managing oneself only ever refuses, so the player's own row does not count.
    bool bManagesAnyone = false;
    for (UWidget* Child : RosterBox->GetAllChildren()) {
        // The cast gives null for a child that is not a roster row, and such a child is passed
        // over.
        const auto* Row = Cast<ULeagueRosterEntry>(Child);
        bManagesAnyone = bManagesAnyone || (Row && Row->GetData() && Row->EditButton &&
                                            Row->EditButton->GetIsEnabled() && !IsSelf(*Row->GetData()));
    }
    const char* Key = bManagesAnyone                                     ? "SelectMember"
                      : mData.CurrentUserRank == ELeagueRank::ELR_Member ? "MembersManagedByOfficers"
                                                                         : "NobodyToManage";
    SelectMemberText->SetText(GetGameText("League", Key));
}

void ULeagueRosterMenu::OnEntryClicked(ULeagueRosterEntry* Row) {
    if (!LeagueOptionsSwitcher) return;
    // A second tap on the selected row closes the options. A tap on a different row moves the
    // selection and leaves the options open.
    if (LeagueOptionsSwitcher->GetActiveWidgetIndex() != 0 && Row == SelectedEntry) {
        LeagueOptionsSwitcher->SetActiveWidgetIndex(0);
        SelectedEntry = nullptr;
    } else {
        SelectedEntry = Row;
        LeagueOptionsSwitcher->SetActiveWidgetIndex(1);
    }
}

// Admits the applicant on screen at once and sends the answer afterwards. If the back end refuses,
// the reload at the end of AnswerApplication corrects the lists.
void ULeagueRosterMenu::OnAccept(ULeaguePendingEntry* Row) {
    // This copy of the pointer keeps the record alive while it is erased from the list and its row
    // is removed.
    const std::shared_ptr<FLeagueMemberData> Applicant = Row ? Row->GetData() : nullptr;
    if (!Applicant || IsBusy("answer " + Applicant->AccountID)) return;
    // The same record moves from one list to the other, so it gets its new rank before RebuildRows
    // draws it as a member.
    Applicant->Rank = ELeagueRank::ELR_Member;
    mData.ActiveMembers.push_back(Applicant);
    std::erase(mData.PendingMembers, Applicant);
    RebuildRows();
    ShowMemberCount();
    AnswerApplication(Applicant, true);
}

void ULeagueRosterMenu::OnReject(ULeaguePendingEntry* Row) {
    const std::shared_ptr<FLeagueMemberData> Applicant = Row ? Row->GetData() : nullptr;
    if (!Applicant || IsBusy("answer " + Applicant->AccountID)) return;
    // The applicant was not yet a member, so the member count needs no update here, unlike in
    // OnAccept.
    std::erase(mData.PendingMembers, Applicant);
    RebuildRows();
    AnswerApplication(Applicant, false);
}

void ULeagueRosterMenu::AnswerApplication(const std::shared_ptr<FLeagueMemberData>& Applicant, bool bAdmit) {
    const FString Key = "answer " + Applicant->AccountID;
    // From here until the reply, HasAnswersOut is true and loaded data is kept from overwriting
    // the lists.
    m_Pending.insert(Key);
    // The league manager tells a refusal; either way, once the last answer is in, the roster shows the league as
    // the back end keeps it, so that no reload undoes an answer still on its way.
    GetOnlineGameData()->AnswerLeagueApplication(Applicant->AccountID, bAdmit, {this, [this, Key](bool) {
                                                                                    // The key must go before HasAnswersOut is asked, and
                                                                                    // the counter must rise before ReloadQuietly
                                                                                    // captures it. In the other order the last answer
                                                                                    // would not start a reload, or the reload would
                                                                                    // reject its own data.
                                                                                    m_Pending.erase(Key);
                                                                                    ++m_AnswersIn;
                                                                                    // With two answers out, the first reply finds the
                                                                                    // other key and does nothing more; the second starts
                                                                                    // one reload for both.
                                                                                    if (!HasAnswersOut())
                                                                                        ReloadQuietly();
                                                                                }});
}

void ULeagueRosterMenu::ShowMemberCount() {
    FLeaguePublicData* League = mData.PublicData.get();
    if (!League) return;
    // The count is taken from the list and written back to the league, so the next Redraw shows
    // the same number. With 25 members listed and room for 50, the label reads 25 / 50.
    League->CurrentMemberCount = static_cast<int32>(mData.ActiveMembers.size());
    SetText(MembersText, fmt::format("MEMBERS: {} / {}", League->CurrentMemberCount, League->MaxMemberCount));
}

void ULeagueRosterMenu::OnCurrentMembersButtonClicked() {
    if (EntryBoxSwitcher) EntryBoxSwitcher->SetActiveWidgetIndex(0);
}

void ULeagueRosterMenu::OnPendingMembersButtonClicked() {
    if (EntryBoxSwitcher) EntryBoxSwitcher->SetActiveWidgetIndex(1);
}

void ULeagueRosterMenu::OnCheckInClicked() {
    // A tap while a check-in is under way finds the key already there and is dropped.
    if (!m_Pending.insert("check-in").second) return;
    if (CheckInButton) CheckInButton->SetIsEnabled(false);
    GetOnlineGameData()->CheckIntoLeague({this, [this](bool bSuccess, const FLeagueCheckInResults&) {
                                              // Erased before the refresh, because Redraw keeps
                                              // the button disabled for as long as the key is
                                              // present.
                                              m_Pending.erase("check-in");
                                              if (bSuccess) return RefreshOnlineData();
                                              // After a failure the button comes back, unless the
                                              // data loaded in the meantime says the player has
                                              // checked in.
                                              if (CheckInButton) CheckInButton->SetIsEnabled(!mData.UserCheckedIn);
                                          }});
}

void ULeagueRosterMenu::OnQuitClicked() {
    // A leader may leave just as the sole member. With others in the league, ownership has to pass
    // to one of them first, which OnTransferOwnershipClicked does.
    if (mData.CurrentUserRank == ELeagueRank::ELR_Leader && mData.ActiveMembers.size() != 1)
        return ShowMessage("Leaders must quit via Transfer Ownership!");
    if (!m_Pending.insert("quit").second) return;
    // The main menu only once the back end has let the player go: a refused leave keeps the roster.
    GetOnlineGameData()->LeaveLeague({this, [this](bool bSuccess) {
                                          m_Pending.erase("quit");
                                          if (bSuccess) GetMenuManager()->TransitionToMenu(EMenuType::EMT_MainMenu);
                                      }});
}

void ULeagueRosterMenu::OnLeagueEditClicked() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_LeagueEditMenu);
}

void ULeagueRosterMenu::OnInviteClicked() {
    const FString Name = InviteTextBox ? InviteTextBox->GetText().ToString() : FString();
    GetOnlineGameData()->InviteToLeague(Name, {this, [this](bool bSuccess) {
                                                   if (!bSuccess) return ShowMessage("Invite unsuccessful.");
                                                   // A successful invite reloads the menu's data, while
                                                   // a refused one leaves the roster as it stands.
                                                   RefreshOnlineData();
                                               }});
}

// Gives the selected member for an action that cannot be aimed at oneself. Null means the caller
// should stop: silently when nothing is selected, or after SelfMessage has been shown for the
// player's own row.
std::shared_ptr<FLeagueMemberData> ULeagueRosterMenu::SelectedOther(const char* SelfMessage) const {
    const std::shared_ptr<FLeagueMemberData> Member = SelectedEntry ? SelectedEntry->GetData() : nullptr;
    if (!Member) return nullptr;
    if (IsSelf(*Member)) {
        ShowMessage(SelfMessage);
        return nullptr;
    }
    return Member;
}

bool ULeagueRosterMenu::IsSelf(const FLeagueMemberData& Member) const {
    // Letter case is ignored, so an account ID of "ab12" matches "AB12".
    return EqualsIgnoreCase(Member.AccountID, GetPlayerProfile()->GetAccountId());
}

// Applies a confirmed rank by account ID, because a reload may have replaced records and rows
// since the request was sent. Just the matching rows are filled in again, so the selection and the
// open options stay, which RebuildRows would reset.
void ULeagueRosterMenu::ShowNewRank(const FString& AccountID, ELeagueRank Rank) {
    for (const std::shared_ptr<FLeagueMemberData>& Member : mData.ActiveMembers) {
        if (Member->AccountID == AccountID) Member->Rank = Rank;
    }
    if (!RosterBox) return;
    for (UWidget* Child : RosterBox->GetAllChildren()) {
        auto* Row = Cast<ULeagueRosterEntry>(Child);
        if (Row && Row->GetData() && Row->GetData()->AccountID == AccountID) Row->FillOutEntry();
    }
}

void ULeagueRosterMenu::OnPromoteClicked() {
    const std::shared_ptr<FLeagueMemberData> Member = SelectedOther("Cannot promote yourself!");
    // Promotion and demotion share the "rank " key, so one member cannot have both under way,
    // while different members can be changed at the same time.
    if (!Member || !m_Pending.insert("rank " + Member->AccountID).second) return;
    const FString ID = Member->AccountID;
    GetOnlineGameData()->PromoteLeagueMember(ID, {this, [this, ID](bool bSuccess, ELeagueRank Rank) {
                                                      m_Pending.erase("rank " + ID);
                                                      if (!bSuccess) return ShowMessage("Promotion unsuccessful.");
                                                      // The rank shown is the one in the reply, not one
                                                      // worked out here from the old rank.
                                                      ShowNewRank(ID, Rank);
                                                  }});
}

void ULeagueRosterMenu::OnDemoteClicked() {
    const std::shared_ptr<FLeagueMemberData> Member = SelectedOther("Cannot demote yourself!");
    if (!Member || !m_Pending.insert("rank " + Member->AccountID).second) return;
    const FString ID = Member->AccountID;
    GetOnlineGameData()->DemoteLeagueMember(ID, {this, [this, ID](bool bSuccess, ELeagueRank Rank) {
                                                     m_Pending.erase("rank " + ID);
                                                     if (!bSuccess) return ShowMessage("Demotion unsuccessful.");
                                                     ShowNewRank(ID, Rank);
                                                 }});
}

void ULeagueRosterMenu::OnViewRosterClicked() {
    // Reads the selection directly instead of through SelectedOther, since players may view their
    // own profile.
    const std::shared_ptr<FLeagueMemberData> Member = SelectedEntry ? SelectedEntry->GetData() : nullptr;
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    auto* Popup =
        Member && ProfilePopupBluePrint ? CreateWidget<UProfilePopup>(Game, ProfilePopupBluePrint.Get()) : nullptr;
    // Reached with null when nothing is selected or no popup blueprint is set.
    if (!Popup) return;
    Popup->SetProfileData(std::make_shared<FProfilePopupData>(
        FProfilePopupData{.Name = Member->Name, .LeagueName = mData.PublicData ? mData.PublicData->Name : FString()}));
    Game->GetPopupMgr()->AddPopupToQueue(Popup);
}

void ULeagueRosterMenu::OnTransferOwnershipClicked() {
    const std::shared_ptr<FLeagueMemberData> Member = SelectedOther("Cannot transfer ownership to yourself!");
    if (!Member) return;
    if (mData.CurrentUserRank != ELeagueRank::ELR_Leader)
        return ShowMessage("You are not a leader, so cannot transfer ownership!");
    // The key carries no account ID, so a single transfer can be under way whatever member is
    // selected.
    if (!m_Pending.insert("transfer").second) return;
    GetOnlineGameData()->ChangeLeagueOwnership(Member->AccountID,
                                               {this, [this](bool bSuccess) {
                                                    m_Pending.erase("transfer");
                                                    if (!bSuccess)
                                                        return ShowMessage("Transfer of ownership unsuccessful.");
                                                    // A transfer changes the player's own rank as well,
                                                    // so the data is fetched again instead of being
                                                    // patched. Redraw then takes the leader's controls
                                                    // away.
                                                    RefreshOnlineData();
                                                }});
}

// Unlike an accepted applicant, a kicked member stays on the list until the back end agrees.
void ULeagueRosterMenu::OnKickClicked() {
    const std::shared_ptr<FLeagueMemberData> Member = SelectedOther("Cannot kick yourself!");
    if (!Member || !m_Pending.insert("kick " + Member->AccountID).second) return;
    const FString ID = Member->AccountID;
    GetOnlineGameData()->KickLeagueMember(
        ID, {this, [this, ID](bool bSuccess) {
                 m_Pending.erase("kick " + ID);
                 if (!bSuccess) return ShowMessage("Kick unsuccessful.");
                 // Matches by ID, as the list may have been reloaded meanwhile. If the member is
                 // already gone, nothing is removed, and the rows and the count are still brought
                 // up to date.
                 std::erase_if(mData.ActiveMembers, [&](const auto& Kicked) { return Kicked->AccountID == ID; });
                 RebuildRows();
                 ShowMemberCount();
             }});
}

// ---- Edit

void ULeagueEditMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(CancelButton, this, &ThisClass::OnCancelButtonClicked);
    BindClick(SelectIconButton, this, &ThisClass::OnSelectIconButtonClicked);
    BindClick(ConfirmButton, this, &ThisClass::OnConfirmClicked);
    if (LanguageComboBox) {
        LanguageComboBox->ClearOptions();
        for (const FString& Language : ULeagueSettingsMenu::GetLanguageOptions()) LanguageComboBox->AddOption(Language);
    }
    // Comes after the languages are added, because it selects one of them.
    PostAddedToViewport();
}

void ULeagueEditMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueEditMenuData({this, [this](bool bSuccess, const FLeagueEditMenuData& Data) {
                                                    if (bSuccess) mData = Data;
                                                    OnMenuDataReady(bSuccess);
                                                }});
}

// Prepares the form for one of two uses. Editing fills it from the existing league, and creating
// shows the price instead. An Edit state without league data matches neither branch and leaves the
// form alone.
void ULeagueEditMenu::PostAddedToViewport() {
    const FLeaguePublicData* League = mData.LeagueData ? mData.LeagueData->PublicData.get() : nullptr;
    if (mData.State == ELeagueEditMenuState::Edit && League) {
        createData.Name = League->Name;
        createData.LanguageName = League->LanguageName;
        createData.Visibility = League->LeagueVisibility;
        createData.Joinability = League->LeagueJoinability;
        createData.IntroMessage = League->IntroMessage;
        // ReadForm does not touch the icon, so this copy is what keeps the present icon when the
        // player confirms without choosing another.
        createData.IconName = League->IconName;
        if (ConfirmButtonText) ConfirmButtonText->SetText(FText::FromString("CONFIRM CHANGES"));
        if (NameEntryText) NameEntryText->SetText(FText::FromString(League->Name));
        if (DescriptionEntryText) DescriptionEntryText->SetText(FText::FromString(League->IntroMessage));
        if (LanguageComboBox)
            LanguageComboBox->SetSelectedOption(League->LanguageName.IsNone() ? FString()
                                                                              : League->LanguageName.ToString());
        if (VisibilityButtonBar)
            VisibilityButtonBar->SetToggled(League->LeagueVisibility == ELeagueVisibility::ELV_Private ? 1 : 0);
        if (JoinTypeButtonBar)
            JoinTypeButtonBar->SetToggled(League->LeagueJoinability == ELeagueJoinability::ELJ_Application ? 1 : 0);
        LeagueIcons::Show(IconImage, League->IconName);
    } else if (mData.State == ELeagueEditMenuState::New) {
        if (ConfirmButtonText) ConfirmButtonText->SetText(FText::FromString("CREATE LEAGUE"));
        if (ConfirmButtonBox) {
            // Emptied first, so showing the menu again does not add a second set of price tags.
            ConfirmButtonBox->ClearChildren();
            for (UPrice* Price : mData.LeagueCreationCost) {
                auto* Tag = PriceTagBluePrint
                                ? CreateWidget<UPriceTag>(GetTalvornGameInstance(), PriceTagBluePrint.Get())
                                : nullptr;
                if (!Tag) break;
                ConfirmButtonBox->AddChild(Tag);
                Tag->SetData(Price);
                Tag->FillOut();
            }
        }
    }
    Super::PostAddedToViewport();
}

void ULeagueEditMenu::OnCancelButtonClicked() {
    GetMenuManager()->TransitionToPrevMenu();
}

void ULeagueEditMenu::OnSelectIconButtonClicked() {
    auto* Popup = GetPopupManager()->CreatePopupAs<ULeagueIconPopup>(EPopupType::EPT_LeagueIconPopup);
    if (!Popup) return;
    // The callback is set before the popup is queued, so it is in place by the time an icon can be
    // picked.
    Popup->IconSelectedCallback = {this, &ThisClass::OnCreateLeagueIconSelected};
    GetPopupManager()->AddPopupToQueue(Popup);
}

void ULeagueEditMenu::OnCreateLeagueIconSelected(FName IconName) {
    // Stored for the next confirm; choosing an icon sends nothing by itself.
    createData.IconName = IconName;
    LeagueIcons::Show(IconImage, IconName);
}

// Gathers the form into createData, apart from the icon, which is stored when it is chosen. A
// missing text box reads as empty, which OnConfirmClicked then refuses for the name and the
// message.
void ULeagueEditMenu::ReadForm() {
    createData.Name = NameEntryText ? NameEntryText->GetText().ToString() : FString();
    const FString Language = LanguageComboBox ? LanguageComboBox->GetSelectedOption() : FString();
    createData.LanguageName = Language.empty() ? FName() : FName(Language);
    // The chosen option is the one whose button is disabled. A disabled PrivateButton gives
    // private, while an enabled or absent one gives public. The join type below is read the same
    // way.
    createData.Visibility = PrivateButton && !PrivateButton->GetIsEnabled() ? ELeagueVisibility::ELV_Private
                                                                            : ELeagueVisibility::ELV_Public;
    createData.Joinability = ApplicationButton && !ApplicationButton->GetIsEnabled()
                                 ? ELeagueJoinability::ELJ_Application
                                 : ELeagueJoinability::ELJ_Open;
    createData.IntroMessage = DescriptionEntryText ? DescriptionEntryText->GetText().ToString() : FString();
}

void ULeagueEditMenu::OnConfirmClicked() {
    // Drops further taps until OnSent clears the flag, so one form is not sent twice.
    if (m_bSending) return;
    ReadForm();
    if (createData.IconName.IsNone()) return ShowMessage("League icon not selected!");
    if (createData.Name.empty() || createData.IntroMessage.empty())
        return ShowMessage("Please ensure League Name and Intro Message are not empty!");
    // Set after the checks, since a form refused above gets no reply that would clear the flag
    // again.
    m_bSending = true;
    // The choice is captured with the request, so OnSent treats the reply as what was sent even if
    // mData has been reloaded by then.
    const bool bCreates = mData.State == ELeagueEditMenuState::New;
    auto OnComplete = UOnlineGameData::TCompletion<const FLeagueCreateResult&>(
        this, [this, bCreates](bool bSuccess, const FLeagueCreateResult&) { OnSent(bSuccess, bCreates); });
    if (bCreates) {
        GetOnlineGameData()->CreateLeague(createData, OnComplete);
    } else {
        GetOnlineGameData()->EditLeague(createData, OnComplete);
    }
}

void ULeagueEditMenu::OnSent(bool bSuccess, bool bCreated) {
    // Cleared before the result is examined, so after a failure the form stays open and can be
    // sent again.
    m_bSending = false;
    if (!bSuccess) return;
    UMenuManager& Menus = *GetMenuManager();
    // An edit returns to the menu it was opened from. A creation goes on to the hub instead.
    if (!bCreated) return Menus.TransitionToPrevMenu();
    Menus.TransitionToMenuWithState(EMenuType::EMT_LeagueHubMenu, nullptr, true);
    // The player has a league now, so neither the intro nor the creation form should be reached by
    // going back from the hub.
    Menus.RemoveMenuFromHistory(EMenuType::EMT_LeagueIntroMenu);
    Menus.RemoveMenuFromHistory(EMenuType::EMT_LeagueEditMenu);
}

REFLECT(ULeagueIntroMenu) {
    FIELDS(LeagueSearchEntryBlueprint, LeagueSearchEntryBox, CreateSideButton, SearchSideButton, FilterSideButton,
           SortSideButton, SearchTextBox, SortOptionsBox, SortTTVButton, SortPerkUpgradeButton,
           SortArmoryUpgradeButton);
    FUNCTIONS(OnCreateSideButtonClicked, OnSearchSideButtonClicked, OnFilterSideButtonClicked, OnSortSideButtonClicked,
              OnSortTTVButtonClicked, OnSortPerksButtonClicked, OnSortArmoryButtonClicked, OnUserTextCommitted, Search);
}

REFLECT(ULeagueHubMenu) {
    FIELDS(MercenariesButton, PerksButton, WarsButton, ArmoryButton, RaidButton, RosterButton, UpgradesButton,
           LeagueMessageButton, LeagueMessageSwitcher, LeagueMessageText, HiddenText, LeagueNameText, LeagueIconImage);
    FUNCTIONS(OnMercButtonClicked, OnPerksButtonClicked, OnWarsButtonClicked, OnRaidButtonClicked,
              OnArmoryButtonClicked, OnRosterButtonClicked, OnUpgradesButtonClicked, OnMessageClicked,
              OnHiddenCommitted);
}

REFLECT(ULeagueRosterMenu) {
    FIELDS(LeagueRosterEntryBlueprint, LeaguePendingEntryBlueprint, ProfilePopupBluePrint, RankText, RatingText, IDText,
           MembersText, LanguageText, LanguageImage, LeaderText, LeagueNameText, LeagueIconImage, CheckInButton,
           QuitButton, EditLeagueButton, InviteTextBox, InviteButton, RosterBox, PendingBox, LeagueOptionsSwitcher,
           EntryBoxSwitcher, CurrentMembersButton, PendingMembersButton, PromoteButton, DemoteButton, ViewRosterButton,
           TransferOwnerButton, KickButton, SelectMemberText);
    FUNCTIONS(OnCheckInClicked, OnQuitClicked, OnLeagueEditClicked, OnInviteClicked, OnCurrentMembersButtonClicked,
              OnPendingMembersButtonClicked, OnPromoteClicked, OnDemoteClicked, OnViewRosterClicked,
              OnTransferOwnershipClicked, OnKickClicked, GetSelectedEntry, GetLocalRank);
}

REFLECT(ULeagueEditMenu) {
    FIELDS(PriceTagBluePrint, CancelButton, ConfirmButton, ConfirmButtonText, SelectIconButton, NameEntryText,
           DescriptionEntryText, LanguageComboBox, VisibilityButtonBar, PrivateButton, PublicButton, JoinTypeButtonBar,
           OpenButton, ApplicationButton, IconImage, ConfirmButtonBox);
    FUNCTIONS(OnCancelButtonClicked, OnSelectIconButtonClicked, OnConfirmClicked, OnCreateLeagueIconSelected);
}

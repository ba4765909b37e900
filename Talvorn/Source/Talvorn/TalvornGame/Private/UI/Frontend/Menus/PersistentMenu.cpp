/*
 * Runs the bar with the back and home buttons, the currency amounts, the home badge and the
 * sliding player notification. It follows events from the menu manager, the online data and the
 * profile, and subscribes to them in stages: some in InitMenu, some in PostAddedToViewport, the
 * rest in BeginBuildOn. Unsubscribe undoes them together, on build-off and on discard. The home
 * badge compares the latest notification counts with those stored when the main menu was last
 * filled out.
 */
#include "UI/Frontend/Menus/PersistentMenu.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/WidgetAnimation.h"
#include "World/Audio/Sound.h"
#include "World/GameplayStatics.h"

using enum EMenuType;

REFLECT(UPersistentMenu) {
    FIELDS(ButtonSoundCue, mBackBtn, mHomeBtn, mHomeBtnNotificationIcon, mPersistentMenuData);
    FIELDS(mPlayerNotification, mPlayerNotificationSlideOpen, mPlayerNotificationSlideClosed,
           mPlayerNotificationPauseTimer, mPlayerNotificationArr);
    FUNCTIONS(OnBackBtnClicked, OnHomeBtnClicked, UpdateChatMenuVisibility);
}

// ---- Life cycle

void UPersistentMenu::InitMenu(EMenuType Type, UMenuCachedState* State) {
    UMenuManager& Menus = *GetMenuManager();
    Menus.OnMenuInputGateChanged.Add(this, &UPersistentMenu::SetInputEnabled);
    // The broadcast says whether a gate is on, while SetInputEnabled wants to know whether input
    // is, so the flag is turned round: true for a gate shuts input under that gate's name.
    Menus.OnInputGateBroadcast.Add(this,
                                   [this](bool bEnabled, const FString& Gate) { SetInputEnabled(!bEnabled, Gate); });
    Menus.OnMenuAddedToViewport.Add(this, &UPersistentMenu::OnNewMenuFilledOut);
    Super::InitMenu(Type, State);
    UnbindPopupManagerEvents();
}

void UPersistentMenu::LoadMenuData() {
    GetOnlineGameData()->GetCurrencyAmounts({this, [this](bool bSuccess, const FPersistentMenuData& Data) {
                                                 // A failed request keeps the amounts already held,
                                                 // and PostAddedToViewport shows those.
                                                 if (bSuccess) mPersistentMenuData = Data;
                                                 OnMenuDataReady(bSuccess);
                                             }});
}

void UPersistentMenu::NativeConstruct() {
    Super::NativeConstruct();
    mBackBtn->OnClicked.Add(this, &UPersistentMenu::OnBackBtnClicked);
    mHomeBtn->OnClicked.Add(this, &UPersistentMenu::OnHomeBtnClicked);
    SetCurrencyVisibility(ECurrencyType::SoftCurrency, true);
    SetCurrencyVisibility(ECurrencyType::HardCurrency, true);
    // The current choice is applied by hand, as the change event reports nothing until the choice
    // next changes.
    ShowConditionalCurrency(GetMenuManager()->GetCurrencyVisibility());

    mPlayerNotificationSlideOpen->OnAnimationFinished.Add(this,
                                                          &UPersistentMenu::OnPlayerNotificationSlideOpenFinished);
    mPlayerNotificationSlideClosed->OnAnimationFinished.Add(this,
                                                            &UPersistentMenu::OnPlayerNotificationSlideClosedFinished);
    mPlayerNotification->OnPressedCallback = {this, &UPersistentMenu::OnPlayerNotificationManuallyDismissedStart};
    // A notification dragged away by hand ends in the same handler as one that slid shut, so the
    // clean-up is shared.
    mPlayerNotification->OnReturnedCallback = {this, &UPersistentMenu::OnPlayerNotificationSlideClosedFinished};
    PostAddedToViewport();
}

void UPersistentMenu::PostAddedToViewport() {
    ShowCurrencies(mPersistentMenuData);
    GetPlayerProfile()->OnNotificationCountsChanged.Add(this, &UPersistentMenu::OnNotificationCountsChanged);
    // The first menu may have been made while the bar was still loading.
    GetMenuManager()->OnMenuCreated.Add(this, &UPersistentMenu::OnNewMenuLoaded);
    OnNewMenuLoaded(GetMenuManager()->GetCurrentMenuType());
    Super::PostAddedToViewport();
}

void UPersistentMenu::BeginBuildOn() {
    GetMenuManager()->OnCurrencyVisibilityChanged.Add(this, &UPersistentMenu::ShowConditionalCurrency);
    GetMenuManager()->OnPersistentMenuVisibilityChanged.Add(this, [this](bool bVisible) {
        // If an input gate is still shut when the bar reappears, the bar is drawn but its buttons
        // take no clicks. With no gates, the children can be clicked while the bar's own area lets
        // clicks through.
        const EVisibility Shown =
            GetInputGates().empty() ? EVisibility::SelfHitTestInvisible : EVisibility::HitTestInvisible;
        SetVisibility(bVisible ? Shown : EVisibility::Hidden);
        SetNotificationsAllowed(bVisible);
    });
    GetOnlineGameData()->OnCurrencyAmountsChanged.Add(this, &UPersistentMenu::ShowCurrencies);
    SubscribeToNotifications();
    Super::BeginBuildOn();
}

void UPersistentMenu::BeginBuildOff() {
    // Discard calls this as well. A second pass does no harm, since RemoveAll on an event with no
    // bindings of ours does nothing.
    Unsubscribe();
    LeaveAllChatLobbies();
    Super::BeginBuildOff();
}

void UPersistentMenu::Discard() {
    Unsubscribe();
    Super::Discard();
}

void UPersistentMenu::Unsubscribe() {
    UMenuManager& Menus = *GetMenuManager();
    Menus.OnMenuInputGateChanged.RemoveAll(this);
    Menus.OnInputGateBroadcast.RemoveAll(this);
    Menus.OnMenuCreated.RemoveAll(this);
    Menus.OnMenuAddedToViewport.RemoveAll(this);
    Menus.OnCurrencyVisibilityChanged.RemoveAll(this);
    Menus.OnPersistentMenuVisibilityChanged.RemoveAll(this);
    GetOnlineGameData()->OnCurrencyAmountsChanged.RemoveAll(this);
    // The profile may already be gone at teardown, so it is checked here.
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->OnNotificationCountsChanged.RemoveAll(this);
    UnsubscribeFromNotifications();
}

// ---- Buttons

void UPersistentMenu::PlayButtonSound() const {
    if (USoundBase* Sound = ButtonSoundCue.LoadSynchronous()) UGameplayStatics::PlaySound2D(Sound);
}

void UPersistentMenu::SetNavigationEnabled(bool bEnabled) {
    mBackBtn->SetIsEnabled(bEnabled);
    mHomeBtn->SetIsEnabled(bEnabled);
}

void UPersistentMenu::OnBackBtnClicked() {
    PlayButtonSound();
    OnBackButton.Broadcast();
}

void UPersistentMenu::OnHomeBtnClicked() {
    PlayButtonSound();
    GetMenuManager()->GoToMainMenu();
}

void UPersistentMenu::OnNewMenuLoaded(EMenuType menuType) {
    const bool bNoWayBack =
        HasElement(std::array{EMT_None, EMT_BootupMenu, EMT_DailyLoginMenu, EMT_MainMenu}, menuType);
    // Hidden, unlike Collapsed, keeps the button's space, so the rest of the bar does not shift.
    mBackBtn->SetVisibility(bNoWayBack ? EVisibility::Hidden : EVisibility::Visible);
    UpdateChatMenuVisibility(menuType);
    if (GetTalvornGameInstance()->IsOnlineReady()) GetPlayerProfile()->UpdateFreeChestState();
}

void UPersistentMenu::OnNewMenuFilledOut(EMenuType menuType) {
    // A notice that outlives its menu finds a clear place on the next one.
    if (m_bNotificationShowing) PlaceNotificationClear();
    if (menuType != EMT_MainMenu) return;
    // Reaching the main menu marks the current counts as seen, so later badges count from here.
    m_SeenCounts = m_LatestCounts;
    GetPlayerProfile()->UpdateFreeChestState();
}

void UPersistentMenu::OnNotificationCountsChanged(const FProfileNotificationCounts& Counts) {
    using FCounts = FProfileNotificationCounts;
    // The array deduces a single element type, so these five fields must share one type. A new
    // kind of another type would not compile.
    constexpr std::array Kinds{&FCounts::bCharacterNeedsAttention, &FCounts::bFreeChestAvailable,
                               &FCounts::NumNewMessages, &FCounts::NumCompletedRemoteMissions,
                               &FCounts::NumClaimableRewards};
    m_LatestCounts = Counts;
    // This counts the kinds that rose, not by how much: messages going from 2 to 5 and rewards
    // from 0 to 1 give 2, not 4. A kind that fell or stayed level adds nothing.
    const auto NumRisen = std::ranges::count_if(Kinds, [&](auto Kind) { return Counts.*Kind > m_SeenCounts.*Kind; });
    const bool bAtHome = GetMenuManager()->GetCurrentMenuType() == EMT_MainMenu;
    // On the main menu the badge is given 0, whatever has risen.
    mHomeBtnNotificationIcon->ShowNumber(bAtHome ? 0 : static_cast<int32>(NumRisen));
}

// ---- Currencies

void UPersistentMenu::ShowCurrencies(const FPersistentMenuData& Data) {
    // The array index is the currency type, and entries before SoftCurrency are skipped.
    for (int32 Index = EnumIndex(ECurrencyType::SoftCurrency); Index < std::ssize(Data.CurrencyAmounts); ++Index) {
        // An amount of -1 leaves the currency as it is displayed, while 0 is passed on like any
        // other amount.
        if (Data.CurrencyAmounts[Index] != -1) UpdateCurrency(ECurrencyType(Index), Data.CurrencyAmounts[Index]);
    }
}

void UPersistentMenu::ShowConditionalCurrency(ECurrencyType Currency) {
    using enum ECurrencyType;
    // Other currencies, LeagueCurrency among them, change nothing and leave the current choice
    // standing.
    if (!HasElement(std::array{Invalid, ArenaCurrency, SimKey, ModMaterial}, Currency)) return;
    // At most one of the four ends up visible: SimKey shows itself and hides the other three,
    // while Invalid matches none and hides them all.
    for (const ECurrencyType Each : {SimKey, LeagueCurrency, ArenaCurrency, ModMaterial}) {
        SetCurrencyVisibility(Each, Each == Currency);
    }
}

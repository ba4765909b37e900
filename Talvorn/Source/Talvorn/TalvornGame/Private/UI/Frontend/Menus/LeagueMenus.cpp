#include "UI/Frontend/Menus/LeagueMenus.h"

#include "UI/Services/UIUtilities.h"
#include "UI/Button.h"
#include "UI/EditableText.h"
#include "UI/TextBlock.h"

// ---- Scale transitions

void FLeagueScaleTransition::Play(UMenuBase& Menu, float From, float To) {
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
    static const std::vector<FString> Languages{"English", "Japanese", "French", "Korean"};
    return Languages;
}

void ULeagueSettingsMenu::NativeConstruct() {
    Super::NativeConstruct();
    const auto Bind = [this](UButton* Button, void (ThisClass::*Handler)()) {
        if (!Button) return;
        Button->OnClicked.RemoveAll(this);
        Button->OnClicked.Add(this, Handler);
    };
    Bind(mSetLeagueNameButton, &ThisClass::OnSetLeagueNameButtonClicked);
    Bind(mSetPublicMessageButton, &ThisClass::OnSetPublicMessageButtonClicked);
    Bind(mSetInternalMessageButton, &ThisClass::OnSetInternalMessageButtonClicked);
    mNotificationButtons = {mSetDailyNotificationButton, mSetDirectNotificationButton};
    mJoinStatusButtons = {mOpenJoinStatusButton, mApplicationJoinStatusButton};
    mVisibleStatusButtons = {mPublicVisibleStatusButton, mPrivateVisibleStatusButton};
    if (mPreferredLanguageComboBox) {
        mPreferredLanguageComboBox->ClearOptions();
        for (const FString& Language : GetLanguageOptions()) mPreferredLanguageComboBox->AddOption(Language);
        mPreferredLanguageComboBox->OnSelectionChanged.RemoveAll(this);
        mPreferredLanguageComboBox->OnSelectionChanged.Add(this, &ThisClass::OnPreferredLanguageChanged);
    }
}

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
    SettingsData.LeagueSettings->PublicData = std::move(League);
    OnMenuDataReady(true);
}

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

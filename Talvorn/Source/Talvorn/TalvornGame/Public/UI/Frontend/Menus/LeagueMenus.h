#pragma once

#include "Leagues/LeagueRecords.h"
#include "UI/ComboBox.h"
#include "UI/Framework/MenuBase.h"

#include <memory>

class UButton;
class UEditableTextBox;
class UTextBlock;

/// How the smaller league menus come and go: they grow into place from three quarters of their size, and shrink back.
/// A menu keeps the scale it had before the transition, which the tweener multiplies.
struct FLeagueScaleTransition {
    FVector2D SavedRenderScale{1, 1};
    /// Runs the tweener from one fraction of the saved scale to another, in 0.2 s.
    void Play(UMenuBase& Menu, float From, float To);
};

/// A league menu that only shows its layout, scaling in and out.
class ULeaguePlaceholderMenu : public UMenuBase {
    DECLARE_CLASS(ULeaguePlaceholderMenu, UMenuBase)
public:
    virtual void SetReferences() {}

protected:
    void NativeConstruct() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

    FLeagueScaleTransition Transition;
};

/// What the league's armory will hold.
class ULeagueArmoryMenu : public ULeaguePlaceholderMenu {
    DECLARE_CLASS(ULeagueArmoryMenu, ULeaguePlaceholderMenu)
};

/// What the league's store will sell. No menu type opens it yet.
class ULeagueStoreMenu : public ULeaguePlaceholderMenu {
    DECLARE_CLASS(ULeagueStoreMenu, ULeaguePlaceholderMenu)
};

struct FLeagueWarsMenuData {
    DECLARE_STRUCT(FLeagueWarsMenuData)
};

/// The wars between leagues, of which there are none yet.
class ULeagueWarsMenu : public ULeaguePlaceholderMenu {
    DECLARE_CLASS(ULeagueWarsMenu, ULeaguePlaceholderMenu)
public:
    void SetReferences() override { FillOutTestData(); }
    void FillOutTestData() { m_WarsData = std::make_shared<FLeagueWarsMenuData>(); }
    const std::shared_ptr<FLeagueWarsMenuData>& GetWarsData() const { return m_WarsData; }

private:
    std::shared_ptr<FLeagueWarsMenuData> m_WarsData;
};

/// The league that the edit and settings forms show.
struct FLeagueSettingsRecord {
    DECLARE_STRUCT(FLeagueSettingsRecord)
    std::shared_ptr<FLeaguePublicData> PublicData;
    std::vector<std::shared_ptr<FLeagueMemberData>> Members;
    std::vector<FString> Log;
};

struct FLeagueSettingsMenuData {
    DECLARE_STRUCT(FLeagueSettingsMenuData)
    ELeagueRank LocalRank = ELeagueRank::ELR_None;
    std::shared_ptr<FLeagueSettingsRecord> LeagueSettings;
};

/// A second league form, on a fixed test league: its setters change only the menu's copy, and nothing is sent.
class ULeagueSettingsMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueSettingsMenu, UMenuBase)
public:
    /// The languages that a league may name, as the form offers them.
    static const std::vector<FString>& GetLanguageOptions();

    void OnSetLeagueNameButtonClicked();
    void OnSetPublicMessageButtonClicked() {}
    void OnSetInternalMessageButtonClicked();
    void OnPreferredLanguageChanged(const FString& /*preferredLanguageStr*/, ESelectInfo /*SelectionType*/) {}
    void NotificationButtonClicked(UButton* /*inButton*/) {}
    void JoinStatusButtonClicked(UButton* /*inButton*/) {}
    void VisibleStatusButtonClicked(UButton* /*inButton*/) {}
    const FLeagueSettingsMenuData& GetSettingsData() const { return SettingsData; }

    TObjectPtr<UTextBlock> mSetLeagueNameText;
    TObjectPtr<UTextBlock> mInviteText;
    TObjectPtr<UTextBlock> mSetLeagueNotificationsText;
    TObjectPtr<UTextBlock> mSetPublicMessageText;
    TObjectPtr<UTextBlock> mSetInternalMessageText;
    TObjectPtr<UTextBlock> mSetPreferredLanguageText;
    TObjectPtr<UTextBlock> mSetJoinStatusText;
    TObjectPtr<UTextBlock> mSetVisibleStatusText;
    TObjectPtr<UTextBlock> mViewLeagueLogText;
    TObjectPtr<UEditableTextBox> mLeagueNameTextBox;
    TObjectPtr<UEditableTextBox> mPublicMessageTextBox;
    TObjectPtr<UEditableTextBox> mInternalMessageTextBox;
    TObjectPtr<UEditableTextBox> mInviteTextBox;
    TObjectPtr<UButton> mSetLeagueNameButton;
    TObjectPtr<UButton> mInviteButton;
    TObjectPtr<UButton> mSetPublicMessageButton;
    TObjectPtr<UButton> mSetInternalMessageButton;
    TObjectPtr<UButton> mViewLeagueLogButton;
    TObjectPtr<UButton> mSetDailyNotificationButton;
    TObjectPtr<UButton> mSetDirectNotificationButton;
    TObjectPtr<UButton> mOpenJoinStatusButton;
    TObjectPtr<UButton> mApplicationJoinStatusButton;
    TObjectPtr<UButton> mPublicVisibleStatusButton;
    TObjectPtr<UButton> mPrivateVisibleStatusButton;
    std::vector<TObjectPtr<UButton>> mNotificationButtons;
    std::vector<TObjectPtr<UButton>> mJoinStatusButtons;
    std::vector<TObjectPtr<UButton>> mVisibleStatusButtons;
    TObjectPtr<UComboBoxString> mPreferredLanguageComboBox;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    FLeagueSettingsMenuData SettingsData;
};

#pragma once

#include "Leagues/LeagueRecords.h"
#include "OnlineData/LeagueMenuData.h"
#include "UI/ComboBox.h"
#include "UI/EditableText.h"
#include "UI/Framework/MenuBase.h"

#include <memory>
#include <set>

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

/// What the armory will show; it has nothing yet.
struct FLeagueArmoryMenuData {
    DECLARE_STRUCT(FLeagueArmoryMenuData)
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

class UEditableText;
class UHorizontalBox;
class UHorizontalButtonBar;
class UImage;
class ULeaguePendingEntry;
class ULeagueRosterEntry;
class ULeagueSearchEntry;
class UProfilePopup;
class UPanelWidget;
class UPriceTag;
class UQuorlTextWidget;
class UScrollBox;
class USizeBox;
class UWidgetSwitcher;

/// Where a player without a league finds one: the joinable leagues, searched by tag, sorted by threat, perks or armory,
/// and the way to found one.
class ULeagueIntroMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueIntroMenu, UMenuBase)
public:
    void OnCreateSideButtonClicked();
    void OnSearchSideButtonClicked();
    void OnFilterSideButtonClicked() {}
    void OnSortSideButtonClicked();
    void OnSortTTVButtonClicked();
    void OnSortPerksButtonClicked();
    void OnSortArmoryButtonClicked();
    /// Leaving the box or clearing it searches; Enter does not.
    void OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod);
    void Search(const FString& Text);
    const FLeagueSearchResult& GetSearchResults() const { return searchResults; }

    TSubclassOf<ULeagueSearchEntry> LeagueSearchEntryBlueprint;
    TObjectPtr<UScrollBox> LeagueSearchEntryBox;
    TObjectPtr<UButton> CreateSideButton;
    TObjectPtr<UButton> SearchSideButton;
    TObjectPtr<UButton> FilterSideButton;
    TObjectPtr<UButton> SortSideButton;
    TObjectPtr<UEditableText> SearchTextBox;
    TObjectPtr<USizeBox> SortOptionsBox;
    TObjectPtr<UButton> SortTTVButton;
    TObjectPtr<UButton> SortPerkUpgradeButton;
    TObjectPtr<UButton> SortArmoryUpgradeButton;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    void RebuildRows();
    void SortBy(const std::function<int32(const FLeaguePublicData&)>& Key);
    void OnApply(ULeagueSearchEntry* Row);

    FLeagueIntroMenuData mData;
    FLeagueSearchResult searchResults;
    /// The leagues whose join is under way, so that a second tap sends nothing.
    std::set<FString> m_PendingJoins;
};

/// The player's league: its message, and the doors to its other screens.
class ULeagueHubMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueHubMenu, UMenuBase)
public:
    void OnMercButtonClicked();
    void OnPerksButtonClicked();
    void OnWarsButtonClicked() {}
    void OnRaidButtonClicked();
    void OnArmoryButtonClicked() { bZoomToSubMenu = true; }
    void OnRosterButtonClicked();
    void OnUpgradesButtonClicked();
    void OnMessageClicked();
    /// The edit stays in this menu: nothing is sent.
    void OnHiddenCommitted(const FText& Text, ETextCommit CommitMethod);
    const FLeagueHubMenuData& GetHubData() const { return HubData; }

    TObjectPtr<UButton> MercenariesButton;
    TObjectPtr<UButton> PerksButton;
    TObjectPtr<UButton> WarsButton;
    TObjectPtr<UButton> ArmoryButton;
    TObjectPtr<UButton> RaidButton;
    TObjectPtr<UButton> RosterButton;
    TObjectPtr<UButton> UpgradesButton;
    TObjectPtr<UButton> LeagueMessageButton;
    TObjectPtr<UWidgetSwitcher> LeagueMessageSwitcher;
    TObjectPtr<UQuorlTextWidget> LeagueMessageText;
    TObjectPtr<UEditableText> HiddenText;
    /// Not in the league's records: the hub shows its name and crest too.
    TObjectPtr<UTextBlock> LeagueNameText;
    TObjectPtr<UImage> LeagueIconImage;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void OnRefreshOnlineDataComplete() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    void Open(EMenuType Type, bool bZoom);

    bool bZoomToSubMenu = false;
    FLeagueScaleTransition Transition;
    FLeagueHubMenuData HubData;
};

/// The league's members and applicants, with the check-in, the quit, and what the player's rank allows on a member.
class ULeagueRosterMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueRosterMenu, UMenuBase)
public:
    void OnCheckInClicked();
    void OnQuitClicked();
    void OnLeagueEditClicked();
    void OnInviteClicked();
    void OnCurrentMembersButtonClicked();
    void OnPendingMembersButtonClicked();
    void OnPromoteClicked();
    void OnDemoteClicked();
    /// Shows the selected member's card.
    void OnViewRosterClicked();
    void OnTransferOwnershipClicked();
    void OnKickClicked();
    const FLeagueRosterMenuData& GetRosterData() const { return mData; }
    ULeagueRosterEntry* GetSelectedEntry() const { return SelectedEntry; }
    ELeagueRank GetLocalRank() const { return mData.CurrentUserRank; }

    TSubclassOf<ULeagueRosterEntry> LeagueRosterEntryBlueprint;
    /// The card that VIEW PROFILE shows of the selected member.
    TSubclassOf<UProfilePopup> ProfilePopupBluePrint;
    TSubclassOf<ULeaguePendingEntry> LeaguePendingEntryBlueprint;
    TObjectPtr<UTextBlock> RankText;
    TObjectPtr<UTextBlock> RatingText;
    TObjectPtr<UTextBlock> IDText;
    TObjectPtr<UTextBlock> MembersText;
    TObjectPtr<UTextBlock> LanguageText;
    TObjectPtr<UImage> LanguageImage;
    TObjectPtr<UTextBlock> LeaderText;
    TObjectPtr<UTextBlock> LeagueNameText;
    TObjectPtr<UImage> LeagueIconImage;
    TObjectPtr<UButton> CheckInButton;
    TObjectPtr<UButton> QuitButton;
    TObjectPtr<UButton> EditLeagueButton;
    TObjectPtr<UEditableTextBox> InviteTextBox;
    TObjectPtr<UButton> InviteButton;
    TObjectPtr<UScrollBox> RosterBox;
    TObjectPtr<UScrollBox> PendingBox;
    TObjectPtr<UWidgetSwitcher> LeagueOptionsSwitcher;
    TObjectPtr<UWidgetSwitcher> EntryBoxSwitcher;
    TObjectPtr<UButton> CurrentMembersButton;
    TObjectPtr<UButton> PendingMembersButton;
    TObjectPtr<UButton> PromoteButton;
    TObjectPtr<UButton> DemoteButton;
    TObjectPtr<UButton> ViewRosterButton;
    TObjectPtr<UButton> TransferOwnerButton;
    TObjectPtr<UButton> KickButton;
    /// Stands where the options go until a member is picked: how to pick one, or, for a player who can manage
    /// nobody, what they can do instead.
    TObjectPtr<UTextBlock> SelectMemberText;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    /// Shows the data, after the first load and after every refresh.
    void OnRefreshOnlineDataComplete() override;

private:
    void Redraw();
    void RebuildRows();
    void ShowSelectMemberText();
    void OnEntryClicked(ULeagueRosterEntry* Row);
    void OnAccept(ULeaguePendingEntry* Row);
    void OnReject(ULeaguePendingEntry* Row);
    /// Sends the answer to an application that the menu shows as given, and then shows what the league keeps.
    void AnswerApplication(const std::shared_ptr<FLeagueMemberData>& Applicant, bool bAdmit);
    void ShowMemberCount();
    /// The selected member, unless it is the player, which shows the message.
    std::shared_ptr<FLeagueMemberData> SelectedOther(const char* SelfMessage) const;
    /// Whether the record is the signed-in player's own, whatever the case of its id.
    bool IsSelf(const FLeagueMemberData& Member) const;
    /// Sets the rank of the member of that id, wherever the selection has gone since.
    void ShowNewRank(const FString& AccountID, ELeagueRank Rank);
    bool IsBusy(const FString& Action) const { return m_Pending.contains(Action); }
    bool HasAnswersOut() const;
    /// Shows the league as the back end keeps it once the answers are in, without holding up the next.
    void ReloadQuietly();

    FLeagueRosterMenuData mData;
    TObjectPtr<ULeagueRosterEntry> SelectedEntry;
    /// The actions whose reply is awaited.
    std::set<FString> m_Pending;
    /// Counts the answers to applications whose replies have come, so that a load begun before one of them, which
    /// would show that applicant again, is not shown but loaded again.
    int32 m_AnswersIn = 0;
    bool bLoadAgain = false;
};

/// Founds a league, or changes the player's: name, message, language, visibility, joining and crest.
class ULeagueEditMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueEditMenu, UMenuBase)
public:
    /// Goes back, as the top bar's back does.
    void OnCancelButtonClicked();
    void OnSelectIconButtonClicked();
    void OnConfirmClicked();
    void OnCreateLeagueIconSelected(FName IconName);
    const FLeagueCreateData& GetCreateData() const { return createData; }

    TSubclassOf<UPriceTag> PriceTagBluePrint;
    TObjectPtr<UButton> CancelButton;
    TObjectPtr<UButton> ConfirmButton;
    TObjectPtr<UTextBlock> ConfirmButtonText;
    TObjectPtr<UButton> SelectIconButton;
    TObjectPtr<UEditableTextBox> NameEntryText;
    TObjectPtr<UEditableTextBox> DescriptionEntryText;
    TObjectPtr<UComboBoxString> LanguageComboBox;
    TObjectPtr<UHorizontalButtonBar> VisibilityButtonBar;
    TObjectPtr<UButton> PrivateButton;
    TObjectPtr<UButton> PublicButton;
    TObjectPtr<UHorizontalButtonBar> JoinTypeButtonBar;
    TObjectPtr<UButton> OpenButton;
    TObjectPtr<UButton> ApplicationButton;
    TObjectPtr<UImage> IconImage;
    TObjectPtr<UHorizontalBox> ConfirmButtonBox;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    void ReadForm();
    void OnSent(bool bSuccess, bool bCreated);

    FLeagueEditMenuData mData;
    FLeagueCreateData createData;
    /// A creation or an edit awaits its reply; the confirm button sends nothing meanwhile.
    bool m_bSending = false;
};

#pragma once

#include "OnlineData/LeagueMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Frontend/Menus/LeagueMenus.h"

class UCharacterCardData;
class UCurrencyRewardTag;
class UItemData;
class UMercenaryEntry;
class UOverlay;
class UPerkTree;
class UPriceTag;
class UProgressBar;
class UVerticalBox;

/// The league's perk trees as tabs, where a member spends the league's perk points and takes them back.
class UPerksMenu : public UMenuBase {
    DECLARE_CLASS(UPerksMenu, UMenuBase)
public:
    void OnTabClicked();
    void OnResetButtonClicked();
    int32 GetSelectedTabIndex() const { return SelectedTabIndex; }
    int32 GetAvailablePoints() const { return mData.AvailablePoints; }

    TSubclassOf<UPerkTree> PerkTreeBlueprint;
    std::vector<TObjectPtr<UPerkTree>> mPerkTrees;
    std::vector<TObjectPtr<UButton>> mPerkTreeTabs;
    TObjectPtr<UOverlay> PerkTreeOverlay;
    TObjectPtr<UHorizontalBox> PerkTreeTabBox;
    TObjectPtr<UButton> ResetButton;
    TObjectPtr<UTextBlock> UsedPointsText;
    TObjectPtr<UTextBlock> AvailablePointsText;
    TObjectPtr<UTextBlock> TotalPointsText;
    /// The reset's price, on its button.
    TSubclassOf<UPriceTag> PriceTagBluePrint;
    TObjectPtr<UHorizontalBox> ResetPriceBox;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    void Rebuild();
    void ShowSelectedTree();
    void ShowResetPrice();
    void OnSpend(const std::shared_ptr<FPerkData>& Perk);
    void OnPerksChanged(bool bSuccess, const FPerksMenuData& Data);

    FPerksMenuData mData;
    int32 SelectedTabIndex = 0;
    FLeagueScaleTransition Transition;
    /// A spend or a reset awaits its reply.
    bool m_bSending = false;
};

/// The league's three upgrade tracks, each with its current and next level, which officers buy with league coins.
class ULeagueUpgradesMenu : public UMenuBase {
    DECLARE_CLASS(ULeagueUpgradesMenu, UMenuBase)
public:
    void OnUpgradeArmoryClicked();
    void OnUpgradeMercenaryClicked();
    void OnUpgradePerksClicked();

    TSubclassOf<UPriceTag> PriceTagBluePrint;
    TSubclassOf<UCurrencyRewardTag> CurrencyRewardTagBluePrint;
    TObjectPtr<UHorizontalBox> UpgradeArmoryCostBox;
    TObjectPtr<UButton> UpgradeArmoryButton;
    TObjectPtr<UHorizontalBox> UpgradeMercenaryCostBox;
    TObjectPtr<UButton> UpgradeMercenaryButton;
    TObjectPtr<UHorizontalBox> UpgradePerksCostBox;
    TObjectPtr<UButton> UpgradePerksButton;
    TObjectPtr<UTextBlock> ArmoryProgressText;
    TObjectPtr<UProgressBar> ArmoryProgressBar;
    TObjectPtr<UHorizontalBox> CurrentArmoryBox;
    TObjectPtr<UHorizontalBox> NextArmoryBox;
    TObjectPtr<UTextBlock> MercenaryProgressText;
    TObjectPtr<UProgressBar> MercenaryProgressBar;
    TObjectPtr<UHorizontalBox> CurrentMercenaryBox;
    TObjectPtr<UHorizontalBox> NextMercenaryBox;
    TObjectPtr<UTextBlock> PerksProgressText;
    TObjectPtr<UProgressBar> PerksProgressBar;
    TObjectPtr<UHorizontalBox> CurrentPerksBox;
    TObjectPtr<UHorizontalBox> NextPerksBox;
    TObjectPtr<UQuorlTextWidget> AvailablePointsText;
    /// Says who may buy, shown while the player may not, so that the grey buttons beside a price have a reason.
    TObjectPtr<UWidget> UpgradeRankText;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;

private:
    struct FTrack;
    void Fill();
    void FillTrack(const FTrack& Track);
    /// Level names the track's level in the menu data, which takes the level that the reply brings.
    void Buy(const char* Name,
             void (UOnlineGameData::*Upgrade)(UOnlineGameData::TCompletion<const FLeagueUpgradeResult&>),
             int32 FLeagueUpgradeMenuData::*Level, size_t Count);

    FLeagueUpgradeMenuData UpgradesData;
    /// The upgrade whose reply is awaited.
    FString m_Buying;
};

/// The player's mercenary slots, which lend the league their characters, and the characters that the others lend.
class UMercMenu : public UMenuBase {
    DECLARE_CLASS(UMercMenu, UMenuBase)
public:
    void OnMyMercenariesButtonClicked();
    void OnLeagueMercenariesButtonClicked();
    void OnMercChangeButtonClicked0() { OpenPicker(0); }
    void OnMercChangeButtonClicked1() { OpenPicker(1); }
    void OnMercChangeButtonClicked2() { OpenPicker(2); }
    int32 GetSelectedMercSlot() const { return SelectedMercSlot; }

    TObjectPtr<UButton> MyMercenariesButton;
    TObjectPtr<UButton> LeagueMercenariesButton;
    TObjectPtr<UVerticalBox> MyMercenariesBox;
    TObjectPtr<UButton> MercChangeButton0;
    TObjectPtr<UButton> MercChangeButton1;
    TObjectPtr<UButton> MercChangeButton2;
    std::vector<TObjectPtr<UButton>> MercChangeButtons;
    TObjectPtr<UHorizontalBox> CardBox;
    TObjectPtr<UOverlay> MercSlot0;
    TObjectPtr<UOverlay> MercSlot1;
    TObjectPtr<UOverlay> MercSlot2;
    std::vector<TObjectPtr<UOverlay>> MercSlots;
    /// Under the slots, a line for each lent character with what it has earned.
    TSubclassOf<UMercenaryEntry> MercenaryEntryBlueprint;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    void Redraw();
    void OpenPicker(int32 Slot);
    void OnPicked(UItemData* Picked);
    void OnPickAnswered(bool bSuccess);

    FMercenaryMenuData mData;
    int32 SelectedMercSlot = 0;
    int32 m_PicksUnanswered = 0;
    /// Whether the back end turned down any of the picks since the slots last showed what it keeps.
    bool m_bPickRefused = false;
    FLeagueScaleTransition Transition;
};

/// The player's characters as mercenary cards; a tap lends the character from the first slot, and goes back.
class UMercSelectionMenu : public UMenuBase {
    DECLARE_CLASS(UMercSelectionMenu, UMenuBase)
public:
    void OnSelectionButtonClicked(UCharacterCardData* inData);

    TObjectPtr<UHorizontalBox> CardBox;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    FMercenarySelectionMenuData SelectionData;
    bool m_bSending = false;
};

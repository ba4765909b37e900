#pragma once

#include "Catalogue/ItemData.h"
#include "GameEnums.h"
#include "UI/Framework/MenuTypes.h"

class UPrice;
class UTexture2D;
class UTimeBasedCurrencyPackRewardAndData;

// What the top bar, the main menu, the daily login menu and the account's popups show.

struct FPersistentMenuData {
    DECLARE_STRUCT(FPersistentMenuData)
    /// By ECurrencyType.
    std::array<int32, EnumIndex(ECurrencyType::MAX)> CurrencyAmounts{};
};

struct FPlayerModuleData {
    DECLARE_STRUCT(FPlayerModuleData)
    FString DisplayName;
    TAssetPtr<UTexture2D> AvatarTexture;
    int32 AccountXP = 0;
    int32 AccountXPToNextLevel = 0;
    int32 AccountLevel = 0;
};

/// The texts of a challenge. The game data names it by path.
class UChallengeDataAsset : public UDataAsset {
    DECLARE_CLASS(UChallengeDataAsset, UDataAsset)
public:
    FText Title;
    FText Description;
    TAssetPtr<UTexture2D> MainMenuImage;
};

class UPromotionalTileData : public UObject {
    DECLARE_CLASS(UPromotionalTileData, UObject)
public:
    TAssetPtr<UTexture2D> TextureRef;
    FText TitleText;
    FText DescriptionText;
    EMenuType MenuToOpen = EMenuType::EMT_None;
    /// Handed to that menu.
    TObjectPtr<UMenuCachedState> CachedState;
    FDateTime ExpirationDateTime;
};

class UWidgetCarouselData : public UObject {
    DECLARE_CLASS(UWidgetCarouselData, UObject)
public:
    std::vector<TObjectPtr<UPromotionalTileData>> Promotions;
};

class UMainMenuData : public UObject {
    DECLARE_CLASS(UMainMenuData, UObject)
public:
    FString LeagueID;
    bool IsArenaSeasonActive = false;
    TObjectPtr<UWidgetCarouselData> PromotionalData;

    // The badges.
    int32 NumNewObjectivesMenuItems = 0;
    int32 NumNewInboxMenuItems = 0;
    int32 NumCompletedRemoteMissionsPending = 0;
    int32 NumRosterActionsAvailable = 0;
    int32 NumStoreNotifications = 0;

    // Empty while no challenge is running.
    FDateTime ActiveChallengeStartTime;
    FDateTime ActiveChallengeEndTime;
    TObjectPtr<UChallengeDataAsset> ActiveChallengeData;
};

class UCalendarDateData : public UItemData {
    DECLARE_CLASS(UCalendarDateData, UItemData)
public:
    TObjectPtr<UItemData> ItemData;
    bool isCurrentDay = false;
    bool DayComplete = false;
};

struct FDailyLoginMenuData {
    DECLARE_STRUCT(FDailyLoginMenuData)
    /// Today's day of the calendar, from 1.
    int32 LoginCount = 0;
    std::vector<TObjectPtr<UCalendarDateData>> CalendarDateDataArr;
    std::vector<TObjectPtr<UTimeBasedCurrencyPackRewardAndData>> TimeBasedCurrencyPackRewards;
};

class UEnergyReplenishPopupData : public UObject {
    DECLARE_CLASS(UEnergyReplenishPopupData, UObject)
public:
    int32 curPips = 0;
    int32 maxPips = 0;
    /// Null when today's refills are used up.
    TObjectPtr<UPrice> Price;
};

class UPlayerIconPopupData : public UObject {
    DECLARE_CLASS(UPlayerIconPopupData, UObject)
public:
    std::vector<TAssetPtr<UTexture2D>> IconTextures;
    TAssetPtr<UTexture2D> SelectedIcon;
    FString playerStr;
    int32 playerXP = 0;
    int32 playerXPToNextLevel = 0;
    int32 level = 0;
};

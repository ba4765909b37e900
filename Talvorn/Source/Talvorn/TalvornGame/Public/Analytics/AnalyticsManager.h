#pragma once

#include <array>

#include "Analytics/AnalyticsProvider.h"
#include "Combat/CharacterDefinition.h"
#include "Combat/CombatEnums.h"
#include "GameEnums.h"
#include "Object/Object.h"
#include "Profile/ProfileRecords.h"
#include "UI/Framework/MenuTypes.h"

class UCharacterCardData;
class UCurrencyPrice;
class UGearCardData;
class USkillEntryData;
class UTalvornGameInstance;
struct FPersistentMenuData;

/// Records the game's events on the default analytics provider, which it asks for anew at every event. It keeps what
/// the events need to know: the battle under way with its move counts, the missions, an upgrade waiting for the back
/// end's answer, the last menu and popup, and the balances last seen.
class UAnalyticsManager : public UObject {
    DECLARE_CLASS(UAnalyticsManager, UObject)
public:
    void Init(UTalvornGameInstance* GameInstance);

    // The context of the next battle events.
    void SetCampaignInfo(FName CampaignId, FName ChapterId, FName BattleId);
    /// Also starts the fight's move counts and times afresh. A difficulty below 0 is none.
    void SetBattleInfo(bool bSimulated, int32 Difficulty, int32 EnemyThreat, int32 TeamThreat);
    void SetArenaScore(int32 Score);
    void SetArenaInfo(const FString& EnemyId, const FString& ShardId, const FString& SeasonId);
    void SetMatchSummary(const FMatchSummary& Summary);
    /// The duration counts in whole seconds.
    void SetMatchTimes(float AutoOnSeconds, float AutoOffSeconds, float DurationSeconds);
    void SetOperationInfo(const FString& OperationId, int32 Slot, int32 MinutesToComplete, int32 Threat);
    /// The price of finishing a mission early, and the minutes part (0 to 59) of what it still had to run.
    void SetOperationRush(ECurrencyType Currency, int32 Amount, int32 MinutesLeft);
    void SetResourceMissionInfo(int32 Attempt, int32 Level, int32 MaxLevelUnlocked, int32 BuyCount);
    /// The pre-fight menu is passed over, so that a fight's events name the menu before it.
    void SetLastMenu(EMenuType Menu);

    // The moves of the fight under way.
    void CountAttack(ECombatAttackType Type);
    void CountBlock() { ++m_CountBlock; }
    void CountTag() { ++m_CountTag; }
    void CountClash() { ++m_CountClash; }
    /// Only entering the back dash counts.
    void CountCombatState(int32 State);

    // Debug, Story and Raid battles record nothing.
    void RecordBattleStart(EGameModeType Mode);
    void RecordBattleEnd(EGameModeType Mode);
    void RecordTutorialStepComplete(const FString& Step);
    void RecordOperationStart();
    void RecordOperationEnd();
    void RecordWalletChange(ECurrencyType Currency, int32 NewBalance);
    void RecordLevelUp(const FString& Who, int32 NewLevel);
    void RecordProfileLevelUp(int32 NewLevel) { RecordLevelUp("profile", NewLevel); }
    void RecordCharacterLevelUp(FName CharacterName, int32 NewLevel) {
        RecordLevelUp(CharacterName.ToString(), NewLevel);
    }
    void RecordUpgrade(const FString& Category, const FString& Type, const FString& Character, int32 Level, int32 Cost,
                       const FString& CostType);
    void RecordSkillUpgrade(const USkillEntryData& Skill);
    void RecordDailyReceived(const FString& DailyName);
    void RecordOutOfEnergy();
    void RecordRealMoneyPurchase(const FString& ItemId, const FString& CurrencyCode, const FString& PaymentProvider,
                                 float Price);

    // An upgrade is announced before its call to the back end, and recorded once the call succeeds.
    void SetPendingStarPromotion(const UCharacterCardData& Card, const UCurrencyPrice& Price);
    void RecordPendingStarPromotion(int32 NewStars);
    void SetPendingTalentUnlock(FName CharacterName, int32 SlotNumber, const UCurrencyPrice& Price);
    void RecordPendingUpgrade();
    void SetPendingGearUpgrade(const UGearCardData& Gear);
    /// The cost is the number of pieces broken down.
    void RecordPendingGearUpgrade(int32 Level, int32 Cost);

    /// The first balances after start only fill the cache.
    void HandleCurrenciesChanged(const FPersistentMenuData& Balances);
    void HandleAccountLevelChanged(int32 Level);

    /// Written by the popup manager for every popup it makes; a wallet change names it once.
    EPopupType m_LastPopup = EPopupType::EPT_None;
    /// Assigned by the remote-mission menus before each operation event.
    TObjectPtr<UCharacterCardData> m_OperationCharacter;

private:
    struct FPendingUpgrade {
        FString Category;
        FString Type;
        FString Character;
        int32 Level = 0;
        int32 Cost = 0;
        FString CostType;
    };

    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) const;

    void AddCampaignAttributes(FAnalyticsAttributes& Attributes) const;
    void AddBattleAttributes(FAnalyticsAttributes& Attributes) const;
    void AddTeamAttributes(FAnalyticsAttributes& Attributes, ETeamType Team) const;
    void AddResourceMissionAttributes(FAnalyticsAttributes& Attributes) const;
    void AddArenaAttributes(FAnalyticsAttributes& Attributes) const;
    void AddBattleResultAttributes(FAnalyticsAttributes& Attributes) const;
    void AddMoveCountAttributes(FAnalyticsAttributes& Attributes) const;
    void AddOperationAttributes(FAnalyticsAttributes& Attributes) const;
    void AddOperationCharacterAttributes(FAnalyticsAttributes& Attributes) const;

    void ResetCampaignInfo();
    void ResetBattleInfo();
    void ResetFightCounts();
    void ResetArenaInfo();
    void ResetOperationInfo();
    void ResetPendingUpgrade() { m_PendingUpgrade = {}; }

    TObjectPtr<UTalvornGameInstance> m_GameInstance;

    FString m_CampaignId;
    FString m_ChapterId;
    FString m_BattleId;
    int32 m_Difficulty = 0;
    bool m_bSimulated = false;
    int32 m_EnemyThreat = 0;
    int32 m_TeamThreat = 0;
    FMatchSummary m_MatchSummary;

    int32 m_CountAttackLow = 0;
    int32 m_CountAttackJump = 0;
    int32 m_CountAttackDash = 0;
    int32 m_CountAttackProjectile = 0;
    int32 m_CountDashBack = 0;
    int32 m_CountSpecial1 = 0;
    int32 m_CountSpecial2 = 0;
    int32 m_CountSupermove = 0;
    int32 m_CountBlock = 0;
    float m_AutoOnTime = 0.0f;
    float m_AutoOffTime = 0.0f;
    int32 m_MatchDuration = 0;
    int32 m_CountTag = 0;
    int32 m_CountClash = 0;

    FString m_ArenaEnemyId;
    int32 m_ArenaScore = 0;
    FString m_ArenaShardId;
    FString m_ArenaSeasonId;

    FString m_OperationId;
    int32 m_OperationSlot = 0;
    int32 m_OperationMinutes = 0;
    int32 m_OperationThreat = 0;
    bool m_bOperationRushed = false;
    ECurrencyType m_RushCurrency = ECurrencyType::Invalid;
    int32 m_RushAmount = 0;
    int32 m_RushMinutesLeft = 0;

    int32 m_ResourceAttempt = 0;
    int32 m_ResourceLevel = 0;
    int32 m_ResourceMaxLevelUnlocked = 0;
    int32 m_ResourceBuyCount = 0;

    FPendingUpgrade m_PendingUpgrade;

    FDelegateHandle m_CurrenciesHandle;
    FDelegateHandle m_AccountLevelHandle;
    /// -1 for a currency not seen yet.
    std::array<int32, EnumIndex(ECurrencyType::MAX)> m_CurrencyBalances{};
    int32 m_LastAccountLevel = -1;
    EMenuType m_LastMenu = EMenuType::EMT_None;
};

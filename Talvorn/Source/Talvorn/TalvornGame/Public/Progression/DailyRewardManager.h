#pragma once

#include "Profile/LoginResponse.h"
#include "Progression/ProgressionManager.h"

/// The monthly calendar of login rewards, and the currency packs that pay once a day. Days are the player's own.
/// It belongs to the game instance, and outlives every profile.
class UDailyRewardManager : public UProgressionManager {
    DECLARE_CLASS(UDailyRewardManager, UProgressionManager)
public:
    void Initialize();

    static bool HasDailyRewardsToClaim(const UPlayerProfile* Profile);
    /// A reward for each login day of this month; empty when the month has no calendar.
    const std::vector<TObjectPtr<UReward>>& GetCurrentMonthCalendar() const;
    void ClaimDailyRewards(FOnOrvexResponse OnComplete);
    /// Negative once the pack has expired, and zero for one that the player never bought.
    static FTimespan GetTimedCurrencyPackTimeRemaining(const UPlayerProfile* Profile, FName ItemID);

    /// From the last login.
    std::vector<FTimedCurrencyPackRewards> m_timedCurrencyPackRewards;
};

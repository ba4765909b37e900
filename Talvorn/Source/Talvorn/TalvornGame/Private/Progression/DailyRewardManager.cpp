/*
 * Decides whether a daily reward is waiting, finds the bonus calendar of the current month and
 * claims rewards from the server. Days are counted by the player's own calendar, not by elapsed
 * hours. The rewards of timed currency packs arrive with the login reply and are kept from then
 * on.
 */
#include "Progression/DailyRewardManager.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"

REFLECT(UDailyRewardManager) {
    FIELDS(m_timedCurrencyPackRewards);
}

void UDailyRewardManager::Initialize() {
    GetGameInstance()->m_PlayerAccountManager->OnLoginSucceeded.Add(this, [this](const FOnLoginResponse& Login) {
        m_timedCurrencyPackRewards = Login.StoreResponse.TimedCurrencyCardRewards;
    });
}

bool UDailyRewardManager::HasDailyRewardsToClaim(const UPlayerProfile* Profile) {
    const FDailyRecord Record = Profile->GetTodaysDailyRecord();
    // An unclaimed calendar reward settles the answer, so packs matter only once it has been
    // taken.
    if (!Record.calendarRewardsClaimed) return true;
    if (Record.timedCurrencyPacksClaimed) return false;

    // A pack pays the day of its purchase with it, and each of the player's days after until it expires.
    const FDateTime Today = GetPlayersToday(Profile);
    return std::ranges::any_of(Profile->GetTimedCurrencyPackRecords(), [&](const FTimedCurrencyPackRecord& Pack) {
        // Both ends are excluded: a pack dated 10 May that expires on 13 May counts on 11 and 12
        // May.
        return Pack.startDate < Today && Today < Pack.expirationDate;
    });
}

const std::vector<TObjectPtr<UReward>>& UDailyRewardManager::GetCurrentMonthCalendar() const {
    const FDateTime Today = GetPlayersToday(GetGameInstance()->GetPlayerProfile());
    // The month has no leading zero, so May 2024 gives "dailybonus-5-2024".
    const FString Key = fmt::format("dailybonus-{}-{}", Today.GetMonth(), Today.GetYear());
    for (const FDailyBonusCalendar& Calendar : GetGameData().DailyBonusCalendars) {
        if (EqualsIgnoreCase(Calendar.uniqueKey, Key)) return Calendar.CalendarEntryRewards;
    }
    // Static because a reference is returned; a month without a calendar yields this empty list.
    static const std::vector<TObjectPtr<UReward>> NoCalendar;
    return NoCalendar;
}

void UDailyRewardManager::ClaimDailyRewards(FOnOrvexResponse OnComplete) {
    CallPut("claim_daily_rewards", {}, [this, OnComplete](const FOrvexResponse& Response) {
        UPlayerProfile* Profile = GetGameInstance()->GetPlayerProfile();
        if (Profile && Response.IsSuccess()) UOrvexIntegration::ApplyProfileResponse(Profile, Response, WholeReply);
        OnComplete.Execute(Response);
    });
}

FTimespan UDailyRewardManager::GetTimedCurrencyPackTimeRemaining(const UPlayerProfile* Profile, FName ItemID) {
    const std::vector<FTimedCurrencyPackRecord> Packs = Profile->GetTimedCurrencyPackRecords();
    const FTimedCurrencyPackRecord* Pack = FindBy(Packs, &FTimedCurrencyPackRecord::itemID, ItemID);
    if (!Pack) return {};
    // The expiry is a date of the player's calendar: the pack pays until the end of the day before it.
    const FPlayersDay Today = GetPlayersDay(Profile);
    // If today is 10 May and the expiry is 13 May, this is the end of today plus three days minus
    // one, the end of 12 May. Once that moment has passed, the result is negative.
    const FDateTime LastDayEnds = Today.EndsAt + (Pack->expirationDate.GetDate() - Today.Date) - FTimespan::FromDays(1);
    return LastDayEnds - GetOrvexServerTime();
}

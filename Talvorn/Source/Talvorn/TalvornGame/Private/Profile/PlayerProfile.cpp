// The keys of the profile record.

#include "Profile/PlayerProfile.h"

#include "App/ServerTime.h"
#include "Core/Clock.h"
#include "Core/Containers.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Store/Price.h"

namespace {

// The getter and the setter of a setting share its key, so a value is read back from where it was
// written.
constexpr std::string_view DamageTextKey = "shouldShowDamageText";
constexpr std::string_view ChatPreviewKey = "shouldChatPreview";
constexpr std::string_view PushNotificationsKey = "shouldShowPushNotifications";
constexpr std::string_view MasterVolumeKey = "masterVolumeValue";
constexpr std::string_view MusicVolumeKey = "musicVolumeValue";
// A dotted path: characterArr is looked up inside collection. Despite its name it is read as an
// object whose keys are character ids.
constexpr std::string_view CharactersPath = "collection.characterArr";

constexpr const char* FreeChestId = "BronzeChest";

}  // namespace

// ---- Settings

bool UPlayerProfile::GetShouldShowDamageText() const {
    // The settings live in GetData(), which the setters below also write. The collection,
    // currency, store and level readers further down use GetServerData() and have no setters
    // beside them.
    return FOrvexValueUtils::GetBool(GetData(), DamageTextKey);
}

bool UPlayerProfile::GetShouldChatPreview() const {
    return FOrvexValueUtils::GetBool(GetData(), ChatPreviewKey);
}

bool UPlayerProfile::GetShouldShowPushNotifications() const {
    return FOrvexValueUtils::GetBool(GetData(), PushNotificationsKey);
}

bool UPlayerProfile::GetShouldFacebookConnect() const {
    return FOrvexValueUtils::GetBool(GetData(), "shouldFacebookConnect");
}

bool UPlayerProfile::GetShouldGameCenterConnect() const {
    return FOrvexValueUtils::GetBool(GetData(), "shouldGameCenterConnect");
}

float UPlayerProfile::GetMasterVolume() const {
    return FOrvexValueUtils::GetFloat(GetData(), MasterVolumeKey);
}

float UPlayerProfile::GetMusicVolume() const {
    return FOrvexValueUtils::GetFloat(GetData(), MusicVolumeKey);
}

// Each setter writes into GetData() and then calls MarkEdited; a new setting needs both steps.
// SaveProfileData is the call that asks the back end for the update.
void UPlayerProfile::SetShouldShowDamageText(bool bShow) {
    FOrvexValueUtils::SetBool(GetData(), DamageTextKey, bShow);
    MarkEdited();
}

void UPlayerProfile::SetShouldChatPreview(bool bShow) {
    FOrvexValueUtils::SetBool(GetData(), ChatPreviewKey, bShow);
    MarkEdited();
}

void UPlayerProfile::SetShouldShowPushNotifications(bool bShow) {
    FOrvexValueUtils::SetBool(GetData(), PushNotificationsKey, bShow);
    MarkEdited();
}

void UPlayerProfile::SetMasterVolume(float Volume) {
    FOrvexValueUtils::SetFloat(GetData(), MasterVolumeKey, Volume);
    MarkEdited();
}

void UPlayerProfile::SetMusicVolume(float Volume) {
    FOrvexValueUtils::SetFloat(GetData(), MusicVolumeKey, Volume);
    MarkEdited();
}

void UPlayerProfile::SetDisplayName(const FString& DisplayName) {
    FOrvexValueUtils::SetString(GetData(), "displayName", DisplayName);
    MarkEdited();
}

void UPlayerProfile::SaveProfileData(FOrvexResponseDelegate OnComplete) {
    UOrvexIntegration::Get().UpdateProfile(
        [Self = TWeakObjectPtr<ThisClass>(this), OnComplete](const FOrvexResponse& Response) {
            // The managers read the new data before OnComplete runs, so the caller sees them
            // refreshed. The weak pointer guards only this step: OnComplete is still told the
            // result when the profile is gone or the save failed.
            if (Response.IsSuccess() && Self) Self->OnProfileDataUpdated();
            OnComplete.ExecuteIfBound(Response);
        });
}

// ---- The collection and the teams

std::vector<FCharacterRecord> UPlayerProfile::GetCharacterRecords() const {
    const FJsonValue Characters = FOrvexValueUtils::GetJsonValue(GetServerData(), CharactersPath);
    std::vector<FCharacterRecord> Records;
    for (const auto& [Id, Record] : Characters.AsObject()) {
        // An entry that is not an object is skipped here, while GetCharacterCollection lists every
        // key. With one proper record and one null entry this returns one record and the other
        // method two ids.
        if (Record.IsObject()) Records.push_back(FromJson<FCharacterRecord>(Record));
    }
    return Records;
}

std::vector<FName> UPlayerProfile::GetCharacterCollection() const {
    const FJsonValue Characters = FOrvexValueUtils::GetJsonValue(GetServerData(), CharactersPath);
    std::vector<FName> Ids;
    for (const auto& [Id, Record] : Characters.AsObject()) Ids.emplace_back(Id);
    return Ids;
}

std::vector<FName> UPlayerProfile::GetSingleplayerTeam() const {
    return FOrvexValueUtils::GetNameArray(GetServerData(), "teamSets.Singleplayer");
}

std::vector<FName> UPlayerProfile::GetLeagueRaidTeam() const {
    return FOrvexValueUtils::GetNameArray(GetServerData(), "teamSets.LeagueRaid");
}

std::vector<FName> UPlayerProfile::GetTeam(ETeamType Team) const {
    switch (Team) {
        case ETeamType::Singleplayer: return GetSingleplayerTeam();
        case ETeamType::Multiplayer: return GetMultiplayerTeam();
        case ETeamType::LeagueRaid: return GetLeagueRaidTeam();
        // A team type without a case of its own gets an empty team.
        default: return {};
    }
}

int32 UPlayerProfile::GetXPConsumableTable(int32 AmountType, int32 CardClass) const {
    apiframework::List* Table = FOrvexValueUtils::GetList(GetServerData(), "collection.xpConsumableTable");
    bool bFound = false;
    // The table is a list of lists, the outer one indexed by AmountType and the inner one by
    // CardClass: 1 and 2 read the third entry of the second list. A missing entry gives 0, so
    // callers cannot tell it from a stored zero.
    const int32 Count =
        FOrvexValueUtils::ListGetInt(FOrvexValueUtils::ListGetList(Table, AmountType), CardClass, &bFound);
    return bFound ? Count : 0;
}

bool UPlayerProfile::HasPendingRerolledTalent() const {
    // Only talentID decides; a record with other fields set but no talent id does not count as
    // pending.
    return !GetPendingRerolledTalent().talentID.empty();
}

FTalentReroll UPlayerProfile::GetPendingRerolledTalent(bool* bFound) const {
    return ConvertOrvexFieldToStruct<FTalentReroll>(GetServerData(), "pendingRerolledTalent", bFound);
}

// ---- Currencies

int32 UPlayerProfile::GetCurrencyAmount(ECurrencyType Currency) const {
    using enum ECurrencyType;
    switch (Currency) {
        case SoftCurrency:
        case HardCurrency:
        case ArenaCurrency:
        case SimKey:
        case ModMaterial:
            // The enumerator's name is the last part of the path, so SoftCurrency is read from
            // "collection.currencies.SoftCurrency". Renaming an enumerator in this group therefore
            // changes where its amount is looked up.
            return FOrvexValueUtils::GetInt(GetServerData(), "collection.currencies." + EnumName(Currency));
        // These two amounts come from the league and energy managers, not from the currencies
        // object, so the managers must have been created.
        case LeagueCurrency: return GetLeagueCurrency();
        case AccountEnergy: return GetAccountEnergy();
        default: return 0;
    }
}

// Holding exactly the price is enough: 100 against a cost of 100 passes. An in-app purchase has no
// balance here to compare with and always passes, while a null price or one of another type is
// refused.
bool UPlayerProfile::CanAfford(const UPrice* Price) const {
    if (const auto* Cost = Cast<UCurrencyPrice>(Price))
        return GetCurrencyAmount(Cost->CurrencyType) >= Cost->GetEffectiveAmount();
    return Price && Price->IsA<UIAPPrice>();
}

// ---- The store and the calendar

FStoreRestockRecord UPlayerProfile::GetStoreRestockRecord(int32 StoreIndex) const {
    apiframework::List* Records = FOrvexValueUtils::GetList(GetServerData(), "storeRestockRecords");
    // StoreIndex is the position in the list, so the records depend on the stores keeping their
    // order.
    return ConvertOrvexValueToStruct<FStoreRestockRecord>(FOrvexValueUtils::ListGet(Records, StoreIndex));
}

std::vector<FStoreChestRecord> UPlayerProfile::GetChestStoreRecords() const {
    return ConvertOrvexFieldToStructArray<FStoreChestRecord>(GetServerData(), "chestStoreRecords");
}

std::vector<FTimedCurrencyPackRecord> UPlayerProfile::GetTimedCurrencyPackRecords() const {
    return ConvertOrvexFieldToStructArray<FTimedCurrencyPackRecord>(GetServerData(), "timedCurrencyPackRecords");
}

bool UPlayerProfile::IsFreeChestAvailable() const {
    const std::vector<FStoreChestRecord> Chests = GetChestStoreRecords();
    const FStoreChestRecord* FreeChest = FindBy(Chests, &FStoreChestRecord::itemID, FName(FreeChestId));
    // A chest without a record counts as available. With a record, it becomes available at the
    // very moment of nextAvailabilityTime, measured by the server's clock.
    return !FreeChest || GetOrvexServerTime() >= FreeChest->nextAvailabilityTime;
}

FDailyRecord UPlayerProfile::GetTodaysDailyRecord() const {
    const FDateTime Today = GetPlayersToday(this);
    const auto Days = ConvertOrvexFieldToStruct<FDailyRecordSet>(GetServerData(), "dailyRecords");
    for (const FDailyRecord& Day : Days.records) {
        // Only the date part of the record is compared, so a record stamped later in the day still
        // matches.
        if (Day.date.GetDate() == Today) return Day;
    }
    // A day without a record gives a fresh one that carries today's date, so the caller need not
    // handle a missing day.
    return {.date = Today};
}

int32 UPlayerProfile::GetLoginCountForMonth() const {
    return FOrvexValueUtils::GetInt(GetServerData(), "loginCountForMonth");
}

// ---- Level and tutorials

int32 UPlayerProfile::GetAccountLevel() const {
    return ClampAccountLevel(FOrvexValueUtils::GetInt(GetServerData(), "accountLevel"));
}

int32 UPlayerProfile::ClampAccountLevel(int32 StoredLevel) const {
    // Keeps the level between 1 and the game data's maximum: with a maximum of 60, a stored 0
    // becomes 1, 42 stays and 75 becomes 60.
    return StoredLevel <= 0 ? 1
                            : std::min(StoredLevel, GetOnlineGameDataManager()->GetGlobalGameData().MaxAccountLevel);
}

int32 UPlayerProfile::GetAccountXP() const {
    return FOrvexValueUtils::GetInt(GetServerData(), "accountXP");
}

int32 UPlayerProfile::GetXPToNextLevel() const {
    const std::vector<FAccountLevelStatRow>& Levels = GetOnlineGameDataManager()->GetGlobalGameData().AccountLevelStats;
    // Levels count from 1 and rows from 0, so level 5 reads row 4. A level without a row reports
    // 1, not 0.
    const FAccountLevelStatRow* Row = FindAt(Levels, int64{GetAccountLevel()} - 1);
    return Row ? Row->XPToNextLevel : 1;
}

FPlayerFTUEProgress UPlayerProfile::GetFTUEProgress() const {
    return ConvertOrvexFieldToStruct<FPlayerFTUEProgress>(GetServerData(), "playerFTUEProgress");
}

namespace {

/// The latest day that the back end has recorded the player beginning.
std::optional<FPlayersDay> GetLatestRecordedDay(const UPlayerProfile* Profile) {
    if (!Profile) return std::nullopt;
    const auto Days = ConvertOrvexFieldToStruct<FDailyRecordSet>(Profile->GetServerData(), "dailyRecords");
    return FPlayersDay{Days.records[0].date, Days.records[0].endsAt};
}

}  // namespace

// Combines the latest recorded day, the server's time and the player's offset from UTC; the
// overload called at the end settles the day from these. bValid is filled by GetOrvexServerTime
// and so speaks for the time alone.
FPlayersDay GetPlayersDay(const UPlayerProfile* Profile, bool* bValid) {
    // The server's time, which a device clock that its user has set does not move.
    const FDateTime Now = GetOrvexServerTime(bValid);
    // The zone that the game tells the back end with every request.
    const FTimespan UtcOffset = GetClock().Read().GetUtcOffset();
    return GetPlayersDay(GetLatestRecordedDay(Profile), Now, UtcOffset);
}

FDateTime GetPlayersToday(const UPlayerProfile* Profile, bool* bValid) {
    return GetPlayersDay(Profile, bValid).Date;
}

FDateTime GetEndOfPlayersDay(const UPlayerProfile* Profile) {
    return GetPlayersDay(Profile).EndsAt;
}

// Brings a stored end time up to date when today's end has moved. If the recorded day ends at
// 20:00 and today, with the same date, now ends at 22:00, an Ends of 20:00 becomes 22:00. An Ends
// of 18:00 lies before the recorded end, belongs to an earlier day and is returned unchanged.
FDateTime GetEndOfPlayersDay(const UPlayerProfile* Profile, FDateTime Ends) {
    // Days never overlap, so an end at or after the latest recorded day's own is that day's; an earlier day's end
    // comes no later than the latest day's start.
    const std::optional<FPlayersDay> Recorded = GetLatestRecordedDay(Profile);
    const FPlayersDay Today = GetPlayersDay(Profile);
    const bool bSameDay = Recorded && Today.Date == Recorded->Date && Ends >= Recorded->EndsAt;
    // The larger of the two is taken, so an end is only ever moved later, not brought forward.
    return bSameDay ? std::max(Ends, Today.EndsAt) : Ends;
}

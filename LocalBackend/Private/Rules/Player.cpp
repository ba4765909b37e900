#include "Rules/Player.h"

#include "Backend/Refusal.h"
#include "Rules/MissionSlots.h"

namespace {

constexpr const char* EnergyCurrency = "AccountEnergy";

const FJsonValue& Tuning(FCall& Call) {
    return Call.Data("GameData.Global");
}

FDocument Balance(FCall& Call, const FString& Currency) {
    return Call.Profile()["collection"]["currencies"][Currency];
}

/// Takes the cost of each further level off the experience. At the top level experience stops counting.
void LevelUp(FDocument Level, FDocument XP, int64 MaxLevel, const std::function<int64(int64 Level)>& CostToLeave) {
    while (Level.Int() < MaxLevel && XP.Int() >= CostToLeave(Level.Int())) {
        XP -= CostToLeave(Level.Int());
        Level += 1;
    }
    if (Level.Int() >= MaxLevel) XP = 0;
}

}  // namespace

const FJsonValue& ElementAt(const FJsonValue& List, int64 Index) {
    static const FJsonValue None;
    return Index >= 0 && Index < std::ssize(List.AsArray()) ? List.AsArray()[Index] : None;
}

const FJsonValue& FindRecord(const FJsonValue& List, std::string_view Key, std::string_view Value) {
    const FJsonArray& Records = List.AsArray();
    const auto IsIt = [&](const FJsonValue& Record) { return EqualsIgnoreCase(Record[Key].AsString(), Value); };
    return ElementAt(List, std::ranges::find_if(Records, IsIt) - Records.begin());
}

// ---- Currencies

double GetBalance(FCall& Call, const FString& Currency) {
    return Currency == EnergyCurrency ? GetEnergy(Call) : Balance(Call, Currency).Number();
}

void Spend(FCall& Call, const FString& Currency, int64 Amount) {
    Require(GetBalance(Call, Currency) >= static_cast<double>(Amount), "You cannot afford that.");
    AddCurrency(Call, Currency, -Amount);
}

void AddCurrency(FCall& Call, const FString& Currency, int64 Amount) {
    if (Currency == EnergyCurrency) return SetEnergy(Call, GetEnergy(Call) + static_cast<double>(Amount));
    Balance(Call, Currency) += Amount;
}

void SpendPrice(FCall& Call, const FJsonValue& Price) {
    const int64 Amount = Price["Amount"].AsInteger();
    if (Amount >= 1) Spend(Call, Price["CurrencyType"].AsString(), Amount);
}

// ---- Levels

int64 GetAccountLevel(FCall& Call) {
    const int64 Level = Call.Profile()["accountLevel"].Int();
    return Level <= 0 ? 1 : std::min(Level, Tuning(Call)["MaxAccountLevel"].AsInteger());
}

int64 AddAccountXP(FCall& Call, int64 Amount) {
    const FJsonValue& Levels = Tuning(Call)["AccountLevelStats"];
    const FDocument Level = Call.Profile()["accountLevel"];
    const int64 LevelBefore = Level.Int();
    // The higher maximum does not reach back in time.
    SetEnergy(Call, GetEnergy(Call));

    LevelUp(Level, Call.Profile()["accountXP"] += Amount, Tuning(Call)["MaxAccountLevel"].AsInteger(),
            [&](int64 From) { return ElementAt(Levels, From - 1)["XPToNextLevel"].AsInteger(); });
    int64 Energy = 0;
    for (int64 Reached = LevelBefore + 1; Reached <= Level.Int(); ++Reached)
        Energy += ElementAt(Levels, Reached - 1)["EnergyAwardedWhenReached"].AsInteger();
    if (Energy > 0) AddCurrency(Call, EnergyCurrency, Energy);
    if (Level.Int() > LevelBefore) MissionSlots(Call);
    return Energy;
}

const FJsonValue& CharacterRules(FCall& Call) {
    return Call.Data("GameData.Global")["CharacterData"];
}

FDocument CharacterOf(FCall& Call, const FString& Id) {
    return Call.Profile()["collection"]["characterArr"][Id];
}

FDocument OwnedCharacter(FCall& Call, const FString& Id) {
    const FDocument Character = CharacterOf(Call, Id);
    RequireFound(Character["starRating"].Int() > 0, "You do not own that character.");
    return Character;
}

FDocument EnsureCharacter(FCall& Call, const FString& Id) {
    FDocument Character = CharacterOf(Call, Id);
    if (!Character.Exists()) {
        Character = Call.Data("NewCharacter");
        Character["ID"] = Id;
    }
    return Character;
}

void AddCharacterXP(FCall& Call, const FString& Id, int64 Amount) {
    const FJsonValue& Rules = Tuning(Call)["CharacterData"];
    const FDocument Character = CharacterOf(Call, Id);
    LevelUp(Character["level"], Character["curXP"] += Amount, Rules["MaxCharacterCardLevel"].AsInteger(),
            [&](int64 From) { return ElementAt(Rules["RequiredXpToNextCharacterLevel"], From - 1).AsInteger(); });
}

void SetStarRating(FCall& Call, const FString& Id, int64 Stars) {
    const FDocument Character = EnsureCharacter(Call, Id);
    Character["starRating"] = Stars;

    const FJsonArray& UnlockLevels = Tuning(Call)["Skills"]["SkillUnlockLevels"].AsArray();
    for (size_t Skill = 0; Skill < UnlockLevels.size(); ++Skill) {
        FDocument SkillLevel = Character["specialLevels"][Skill];
        if (SkillLevel.Int() == 0 && Stars >= UnlockLevels[Skill].AsInteger()) SkillLevel = 1;
    }
}

// ---- Days

namespace {

/// Summer time moves a zone's clocks on by an hour at most (by half an hour on Lord Howe Island).
const FTimespan MaxSummerTimeShift = FTimespan::FromHours(1);

/// When the day of a record is over. A day lasts until its end in the time zone that began it, so that claims stay a
/// day apart; but where the clocks have since moved on by no more than summer time moves them, it ends at the midnight
/// of the device's offset now, which is the one that the game shows. A journey of up to an hour east cannot be told
/// from summer time, and ends the day as early as that does.
FDateTime EndOfDay(FCall& Call, const FDocument& Record) {
    const FDateTime EndsAt = Record["endsAt"].Date();
    const FTimespan BeganAt = Record["date"].Date() + FTimespan::FromDays(1) - EndsAt;
    const FTimespan MovedOn = Call.GetUtcOffset() - BeganAt;
    return MovedOn > FTimespan::Zero() && MovedOn <= MaxSummerTimeShift ? EndsAt - MovedOn : EndsAt;
}

}  // namespace

FDocument TodaysRecord(FCall& Call) {
    // The player's day is the latest record's until it ends: a zone whose calendar still shows an earlier day goes back
    // to none, and one that shows a later day begins it no sooner than `EndOfDay`. Yesterday's record is kept second
    // for the game, which shows the record of its device's date.
    const FDocument Records = Call.Profile()["dailyRecords"]["records"];
    const FDateTime Today = Call.Today();
    const FDateTime LastDay = Records[0]["date"].Date();
    if (Today <= LastDay) return Records[0];
    if (Call.Now < EndOfDay(Call, Records[0])) return Records[0];

    const bool bSameMonth = LastDay.GetYear() == Today.GetYear() && LastDay.GetMonth() == Today.GetMonth();
    if (!bSameMonth) Call.Profile()["loginCountForMonth"] = 0;
    Records[1] = Records[0];
    Records[0] = FJsonObject{{"date", Today.ToIso8601()},
                             {"endsAt", (Today + FTimespan::FromDays(1) - Call.GetUtcOffset()).ToIso8601()},
                             {"calendarRewardsClaimed", false},
                             {"timedCurrencyPacksClaimed", false},
                             {"numTimesEnergyRefilled", 0}};
    return Records[0];
}

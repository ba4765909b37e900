/*
 * Applies charges, payments, experience and star ratings directly to the player's profile, taking
 * limits and costs from the game data. Energy is read and written through GetEnergy and SetEnergy,
 * while other currencies are plain numbers in the collection. Account and character experience
 * share LevelUp, which differs only in the top level and cost table it is given. TodaysRecord
 * keeps the daily record, replacing it when the player's day changes.
 */
#include "Rules/Player.h"

#include "Backend/Refusal.h"
#include "Core/PlayersDay.h"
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
    // Level and XP are handles into the profile, so the changes are stored as the loop runs. With
    // 250 experience and costs of 100 and 120, level 1 becomes level 3 with 30 left over. Each
    // pass raises the level, so the loop ends at MaxLevel at the latest, even where a cost is 0.
    while (Level.Int() < MaxLevel && XP.Int() >= CostToLeave(Level.Int())) {
        // The cost must come off before the level rises, because it is looked up by the level
        // being left.
        XP -= CostToLeave(Level.Int());
        Level += 1;
    }
    if (Level.Int() >= MaxLevel) XP = 0;
}

}  // namespace

const FJsonValue& ElementAt(const FJsonValue& List, int64 Index) {
    // Static, so that the reference returned for a missing element stays valid after the call.
    static const FJsonValue None;
    return Index >= 0 && Index < std::ssize(List.AsArray()) ? List.AsArray()[Index] : None;
}

const FJsonValue& FindRecord(const FJsonValue& List, std::string_view Key, std::string_view Value) {
    const FJsonArray& Records = List.AsArray();
    const auto IsIt = [&](const FJsonValue& Record) { return EqualsIgnoreCase(Record[Key].AsString(), Value); };
    // When nothing matches, the index equals the length of the list, which ElementAt turns into
    // null. The comparison ignores case, and the first match wins.
    return ElementAt(List, std::ranges::find_if(Records, IsIt) - Records.begin());
}

// ---- Currencies

double GetBalance(FCall& Call, const FString& Currency) {
    return Currency == EnergyCurrency ? GetEnergy(Call) : Balance(Call, Currency).Number();
}

void Spend(FCall& Call, const FString& Currency, int64 Amount) {
    // Checked before anything is taken, so a refused charge leaves the balance as it was.
    Require(GetBalance(Call, Currency) >= static_cast<double>(Amount), "You cannot afford that.");
    AddCurrency(Call, Currency, -Amount);
}

void AddCurrency(FCall& Call, const FString& Currency, int64 Amount) {
    if (Currency == EnergyCurrency) return SetEnergy(Call, GetEnergy(Call) + static_cast<double>(Amount));
    Balance(Call, Currency) += Amount;
}

void SpendPrice(FCall& Call, const FJsonValue& Price) {
    const int64 Amount = Price["Amount"].AsInteger();
    // A zero or negative amount is skipped altogether; passed on to Spend, a negative one would
    // add to the balance.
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
    // Copied as a number, because Level is a handle that LevelUp changes.
    const int64 LevelBefore = Level.Int();
    // The higher maximum does not reach back in time.
    SetEnergy(Call, GetEnergy(Call));

    // The amount is added to the stored experience before LevelUp starts. The cost table begins
    // with level 1, hence the index From - 1.
    LevelUp(Level, Call.Profile()["accountXP"] += Amount, Tuning(Call)["MaxAccountLevel"].AsInteger(),
            [&](int64 From) { return ElementAt(Levels, From - 1)["XPToNextLevel"].AsInteger(); });
    int64 Energy = 0;
    // Adds up the award of every level passed, not just the last. Going from level 3 to 5 pays the
    // entries at indexes 3 and 4, for levels 4 and 5.
    for (int64 Reached = LevelBefore + 1; Reached <= Level.Int(); ++Reached)
        Energy += ElementAt(Levels, Reached - 1)["EnergyAwardedWhenReached"].AsInteger();
    if (Energy > 0) AddCurrency(Call, EnergyCurrency, Energy);
    // Called for its side effect: it recomputes the locks, so slots that the new level opens are
    // unlocked in the profile at once.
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
    // A record alone is not ownership, since EnsureCharacter can make one without stars.
    RequireFound(Character["starRating"].Int() > 0, "You do not own that character.");
    return Character;
}

FDocument EnsureCharacter(FCall& Call, const FString& Id) {
    FDocument Character = CharacterOf(Call, Id);
    if (!Character.Exists()) {
        // The new record starts as the NewCharacter template, so the ID has to be written after
        // it.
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
        // Only a skill still at 0 is set to 1, so levels already gained are kept, and a lower star
        // rating locks nothing again. With unlock levels of 1, 3 and 5, three stars open the first
        // two skills.
        if (SkillLevel.Int() == 0 && Stars >= UnlockLevels[Skill].AsInteger()) SkillLevel = 1;
    }
}

// ---- Days

FDocument TodaysRecord(FCall& Call) {
    // The latest record is the player's day until it ends (`GetPlayersDay`), which the game shows too. Yesterday's
    // record is kept second.
    const FDocument Records = Call.Profile()["dailyRecords"]["records"];
    const FDateTime LastDay = Records[0]["date"].Date();
    const FPlayersDay Day =
        GetPlayersDay(FPlayersDay{LastDay, Records[0]["endsAt"].Date()}, Call.Now, Call.GetUtcOffset());
    if (Day.Date == LastDay) return Records[0];

    // The year is compared too, or a player returning in the same month a year later would keep
    // the old login count.
    const bool bSameMonth = LastDay.GetYear() == Day.Date.GetYear() && LastDay.GetMonth() == Day.Date.GetMonth();
    if (!bSameMonth) Call.Profile()["loginCountForMonth"] = 0;
    // Must come before the new record is written over the first, or the previous day would be
    // lost.
    Records[1] = Records[0];
    // The fresh record is what makes the day's claims and energy refills available again, as its
    // flags are false and its refill count is 0.
    Records[0] = FJsonObject{{"date", Day.Date.ToIso8601()},
                             {"endsAt", Day.EndsAt.ToIso8601()},
                             {"calendarRewardsClaimed", false},
                             {"timedCurrencyPacksClaimed", false},
                             {"numTimesEnergyRefilled", 0}};
    return Records[0];
}

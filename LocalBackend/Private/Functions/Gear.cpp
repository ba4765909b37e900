// Gear: wearing it, noting it as seen, feeding pieces to another to raise its level, and rerolling a random effect.

#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Core/KeyedHash.h"

namespace {

constexpr int32 MaxKeyLength = 128;
constexpr std::array<std::string_view, 5> Slots{"Head", "Torso", "Legs", "Arms", "Equipment"};

const FJsonValue& GearRules(FCall& Call) {
    return Call.Data("GameData.Global")["Gear"];
}

FDocument GearList(FCall& Call) {
    return Call.Profile()["collection"]["gearArr"];
}

/// The player's piece; refuses one that they do not have.
FDocument OwnedGear(FCall& Call, const FString& Guid) {
    FDocument Piece = GearList(Call).FindBy("GUID", Guid);
    RequireFound(Piece.Exists(), "You do not have that piece of gear.");
    return Piece;
}

using FTextSet = std::unordered_set<FString, FKeyedHash, std::equal_to<>>;

/// The player's pieces by GUID, looked up once for a call that names many: a call then takes time that grows with
/// its list and the collection, not with their product. Writing to a piece keeps the places; removing one does not.
class FOwnedGear {
public:
    explicit FOwnedGear(FCall& Call) : m_List(GearList(Call)) {
        const FJsonArray& Pieces = m_List.Get().AsArray();
        // The first of a GUID found twice is the one that a single look-up finds.
        for (size_t Index = 0; Index < Pieces.size(); ++Index)
            m_Places.try_emplace(Pieces[Index]["GUID"].AsString(), Index);
    }

    /// Refuses a piece that the player does not have.
    FDocument operator()(const FString& Guid) const {
        const auto Found = m_Places.find(Guid);
        RequireFound(Found != m_Places.end(), "You do not have that piece of gear.");
        return m_List[Found->second];
    }

private:
    FDocument m_List;
    std::unordered_map<FString, size_t, FKeyedHash, std::equal_to<>> m_Places;
};

/// The game data's definitions of gear by key, in any case: read once for a call, however many pieces it weighs.
class FGearDefinitions {
public:
    explicit FGearDefinitions(FCall& Call) {
        // The first of a key found twice is the one that is found.
        for (const FJsonValue& Record : Call.Data("GameData.Gear").AsArray())
            m_ByKey.try_emplace(ToLower(Record["uniqueKey"].AsString()), &Record);
    }

    /// The definition of the piece; refuses one that is no longer made.
    const FJsonValue& operator()(const FDocument& Piece) const {
        const auto Found = m_ByKey.find(ToLower(Piece["ID"].Text()));
        Require(Found != m_ByKey.end(), "That piece of gear is no longer made.");
        return *Found->second;
    }

private:
    std::unordered_map<FString, const FJsonValue*, FKeyedHash, std::equal_to<>> m_ByKey;
};

/// The GUIDs that some character wears.
FTextSet WornGear(FCall& Call) {
    FTextSet Worn;
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
        for (const std::string_view Slot : Slots) {
            if (const FString& Guid = Character["gearSlots"][Slot].Text(); !Guid.empty()) Worn.insert(Guid);
        }
    }
    return Worn;
}

/// What each level of a piece of that rarity needs, from level 1; empty for an unknown rarity.
const FJsonValue& PointsNeeded(FCall& Call, const FString& Rarity) {
    return GearRules(Call)["GearPointsNeededToLevelUp"][Rarity];
}

/// The points needed to leave that level; 0 or less when it cannot be left.
int64 NeededAt(FCall& Call, const FString& Rarity, int64 Level) {
    if (Level > GearRules(Call)["MaxGearLevel"].AsInteger()) return -1;
    return ElementAt(PointsNeeded(Call, Rarity), Level - 1).AsInteger(-1);
}

/// Any effect of the rarity's list but the one named.
FJsonValue RollRandomEffect(FCall& Call, const FString& Rarity, const FString& Except = {}) {
    FJsonArray Names;
    for (const FJsonValue& Effect : GearRules(Call)["RandomGearEffects"][Rarity].AsArray()) {
        if (Effect["EffectName"].AsString() != Except) Names.push_back(Effect["EffectName"]);
    }
    const FJsonValue Name = Call.Dice.Pick(Names);
    Require(!Name.IsNull(), "There is no random effect for that rarity.");
    return Name;
}

/// What feeding the pieces gives, before anything changes.
struct FFeed {
    int64 Cost = 0;
    int64 Points = 0;
    int64 ModMaterial = 0;
};

FFeed WeighFeed(FCall& Call, const FGearDefinitions& Definitions, const FDocument& Target,
                const std::vector<FDocument>& Fed) {
    const FJsonValue& Rules = GearRules(Call);
    FFeed Feed;
    for (const FDocument& Piece : Fed) {
        const int64 Level = Piece["level"].Int();
        const FString& Rarity = Definitions(Piece)["rarity"].AsString();
        Feed.Cost += static_cast<int64>(static_cast<double>(Level) * Rules["GearBreakdownCostBaseline"].AsNumber());
        const double Same =
            Piece["ID"].Text() == Target["ID"].Text() ? Rules["IdenticalGearFeedMultiplier"].AsNumber() : 1.0;
        const auto Base = static_cast<double>(Level * ElementAt(PointsNeeded(Call, Rarity), 0).AsInteger());
        Feed.Points += static_cast<int64>(Base * Same);
        const double Chance = ElementAt(Rules["ChanceForModMaterial"][Rarity], Level - 1).AsNumber();
        if (Call.Dice.Chance(Chance)) Feed.ModMaterial += 1;
    }
    return Feed;
}

/// Spends the points on levels as the game's preview does; a level of the table's list adds a random effect.
/// Points beyond the top level become ModMaterial.
int64 LevelUpGear(FCall& Call, const FDocument& Target, const FString& Rarity) {
    const FJsonValue& Rules = GearRules(Call);
    const int64 MaxLevel = Rules["MaxGearLevel"].AsInteger();
    FDocument Level = Target["level"];
    FDocument Points = Target["points"];
    for (int64 Needed = NeededAt(Call, Rarity, Level.Int());
         Needed > 0 && Level.Int() < MaxLevel && Points.Int() >= Needed; Needed = NeededAt(Call, Rarity, Level.Int())) {
        Points -= Needed;
        Level += 1;
        const auto IsReached = [&](const FJsonValue& Unlock) { return Unlock.AsInteger() == Level.Int(); };
        if (std::ranges::any_of(Rules["LevelsWhereRandomEffectsAreAdded"].AsArray(), IsReached)) {
            Target["randomEffectNames"].Add(RollRandomEffect(Call, Rarity));
        }
    }
    if (Level.Int() < MaxLevel) return 0;
    const int64 Converted =
        static_cast<int64>(static_cast<double>(Points.Int()) / Rules["ExcessGearPointConversionFactor"].AsNumber(1.0));
    Points = 0;
    return Converted;
}

}  // namespace

SERVER_FUNCTION(set_all_gear) {
    const FString& Id = Call.Args["characterID"].Text(1, MaxKeyLength);
    const FDocument Character = OwnedCharacter(Call, Id);

    const FGearDefinitions Definitions(Call);
    FJsonObject Worn;
    std::set<FString> Seen;
    for (const std::string_view Slot : Slots) {
        const FString& Guid = Call.Args[Slot].Text(0, MaxKeyLength);
        Worn.Set(Slot, Guid);
        if (Guid.empty()) continue;
        Require(Seen.insert(Guid).second, "A piece can be worn only once.");
        const FJsonValue& Made = Definitions(OwnedGear(Call, Guid));
        Require(Made["characterName"].AsString() == Id && Made["gearSlot"].AsString() == Slot,
                "That piece is not made for that slot of that character.");
    }
    Character["gearSlots"] = Worn;
    for (const FString& Guid : Seen) OwnedGear(Call, Guid)["New"] = false;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(mark_new_gear_as_seen) {
    const FOwnedGear Owned(Call);
    for (const FArgument& Guid : Call.Args["gearGUIDs"].List()) Owned(Guid.Text(1, MaxKeyLength))["New"] = false;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(breakdown_gear) {
    const FString& TargetGuid = Call.Args["targetGearID"].Text(1, MaxKeyLength);
    const FDocument Target = OwnedGear(Call, TargetGuid);
    const FGearDefinitions Definitions(Call);
    const FString Rarity = Definitions(Target)["rarity"].AsString();

    const FOwnedGear Owned(Call);
    const FTextSet Worn = WornGear(Call);
    FTextSet Guids;
    std::vector<FDocument> Fed;
    for (const FArgument& Argument : Call.Args["breakdownGearIDs"].List()) {
        const FString& Guid = Argument.Text(1, MaxKeyLength);
        Require(Guid != TargetGuid, "A piece cannot be fed to itself.");
        Require(Guids.insert(Guid).second, "A piece can be fed only once.");
        Require(!Worn.contains(Guid), "Take the piece off before feeding it.");
        Fed.push_back(Owned(Guid));
    }
    Require(!Fed.empty(), "Choose the pieces to feed.");

    const FFeed Feed = WeighFeed(Call, Definitions, Target, Fed);
    if (Feed.Cost > 0) Spend(Call, "SoftCurrency", Feed.Cost);
    Target["points"] += Feed.Points;
    const int64 ModMaterial = Feed.ModMaterial + LevelUpGear(Call, Target, Rarity);
    const FDocument Result = OwnedGear(Call, TargetGuid);
    const FJsonObject Piece = Result.Get().AsObject();
    GearList(Call).RemoveIf([&](const FJsonValue& Element) { return Guids.contains(Element["GUID"].AsString()); });
    // The fed pieces are gone, so the same feeding sent again is refused and counts nothing.
    CountDeed(Call, EDeed::GearUpgraded);

    FJsonArray Rewards;
    if (ModMaterial > 0) {
        AddCurrency(Call, "ModMaterial", ModMaterial);
        Rewards.push_back(
            FJsonObject{{"__type", "Reward_FixedCurrency"},
                        {"CurrencyReward", FJsonObject{{"CurrencyType", "ModMaterial"}, {"Amount", ModMaterial}}}});
    }
    return {{"updatedPlayerProfile", Call.ProfileRecord()},
            {"currencyReward", Rewards},
            {"targetGearLevel", Piece["level"]},
            {"targetGearPoints", Piece["points"]}};
}

SERVER_FUNCTION(reroll_random_gear_effect) {
    // A caller that names no request and sends this again has most likely lost the reply: the profile it paid for.
    if (MayBeResend(Call)) return Call.ProfileRecord();
    const FDocument Piece = OwnedGear(Call, Call.Args["gearGUID"].Text(1, MaxKeyLength));
    const FString Rarity = FGearDefinitions(Call)(Piece)["rarity"].AsString();
    FDocument Effect = Piece["randomEffectNames"][Call.Args["index"].Int(0)];
    RequireFound(Effect.Exists(), "That piece has no such random effect.");

    constexpr std::array<std::string_view, 4> Rarities{"Common", "Rare", "Epic", "Legendary"};
    const int64 Rank = std::ranges::find(Rarities, Rarity) - Rarities.begin();
    Spend(Call, "ModMaterial", ElementAt(GearRules(Call)["RerollCost"], Rank).AsInteger());
    Effect = RollRandomEffect(Call, Rarity, Effect.Text());
    return Call.ProfileRecord();
}

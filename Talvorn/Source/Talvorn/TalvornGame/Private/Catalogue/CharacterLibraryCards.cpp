/*
 * Builds the character cards that the UI shows, for the player's characters and for AI opponents.
 * Both kinds take the same path: start stats from base row, level and stars, then the effects of
 * gear and skills, then a card filled from the result and a threat value. Player cards come from a
 * record plus gear and can be decorated with mode-specific extras. The list methods choose the
 * records and fall back to a default record for characters the player has none of.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Core/Containers.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/BattleRecords.h"
#include "Profile/Records/GearData.h"
#include "Progression/ArenaManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Store/Price.h"

namespace {

/// A card with what player and opponent cards have in common.
UCharacterCardData* CreateCard(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating,
                               const FCharacterCardStats& Stats) {
    // Defense is left out because the callers fill it from different sources: player cards from
    // the computed stats, opponents from the base row.
    UCharacterCardData* Card = NewObject<UCharacterCardData>();
    Card->Name = BaseStats.uniqueKey;
    Card->BaseCharacterName = EnumName(BaseStats.BaseCharacterType);
    Card->CharacterClass = BaseStats.Class;
    Card->CharacterTier = BaseStats.CharacterTier;
    Card->Level = Level;
    Card->StarRating = StarRating;
    Card->Attack = Stats.Attack;
    Card->Health = Stats.Health;
    return Card;
}

void Equip(UCharacterCardData& Card, UGearCardData* Gear) {
    // Gear must not be null. A piece whose slot type has no place on the card is ignored, and a
    // second piece for the same slot replaces the first.
    if (TObjectPtr<UGearCardData>* Slot = FindAt(Card.gearItems, Gear->SlotType)) *Slot = Gear;
}

/// The back end keeps no mercenary figures, so every card shows the same ones.
std::shared_ptr<FMercenaryCardInfo> MakeMercenaryInfo(bool bForHire) {
    constexpr int32 HireAmount = 500;
    return std::make_shared<FMercenaryCardInfo>(FMercenaryCardInfo{
        .Earned = 500,
        .Hired = 5,
        .HirePrice = bForHire ? UCurrencyPrice::Create(ECurrencyType::SoftCurrency, HireAmount) : nullptr,
    });
}

bool IsOnRemoteMission(const UPlayerProfile* Profile, FName CharacterId) {
    // Without a profile or a mission manager, the character counts as not on a mission.
    const URemoteMissionManager* Missions = Profile ? Profile->GetRemoteMissionManager() : nullptr;
    return Missions && Missions->IsCharacterOnMission(CharacterId);
}

}  // namespace

FCharacterRecord UCharacterLibrary::MakeDefaultCharacterRecord(FName CharacterId) {
    // Skill levels start at 1, one for each of the five skills, and the members not named here
    // keep their defaults.
    return {.ID = CharacterId, .level = 1, .specialLevels = {1, 1, 1, 1, 1}};
}

UCharacterCardData* UCharacterLibrary::BuildCharacterCardData(const FCharacterRecord& Record,
                                                              const std::vector<FGearRecord>& Gear,
                                                              const FCardDecorations& Decorations) const {
    const FCharacterBaseStats& BaseStats = GetCharacterBaseStats(Record.ID);
    const FCharacterEffectSources Sources = CollectStatEffects(Record, &Gear);
    FCharacterCardStats Stats = MakeStartStats(BaseStats, Record.level, Record.starRating);
    // Effects are applied on top of the start stats, and this must come before the card and the
    // threat value read Stats.
    ApplyStatEffects(Sources, GetCharacterGlobalData(), Stats);

    UCharacterCardData* Card = CreateCard(BaseStats, Record.level, Record.starRating, Stats);
    Card->StartingStarLevel = BaseStats.StartingStarLevel;
    Card->Defense = Stats.Defense;
    Card->CritChance = Stats.CriticalHitChance;
    Card->CritDamageMult = Stats.CritMultiplier;
    Card->StunChance = Stats.StunChance;
    Card->StunResistChance = Stats.StunResistance;
    Card->LethalChance = Stats.LethalAttackChance;
    Card->LethalDamageMult = Stats.LethalAttackMultiplier;
    Card->PowerGenerationRate = Stats.PowerGenBonus;
    Card->CurrentXP = Record.curXP;
    Card->XPToNextLevel = GetRequiredXPForLevel(Record.level);
    Card->Shards = Record.shards;
    Card->ShardsToNextStar = GetShardsRequired(BaseStats, Record.starRating);
    Card->ThreatValue = WeighThreat(Stats, Sources);
    Card->Skills = BaseStats.Skills;
    // Counts the new pieces in all the gear passed in, not just those that end up in a slot below.
    Card->NewGearCount = static_cast<int32>(std::ranges::count_if(Gear, &FGearRecord::New));
    Card->gearSet = BaseStats.GearSet;
    for (UGearCardData* Piece : Sources.Gear) {
        // The gear passed in may include pieces that this record does not wear. Only those whose
        // GUID is in its slots appear on the card.
        if (Record.gearSlots.Contains(Piece->GUID)) Equip(*Card, Piece);
    }
    // Decorations come last because they read the finished card, such as its Name.
    for (const ECharacterCardDecorations Decoration : Decorations) Decorate(*Card, Record, Decoration);
    return Card;
}

void UCharacterLibrary::Decorate(UCharacterCardData& Card, const FCharacterRecord& Record,
                                 ECharacterCardDecorations Decoration) const {
    const UPlayerProfile* Profile = GetGameInstance().GetPlayerProfile();
    switch (Decoration) {
        case ECharacterCardDecorations::MP:
            if (const UArenaManager* Arena = Profile ? Profile->GetArenaManager() : nullptr) {
                // Held by pointer, so a card without arena data differs from one with zero pips.
                Card.ArenaPips = std::make_shared<int32>(Arena->GetCharacterPipCount(Record));
            }
            break;
        case ECharacterCardDecorations::Merc_Internal:
        case ECharacterCardDecorations::Merc_External:
            Card.MercenaryInfo = MakeMercenaryInfo(Decoration == ECharacterCardDecorations::Merc_External);
            break;
        case ECharacterCardDecorations::Remote_Mission_Restriction:
            // The object is attached only while the character is on a mission, so other cards keep
            // RemoteMissionData as it was.
            if (IsOnRemoteMission(Profile, Card.Name)) Card.RemoteMissionData = NewObject<URemoteMissionCharData>();
            break;
        // This decoration adds nothing to the card here.
        case ECharacterCardDecorations::Price: break;
    }
}

UCharacterCardData* UCharacterLibrary::GetCharacterCardData(FName CharacterId, const UPlayerProfile* Profile,
                                                            const FCardDecorations& Decorations) const {
    // Otherwise an unknown id would silently get a card made from the default row.
    if (!FindCharacterBaseStats(CharacterId)) return nullptr;

    bool bHasRecord = false;
    const FCharacterRecord Record =
        Profile ? Profile->GetCharacterRecord(CharacterId, &bHasRecord) : FCharacterRecord();
    // Covers both a missing profile and a character the player has no record of. The default card
    // is built without the requested decorations.
    if (!bHasRecord) return GetDefaultCharacterCardData(CharacterId);
    return BuildCharacterCardData(Record, GetEquippedGear(Profile, CharacterId), Decorations);
}

UCharacterCardData* UCharacterLibrary::GetDefaultCharacterCardData(FName CharacterId) const {
    // The empty gear list leaves the slots empty and the stats without gear effects.
    return BuildCharacterCardData(MakeDefaultCharacterRecord(CharacterId), {});
}

FCharacterCards UCharacterLibrary::GetCharacterCardDataFromRecords(const std::vector<FCharacterRecord>& Records,
                                                                   const FCardDecorations& Decorations) const {
    FCharacterCards Cards;
    // No gear is passed, so these cards show stats without it, even if the records name worn
    // pieces.
    for (const FCharacterRecord& Record : Records) Cards.push_back(BuildCharacterCardData(Record, {}, Decorations));
    return Cards;
}

FCharacterCards UCharacterLibrary::GetCharacterCardDataFromRecordsAndGear(const std::vector<FCharacterRecord>& Records,
                                                                          const std::vector<FGearRecord>& Gear) const {
    FCharacterCards Cards;
    for (const FCharacterRecord& Record : Records) {
        std::vector<FGearRecord> Worn;
        // Each record gets just the pieces it wears, so NewGearCount on these cards counts worn
        // pieces only.
        std::ranges::copy_if(Gear, std::back_inserter(Worn),
                             [&](const FGearRecord& Piece) { return Record.gearSlots.Contains(Piece.GUID); });
        Cards.push_back(BuildCharacterCardData(Record, Worn));
    }
    return Cards;
}

FCharacterCards UCharacterLibrary::GetCharacterCardDataList(const UPlayerProfile* Profile,
                                                            const FCardDecorations& Decorations, bool bIncludeOnMission,
                                                            bool bIncludeLocked) const {
    if (!Profile) return {};
    const std::vector<FCharacterRecord> Records = Profile->GetCharacterRecords();

    FCharacterCards Cards;
    for (const FCharacterRecord& Record : Records) {
        // Zero stars means that the player has a record, perhaps with shards, but has not unlocked
        // the character.
        if (!bIncludeLocked && Record.starRating == 0) continue;
        if (!bIncludeOnMission && IsOnRemoteMission(Profile, Record.ID)) continue;
        // A record whose character is not in the game data gives null and is left out.
        if (UCharacterCardData* Card = GetCharacterCardData(Record.ID, Profile, Decorations)) Cards.push_back(Card);
    }
    if (!bIncludeLocked) return Cards;

    for (const FCharacterBaseStats& Character : GetAllCharacterBaseStats()) {
        // Adds the collectable characters without a record. With three records, one of them at
        // zero stars, and five collectable characters that include those three, the list has five
        // cards with bIncludeLocked and two without, if none is on a mission.
        if (Character.IsCollectable() && !FindBy(Records, &FCharacterRecord::ID, Character.uniqueKey)) {
            Cards.push_back(GetDefaultCharacterCardData(Character.uniqueKey));
        }
    }
    return Cards;
}

FCharacterCards UCharacterLibrary::GetTeamSetCharacterCardData(ETeamType Team, const UPlayerProfile* Profile,
                                                               const FCardDecorations& Decorations) const {
    if (!Profile) return {};
    FCharacterCards Cards;
    for (const FName Member : Profile->GetTeam(Team)) {
        // Empty places are skipped, so positions in the result need not match those in the team. A
        // member missing from the game data leaves a null entry, which readers of the list have to
        // allow for.
        if (!Member.IsNone()) Cards.push_back(GetCharacterCardData(Member, Profile, Decorations));
    }
    return Cards;
}

UCharacterCardData* UCharacterLibrary::CreateAICharacterCardData(const FAIData& AI) const {
    const FCharacterBaseStats& BaseStats = GetCharacterBaseStats(AI.AICharacterID);
    FCharacterEffectSources Sources{.GearSet = BaseStats.GearSet};
    // Must come before ApplyStatEffects and WeighThreat, which both read Sources.
    CopyAISkillLevels(Sources, AI);
    // With no gear set, or an unknown one, the opponent is built without gear.
    if (const FAIGearSet* GearSet = FindAIGearSet(AI.GearSetID)) {
        for (const FAIGearRecord& Slot : GearSet->data.slots) {
            // Pieces that could not be created are dropped here, since Equip below dereferences
            // each one.
            if (UGearCardData* Piece = GetGameInstance().m_GearLibrary->CreateAIGearCardData(Slot))
                Sources.Gear.push_back(Piece);
        }
    }

    // The extra attack and health are part of the start stats, so they are in place before the
    // effects are applied.
    FCharacterCardStats Stats =
        MakeStartStats(BaseStats, AI.CharacterLevel, AI.StarRating, AI.AdditionalAttack, AI.AdditionalHealth);
    ApplyStatEffects(Sources, GetCharacterGlobalData(), Stats);

    UCharacterCardData* Card = CreateCard(BaseStats, AI.CharacterLevel, AI.StarRating, Stats);
    Card->Defense = BaseStats.Defense;
    // An opponent holds no shards, so it is as far from its next star as the rule says, and never ready to advance.
    Card->ShardsToNextStar = GetShardsRequired(BaseStats, AI.StarRating);
    Card->ThreatValue = WeighThreat(Stats, Sources);
    // Needs no GUID check as for players, because the sources hold only this opponent's own set.
    for (UGearCardData* Piece : Sources.Gear) Equip(*Card, Piece);
    return Card;
}

bool UCharacterLibrary::IsGearEquipped(const UGearCardData* Gear) const {
    // The piece names its supposed wearer, but the answer comes from that character's card as
    // built from the current profile. Gear must not be null, and a wearer that is not in the game
    // data gives false.
    const UCharacterCardData* Owner = GetCharacterCardData(Gear->CharacterName, GetGameInstance().GetPlayerProfile());
    return Owner && FindObjectBy(Owner->gearItems, &UGearCardData::GUID, Gear->GUID);
}

/*
 * Registers the card types' fields for reflection and derives a character's mesh from the gear on
 * its card.
 */
#include "Catalogue/CharacterCardData.h"

REFLECT(URemoteMissionCharData) {
    FIELDS(RemoteMissionExpirationTime);
}

REFLECT(UCharacterCardData) {
    FIELDS(CardType, StarRating, StartingStarLevel, Attack, Health, Defense, CritChance, CritDamageMult, StunChance,
           StunResistChance, LethalChance, LethalDamageMult, PowerGenerationRate, BaseCharacterName, Level, CurrentXP,
           XPToNextLevel, Shards, ShardsToNextStar, ThreatValue, bIsDraggable, bShowDefaultCharacter, bCurrentlyOnTeam,
           bIsOpponent, Skills, NewGearCount, CharacterClass, CharacterTier, RemoteMissionData, gearSet, gearItems);
}

REFLECT(UCharacterCardGroupData) {
    FIELDS(Cards);
}

ECharacterMeshType UCharacterCardData::GetMeshType(int32 MaxGearLevel) const {
    if (std::ranges::any_of(gearItems, [](const UGearCardData* Gear) { return !Gear; }))
        return ECharacterMeshType::Basic;
    // The return above has ruled out empty slots, so each piece can be read here. One piece below
    // the maximum is enough to lose Elite: with MaxGearLevel 20, levels 20, 20 and 19 give
    // Upgraded.
    const bool bAllAtMaximum =
        std::ranges::all_of(gearItems, [&](const UGearCardData* Gear) { return Gear->Level == MaxGearLevel; });
    return bAllAtMaximum ? ECharacterMeshType::Elite : ECharacterMeshType::Upgraded;
}

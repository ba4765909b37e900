/*
 * Defines effects that raise a character stat, either permanently or for a time after tagging in,
 * along with a few reward effects. The basic boost looks up its label and icon by stat and answers
 * separate queries for flat and percent bonuses. The tag-in variant reuses that text but applies a
 * buff class chosen by stat, then sets its value, trigger and duration. Its level-up text is
 * formatted in two passes, the second adding the times.
 */
#include "Effects/Definitions/StatEffects.h"

#include "App/TalvornGameInstance.h"
#include "Effects/Buffs/DefenseBuffs.h"
#include "Effects/Buffs/OffenseBuffs.h"
#include "GameConstants.h"

namespace {

struct FStatLook {
    FName TextKey;
    ECharacterEffectIcon Icon;
};

// Stats missing from this table still work: the icon falls back to IconType and the text gets no
// "stat" argument. A new boostable stat needs a row here to have a label.
const std::map<EBoostableStat, FStatLook> StatLooks{
    {EBoostableStat::Health, {"Health", ECharacterEffectIcon::Health}},
    {EBoostableStat::Attack, {"Attack", ECharacterEffectIcon::Attack}},
    {EBoostableStat::Defense, {"Defense", ECharacterEffectIcon::Defense}},
    {EBoostableStat::CriticalHitChance, {"CritChance", ECharacterEffectIcon::CriticalHit}},
    {EBoostableStat::FastAttackChance, {"FastAttackChance", ECharacterEffectIcon::FastAttack}},
    {EBoostableStat::LethalAttackChance, {"LethalAttackChance", ECharacterEffectIcon::LethalAttack}}};

/// Null for the stats that cannot change during a fight.
UClass* FindTemporaryBuffClass(EBoostableStat Stat) {
    switch (Stat) {
        case EBoostableStat::Defense: return UBuff_Defense::StaticClass();
        case EBoostableStat::CriticalHitChance: return UBuff_CritChance::StaticClass();
        case EBoostableStat::FastAttackChance: return UBuff_FastAttackChance::StaticClass();
        case EBoostableStat::LethalAttackChance: return UBuff_LethalChance::StaticClass();
        // Health and Attack end up here, so a tag-in boost of either has no buff class.
        default: return nullptr;
    }
}

}  // namespace

REFLECT(UCharacterEffectDefinition_BasicStatBoost) {
    FIELDS(StatToBoost);
}

ECharacterEffectIcon UCharacterEffectDefinition_BasicStatBoost::GetIconType() const {
    return StatLooks.contains(StatToBoost) ? StatLooks.at(StatToBoost).Icon : IconType;
}

FText UCharacterEffectDefinition_BasicStatBoost::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                           UCharacterCardData*) const {
    // Starting from the normal arguments keeps "stat" and "plusMinus" available to the level-up
    // template. The sign is therefore that of the current level, not the new one.
    FFormatNamedArguments Arguments = GetArguments(InCurrentLevel, nullptr);
    Arguments["oldVal"] = GetStatValueText(InCurrentLevel);
    Arguments["newVal"] = GetStatValueText(InNewLevel);
    AddAffectedArguments(Arguments);
    return FText::Format(GetLevelUpTemplate(), Arguments);
}

void UCharacterEffectDefinition_BasicStatBoost::Configure(UBuff_StatBoost& Buff, int32 Level) const {
    // Stat, mode and value go over in one call, so the buff never holds a value without knowing
    // which stat it belongs to.
    Buff.SetBoost(StatToBoost, bIsPercentBoost, GetValueAtLevel(Level));
}

FFormatNamedArguments UCharacterEffectDefinition_BasicStatBoost::GetArguments(int32 Level,
                                                                              const UCharacterCardData*) const {
    FFormatNamedArguments Arguments{
        {"plusMinus", GetValueAtLevel(Level) >= 0.0f ? GetGameText(TextTable::UI, TextKey::PlusText) : FText()},
        {"val", GetStatValueText(Level)}};
    if (StatLooks.contains(StatToBoost))
        Arguments["stat"] = GetGameText(TextTable::Stats, StatLooks.at(StatToBoost).TextKey);
    return Arguments;
}

float UCharacterEffectDefinition_BasicStatBoost::Flat(EBoostableStat Stat, int32 Level) const {
    // Flat and Percent split one boost by mode, so at most one of them is non-zero for a given
    // stat. A flat 50 on Health gives Flat 50 and Percent 0, and both give 0 for other stats.
    return Stat == StatToBoost && !bIsPercentBoost ? GetPermanentBoost(Level) : 0.0f;
}

float UCharacterEffectDefinition_BasicStatBoost::Percent(EBoostableStat Stat, int32 Level) const {
    return Stat == StatToBoost && bIsPercentBoost ? GetPermanentBoost(Level) : 0.0f;
}

FText UCharacterEffectDefinition_BasicStatBoost::GetStatValueText(int32 Level) const {
    // The format follows IsPercentValue rather than bIsPercentBoost, so display and boost mode are
    // separate questions.
    return IsPercentValue() ? GetPercentText(GetValueAtLevel(Level)) : FText::AsNumber(GetValueAtLevel(Level));
}

REFLECT(UCharacterEffectDefinition_StatBoostOnTagIn) {
    FIELDS(BaseDuration, DurationPerLevelChange);
}

UBuffComponent* UCharacterEffectDefinition_StatBoostOnTagIn::ApplyToCharacter(
    int32 Level, ACombatCharacter* Fighter, const FGameModifierSourceDescription& Source) const {
    // The cast gives null both when no buff was returned and when the buff is not a UValueBuff;
    // the method then stops before touching it.
    auto* Buff = Cast<UValueBuff>(AddBuffWithSource(Fighter, FindTemporaryBuffClass(StatToBoost), Source));
    if (!Buff) return nullptr;
    Buff->SetBuffValue(GetValueAtLevel(Level));
    Buff->SetIsPercentBased(bIsPercentBoost);
    // The boost is tied to swapping in, and the duration set next limits each trigger rather than
    // the buff itself.
    Buff->SetTriggerOnSwapIn(true, 1.0f);
    Buff->SetTriggerDuration(GetDuration(Level));
    Buff->SetNumberOfTriggerEvents(-1);
    return Buff;
}

FText UCharacterEffectDefinition_StatBoostOnTagIn::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                             UCharacterCardData*) const {
    // The first pass fills the stat and value placeholders and must leave {oldTime} and {newTime}
    // in the text for the second pass to replace.
    const FText Text = Super::GetLevelUpDescriptionText(InCurrentLevel, InNewLevel, nullptr);
    return FText::Format(
        Text, FFormatNamedArguments{{"oldTime", GetDuration(InCurrentLevel)}, {"newTime", GetDuration(InNewLevel)}});
}

FFormatNamedArguments UCharacterEffectDefinition_StatBoostOnTagIn::GetArguments(int32 Level,
                                                                                const UCharacterCardData* Card) const {
    FFormatNamedArguments Arguments = Super::GetArguments(Level, Card);
    // Added on top of the inherited arguments, so the template can use the stat, sign and value
    // together with the time.
    Arguments["time"] = GetDuration(Level);
    return Arguments;
}

REFLECT(UCharacterEffectDefinition_XP) {}

void UCharacterEffectDefinition_XP::Configure(UBuff_XP& Buff, int32) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
}

REFLECT(UCharacterEffectDefinition_GearRewardChance) {}

FFormatNamedArguments UCharacterEffectDefinition_GearRewardChance::GetArguments(int32 Level,
                                                                                const UCharacterCardData*) const {
    // The effect's main value is itself the probability, so it is published as "chance" and no
    // separate amount exists.
    return {{"chance", GetStyledValue(Level)}};
}

REFLECT(UCharacterEffectDefinition_RemoteCreditRewards) {}

/*
 * Holds what a fight is set up with, namely the character definitions of both sides and the fight
 * modifiers, next to configured values such as distances, in one object reached through Get. The
 * Add methods only append, so entries of an earlier fight stay in the lists until the Clear
 * methods run.
 */
#include "App/PersistentGameData.h"

#include "App/DebugCombatData.h"
#include "Effects/FightModifierBase.h"
#include "World/Engine.h"

REFLECT(FGlobalFightModifiers) {
    FIELDS(PlayerGearDisabled, PlayerHealingDisabled, AIGearDisabled, AIHealingDisabled);
}

REFLECT(UPersistentGameData) {
    CONFIG("GameData");
    FIELDS(FightDistance, FightDistanceSlop, MinFightDistance, MaxFightDistance, DashDistance, MeshTypePrefix,
           GlobalFightModifiers, CurrentAICharDefinitions, CurrentPlayerCharDefinitions, FightModifiers,
           DebugCombatData);
}

REFLECT(UDebugCombatData) {
    FIELDS(DrawDamageData, textOffsetX, textOffsetY, textStartX, textStartY, PlayerDamageEvents, AIDamageEvents);
}

REFLECT(UGameAssetReference) {}

UPersistentGameData& UPersistentGameData::Get() {
    // Without a running engine, as in tools and small tests, the default object holds the same configuration.
    UPersistentGameData* Singleton = GEngine ? Cast<UPersistentGameData>(GEngine->GetGameSingleton()) : nullptr;
    // The result is a reference, so callers needn't test it. Without an engine, writes land in the
    // shared default object.
    return Singleton ? *Singleton : *GetMutableDefault<UPersistentGameData>();
}

void UPersistentGameData::ClearCharacterDefinitions() {
    CurrentPlayerCharDefinitions.clear();
    CurrentAICharDefinitions.clear();
}

void UPersistentGameData::AddPlayerCharacterDefinition(const FCharacterDefinition& Definition) {
    CurrentPlayerCharDefinitions.push_back(Definition);
}

void UPersistentGameData::AddAICharacterDefinition(const FCharacterDefinition& Definition) {
    CurrentAICharDefinitions.push_back(Definition);
}

void UPersistentGameData::AddFightModifiers(const std::vector<TObjectPtr<UFightModifierBase>>& Modifiers) {
    // A reply leaves a null entry for a modifier of an unknown type.
    for (UFightModifierBase* Modifier : Modifiers) {
        // Keeping nulls out here lets the loop below call each entry without a check.
        if (Modifier) FightModifiers.push_back(Modifier);
    }
    for (UFightModifierBase* Modifier : FightModifiers) Modifier->OnAddedToFightSetup();
}

void UPersistentGameData::ClearFightModifiers() {
    FightModifiers.clear();
    // The global switches return to their defaults together with the list, so that none of them
    // outlasts the modifiers.
    GlobalFightModifiers = {};
}

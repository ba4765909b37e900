#pragma once

#include "Combat/CharacterDefinition.h"
#include "GameEnums.h"
#include "Object/Object.h"

#include <vector>

class UDebugCombatData;
class UFightModifierBase;
struct FDamageAccumulator;

/// Switches that fight modifiers set for a whole fight.
struct FGlobalFightModifiers {
    DECLARE_STRUCT(FGlobalFightModifiers)
    bool PlayerGearDisabled = false;
    bool PlayerHealingDisabled = false;
    bool AIGearDisabled = false;
    bool AIHealingDisabled = false;
};

/// The game singleton. It carries the fight-distance tuning, and the set-up of the next fight from the menus to the
/// fight map.
class UPersistentGameData : public UObject {
    DECLARE_CLASS(UPersistentGameData, UObject)
public:
    /// The engine's one instance.
    static UPersistentGameData& Get();

    void ClearCharacterDefinitions();
    void AddPlayerCharacterDefinition(const FCharacterDefinition& Definition);
    void AddAICharacterDefinition(const FCharacterDefinition& Definition);

    /// Appends the modifiers, then runs the pre-fight set-up of every modifier held, the earlier ones too.
    void AddFightModifiers(const std::vector<TObjectPtr<UFightModifierBase>>& Modifiers);
    /// Drops the modifiers and the global switches that they set.
    void ClearFightModifiers();

    void SetGameModeType(EGameModeType Type) { GameModeType = Type; }
    /// The kind of the fight being set up, or of the last one fought.
    EGameModeType GetGameModeType() const { return GameModeType; }
    bool IsRaidBattle() const { return GameModeType == EGameModeType::Raid; }

    /// Hooks for an on-screen damage log. This game has none, so they record and show nothing.
    void RecordDebugDamageEvent(const FDamageAccumulator&) {}
    void ToggleDebugDamageData() {}

    /// The standard distance between the two fighters on the combat line, and the AI's tolerance around it.
    float FightDistance = 0.0f;
    float FightDistanceSlop = 0.0f;
    float MinFightDistance = 0.0f;
    float MaxFightDistance = 0.0f;
    float DashDistance = 0.0f;
    FString MeshTypePrefix;

    FGlobalFightModifiers GlobalFightModifiers;
    /// The teams of the next fight, in team order. The configuration presets them for a Debug fight.
    std::vector<FCharacterDefinition> CurrentAICharDefinitions;
    std::vector<FCharacterDefinition> CurrentPlayerCharDefinitions;
    std::vector<TObjectPtr<UFightModifierBase>> FightModifiers;
    TObjectPtr<UDebugCombatData> DebugCombatData;

private:
    EGameModeType GameModeType = EGameModeType::Debug;
};

/// A class that content can name to keep assets in reach.
class UGameAssetReference : public UObject {
    DECLARE_CLASS(UGameAssetReference, UObject)
    std::vector<TObjectPtr<UObject>> Assets;
};

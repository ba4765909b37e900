#pragma once

#include "Combat/CombatTypes.h"
#include "Effects/EffectTypes.h"
#include "GameEnums.h"

class ACombatGameMode;
class UTexture2D;

DECLARE_ENUM(EFightModiferAffects, All, Player, AI, Boss, MAX);

/// A special rule of one battle.
class UFightModifierBase : public UObject {
    DECLARE_CLASS(UFightModifierBase, UObject)
public:
    /// Runs before the fight map loads, possibly more than once.
    virtual void OnAddedToFightSetup() {}
    /// Runs as the fight starts. The base applies the modifier to each affected fighter.
    virtual void ApplyToGameMode(ACombatGameMode* GameMode);
    virtual void ApplyToCharacter(ACombatCharacter* /*Fighter*/) {}
    bool IsCharacterAffected(const ACombatCharacter* Fighter) const;
    /// The player's fighters first.
    FFighterList GatherAffectedCharacters(const ACombatGameMode* GameMode) const;

    /// The rows "X_Name" and "X_Desc" of the table FightModifiers, where X is GetTextKey.
    virtual FText GetModifierName() const;
    virtual FText GetModifierDescription() const;
    virtual UTexture2D* GetModifierIcon() const;
    /// A battle's data belongs to no world, so this is the one being played.
    UWorld* GetWorld() const override;

    EFightModiferAffects WhoIsAffected = EFightModiferAffects::All;
    /// Empty stands for every class.
    std::vector<ECharacterCardClasses> ClassesAffected;
    bool bHideFromUI = false;
    /// Set by each subclass; it picks the icon.
    EFightModifierType FightModifierType = EFightModifierType::MAX;

protected:
    /// By default the name of the modifier's type.
    virtual FString GetTextKey() const;
};

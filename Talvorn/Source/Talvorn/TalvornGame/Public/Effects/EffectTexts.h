#pragma once

#include "Combat/CombatEnums.h"
#include "Effects/FloatRange.h"
#include "GameEnums.h"

// The phrases that effect descriptions are made of. One with nothing to say is empty.

/// A row of the table CharacterEffectDefinitions, with the arguments filled in.
FText GetEffectText(FName Key, const FFormatNamedArguments& Arguments = {});

/// With up to two decimals.
FText GetPercentText(float Fraction);
/// Lists the attacks, by group where one is complete, inside the template "ForAttacks" or "WhileAttacking".
FText GetAttackTypesText(const std::vector<ECombatAttackType>& AttackTypes, FName TemplateKey, bool bJoinWithAnd);
FText GetHealthRangeText(const FFloatRange& Range);
FText GetGameModesText(const std::vector<EGameModeType>& GameModes);
FText GetChanceUpgradeText(float OldChance, float NewChance);
/// Turns "{nl}" into a line break.
FText FormatNewLines(const FText& Text);

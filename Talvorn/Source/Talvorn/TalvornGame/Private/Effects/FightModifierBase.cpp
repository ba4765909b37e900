/*
 * Decides which fighters a modifier touches and looks up the name, description and icon it is
 * shown with. Unless a modifier overrides ApplyToGameMode, applying it walks the fighters of both
 * teams, keeps those that pass IsCharacterAffected and hands each to ApplyToCharacter.
 */
#include "Effects/FightModifierBase.h"

#include "App/TalvornGameInstance.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "GameConstants.h"
#include "UI/Texture.h"

REFLECT(UFightModifierBase) {
    ABSTRACT();
    FIELDS(WhoIsAffected, ClassesAffected, bHideFromUI);
    FUNCTIONS(GetModifierName, GetModifierDescription, GetModifierIcon);
}

void UFightModifierBase::ApplyToGameMode(ACombatGameMode* GameMode) {
    for (ACombatCharacter* Fighter : GatherAffectedCharacters(GameMode)) ApplyToCharacter(Fighter);
}

bool UFightModifierBase::IsCharacterAffected(const ACombatCharacter* Fighter) const {
    using enum EFightModiferAffects;
    // An empty class list sets no limit; otherwise both the class and the side must match.
    if (!ClassesAffected.empty() && !HasElement(ClassesAffected, Fighter->CharacterClass)) return false;
    // Boss is asked of the fighter and not of its side, so a boss that is no player character is
    // matched by AI as well.
    if (WhoIsAffected == Boss) return Fighter->IsBoss();
    return WhoIsAffected == All || WhoIsAffected == (Fighter->IsPlayerCharacter() ? Player : AI);
}

UWorld* UFightModifierBase::GetWorld() const {
    return GetGameWorld();
}

FFighterList UFightModifierBase::GatherAffectedCharacters(const ACombatGameMode* GameMode) const {
    FFighterList Affected;
    for (const FFighterList* Team : {&GameMode->AllPlayers, &GameMode->AllAI}) {
        for (ACombatCharacter* Fighter : *Team) {
            if (IsCharacterAffected(Fighter)) Affected.emplace_back(Fighter);
        }
    }
    return Affected;
}

FString UFightModifierBase::GetTextKey() const {
    // The text keys are this enum name plus a suffix, so renaming an enumerator cuts the modifier
    // off from its table entries.
    return FString(EnumName(FightModifierType));
}

FText UFightModifierBase::GetModifierName() const {
    return GetGameText(TextTable::FightModifiers, FName(GetTextKey() + "_Name"));
}

FText UFightModifierBase::GetModifierDescription() const {
    return GetGameText(TextTable::FightModifiers, FName(GetTextKey() + "_Desc"));
}

UTexture2D* UFightModifierBase::GetModifierIcon() const {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->GetFightModifierIconRef(FightModifierType).LoadSynchronous() : nullptr;
}

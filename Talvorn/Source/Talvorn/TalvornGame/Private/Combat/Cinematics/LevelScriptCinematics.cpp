/*
 * Level script callbacks that put the two fighters into matinees for intros, super moves, clashes
 * and victories, and restore the fight afterwards. Each callback works out the cast through
 * FindCast and returns quietly if anything is missing. The cast is not stored between calls, so
 * start and finish callbacks must arrive at the same roles for the fighters to leave the groups
 * they joined. Super moves also pause, hide and later restore hazards, mirroring and the HUD.
 */
#include "Animation/MatineeActor.h"
#include "App/TalvornGameInstance.h"
#include "Combat/Cinematics/CinemaMiniGameEvent.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Hazards/HazardBase.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "GameConstants.h"
#include "World/Engine.h"
#include "World/MovementComponent.h"

namespace {

/// The two fighters in the ring, by their roles in a cinematic.
struct FCast {
    // Neither pointer is null in a cast made by FindCast, so the methods below do not check.
    ACombatCharacter* Lead;
    ACombatCharacter* Other;

    void Join(AMatineeActor& Matinee) const {
        Matinee.AddActorToGroup(MatineeGroup::AttackingCharacter, Lead);
        Matinee.AddActorToGroup(MatineeGroup::VictimCharacter, Other);
    }
    void Leave(AMatineeActor& Matinee) const {
        Matinee.RemoveActorFromGroup(MatineeGroup::AttackingCharacter, Lead);
        Matinee.RemoveActorFromGroup(MatineeGroup::VictimCharacter, Other);
    }
    // Gives a fixed order, player then opponent, whichever of them leads the cinematic.
    std::array<ACombatCharacter*, 2> PlayerFirst() const {
        return Lead->IsPlayerCharacter() ? std::array{Lead, Other} : std::array{Other, Lead};
    }
    void Mirror(bool bMirrored) const {
        for (ACombatCharacter* Fighter : PlayerFirst()) Fighter->SetAnimationsMirrored(bMirrored);
    }
};

/// Nothing without the matinee, the fight or either fighter.
std::optional<FCast> FindCast(const ATalvornLevelScriptActor& Script, const AMatineeActor* Matinee, bool bPlayerLeads) {
    ACombatCharacter* Player = Script.GetPlayerCharacter();
    ACombatCharacter* Opponent = Script.GetAICharacter();
    if (!Matinee || !Player || !Opponent) return std::nullopt;
    // Callers follow GetFight() without a further check once they hold a cast.
    return bPlayerLeads ? FCast{Player, Opponent} : FCast{Opponent, Player};
}

// With movement mode None the movement component no longer moves the fighter, so only the
// cinematic places him.
void HoldStill(ACombatCharacter& Fighter) {
    Fighter.GetCharacterMovement()->SetMovementMode(EMovementMode::None);
}

void SetHazardsHidden(const ACombatGameMode& Fight, bool bHide) {
    for (const auto& Team : {Fight.PlayerTeamSpawnedHazards, Fight.AITeamSpawnedHazards}) {
        for (AHazardBase* Hazard : Team) {
            // The lists can hold null entries, which are skipped.
            if (Hazard) Hazard->SetHiddenForCinematic(bHide);
        }
    }
}

void BringBackHUD(const ACombatGameMode& Fight) {
    IFightHUD* HUD = Fight.GetFightHUD();
    if (!HUD) return;
    HUD->AddHUDToScreen();
    HUD->RevealHUD();
    // Rounds up, so 12.3 seconds show as 13 and zero appears only when no time is left.
    HUD->SetFightTimerValue(CeilToInt(Fight.FightTimeRemaining));
}

}  // namespace

// ---- The opponent's intro

void ATalvornLevelScriptActor::SetMatineeActorsForIntro(AMatineeActor* InMatineeActor, ACinemaDummy*, ACinemaDummy*) {
    // The opponent leads the intro, and only the lead has its intro props switched on.
    const auto Fighters = FindCast(*this, InMatineeActor, false);
    if (!Fighters) return;
    Fighters->Join(*InMatineeActor);
    for (ACombatCharacter* Fighter : {Fighters->Lead, Fighters->Other}) {
        Fighter->SetActorHiddenInGame(false);
        Fighter->SetPropsIntroVisibility(Fighter == Fighters->Lead);
        HoldStill(*Fighter);
    }
    // Ends the loading screen only after both fighters are in their groups, visible and held
    // still.
    if (UTalvornGameInstance* Game = UTalvornGameInstance::Get()) Game->EndLoadingScreen();
}

void ATalvornLevelScriptActor::OnIntroMatineeFinished(AMatineeActor* InMatineeActor) {
    // The cast is used only as a check here; the fighters are not taken out of their groups.
    if (FindCast(*this, InMatineeActor, false)) GetFight()->OnIntroFinished(InMatineeActor);
}

// ---- Super moves

void ATalvornLevelScriptActor::SetMatineeActorsForSuper(AMatineeActor* InMatineeActor, bool MirrorAnimations,
                                                        ACinemaDummy*, ACinemaDummy*) {
    // The fighter performing the super leads. The flag passed to the calls below is false for him
    // and true for the victim.
    const auto Fighters = FindCast(*this, InMatineeActor, IsPlayerSuper());
    if (!Fighters) return;
    ACombatGameMode& Fight = *GetFight();
    Fight.bSuperCinematicPlaying = true;
    Fighters->Lead->OnSuperCinemaStarted(false);
    Fighters->Other->OnSuperCinemaStarted(true);
    Fighters->Join(*InMatineeActor);
    Fighters->Lead->SetUpForSuperCinema(false);
    Fighters->Other->SetUpForSuperCinema(true);
    SetHazardsHidden(Fight, true);
    Fighters->Mirror(MirrorAnimations);
    if (IFightHUD* HUD = Fight.GetFightHUD()) HUD->TakeHUDOffScreen();
}

void ATalvornLevelScriptActor::SwapMatineeActorsForSuper(AMatineeActor* NewMatineeActor, AMatineeActor* OldMatineeActor,
                                                         ACinemaDummy*, ACinemaDummy*) {
    const auto Fighters = FindCast(*this, NewMatineeActor, IsPlayerSuper());
    if (!Fighters || !OldMatineeActor) return;
    // Both fighters leave the old matinee before joining the new one, so they are never in the
    // groups of both. The rest of the super move setup stays in force.
    Fighters->Leave(*OldMatineeActor);
    Fighters->Join(*NewMatineeActor);
}

void ATalvornLevelScriptActor::OnMatineeMiniGameEventTriggered(const FCinemaMinigameProperties& MiniGameSettings,
                                                               ACombatCharacter* MiniGameOwner,
                                                               AMatineeActor* MatineeActor) {
    if (!GetFight() || !MiniGameOwner || !MatineeActor) return;
    // The fight is the outer object of the event. No pointer is kept here, because the event
    // destroys itself after blending out.
    auto* Event = NewObject<UCinemaMiniGameEvent>(GetFight());
    // Started before registration, so its settings and state are in place before it can tick.
    Event->Start(MiniGameSettings, MatineeActor, MiniGameOwner);
    Event->RegisterComponent();
}

void ATalvornLevelScriptActor::OnSuperMatineeFinished(AMatineeActor* InMatineeActor) {
    // IsPlayerSuper must still give the answer it gave at the start; otherwise the fighters would
    // be removed from each other's groups and the wrong super level hidden.
    const auto Fighters = FindCast(*this, InMatineeActor, IsPlayerSuper());
    if (!Fighters) return;
    ACombatGameMode& Fight = *GetFight();
    Fight.bSuperCinematicPlaying = false;
    Fighters->Leave(*InMatineeActor);
    SetLevelVisible(Fighters->Lead->GetSuperMoveLevelName(), false);
    GEngine->OverrideMaxTickRate = 0;
    // Mirroring is cleared before the fighters are told that the cinematic is over.
    Fighters->Mirror(false);
    for (ACombatCharacter* Fighter : Fighters->PlayerFirst()) Fighter->OnSuperCinemaCompleted();
    if (const ATalvornLevelScriptActor* MapScript = Get(this)) MapScript->SuperMoveCinematicFinished();
    SetHazardsHidden(Fight, false);
    // The HUD returns after combat is resumed, with its timer set again from the fight's remaining
    // time.
    Fight.PauseCombat(false);
    BringBackHUD(Fight);
}

// ---- The clash that ends an arena fight on time

void ATalvornLevelScriptActor::SetMatineeActorsForClashIntro(AMatineeActor* ClashIntroMatineeActor, ACinemaDummy*,
                                                             ACinemaDummy*) {
    // Nobody has won yet, so the player simply always takes the lead role.
    const auto Fighters = FindCast(*this, ClashIntroMatineeActor, true);
    if (!Fighters) return;
    for (ACombatCharacter* Fighter : Fighters->PlayerFirst()) {
        // Whatever either fighter was doing is cancelled before he joins the matinee.
        Fighter->CancelCurrentActions(0);
        Fighter->SetPropsClashVisibility();
        HoldStill(*Fighter);
    }
    Fighters->Join(*ClashIntroMatineeActor);
}

void ATalvornLevelScriptActor::OnClashIntroFinished(AMatineeActor* ClashIntroMatineeActor) {
    if (const auto Fighters = FindCast(*this, ClashIntroMatineeActor, true)) Fighters->Leave(*ClashIntroMatineeActor);
}

void ATalvornLevelScriptActor::SetMatineeActorsForClashVictory(AMatineeActor* ClashVictoryMatineeActor,
                                                               bool MirrorAnimations, ACinemaDummy*, ACinemaDummy*) {
    // From here the winner leads, so the opponent takes the attacking role if the player lost.
    const auto Fighters = FindCast(*this, ClashVictoryMatineeActor, IsPlayerVictory());
    if (!Fighters) return;
    Fighters->Join(*ClashVictoryMatineeActor);
    Fighters->Mirror(MirrorAnimations);
}

// ---- Victory

void ATalvornLevelScriptActor::SetMatineeActorsForVictory(AMatineeActor* InMatineeActor, ACinemaDummy*, ACinemaDummy*) {
    const auto Fighters = FindCast(*this, InMatineeActor, IsPlayerVictory());
    if (!Fighters) return;
    for (ACombatCharacter* Fighter : Fighters->PlayerFirst()) {
        Fighter->CancelCurrentActions(0);
        HoldStill(*Fighter);
    }
    // Lead and Other unpack in declaration order, and the lead is the winner. Only he joins the
    // matinee; the loser is hidden together with his props.
    const auto [Winner, Loser] = *Fighters;
    InMatineeActor->AddActorToGroup(MatineeGroup::Character, Winner);
    Winner->SetActorHiddenInGame(false);
    Winner->SetPropsVictoryVisibility();
    Loser->SetHiddenWithProps(true);
    if (IFightHUD* HUD = GetFight()->GetFightHUD()) HUD->HideHUD();
}

void ATalvornLevelScriptActor::OnVictoryMatineeFinished(AMatineeActor* InMatineeActor) {
    if (const auto Fighters = FindCast(*this, InMatineeActor, IsPlayerVictory())) {
        // Only the winner was added, so only he is removed.
        InMatineeActor->RemoveActorFromGroup(MatineeGroup::Character, Fighters->Lead);
    }
}

/*
 * Lets a stage's script act on the running fight and manages the stage's streamed sub-levels. Most
 * calls fetch the game mode through GetFight and do nothing when there is none.
 * LoadStreamingLevels records the sub-level names and package paths in a fixed order, scenery
 * first and audio last. SetNonSuperLevelsVisible relies on that order to hide the scenery while
 * leaving the audio level alone, so loading has to come first.
 */
#include "Combat/TalvornLevelScriptActor.h"

#include "Animation/MatineeActor.h"
#include "App/PerformanceSystem.h"
#include "Combat/Cinematics/CinemaDummy.h"
#include "Combat/Cinematics/CinemaMiniGameEvent.h"
#include "Combat/CombatCamera.h"
#include "Combat/CombatLine.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Rendering/EnvironmentRenderSettings.h"
#include "Core/Containers.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"
#include "World/LevelStreaming.h"
#include "World/PlayerController.h"
#include "World/Visual/Particles.h"
#include "World/World.h"

namespace {

/// The endings of the stage's sub-levels that are seen, as far as this device shows them.
std::vector<FString> GetSceneryLevelSuffixes() {
    std::vector<FString> Suffixes{"_Art"};
    // Both detail levels depend on the same device check, so they are present or absent together.
    if (UPerformanceSystem::ShouldLoadHighArt()) Suffixes.insert(Suffixes.end(), {"_Art_High", "_Cinematics"});
    if (UPerformanceSystem::ShouldLoadFXLevel()) Suffixes.push_back("_FX");
    return Suffixes;
}

}  // namespace

REFLECT(ATalvornLevelScriptActor) {
    FUNCTIONS(GetPlayerCharacter, GetAICharacter, IsPlayerVictory, IsPlayerSuper, MirrorPlayerCharacter,
              MirrorAICharacter, ForceToPlayGetUp, ForceCameraCut, ResetActorPostionsAtDistance, ShowVictoryScreen);
    FUNCTIONS(LoadStreamingLevels, LoadLevel, SetLevelVisible, SetNonSuperLevelsVisible, HideLevelsDuringSuperMove,
              ShowLevelsDuringSuperMove, SetLevelsVisibleDuringSuperMove, SetLevelGradientTexture, SetLevelSpecificFX,
              SetLevelSpecificSounds, OnTeleportCameraCut);
    FUNCTIONS(SetMatineeActorsForIntro, OnIntroMatineeFinished, SetMatineeActorsForSuper, SwapMatineeActorsForSuper,
              OnMatineeMiniGameEventTriggered, OnSuperMatineeFinished, SetMatineeActorsForClashIntro,
              OnClashIntroFinished, SetMatineeActorsForClashVictory, OnClashVictoryFinished, SetMatineeActorsForVictory,
              OnVictoryMatineeFinished);
}

ATalvornLevelScriptActor* ATalvornLevelScriptActor::Get(const UObject* WorldContext) {
    // Gives null when the world's level script is of another class, as well as when there is no
    // world.
    const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    return World ? Cast<ATalvornLevelScriptActor>(World->GetLevelScriptActor()) : nullptr;
}

// ---- The fight

ACombatGameMode* ATalvornLevelScriptActor::GetFight() const {
    // Looked up on each call rather than stored, so the result follows the current game mode and
    // may be null.
    return ACombatGameMode::Get(this);
}

ACombatCharacter* ATalvornLevelScriptActor::GetPlayerCharacter() const {
    return GetFight() ? GetFight()->GetActivePlayerCharacter() : nullptr;
}

ACombatCharacter* ATalvornLevelScriptActor::GetAICharacter() const {
    return GetFight() ? GetFight()->GetActiveAICharacter() : nullptr;
}

bool ATalvornLevelScriptActor::IsPlayerVictory() const {
    // With no fight running the answer is yes, so a cinematic played on its own takes the player's
    // branch. IsPlayerSuper does the same.
    return !GetFight() || GetFight()->bPlayerWon;
}

bool ATalvornLevelScriptActor::IsPlayerSuper() const {
    return !GetFight() || GetFight()->bPlayerSuperMove;
}

void ATalvornLevelScriptActor::MirrorPlayerCharacter(bool InMirrored) {
    // Reaches the fighter who is active now; one swapped in later is not touched by this call.
    if (ACombatCharacter* Fighter = GetPlayerCharacter()) Fighter->SetAnimationsMirrored(InMirrored);
}

void ATalvornLevelScriptActor::MirrorAICharacter(bool InMirrored) {
    if (ACombatCharacter* Fighter = GetAICharacter()) Fighter->SetAnimationsMirrored(InMirrored);
}

void ATalvornLevelScriptActor::ForceToPlayGetUp(ACombatCharacter* CombatCharacter, ECombatGetUpType GetUpType) {
    // A defeated fighter must stay down, so only a living one is made to get up.
    if (GetFight() && CombatCharacter && CombatCharacter->IsAlive()) CombatCharacter->PlayGetUpType(GetUpType, 0);
}

void ATalvornLevelScriptActor::ForceCameraCut() {
    const APlayerController* Player = GetFight() ? GetWorld()->GetFirstPlayerController() : nullptr;
    // Raises a flag on the camera instead of moving it here. A camera manager of another class is
    // left alone.
    if (auto* Camera = Player ? Cast<ACombatCamera>(Player->PlayerCameraManager) : nullptr) Camera->bCutPending = true;
}

void ATalvornLevelScriptActor::ResetActorPostionsAtDistance(float Distance) {
    // Positions are kept by the combat line, so nothing moves until the fight has a current one.
    if (GetFight() && GetFight()->CurrentCombatLine) {
        GetFight()->CurrentCombatLine->ResetActorPositions(GetPlayerCharacter(), GetAICharacter(), Distance);
    }
}

void ATalvornLevelScriptActor::ShowVictoryScreen() {
    if (ACombatGameMode* Fight = GetFight()) Fight->ShowMatchResults();
}

// ---- The stage

void ATalvornLevelScriptActor::LoadStreamingLevels() {
    // Runs for auxiliary levels too, since they bring post process volumes and a light of their
    // own. The early return below then keeps them from replacing the gradient or requesting
    // sub-levels.
    UPerformanceSystem::SetupLevel(PostProcessVolumes, ShadowCastingLight, GetWorld(), usesPlanarReflection);
    if (isAuxillaryLevel) return;
    SetLevelGradientTexture(LevelGradient);

    // Adds to both lists in step, so an index means the same sub-level in each. The lists are not
    // cleared first, so a second run would append the same names again.
    const auto Request = [&](const FString& Suffix, bool bRequired) {
        const FString LevelName = MakeSubLevelName(Suffix);
        LevelNames.push_back(LevelName);
        LevelPackagePaths.push_back(GetSubLevelFolder() + LevelName);
        LoadLevel(LevelName, bRequired);
    };
    for (const FString& Suffix : GetSceneryLevelSuffixes()) Request(Suffix, true);
    // Must come after the scenery. With high art and the FX level, the scenery takes indices 0 to
    // 3 and audio index 4, beyond the range SetNonSuperLevelsVisible walks.
    Request("_Audio", false);
}

void ATalvornLevelScriptActor::LoadLevel(const FString& LevelName, bool /*required*/) {
    // The request needs a running fight, but the names are recorded either way.
    if (GetFight()) ABaseGameCharacter::LoadMapInFolder(this, EnvironmentName, LevelName);
}

void ATalvornLevelScriptActor::SetLevelVisible(FName InLevelPackageName, bool InIsVisible) {
    if (ULevelStreaming* Level = ABaseGameCharacter::FindStreamingLevel(InLevelPackageName, GetWorld())) {
        // Only sets the wish on the streaming level; a name that matches no streaming level is
        // ignored.
        Level->bShouldBeVisible = InIsVisible;
    }
}

void ATalvornLevelScriptActor::SetNonSuperLevelsVisible(bool inIsVisible) {
    if (!GetFight()) return;
    // Counts the suffixes again rather than storing the number, so the device checks must answer
    // as they did in LoadStreamingLevels. If they differed, the range would miss scenery or run
    // into the audio level.
    const size_t NumSceneryLevels = GetSceneryLevelSuffixes().size();
    for (size_t Index = 0; Index < NumSceneryLevels; ++Index) {
        SetLevelVisible(ValueAt(LevelPackagePaths, Index), inIsVisible);
    }
}

void ATalvornLevelScriptActor::SetLevelsVisibleDuringSuperMove(bool InIsVisible) {
    // Goes through the world's own level script, which may be another actor than this one, because
    // the lists of loaded sub-levels are kept there.
    if (ATalvornLevelScriptActor* MapScript = Get(this)) MapScript->SetNonSuperLevelsVisible(InIsVisible);
}

void ATalvornLevelScriptActor::SetLevelGradientTexture(UTexture2D* GradientTexture) {
    if (ACombatGameMode* Fight = GetFight()) Fight->SetLevelGradientTexture(GradientTexture);
}

void ATalvornLevelScriptActor::SetLevelSpecificFX(UParticleSystem* GroundEffectSmall, UParticleSystem* GroundEffectMed,
                                                  UParticleSystem* GroundEffectLarge, UParticleSystem* EffectDash,
                                                  UParticleSystem* EffectJump, UParticleSystem* EffectCrouch) {
    if (ACombatGameMode* Fight = GetFight()) {
        // Replaces the whole set, so a null argument clears its slot instead of keeping the
        // earlier effect. The slots go by position, and the order of the arguments matters.
        Fight->LevelSpecificEffects = {
            {GroundEffectSmall, GroundEffectMed, GroundEffectLarge, EffectDash, EffectJump, EffectCrouch}};
    }
}

void ATalvornLevelScriptActor::SetLevelSpecificSounds(USoundCue* GroundSoundSmall, USoundCue* GroundSoundMed,
                                                      USoundCue* GroundSoundLarge, USoundCue* SoundDash,
                                                      USoundCue* SoundJump, USoundCue* SoundCrouch) {
    if (ACombatGameMode* Fight = GetFight()) {
        // Uses the same slot order as the effects above, ground sounds by size and then the moves.
        Fight->LevelSpecificSounds = {
            {GroundSoundSmall, GroundSoundMed, GroundSoundLarge, SoundDash, SoundJump, SoundCrouch}};
    }
}

void ATalvornLevelScriptActor::OnTeleportCameraCut(UObject* WorldContextObject, bool isLeavingFightLine) {
    const ACombatGameMode* Fight = ACombatGameMode::Get(WorldContextObject);
    if (Fight && Fight->EnvironmentRenderSettings) {
        // The flag is inverted on the way: leaving the fight line passes false, which sets the
        // light's minimum to 1.0.
        Fight->EnvironmentRenderSettings->SetFXLightDiffuseForFightLine(!isLeavingFightLine);
    }
}

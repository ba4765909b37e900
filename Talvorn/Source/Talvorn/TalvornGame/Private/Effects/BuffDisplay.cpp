/*
 * Keeps what the player sees in step with the buff's state. A buff without triggers shows its icon
 * when added, while one that waits shows icon and effects when Activate fires it and hides them
 * when the firing stops. Managed components belong to the buff and are destroyed with it.
 */
#include "Effects/BuffComponent.h"

#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Material.h"
#include "World/Visual/Particles.h"

// What a buff shows: its icon and message on the HUD, the effects and material it manages, and its end effects.

void UBuffComponent::OnAddedToFighter() {
    if (bDisplayInHUD && !HasPendingTriggers()) ShowIcon();
}

void UBuffComponent::SetDisplayInHUD(bool InDisplay, bool InDisplayMessage) {
    bDisplayMessage = InDisplayMessage;
    // The new setting is stored even when nothing is drawn. While triggers are pending, the icon
    // is left to the next Activate, and an unchanged setting must not add a second icon.
    if (std::exchange(bDisplayInHUD, InDisplay) == InDisplay || HasPendingTriggers()) return;
    InDisplay ? ShowIcon() : HideIcon();
}

void UBuffComponent::ShowIcon() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    // A benched fighter's buff gets no icon now; OnSwapIn shows it when the fighter returns.
    IFightHUD* HUD = Owner && Owner->IsActiveInFight() ? Owner->GetGameHUD() : nullptr;
    if (!HUD) return;

    HUD->AddBuffIcon(this, Owner->IsPlayerCharacter());
    const FText Text = GetDisplayText();
    if (bDisplayMessage && !Text.IsEmpty()) HUD->ShowStatusText(Owner->IsPlayerCharacter(), Text);
}

void UBuffComponent::HideIcon() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    // Unlike ShowIcon, this does not ask whether the owner is active, so an icon can still be
    // removed for a fighter who is leaving.
    if (IFightHUD* HUD = Owner ? Owner->GetGameHUD() : nullptr) HUD->RemoveBuffIcon(this, Owner->IsPlayerCharacter());
}

void UBuffComponent::AddManagedEffectComponent(UActorComponent* InActorComp) {
    if (!InActorComp) return;
    ManagedComponents.emplace_back(InActorComp);
    // An effect added while the buff waits for its trigger must start hidden; Activate makes it
    // visible.
    if (HasPendingTriggers() && !IsActive()) SetManagedEffectsVisible(false);
}

void UBuffComponent::SetManagedEffectsVisible(bool bVisible) {
    for (UActorComponent* Managed : ManagedComponents) {
        // Particle systems are the only managed components switched here; other kinds keep their
        // state.
        if (auto* Effect = Cast<UParticleSystemComponent>(Managed)) Effect->SetVisibility(bVisible);
    }
}

void UBuffComponent::SetManagedEffectsActive(bool bOwnerHidden) {
    // Starts the effects once the owner can be seen; a hidden owner leaves them as they are, and
    // nothing is switched off here.
    if (bOwnerHidden) return;
    for (UActorComponent* Managed : ManagedComponents) {
        if (auto* Effect = Cast<UParticleSystemComponent>(Managed)) Effect->Activate();
    }
}

void UBuffComponent::SetManagedCharacterMaterial(UMaterialInterface* InMaterialInterface) {
    if (ManagedMaterial == InMaterialInterface) return;
    // Stored before the refresh, so that the owner sees the new material, or null when the buff
    // has just given it up.
    ManagedMaterial = InMaterialInterface;
    if (ACombatCharacter* Owner = GetOwnerFighter()) Owner->RefreshMaterial();
}

void UBuffComponent::PlayEndEffects(ACombatCharacter& Owner) const {
    for (const FParticleSystemAttachData& Effect : EndPartEffect) Owner.AttachParticleSystem(Effect);
    Owner.PlaySoundCue(EndSoundCue);
}

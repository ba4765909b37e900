/*
 * Plays, stops and adjusts a character's montages and keeps the follow-up state that they leave
 * behind. Reactions, misc animations and get-ups all pass through PlayAnimDefinition and
 * PlayCustomAnim to PlayAnimMontage, and the length returned is 0 when there is nothing to wait
 * for. A started montage can leave a stance switch pending, and a reaction also leaves a get-up
 * type; both are consumed by later calls. Cinematic control takes over by stopping all montages
 * and then scrubbing animations by slot.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatAnimInstance.h"
#include "Combat/Fighter/BaseGameCharacter.h"

UAnimInstance* ABaseGameCharacter::GetAnimInstance() const {
    return GetMesh() ? GetMesh()->GetAnimInstance() : nullptr;
}

float ABaseGameCharacter::PlayAnimMontage(UAnimMontage* Montage, float PlayRate, FName StartSectionName) {
    if (!Montage || !GetMesh()) return 0.0f;

    UAnimInstance* Animator = GetAnimInstance();
    if (!Animator) {
        // It shows, but nobody will hear of its end, so callers must not wait for it.
        GetMesh()->PlayAnimation(Montage, false);
        GetMesh()->SetPlayRate(PlayRate);
        return 0.0f;
    }
    const float Length = Animator->Montage_Play(Montage, PlayRate);
    // The jump comes after a successful play because it acts on a montage that is already running.
    if (Length > 0.0f && !StartSectionName.IsNone()) Animator->Montage_JumpToSection(StartSectionName, Montage);
    return Length;
}

float ABaseGameCharacter::PlayCustomAnim(UAnimMontage* AnimMontage, float InPlayRate, float BlendIn,
                                         float DesiredTranslation) {
    const float Length = PlayAnimMontage(AnimMontage, InPlayRate);
    // A length of 0 also covers a missing anim instance, which is why GetAnimInstance can be used
    // below without a null check. The negated test rejects NaN too.
    if (!(Length > 0.0f)) return 0.0f;

    // Cleared only once the new montage runs, so a failed play leaves the current play rate factor
    // alone.
    PlayRateTimeDilation = 1.0f;
    // Every montage started here overwrites the pending flag, so one without the metadata cancels
    // a stance switch left by an earlier one.
    SetSwitchStancePending(AnimMontage->FindMetaData<UAnimMetaData_SwitchStance>() != nullptr);
    if (FAnimMontageInstance* Instance = GetAnimInstance()->GetActiveInstanceForMontage(AnimMontage)) {
        const float Authored = AnimMontage->GetTotalRootMotion();
        // Scales root motion so that the montage covers the wanted distance: 200 authored and 300
        // wanted gives 1.5. The absolute value keeps a montage that moves backwards going
        // backwards, and montages with almost no root motion are skipped to avoid dividing by
        // zero.
        if (DesiredTranslation > CombatEpsilon && !IsNearlyZero(Authored, CombatEpsilon)) {
            Instance->RootMotionScale = std::abs(DesiredTranslation / Authored);
        }
        // A clearly negative blend keeps the montage's own blend time, while one just below zero
        // counts as rounding and becomes 0.
        if (BlendIn >= -CombatEpsilon) Instance->BlendInTime = std::max(BlendIn, 0.0f);
    }
    return Length;
}

float ABaseGameCharacter::PlayAnimDefinition(const FAnimDefinition& Anim, float AnimRate, float BlendIn,
                                             float DesiredTranslation) {
    // A rate near zero means the definition's own rate, so this path cannot be used to freeze an
    // animation at rate 0.
    const float Rate = IsNearlyZero(AnimRate, CombatEpsilon) ? Anim.AnimPlayRate : AnimRate;
    return PlayCustomAnim(Anim.AnimMontage, Rate, BlendIn, DesiredTranslation);
}

bool ABaseGameCharacter::IsPlayingCustomAnim(FName MontageName) const {
    const UAnimInstance* Animator = GetAnimInstance();
    // Without an anim instance there is no montage to compare, so the name is ignored and any
    // animation playing on the mesh counts.
    if (!Animator) return GetMesh() && GetMesh()->IsPlaying();
    return Animator->Montage_IsPlaying() && (MontageName.IsNone() || MontageName == GetActiveMontageName());
}

FName ABaseGameCharacter::GetActiveMontageName() const {
    const UAnimInstance* Animator = GetAnimInstance();
    const UAnimMontage* Montage = Animator ? Animator->GetCurrentActiveMontage() : nullptr;
    return Montage ? Montage->GetFName() : FName();
}

void ABaseGameCharacter::StopCustomAnim(float BlendOutTime) {
    if (UAnimInstance* Animator = GetAnimInstance()) {
        Animator->Montage_Stop(BlendOutTime);
        PlayRateTimeDilation = 1.0f;
    } else if (GetMesh()) {
        GetMesh()->Stop();
    }
}

// Cuts montages off without a blend and, unlike StopCustomAnim, leaves PlayRateTimeDilation and a
// mesh without an anim instance untouched.
void ABaseGameCharacter::StopAllAnimations() {
    if (UAnimInstance* Animator = GetAnimInstance()) Animator->Montage_Stop(0.0f);
}

void ABaseGameCharacter::SetAnimMontagePlayRate(UAnimMontage* InAnimMontage, float AdjustedPlayRate) {
    if (UAnimInstance* Animator = GetAnimInstance()) {
        // With an anim instance a null montage is ignored; without one the rate goes to the mesh,
        // whatever montage was passed.
        if (InAnimMontage) Animator->Montage_SetPlayRate(InAnimMontage, AdjustedPlayRate);
    } else {
        GetMesh()->SetPlayRate(AdjustedPlayRate);
    }
}

float ABaseGameCharacter::GetAnimMontagePlayRate(UAnimMontage* InAnimMontage) const {
    const UAnimInstance* Animator = GetAnimInstance();
    return Animator ? Animator->Montage_GetPlayRate(InAnimMontage) : GetMesh()->GetPlayRate();
}

void ABaseGameCharacter::SetAnimationsMirrored(bool InMirrored) {
    // If the anim instance is not a UCombatAnimInstance, the setting is kept on the character
    // instead.
    UCombatAnimInstance* Animator = Cast<UCombatAnimInstance>(GetAnimInstance());
    (Animator ? Animator->MirrorAnimations : AnimationsMirroed) = InMirrored;
}

bool ABaseGameCharacter::SetLoopingAnim(ECombatLoopingAnimType LoopType, float BlendTime) {
    UCombatAnimInstance* Animator = Cast<UCombatAnimInstance>(GetAnimInstance());
    // Asking for the loop that is already set returns false and leaves its blend time unchanged.
    if (!Animator || Animator->IdleType == LoopType) return false;

    Animator->IdleType = LoopType;
    Animator->IdleLoopBlendRate = BlendTime;
    return true;
}

float ABaseGameCharacter::PlayReaction(const FAnimDefinition& Reaction, float AnimRate, float BlendTime,
                                       float DesiredTranslation) {
    const float Length = PlayAnimDefinition(Reaction, AnimRate, BlendTime, DesiredTranslation);
    // The type is read from the montage that is now active, so this must follow the play call. A
    // reaction that did not start leaves the earlier pending type in place.
    if (Length > 0.0f) UpdatePendingGetUpType();
    return Length;
}

float ABaseGameCharacter::PlayHitReact(ECombatReactionType ReactionType, float AnimRate, float BlendTime,
                                       float DesiredTranslation) {
    if (ReactionType == ECombatReactionType::None) return 0.0f;
    return PlayReaction(GetHitReactEntry(ReactionType), AnimRate, BlendTime, DesiredTranslation);
}

void ABaseGameCharacter::SetHitReactPlayRate(ECombatReactionType ReactionType, float AnimRate) {
    SetAnimMontagePlayRate(GetHitReactEntry(ReactionType).AnimMontage, AnimRate);
}

float ABaseGameCharacter::PlayBlockHitReact(const FCombatDamageEvent& DamageEvent) {
    if (DamageEvent.BlockReactionType == ECombatBlockReactionType::None) return 0.0f;
    // The translation of 0 leaves the montage's root motion unscaled.
    return PlayReaction(GetBlockReactEntry(DamageEvent.BlockReactionType), EntryOwnRate, MontageOwnBlend, 0.0f);
}

float ABaseGameCharacter::PlayMiscAnim(ECombatMiscAnimType MiscAnimType, float AnimRate, float BlendTime,
                                       float DesiredTranslation) {
    return PlayAnimDefinition(GetMiscAnimEntry(MiscAnimType), AnimRate, BlendTime, DesiredTranslation);
}

void ABaseGameCharacter::SetMiscAnimPlayRate(ECombatMiscAnimType MiscAnimType, float AnimRate) {
    SetAnimMontagePlayRate(GetMiscAnimEntry(MiscAnimType).AnimMontage, AnimRate);
}

float ABaseGameCharacter::PlayGetUpType(ECombatGetUpType InGetUpType, float BlendIn) {
    SetPendingGetUpType(InGetUpType);
    return AttemptToPlayGetUp(BlendIn);
}

float ABaseGameCharacter::AttemptToPlayGetUp(float BlendIn) {
    // The pending type picks the entry, so it can be cleared only afterwards. It is cleared even
    // if nothing played, so a failed get-up is not tried again by itself.
    const float Length = PlayAnimDefinition(GetGetUpEntry(PendingGetUpType), EntryOwnRate, BlendIn);
    SetPendingGetUpType(ECombatGetUpType::None);
    return Length;
}

float ABaseGameCharacter::PlaySwitchStanceAnim() {
    if (!bSwitchStancePending) return 0.0f;

    const float Length = PlayAnimDefinition(GetMiscAnimEntry(ECombatMiscAnimType::SwitchStance));
    // Cleared after playing because PlayCustomAnim sets the flag again from the montage's
    // metadata; clearing it first could leave a second switch pending.
    SetSwitchStancePending(false);
    return Length;
}

// Gives None when there is no anim instance, no active montage or no get-up metadata on it.
ECombatGetUpType ABaseGameCharacter::GetCurrentMontageGetUpType() const {
    const UAnimInstance* Animator = GetAnimInstance();
    const UAnimMontage* Montage = Animator ? Animator->GetCurrentActiveMontage() : nullptr;
    const UAnimMetaData_GetUpInfo* Info = Montage ? Montage->FindMetaData<UAnimMetaData_GetUpInfo>() : nullptr;
    return Info ? Info->GetUpType : ECombatGetUpType::None;
}

void ABaseGameCharacter::UpdatePendingGetUpType() {
    SetPendingGetUpType(GetCurrentMontageGetUpType());
}

void ABaseGameCharacter::BeginAnimControl(UInterpGroup*) {
    StopAllAnimations();
}

void ABaseGameCharacter::SetAnimPosition(FName SlotName, int32, UAnimSequenceBase* Animation, float Position,
                                         bool bFireNotifies, bool) {
    if (UAnimInstance* Animator = GetAnimInstance()) {
        // Each slot keeps only the result of its latest scrub, and a slot seen for the first time
        // gets a new entry.
        ActiveMatineeMontages[SlotName] = Animator->ScrubAnimation(Animation, Position, bFireNotifies);
    }
}

void ABaseGameCharacter::FinishAnimControl(UInterpGroup*) {
    StopAllAnimations();
    ActiveMatineeMontages.clear();
}

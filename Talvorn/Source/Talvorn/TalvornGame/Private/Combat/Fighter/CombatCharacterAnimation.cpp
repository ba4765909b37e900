// The fighter's loops and montages. Its animated props are sent each call first, and play their own version of it.

#include "Animation/AnimInstance.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/CombatComponent.h"

namespace {

// Seconds in which a running montage fades when a block begins. The BlendTime given to
// PlayBlockLoop applies to the loop alone.
constexpr float BlockBlendOutTime = 0.1f;

}  // namespace

float ACombatCharacter::PlayAnimMontage(UAnimMontage* Montage, float PlayRate, FName StartSectionName) {
    UAnimInstance* Animator = GetAnimInstance();
    // With no animation instance, no montage or a length that is not above zero, the base class
    // answers alone and no end delegate is touched. The negated comparison also catches a length
    // that is not a number.
    if (!Animator || !Montage || !(Montage->GetPlayLength() > 0.0f)) {
        return Super::PlayAnimMontage(Montage, PlayRate, StartSectionName);
    }

    // The combat component must hear nothing of the montage that this one replaces, or a combo would drop to idle.
    Animator->Montage_SetEndDelegate({});
    const float Length = Super::PlayAnimMontage(Montage, PlayRate, StartSectionName);
    // The delegate is set after the start so that it belongs to the new montage. Set before, it
    // would hang on the old one and report that one's interruption.
    Animator->Montage_SetEndDelegate({this, &ACombatCharacter::OnMontageEnded});
    return Length;
}

void ACombatCharacter::OnMontageEnded(UAnimMontage* Montage, bool bInterrupted) {
    // The combat component reacts first and may start the next animation. The buffs hear of the
    // end after that.
    GetActiveCombatComponent()->OnAnimationFinished(Montage, bInterrupted);
    NotifyBuffsOfMontageEnd();
}

void ACombatCharacter::StopCustomAnim(float BlendOutTime) {
    Super::StopCustomAnim(BlendOutTime);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.StopCustomAnim(BlendOutTime); });
}

void ACombatCharacter::SetAnimationsMirrored(bool InMirrored) {
    Super::SetAnimationsMirrored(InMirrored);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetAnimationsMirrored(InMirrored); });
}

// ---- Loops

bool ACombatCharacter::SetLoopingAnim(ECombatLoopingAnimType LoopType, float BlendTime) {
    // The base class decides whether the loop changes. If it refuses, the props are left alone
    // too, so they stay in step with the fighter.
    if (!Super::SetLoopingAnim(LoopType, BlendTime)) return false;

    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetLoopingAnim(LoopType, BlendTime); });
    return true;
}

void ACombatCharacter::PlayIdleLoop(float BlendTime) {
    // Stun goes before the stance and leaves IdleStanceLoopType as it is. A fighter in the Custom1
    // stance who is stunned plays the stun loop, and the next call after the stun brings Custom1
    // back.
    if (IsStunned()) return PlayStunLoop(BlendTime);

    switch (IdleStanceLoopType) {
        case EIdleStanceLoopType::Custom1: return PlayCustom1Loop(BlendTime);
        case EIdleStanceLoopType::Custom2: return PlayCustom2Loop(BlendTime);
        default: return StopCustomLoop(BlendTime);
    }
}

void ACombatCharacter::PlayWalkForwardLoop(float BlendTime) {
    SetLoopingAnim(ECombatLoopingAnimType::WalkForward, BlendTime);
}

void ACombatCharacter::PlayWalkBackLoop(float BlendTime) {
    SetLoopingAnim(ECombatLoopingAnimType::WalkBackward, BlendTime);
}

void ACombatCharacter::PlayStunLoop(float BlendTime) {
    SetLoopingAnim(ECombatLoopingAnimType::Stunned, BlendTime);
}

void ACombatCharacter::PlayBlockLoop(float BlendTime) {
    // The running montage is stopped first so that it does not go on playing over the block loop.
    if (UAnimInstance* Animator = GetAnimInstance()) Animator->Montage_Stop(BlockBlendOutTime);
    SetLoopingAnim(ECombatLoopingAnimType::Blocking, BlendTime);
}

// The second argument has no name because it is ignored: whatever loop the caller passes, the
// knocked-out one is played.
void ACombatCharacter::PlayKOLoop(float BlendTime, ECombatLoopingAnimType) {
    SetLoopingAnim(ECombatLoopingAnimType::KnockedOut, BlendTime);
}

void ACombatCharacter::PlayCustom1Loop(float BlendTime) {
    // The stance is remembered, not just played, so each later PlayIdleLoop returns to it until
    // the other custom loop or StopCustomLoop replaces it.
    IdleStanceLoopType = EIdleStanceLoopType::Custom1;
    SetLoopingAnim(ECombatLoopingAnimType::Custom1, BlendTime);
}

void ACombatCharacter::PlayCustom2Loop(float BlendTime) {
    IdleStanceLoopType = EIdleStanceLoopType::Custom2;
    SetLoopingAnim(ECombatLoopingAnimType::Custom2, BlendTime);
}

void ACombatCharacter::StopCustomLoop(float BlendTime) {
    // Forgetting the stance is what ends it. If only the idle loop were played, the next
    // PlayIdleLoop would go back to the custom one.
    IdleStanceLoopType = EIdleStanceLoopType::Default;
    SetLoopingAnim(ECombatLoopingAnimType::Idle, BlendTime);
}

// ---- The tables

FAnimDefinition ACombatCharacter::GetHitReactEntry(ECombatReactionType Type) const {
    // The tables hold only references at first. LoadResources fills in the assets when the
    // animation group arrives, so an entry asked for earlier may have none.
    return HitReactAnims.Reactions.Get(Type).ToAnimDefinition();
}

FAnimDefinition ACombatCharacter::GetBlockReactEntry(ECombatBlockReactionType Type) const {
    return HitReactAnims.BlockReactions.Get(Type).ToAnimDefinition();
}

FAnimDefinition ACombatCharacter::GetGetUpEntry(ECombatGetUpType Type) const {
    return HitReactAnims.GetUps.Get(Type).ToAnimDefinition();
}

FAnimDefinition ACombatCharacter::GetMiscAnimEntry(ECombatMiscAnimType Type) const {
    return MiscAnims.MiscAnims.Get(Type).ToAnimDefinition();
}

UAnimMontage* ACombatCharacter::GetHitReactAnim(ECombatReactionType ReactionType) const {
    return GetHitReactEntry(ReactionType).AnimMontage;
}

UAnimMontage* ACombatCharacter::GetBlockHitReactAnim(ECombatBlockReactionType MiscAnimType) const {
    return GetBlockReactEntry(MiscAnimType).AnimMontage;
}

UAnimMontage* ACombatCharacter::GetMiscAnim(ECombatMiscAnimType MiscAnimType) const {
    return GetMiscAnimEntry(MiscAnimType).AnimMontage;
}

float ACombatCharacter::PlayHitReact(ECombatReactionType ReactionType, float AnimRate, float BlendTime,
                                     float DesiredTranslation) {
    ForEachAnimatedProp(
        [&](ABaseGameCharacter& Prop) { Prop.PlayHitReact(ReactionType, AnimRate, BlendTime, DesiredTranslation); });
    // The length returned is the fighter's own. A prop may play a shorter or longer version, and
    // its length is dropped.
    return Super::PlayHitReact(ReactionType, AnimRate, BlendTime, DesiredTranslation);
}

void ACombatCharacter::SetHitReactPlayRate(ECombatReactionType ReactionType, float AnimRate) {
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetHitReactPlayRate(ReactionType, AnimRate); });
    Super::SetHitReactPlayRate(ReactionType, AnimRate);
}

float ACombatCharacter::PlayBlockHitReact(const FCombatDamageEvent& DamageEvent) {
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.PlayBlockHitReact(DamageEvent); });
    return Super::PlayBlockHitReact(DamageEvent);
}

float ACombatCharacter::PlayMiscAnim(ECombatMiscAnimType MiscAnimType, float AnimRate, float BlendTime,
                                     float DesiredTranslation) {
    ForEachAnimatedProp(
        [&](ABaseGameCharacter& Prop) { Prop.PlayMiscAnim(MiscAnimType, AnimRate, BlendTime, DesiredTranslation); });
    return Super::PlayMiscAnim(MiscAnimType, AnimRate, BlendTime, DesiredTranslation);
}

void ACombatCharacter::SetMiscAnimPlayRate(ECombatMiscAnimType MiscAnimType, float AnimRate) {
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetMiscAnimPlayRate(MiscAnimType, AnimRate); });
    Super::SetMiscAnimPlayRate(MiscAnimType, AnimRate);
}

float ACombatCharacter::PlayDashForward(float EnemyDist) {
    // The props ride along, so only the fighter's own dash is stretched to the distance.
    ForEachAnimatedProp([](ABaseGameCharacter& Prop) { Prop.PlayMiscAnim(ECombatMiscAnimType::DashForward); });
    // The base version is called by name. The fighter's own PlayMiscAnim would send the dash to
    // the props a second time, with the distance. The rate and the blend are left to the entry and
    // the montage, and only the translation is given.
    return Super::PlayMiscAnim(ECombatMiscAnimType::DashForward, EntryOwnRate, MontageOwnBlend, EnemyDist);
}

float ACombatCharacter::AttemptToPlayGetUp(float BlendIn) {
    // The pending type is read for the props before the base class starts the fighter's own
    // get-up, so they are given the same type whatever the base class then does with it.
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.PlayGetUpType(PendingGetUpType); });
    return Super::AttemptToPlayGetUp(BlendIn);
}

float ACombatCharacter::PlaySwitchStanceAnim() {
    // Without a pending switch nothing plays, on the fighter or on its props, and the caller gets
    // a length of zero.
    if (!bSwitchStancePending) return 0.0f;

    ForEachAnimatedProp([](ABaseGameCharacter& Prop) {
        // Each prop has a pending flag of its own. It is raised first, since a prop that tests the
        // flag as this method does would otherwise play nothing.
        Prop.SetSwitchStancePending(true);
        Prop.PlaySwitchStanceAnim();
    });
    return Super::PlaySwitchStanceAnim();
}

void ACombatCharacter::SetPendingGetUpType(ECombatGetUpType GetUpType) {
    Super::SetPendingGetUpType(GetUpType);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetPendingGetUpType(GetUpType); });
}

void ACombatCharacter::SetSwitchStancePending(bool bPending) {
    Super::SetSwitchStancePending(bPending);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetSwitchStancePending(bPending); });
}

// ---- Animations that a script asks for

void ACombatCharacter::BeginScriptedAnim(UObject* CallbackObject, FName CallbackFunction) {
    // A new scripted animation drops the callback of the one before it, which is then never
    // called. Even a call without a function name does so, and the old script cannot mistake the
    // new animation's end for its own.
    m_OnScriptedAnimEnded.Unbind();
    if (!CallbackFunction.IsNone()) {
        // The call is bound to its object and looks the function up by name only when it runs. A
        // caller that gives a name must give the object too.
        m_OnScriptedAnimEnded = {CallbackObject, [=] { CallbackObject->CallByName(CallbackFunction); }};
    }
    GetActiveCombatComponent()->EnterScriptedControl();
}

void ACombatCharacter::RunScriptedAnimCallback() {
    // The delegate is emptied before it runs. A callback may start the next scripted animation and
    // bind a new callback, and clearing afterwards would wipe that one out. It also means that
    // each callback runs at most once.
    std::exchange(m_OnScriptedAnimEnded, {}).ExecuteIfBound();
}

float ACombatCharacter::PlayScriptedAnim(UObject* CallbackObject, FName CallbackFunction, UAnimMontage* AnimMontage,
                                         float AnimRate, float BlendTime, float DesiredTranslation) {
    // Without a montage nothing begins: an earlier callback stays bound, the combat component does
    // not enter scripted control, and the new callback is not called.
    if (!AnimMontage) return 0.0f;

    const float Length = PlayAnimDefinition({AnimMontage}, AnimRate, BlendTime, DesiredTranslation);
    BeginScriptedAnim(CallbackObject, CallbackFunction);
    return Length;
}

float ACombatCharacter::PlayScriptedMiscAnim(UObject* CallbackObject, FName CallbackFunction,
                                             ECombatMiscAnimType MiscAnimType, float AnimRate, float BlendTime,
                                             float DesiredTranslation) {
    // The callback is bound and the control handed over before the animation starts, so both are
    // in place however short it is. The animation then goes through the fighter's own
    // PlayMiscAnim, which takes the props along.
    BeginScriptedAnim(CallbackObject, CallbackFunction);
    return PlayMiscAnim(MiscAnimType, AnimRate, BlendTime, DesiredTranslation);
}

float ACombatCharacter::PlayScriptedHitReactAnim(UObject* CallbackObject, FName CallbackFunction,
                                                 ECombatReactionType ReactionType, float AnimRate, float BlendTime,
                                                 float DesiredTranslation) {
    // The same order as in PlayScriptedMiscAnim, with the montage taken from the hit reactions.
    BeginScriptedAnim(CallbackObject, CallbackFunction);
    return PlayHitReact(ReactionType, AnimRate, BlendTime, DesiredTranslation);
}

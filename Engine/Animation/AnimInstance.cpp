/*
 * Plays a looping animation on a skeletal mesh with at most one current montage over it, and
 * blends them into a pose. Advance moves time in the order loop, montage, poses of replaced
 * montages, and returns the root motion of whichever led; EvaluatePose only reads the state that
 * this leaves. Notifies and end handlers can replace the montage in the middle of a step, so
 * methods hold a shared copy of the instance while they work on it. A cancelled playback stays as
 * the current montage until its weight has run out.
 */
#include "Animation/AnimInstance.h"

#include "Animation/SkeletalMeshComponent.h"

namespace {

/// Montages that follow each other faster than they blend in pile up; older ones than this no longer show.
constexpr size_t MaxFormerMontages = 3;
/// For the poses of replaced montages that nothing came to cover.
constexpr float FormerMontageFadeTime = 0.1f;

/// How much of a blend of that length passes in a step.
float GetBlendStep(float DeltaTime, float BlendTime) {
    // A step of 0.05 s in a blend of 0.2 s gives 0.25. Without a blend time the whole weight
    // passes at once, which also avoids dividing by zero.
    return BlendTime > 0 ? DeltaTime / BlendTime : 1.0f;
}

// Stored weights move linearly and are eased only here. A fade may carry a weight below zero, and
// such an animation is not even sampled.
void BlendIn(FPose& Pose, const USkeleton& Skeleton, const UAnimSequenceBase& Animation, float Position, float Weight) {
    if (Weight > 0) BlendPose(Pose, Animation.SamplePose(Skeleton, Position), SmoothStep(0, 1, Weight));
}

}  // namespace

// The blend times are copied so that Montage_Stop can change the blend-out of this one playing and
// leave the shared montage alone.
FAnimMontageInstance::FAnimMontageInstance(UAnimMontage& InMontage, USkeletalMeshComponent* Mesh)
    : Montage(&InMontage),
      Playback(InMontage, Mesh),
      BlendInTime(InMontage.BlendIn),
      BlendOutTime(InMontage.BlendOut) {}

REFLECT(UAnimInstance) {
    FIELDS(Loops, LoopName, bShowMirrored);
    FUNCTIONS(GetSkelMeshComponent, GetOwningActor, Montage_Stop, Montage_IsPlaying, Montage_SetPlayRate,
              Montage_GetPosition, Montage_JumpToSection, GetCurrentActiveMontage);
    FUNCTION_AS("Montage_Play", [](UAnimInstance& Self, UAnimMontage* Montage, std::optional<float> PlayRate) {
        return Self.Montage_Play(Montage, PlayRate.value_or(1.0f));
    });
}

USkeletalMeshComponent* UAnimInstance::GetSkelMeshComponent() const {
    return Cast<USkeletalMeshComponent>(GetOuter());
}

AActor* UAnimInstance::GetOwningActor() const {
    const USkeletalMeshComponent* Mesh = GetSkelMeshComponent();
    return Mesh ? Mesh->GetOwner() : nullptr;
}

// ---- Montages

float UAnimInstance::Montage_Play(UAnimMontage* Montage, float PlayRate) {
    // Written as a negated comparison so that a NaN length is refused too. The returned 0 tells
    // the caller that nothing was started.
    if (!Montage || !(Montage->Length > 0)) return 0;
    // The new instance is in place before the old one is cancelled and its handler runs, so a
    // handler that asks for the current montage, or plays another, does not have its work
    // overwritten here.
    const auto Replaced =
        std::exchange(m_Montage, std::make_shared<FAnimMontageInstance>(*Montage, GetSkelMeshComponent()));
    m_Montage->PlayRate = PlayRate;
    m_ScrubbedAnimation.Reset();

    if (Replaced) {
        if (m_FormerMontages.size() == MaxFormerMontages) m_FormerMontages.erase(m_FormerMontages.begin());
        if (Replaced->Weight > 0) {
            // The old montage is kept as a still pose at its last position and weight, for the new
            // one to blend over. New entries go to the back, so the front one is the oldest.
            m_FormerMontages.push_back({Replaced->Montage, Replaced->Playback.GetPosition(), Replaced->Weight});
        }
        Replaced->Playback.Cancel();
        Replaced->OnEnded.Execute(Replaced->Montage, true);
    }
    return Montage->Length;
}

// A null Montage stops whichever is current. The instance is only cancelled here; AdvanceMontage
// fades it and then reports the end, so even with a blend-out of zero OnEnded waits for a later
// step.
void UAnimInstance::Montage_Stop(float BlendOutTime, const UAnimMontage* Montage) {
    const auto Instance = m_Montage;
    if (!Instance || (Montage && Montage != Instance->Montage)) return;
    Instance->bBlendingOut = true;
    Instance->BlendOutTime = BlendOutTime;
    if (BlendOutTime <= 0) {
        Instance->Weight = 0;
        // An immediate stop must drop these too, or the poses of earlier montages would show again
        // once nothing covers them.
        m_FormerMontages.clear();
    }
    Instance->Playback.Cancel();
}

void UAnimInstance::Montage_SetEndDelegate(FOnMontageEnded OnEnded) {
    if (m_Montage) m_Montage->OnEnded = std::move(OnEnded);
}

FAnimMontageInstance* UAnimInstance::GetActiveInstanceForMontage(const UAnimMontage* Montage) const {
    // A montage that is blending out no longer counts as active, although it is still drawn. A
    // null Montage matches any.
    const bool bMatches = m_Montage && !m_Montage->bBlendingOut && (!Montage || Montage == m_Montage->Montage);
    return bMatches ? m_Montage.get() : nullptr;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const {
    const FAnimMontageInstance* Instance = GetActiveInstanceForMontage();
    return Instance ? Instance->Montage : nullptr;
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const {
    return GetActiveInstanceForMontage(Montage) != nullptr;
}

void UAnimInstance::Montage_SetPlayRate(const UAnimMontage* Montage, float PlayRate) {
    if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage)) Instance->PlayRate = PlayRate;
}

float UAnimInstance::Montage_GetPlayRate(const UAnimMontage* Montage) const {
    const FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage);
    return Instance ? Instance->PlayRate : 0.0f;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const {
    const FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage);
    return Instance ? Instance->Playback.GetPosition() : 0.0f;
}

void UAnimInstance::Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage) {
    // Sections of a montage that is blending out cannot be reached, and an unknown section name
    // leaves the position alone.
    if (!Montage_IsPlaying(Montage)) return;
    const auto Instance = m_Montage;
    if (const auto Section = Instance->Montage->Sections.find(SectionName);
        Section != Instance->Montage->Sections.end()) {
        Instance->Playback.JumpTo(Clamp(Section->second, 0, Instance->Montage->Length));
    }
}

UAnimMontage* UAnimInstance::ScrubAnimation(UAnimSequenceBase* Animation, float Position, bool bFireNotifies) {
    if (!Animation) return nullptr;
    // The animation may be the montage itself or the one it was made from; both are recognised, so
    // repeated calls move the position instead of starting again.
    if (!Montage_IsPlaying() || (m_Montage->Montage != Animation && m_ScrubbedAnimation.Get() != Animation)) {
        UAnimMontage* Montage = UAnimMontage::From(*Animation);
        // The end handler of the replaced montage may have played something else meanwhile, so
        // success is checked again.
        if (Montage_Play(Montage) <= 0 || !Montage_IsPlaying(Montage)) return nullptr;
        // Has to follow Montage_Play, which resets this field.
        m_ScrubbedAnimation = Animation;
        // A cinematic opens on its first pose; only later changes of animation are blended.
        if (m_FormerMontages.empty()) m_Montage->Weight = 1;
    }

    const auto Instance = m_Montage;
    // Keeps Advance from moving the position, while the weight still blends in.
    Instance->bPaused = true;
    const float NewPosition = Clamp(Position, 0, Animation->Length);
    if (NewPosition != Instance->Playback.GetPosition()) {
        // Only a forward move with notifies wanted plays through the span between; a backward or
        // silent one jumps.
        const bool bPlaysOn = bFireNotifies && NewPosition > Instance->Playback.GetPosition();
        bPlaysOn ? Instance->Playback.AdvanceTo(NewPosition) : Instance->Playback.JumpTo(NewPosition);
    }
    if (USkeletalMeshComponent* Mesh = GetSkelMeshComponent()) Mesh->RefreshBoneTransforms();
    return Instance->Montage;
}

// ---- Time

float UAnimInstance::Advance(float DeltaTime) {
    // The loop's root motion counts only while no montage has the body.
    const bool bMontageLeads = m_Montage && !m_Montage->Playback.IsCancelled();
    // Both are advanced whichever leads, so the loop runs on beneath a montage. The leader was
    // settled beforehand, so a montage that ends in this step still gives its motion.
    const float LoopMotion = AdvanceLoop(DeltaTime);
    const float MontageMotion = AdvanceMontage(DeltaTime);
    FadeFormerMontages(DeltaTime);
    return bMontageLeads ? MontageMotion : LoopMotion;
}

UAnimSequenceBase* UAnimInstance::FindWantedLoop() const {
    // Asked every tick, of a few entries: comparing names by identity beats the map's ordering by spelling.
    const auto Find = [this](FName Name) {
        return std::ranges::find(Loops, Name, [](const auto& Entry) { return Entry.first; });
    };
    static const FName Idle = "Idle";
    // A loop name without an entry falls back to "Idle", and without that entry there is no loop.
    auto Found = Find(GetLoopName());
    if (Found == Loops.end()) Found = Find(Idle);
    return Found == Loops.end() ? nullptr : Found->second.Get();
}

void UAnimInstance::SwitchLoop(UAnimSequenceBase* Wanted) {
    const auto Former =
        std::exchange(m_Loop, Wanted ? std::make_shared<FAnimPlayback>(*Wanted, GetSkelMeshComponent()) : nullptr);
    if (!Former) return;
    // Only one former loop is kept: a second switch during a blend drops the older pose at once.
    m_FormerLoop = {&Former->GetAnimation(), Former->GetPosition(), 1.0f};
    Former->Cancel();
}

float UAnimInstance::AdvanceLoop(float DeltaTime) {
    if (UAnimSequenceBase* Wanted = FindWantedLoop(); Wanted != (m_Loop ? &m_Loop->GetAnimation() : nullptr)) {
        SwitchLoop(Wanted);
    }
    if (m_FormerLoop.Weight > 0) m_FormerLoop.Weight -= GetBlendStep(DeltaTime, GetLoopBlendTime());
    const auto Loop = m_Loop;
    // An animation of no length uses up no time, so the wrapping below would never end.
    if (!Loop || Loop->GetAnimation().Length < DefaultTolerance) return 0;

    const UAnimSequenceBase& Animation = Loop->GetAnimation();
    float Motion = 0;
    // Spends the step across the wrap: at 0.9 of a length of 1.0, a step of 0.25 runs 0.1 to the
    // end, jumps to 0 and runs the other 0.15. It stops early if the playback is cancelled on the
    // way.
    for (float Left = DeltaTime * Animation.RateScale; Left > 0 && !Loop->IsCancelled();) {
        const float From = Loop->GetPosition();
        const float To = std::min(From + Left, Animation.Length);
        Motion += Animation.GetRootMotion(From, To);
        Loop->AdvanceTo(To);
        if (To < Animation.Length) break;
        Left -= To - From;
        Loop->JumpTo(0);
    }
    return Motion;
}

float UAnimInstance::AdvanceMontage(float DeltaTime) {
    // Notifies may replace the instance, so it is held here.
    const auto Instance = m_Montage;
    if (!Instance) return 0;
    FAnimPlayback& Playback = Instance->Playback;
    if (Playback.IsCancelled()) {
        Instance->Weight -= GetBlendStep(DeltaTime, Instance->BlendOutTime);
        if (Instance->Weight <= 0) FinishMontage(true);
        return 0;
    }
    Instance->Weight = std::min(1.0f, Instance->Weight + GetBlendStep(DeltaTime, Instance->BlendInTime));
    if (Instance->bPaused) return 0;

    const UAnimMontage& Montage = *Instance->Montage;
    const float From = Playback.GetPosition();
    // The lower bound is the present position, so a negative rate holds the montage still instead
    // of running it backwards.
    const float To = Clamp(From + DeltaTime * Instance->PlayRate * Montage.RateScale, From, Montage.Length);
    const float Scale = Instance->RootMotionScale > DefaultTolerance ? Instance->RootMotionScale : 1.0f;
    Playback.AdvanceTo(To);

    // If a notify stopped or replaced this montage, finishing here would end whatever is current
    // now.
    if (!Playback.IsCancelled() && !Instance->bHoldAtEnd) {
        const float TimeLeft = Montage.Length - Playback.GetPosition();
        Instance->bBlendingOut = TimeLeft <= Instance->BlendOutTime;
        if (Instance->bBlendingOut) {
            // The time left caps the weight: with a blend-out of 0.2 s and 0.05 s to go it is at
            // most 0.25. Taking the lesser avoids a jump upwards when the montage had not fully
            // blended in.
            Instance->Weight = std::min(Instance->Weight, GetBlendStep(TimeLeft, Instance->BlendOutTime));
        }
        if (TimeLeft <= 0) FinishMontage(false);
    }
    return Montage.GetRootMotion(From, To) * Scale;
}

void UAnimInstance::FinishMontage(bool bInterrupted) {
    // Emptied before the handler runs, so a montage that the handler starts is kept.
    const auto Finished = std::exchange(m_Montage, nullptr);
    Finished->OnEnded.Execute(Finished->Montage, bInterrupted);
}

void UAnimInstance::FadeFormerMontages(float DeltaTime) {
    // Beneath a playing montage the old poses hold their weight until it covers them fully.
    // Otherwise they fade by themselves, a weight of 0.5 in 0.05 s.
    if (Montage_IsPlaying()) {
        if (m_Montage->Weight >= 1) m_FormerMontages.clear();
        return;
    }
    for (FFadingPose& Former : m_FormerMontages) Former.Weight -= GetBlendStep(DeltaTime, FormerMontageFadeTime);
    std::erase_if(m_FormerMontages, [](const FFadingPose& Former) { return Former.Weight <= 0; });
}

void UAnimInstance::Shutdown() {
    // Unlike the other ways a montage ends, this one does not call OnEnded.
    if (const auto Instance = std::exchange(m_Montage, nullptr)) Instance->Playback.Cancel();
    SwitchLoop(nullptr);
}

// ---- Pose

FPose UAnimInstance::EvaluateLoop(const USkeleton& Skeleton) const {
    // Before the first tick the wanted loop shows its first pose, so that a new figure never stands at rest.
    const UAnimSequenceBase* Animation = m_Loop ? &m_Loop->GetAnimation() : FindWantedLoop();
    FPose Pose = Animation ? Animation->SamplePose(Skeleton, m_Loop ? m_Loop->GetPosition() : 0.0f)
                           : FPose(Skeleton.Bones.size());
    if (m_FormerLoop.Animation)
        BlendIn(Pose, Skeleton, *m_FormerLoop.Animation, m_FormerLoop.Position, m_FormerLoop.Weight);
    return Pose;
}

FPose UAnimInstance::EvaluatePose(const USkeleton& Skeleton) const {
    // With a leader, its loop, montages and mirroring are all used, sampled on the skeleton given
    // here. The leader's own leader is not followed.
    const UAnimInstance& Source = m_Leader ? *m_Leader : *this;
    FPose Pose = Source.EvaluateLoop(Skeleton);
    for (const FFadingPose& Former : Source.m_FormerMontages) {
        BlendIn(Pose, Skeleton, *Former.Animation, Former.Position, Former.Weight);
    }
    // Blended last, so at full weight it covers the loop and the former montages. Mirroring comes
    // after all blending and turns the finished pose as a whole.
    if (const FAnimMontageInstance* Instance = Source.m_Montage.get()) {
        BlendIn(Pose, Skeleton, *Instance->Montage, Instance->Playback.GetPosition(), Instance->Weight);
    }
    return Source.IsMirrored() ? Skeleton.MirrorPose(Pose) : Pose;
}

#pragma once

#include "Animation/AnimMontage.h"
#include "Animation/AnimPlayback.h"

class AActor;

using FOnMontageEnded = TDelegate<void(UAnimMontage* Montage, bool bInterrupted)>;

/// A montage as one mesh plays it.
struct FAnimMontageInstance {
    FAnimMontageInstance(UAnimMontage& InMontage, USkeletalMeshComponent* Mesh);

    UAnimMontage* Montage;
    FAnimPlayback Playback;
    float PlayRate = 1.0f;
    float BlendInTime;
    float BlendOutTime;
    /// Multiplies the root motion; 0 leaves it as authored.
    float RootMotionScale = 0.0f;
    float Weight = 0.0f;
    bool bPaused = false;
    bool bBlendingOut = false;
    /// Keeps the last pose instead of blending out.
    bool bHoldAtEnd = false;
    FOnMontageEnded OnEnded;
};

/// Animates one mesh: a loop, and over it one montage at a time. Content derives a class that fills in Loops.
class UAnimInstance : public UObject {
    DECLARE_CLASS(UAnimInstance, UObject)
public:
    USkeletalMeshComponent* GetSkelMeshComponent() const;
    AActor* GetOwningActor() const;

    /// Replaces the running montage, whose end callback (if it still has one) hears of the interruption at once.
    /// Returns the montage's length, or 0 when it is null or empty; then nothing changes.
    float Montage_Play(UAnimMontage* Montage, float PlayRate = 1.0f);
    /// Interrupts the montage (null: whichever runs). Its end callback fires once it has blended out, on a later tick.
    void Montage_Stop(float BlendOutTime, const UAnimMontage* Montage = nullptr);
    /// Sets, or with an unbound delegate clears, the end callback of the montage that was started last. It fires once
    /// and is then dropped, so a handler need not clear it, and may start another montage with a callback of its own.
    void Montage_SetEndDelegate(FOnMontageEnded OnEnded);
    /// True from the start until the blend-out starts, paused or not. Null asks about any montage.
    bool Montage_IsPlaying(const UAnimMontage* Montage = nullptr) const;
    void Montage_SetPlayRate(const UAnimMontage* Montage, float PlayRate);
    /// 0 for a montage that is not playing.
    float Montage_GetPlayRate(const UAnimMontage* Montage) const;
    float Montage_GetPosition(const UAnimMontage* Montage) const;
    void Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage = nullptr);
    /// The montage that is playing, or null.
    UAnimMontage* GetCurrentActiveMontage() const;
    /// The instance of the montage (null: of any) while it is playing.
    FAnimMontageInstance* GetActiveInstanceForMontage(const UAnimMontage* Montage = nullptr) const;

    /// Holds an animation at a position, for a timeline that drives the time itself. Starts it paused unless it is
    /// the one playing, wrapped in a montage if it is none. Returns the montage.
    UAnimMontage* ScrubAnimation(UAnimSequenceBase* Animation, float Position, bool bFireNotifies);

    /// Shows the other instance's pose from now on, bone for bone by name; null ends that.
    void FollowPoseOf(UAnimInstance* Leader) { m_Leader = Leader; }

    /// Which entry of Loops runs; asked every tick. A name without an entry runs "Idle".
    virtual FName GetLoopName() const { return LoopName; }
    /// How long a change of loop takes.
    virtual float GetLoopBlendTime() const { return 0.2f; }
    virtual bool IsMirrored() const { return bShowMirrored; }

    /// Runs time on and fires notifies and callbacks. Returns the distance that the root moved forward.
    float Advance(float DeltaTime);
    FPose EvaluatePose(const USkeleton& Skeleton) const;
    /// Ends all open spans and drops the montage without a callback: the mesh is going away.
    void Shutdown();

    std::map<FName, TObjectPtr<UAnimSequenceBase>> Loops;
    FName LoopName = "Idle";
    bool bShowMirrored = false;

private:
    /// An animation that no longer runs, frozen while the one after it blends in.
    struct FFadingPose {
        TObjectPtr<UAnimSequenceBase> Animation;
        float Position = 0.0f;
        float Weight = 0.0f;
    };

    UAnimSequenceBase* FindWantedLoop() const;
    void SwitchLoop(UAnimSequenceBase* Wanted);
    float AdvanceLoop(float DeltaTime);
    float AdvanceMontage(float DeltaTime);
    void FinishMontage(bool bInterrupted);
    void FadeFormerMontages(float DeltaTime);
    FPose EvaluateLoop(const USkeleton& Skeleton) const;

    std::shared_ptr<FAnimPlayback> m_Loop;
    FFadingPose m_FormerLoop;
    std::shared_ptr<FAnimMontageInstance> m_Montage;
    std::vector<FFadingPose> m_FormerMontages;
    /// The animation that the running montage was made from by ScrubAnimation.
    TWeakObjectPtr<UAnimSequenceBase> m_ScrubbedAnimation;
    TWeakObjectPtr<UAnimInstance> m_Leader;
};

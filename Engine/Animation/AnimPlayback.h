#pragma once

#include "Animation/AnimSequence.h"

class UAnimNotifyState;
class USkeletalMeshComponent;

/// One run of an animation on one mesh: where it stands, and which of its notifies have fired.
class FAnimPlayback {
public:
    FAnimPlayback(UAnimSequenceBase& Animation, USkeletalMeshComponent* Mesh);

    UAnimSequenceBase& GetAnimation() const { return *m_Animation; }
    float GetPosition() const { return m_Position; }
    /// Plays on to a later time, firing the notifies on the way in time order. A notify that cancels the run or
    /// makes it jump ends the advance there.
    void AdvanceTo(float NewPosition);
    /// Goes to a time without firing what lies between; open spans end.
    void JumpTo(float NewPosition);
    /// Ends the open spans; no notify fires after this.
    void Cancel();
    bool IsCancelled() const { return m_bCancelled; }

private:
    struct FOpenSpan {
        UAnimNotifyState* Span = nullptr;
        float TickedUntil = 0.0f;
    };

    void Fire(UAnimNotifyBase& Notify, bool bIsEnd, float Time);
    void TickSpan(UAnimNotifyState& Span, float Time);
    void EndSpan(UAnimNotifyState& Span);
    void EndOpenSpans();

    TObjectPtr<UAnimSequenceBase> m_Animation;
    TWeakObjectPtr<USkeletalMeshComponent> m_Mesh;
    std::vector<FOpenSpan> m_OpenSpans;
    float m_Position = 0.0f;
    /// Notifies at exactly m_Position are still to come.
    bool m_bAtStart = true;
    bool m_bCancelled = false;
    /// Grows with every jump or cancellation, so that an advance notices one made by a notify.
    uint32 m_Breaks = 0;
};

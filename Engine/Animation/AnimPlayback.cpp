/*
 * Runs an animation's time forward and turns the notifies on the way into calls that are given the
 * mesh. An advance collects the cues within its step, sorts them, moves the position and fires
 * them one by one; spans that are still open then get a tick for the rest of the step. A notify
 * may call back into the playback, so the loops work on copies, and state is changed before a
 * handler is called.
 */
#include "Animation/AnimPlayback.h"

#include "Animation/AnimNotify.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Core/Containers.h"

namespace {

/// What goes first among things at the same time.
enum class ECueKind { SpanEnd, Start, EndOfEmptySpan };

// A span yields two cues. At the same time, a span that ends goes before one that starts, while an
// empty span must still begin before it ends.
struct FCue {
    float Time;
    ECueKind Kind;
    UAnimNotifyBase* Notify;
};

/// A notify placed outside the animation counts as lying on its nearer end.
float GetStartTime(const UAnimNotifyBase& Notify, float Length) {
    return Clamp(Notify.At, 0, Length);
}

float GetEndTime(const UAnimNotifyState& Span, float Length) {
    // An Until before the start makes an empty span: At 0.5 with Until 0.2 ends at 0.5.
    return Clamp(Span.Until, GetStartTime(Span, Length), Length);
}

/// The cues in time order, those at the same time by kind and then as the notifies stand.
void CollectCues(TScratchList<FCue>& Cues, const UAnimSequenceBase& Animation, float From, float To,
                 bool bIncludeFrom) {
    const auto Offer = [&](const FCue& Cue) {
        // The step excludes From and includes To, so a cue on the border of two steps fires in the
        // first one only.
        if ((Cue.Time > From || (bIncludeFrom && Cue.Time == From)) && Cue.Time <= To) Cues.Add(Cue);
    };
    for (UAnimNotifyBase* Notify : Animation.Notifies) {
        if (!Notify) continue;
        const float Start = GetStartTime(*Notify, Animation.Length);
        Offer({Start, ECueKind::Start, Notify});
        if (const auto* Span = Cast<UAnimNotifyState>(Notify)) {
            const float End = GetEndTime(*Span, Animation.Length);
            Offer({End, End > Start ? ECueKind::SpanEnd : ECueKind::EndOfEmptySpan, Notify});
        }
    }
    // A step passes few cues: an insertion sort keeps equal ones in place and needs no buffer.
    const auto Key = [](const FCue& Cue) { return std::pair(Cue.Time, Cue.Kind); };
    for (size_t Index = 1; Index < Cues.Num(); ++Index) {
        const FCue Cue = Cues[Index];
        size_t Into = Index;
        for (; Into > 0 && Key(Cue) < Key(Cues[Into - 1]); --Into) Cues[Into] = Cues[Into - 1];
        Cues[Into] = Cue;
    }
}

}  // namespace

FAnimPlayback::FAnimPlayback(UAnimSequenceBase& Animation, USkeletalMeshComponent* Mesh)
    : m_Animation(&Animation), m_Mesh(Mesh) {}

void FAnimPlayback::AdvanceTo(float NewPosition) {
    if (m_bCancelled) return;
    TScratchList<FCue> Cues;
    // Only the first advance after the start or a jump includes cues at exactly the old position.
    CollectCues(Cues, *m_Animation, m_Position, NewPosition, std::exchange(m_bAtStart, false));
    // Set before anything fires, so that a jump made by a notify is not overwritten.
    m_Position = NewPosition;

    const uint32 Breaks = m_Breaks;
    for (size_t Index = 0; Index < Cues.Num(); ++Index) {
        const FCue Cue = Cues[Index];
        Fire(*Cue.Notify, Cue.Kind != ECueKind::Start, Cue.Time);
        if (m_Breaks != Breaks) return;
    }
    if (m_OpenSpans.empty()) return;
    // A tick may end spans and so change m_OpenSpans; TickSpan looks each one up again and skips
    // those that are gone.
    TScratchList<UAnimNotifyState*> Open;
    for (const FOpenSpan& Span : m_OpenSpans) Open.Add(Span.Span);
    for (size_t Index = 0; Index < Open.Num(); ++Index) TickSpan(*Open[Index], NewPosition);
}

void FAnimPlayback::Fire(UAnimNotifyBase& Notify, bool bIsEnd, float Time) {
    if (auto* Point = Cast<UAnimNotify>(&Notify)) return Point->Notify(m_Mesh, m_Animation);
    auto* Span = Cast<UAnimNotifyState>(&Notify);
    if (!Span) return;
    if (bIsEnd) {
        // The last tick covers the time up to the span's end, so it has to come before the end.
        TickSpan(*Span, Time);
        EndSpan(*Span);
    } else {
        // Recorded before the begin call, so that a handler that cancels the run still gets its
        // NotifyEnd.
        m_OpenSpans.push_back({Span, Time});
        Span->NotifyBegin(m_Mesh, m_Animation, GetEndTime(*Span, m_Animation->Length) - Time);
    }
}

void FAnimPlayback::TickSpan(UAnimNotifyState& Span, float Time) {
    const auto Open = std::ranges::find(m_OpenSpans, &Span, &FOpenSpan::Span);
    if (Open == m_OpenSpans.end()) return;
    // TickedUntil moves on before the handler runs: ticked until 0.2 and now at 0.5, the span gets
    // 0.3.
    Span.NotifyTick(m_Mesh, m_Animation, Time - std::exchange(Open->TickedUntil, Time));
}

void FAnimPlayback::EndSpan(UAnimNotifyState& Span) {
    // Erased before the call, so a handler that ends the open spans again cannot cause a second
    // NotifyEnd.
    if (std::erase_if(m_OpenSpans, [&Span](const FOpenSpan& Open) { return Open.Span == &Span; }) > 0) {
        Span.NotifyEnd(m_Mesh, m_Animation);
    }
}

void FAnimPlayback::EndOpenSpans() {
    ++m_Breaks;
    while (!m_OpenSpans.empty()) EndSpan(*m_OpenSpans.front().Span);
}

void FAnimPlayback::JumpTo(float NewPosition) {
    // Position and flag come first: if a NotifyEnd handler jumps elsewhere, its target stands.
    m_Position = NewPosition;
    m_bAtStart = true;
    EndOpenSpans();
}

void FAnimPlayback::Cancel() {
    // Set first, so an AdvanceTo from a NotifyEnd handler does nothing.
    m_bCancelled = true;
    EndOpenSpans();
}

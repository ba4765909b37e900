/*
 * Tracks every object and frees those that nothing holds, by reference counts and, on request, by
 * a search for cycles. Losing the last reference or being marked destroyed only queues an object;
 * the memory goes when `EndFrame` runs `ReleaseQueued`. Objects that hold one another never reach
 * a count of zero, so `FindUnreachable` looks for them by comparing counts with the reflected
 * references.
 */
#include "Object/ObjectHeap.h"

#include <algorithm>

#include "Core/Immortal.h"
#include "Object/Object.h"

namespace {

struct FHeap {
    // Each object stands at the position in its `m_HeapIndex`. `Free` moves objects about, so the
    // order means nothing.
    std::vector<UObject*> Objects;
    /// Those that are new, destroyed, or lost their last reference, since the last frame ended.
    std::vector<UObject*> AwaitingRelease;
    bool bCyclePassRequested = false;
};

FHeap& GetHeap() {
    static TImmortal<FHeap> Heap;
    return *Heap;
}

template <class F>
void VisitReferences(UObject& Object, F OnReference) {
    struct FVisitor final : FReferenceVisitor {
        explicit FVisitor(F& InFunction) : Function(InFunction) {}
        void Visit(FObjectPtr& Reference) override { Function(Reference); }
        F& Function;
    } Visitor(OnReference);
    Object.GetClass()->VisitReferences(&Object, Visitor);
}

}  // namespace

void FObjectPtr::Assign(FCountedObject* Object) {
    // The new object is counted before the old one is let go. Assigning the same object again thus
    // goes from 1 to 2 and back to 1, and never queues it.
    if (Object) ++Object->m_References;
    FCountedObject* Previous = std::exchange(m_Object, Object);
    if (Previous && --Previous->m_References == 0) FObjectHeap::QueueRelease(*Previous);
}

void FObjectHeap::Adopt(UObject& Object) {
    Object.m_HeapIndex = uint32(GetHeap().Objects.size());
    GetHeap().Objects.push_back(&Object);
    // A new object has no references yet. Queued now, it is freed at the end of the frame unless
    // something holds it by then.
    QueueRelease(Object);
}

void FObjectHeap::MarkDestroyed(FCountedObject& Object) {
    Object.m_bDestroyed = true;
    Object.CutWeakLinks();
    QueueRelease(Object);
}

void FObjectHeap::QueueRelease(FCountedObject& Object) {
    // The flag keeps an object from being queued twice, which would have it used again after it
    // was freed.
    if (std::exchange(Object.m_bAwaitingRelease, true)) return;
    GetHeap().AwaitingRelease.push_back(static_cast<UObject*>(&Object));
}

void FObjectHeap::RequestCyclePass() {
    GetHeap().bCyclePassRequested = true;
}

void FObjectHeap::CollectGarbage() {
    RequestCyclePass();
    // Objects that nothing holds are freed during this call, so plain pointers to them must not be
    // used after it.
    EndFrame();
}

void FObjectHeap::EndFrame() {
    ReleaseQueued();
    // The flag is cleared before the pass, so a request made during the pass holds for the next
    // frame.
    if (!std::exchange(GetHeap().bCyclePassRequested, false)) return;

    // Freeing one cycle can let go of an unreflected reference that was all that held another.
    for (std::vector<UObject*> Garbage; !(Garbage = FindUnreachable()).empty();) {
        const size_t CountBefore = GetHeap().Objects.size();
        // All of the garbage gets its `BeginDestroy` before any of it is marked, so that those
        // calls can still follow pointers to one another.
        for (UObject* Object : Garbage) Retire(*Object);
        for (UObject* Object : Garbage) MarkDestroyed(*Object);
        ReleaseQueued();
        // Garbage that is still referenced after its release would be found again and again; a
        // round that does not shrink the heap ends the loop.
        if (GetHeap().Objects.size() >= CountBefore) break;
    }
}

void FObjectHeap::ReleaseQueued() {
    while (!GetHeap().AwaitingRelease.empty()) {
        // The batch is taken out first, because the calls below can queue more objects. Those wait
        // for the next turn of the outer loop.
        for (UObject* Object : std::exchange(GetHeap().AwaitingRelease, {})) {
            // A destroyed object lets go of all it holds, even while stale pointers keep its own memory.
            if (Object->m_References == 0 || Object->m_bDestroyed) {
                Retire(*Object);
                MarkDestroyed(*Object);
                VisitReferences(*Object, [](FObjectPtr& Reference) { Reference.Reset(); });
            }
            // The count is read afresh: dropping its references may have released the object's
            // hold on itself, and `BeginDestroy` may have let others take hold of it.
            if (Object->m_References == 0) {
                Free(*Object);
            } else {
                Object->m_bAwaitingRelease = false;
            }
        }
    }
}

void FObjectHeap::Retire(UObject& Object) {
    // Cyclic garbage comes through here from both `EndFrame` and `ReleaseQueued`; the flag lets
    // `BeginDestroy` run once.
    if (!std::exchange(Object.m_bRetired, true)) Object.BeginDestroy();
}

void FObjectHeap::Free(UObject& Object) {
    std::vector<UObject*>& Objects = GetHeap().Objects;
    // The last object fills the gap, which avoids shifting the rest: freeing index 1 of 4 moves
    // the object at 3 to 1. Its index must change with it, as `FindUnreachable` uses it for edges.
    Objects.back()->m_HeapIndex = Object.m_HeapIndex;
    Objects[Object.m_HeapIndex] = Objects.back();
    Objects.pop_back();
    delete &Object;
}

std::vector<UObject*> FObjectHeap::FindUnreachable() {
    const std::vector<UObject*>& Objects = GetHeap().Objects;

    // Copy the graph first: the later passes then run over small dense arrays instead of scattered objects.
    std::vector<int32> HeldFromOutside(Objects.size());
    // The edges of object `Index` lie in `Edges` from `FirstEdge[Index]` up to, but not including,
    // `FirstEdge[Index + 1]`.
    std::vector<uint32> FirstEdge(Objects.size() + 1);
    std::vector<uint32> Edges;
    for (size_t Index = 0; Index < Objects.size(); ++Index) {
        HeldFromOutside[Index] = Objects[Index]->m_References;
        VisitReferences(*Objects[Index], [&](const FObjectPtr& Reference) {
            if (Reference.m_Object) Edges.push_back(Reference.m_Object->m_HeapIndex);
        });
        FirstEdge[Index + 1] = uint32(Edges.size());
    }
    // What remains of a count are references that reflection does not see, such as those in
    // locals. Two objects that hold only each other go from 1 to 0 each; if a local also holds the
    // first, it keeps 1 and the walk below reaches the second through it.
    for (const uint32 Held : Edges) --HeldFromOutside[Held];

    std::vector<uint8> Reached(Objects.size());
    std::vector<uint32> ToVisit;
    const auto Reach = [&](uint32 Index) {
        if (!std::exchange(Reached[Index], true)) ToVisit.push_back(Index);
    };
    for (uint32 Index = 0; Index < Objects.size(); ++Index) {
        if (HeldFromOutside[Index] > 0) Reach(Index);
    }
    while (!ToVisit.empty()) {
        const uint32 Index = ToVisit.back();
        ToVisit.pop_back();
        for (uint32 Edge = FirstEdge[Index]; Edge < FirstEdge[Index + 1]; ++Edge) Reach(Edges[Edge]);
    }

    std::vector<UObject*> Unreachable;
    for (size_t Index = 0; Index < Objects.size(); ++Index) {
        if (!Reached[Index]) Unreachable.push_back(Objects[Index]);
    }
    return Unreachable;
}

int32 FObjectHeap::GetLiveObjectCount() {
    // Destroyed objects whose memory is still referenced are counted too, unlike in
    // `GetObjectsOfClass`.
    return int32(std::ranges::count(GetHeap().Objects, false, &UObject::IsDefaultObject));
}

std::vector<UObject*> FObjectHeap::GetObjectsOfClass(const UClass* Class) {
    std::vector<UObject*> Found;
    std::ranges::copy_if(GetHeap().Objects, std::back_inserter(Found), [Class](const UObject* Object) {
        return IsValid(Object) && Object->IsA(Class) && !Object->IsDefaultObject();
    });
    return Found;
}

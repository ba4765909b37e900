#pragma once

#include "Object/ObjectPtr.h"

class UClass;

/// Owns the memory of all objects.
///
/// References are counted. Cycles are found by subtracting, from each count, the references that reflected fields hold:
/// whatever is still counted is held from outside, and keeps alive all that it reaches. A field that reflection was not
/// told of can therefore leak an object, but never free one too soon.
class FObjectHeap {
public:
    /// Frees the objects that nothing holds, after a cycle pass if one was requested. Plain pointers to them dangle
    /// afterwards, so only the frame loop and tests call this.
    static void EndFrame();
    static void RequestCyclePass();
    /// A cycle pass and `EndFrame` in one.
    static void CollectGarbage();

    /// Without default objects, which stay for good once they are made.
    static int32 GetLiveObjectCount();
    /// The live objects of a class, in no particular order, without default objects.
    static std::vector<UObject*> GetObjectsOfClass(const UClass* Class);

private:
    friend class FObjectPtr;
    friend class UObject;

    static void Adopt(UObject& Object);
    static void MarkDestroyed(FCountedObject& Object);
    static void QueueRelease(FCountedObject& Object);
    static void ReleaseQueued();
    static void Retire(UObject& Object);
    static void Free(UObject& Object);
    static std::vector<UObject*> FindUnreachable();
};

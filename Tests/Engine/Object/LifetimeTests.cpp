/*
 * Checks when objects are freed and how weak pointers, delegates and events behave once their
 * target is gone. Objects no longer held go at the end of a frame, while cycles wait for a garbage
 * collection; the tests follow both through weak pointers and the live object count. The event
 * tests record calls in a list, which shows the order of listeners and the effect of changes made
 * during a broadcast.
 */
#include <gmock/gmock.h>

#include "Object/ObjectHeap.h"
#include "SampleTypes.h"

using testing::ElementsAre;

TEST(Lifetime, NothingIsFreedBeforeTheEndOfTheFrame) {
    TObjectPtr<USampleNode> Holder = NewObject<USampleNode>();
    Holder->Next = NewObject<USampleNode>();
    const TWeakObjectPtr<USampleNode> Child = Holder->Next;
    FObjectHeap::EndFrame();
    ASSERT_TRUE(Child);

    Holder = nullptr;
    EXPECT_TRUE(Child);
    // One call frees the holder and also the child that only the holder kept.
    FObjectHeap::EndFrame();
    EXPECT_FALSE(Child);
}

TEST(Lifetime, ACycleGoesOnlyWhenNothingOutsideHoldsIt) {
    FObjectHeap::CollectGarbage();
    const int32 CountBefore = FObjectHeap::GetLiveObjectCount();
    // A raw pointer does not hold the object. From here on the reference kept by Lambda does,
    // through the child whose Next leads back to A.
    USampleNode* A = NewObject<USampleNode>();
    A->Children = {NewObject<USampleNode>(), A};
    A->Children[0]->Next = A;
    // A second cycle, which only an unreflected field of the first one holds.
    A->Unreflected = NewObject<USampleNode>();
    A->Unreflected->Next = A->Unreflected;

    std::function<void()> Lambda = [Held = A->Children[0]] {};
    FObjectHeap::CollectGarbage();
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), CountBefore + 3);
    EXPECT_EQ(A->Children[0]->Next, A);

    Lambda = nullptr;
    FObjectHeap::EndFrame();
    // Ending the frame does not find cycles, so the three objects outlive the last outside
    // reference until the collection below.
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), CountBefore + 3);
    // The second cycle becomes free only once the first has gone, and a single call has to deal
    // with both.
    FObjectHeap::CollectGarbage();
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), CountBefore);
}

TEST(Lifetime, DestroyingTakesEffectAtOnceAndLetsGoOfWhatWasHeld) {
    const TObjectPtr<USampleNode> Strong = NewObject<USampleNode>();
    const TWeakObjectPtr<USampleNode> Weak = Strong;
    const TWeakObjectPtr<USampleNode> Child = Strong->Next = NewObject<USampleNode>();
    // Bound to the object, so it must not run once the object is destroyed, although the delegate
    // itself still exists.
    const FSimpleDelegate Delegate(Strong.Get(), [] { FAIL(); });

    Strong->MarkDestroyed();
    EXPECT_EQ(Strong, nullptr);
    EXPECT_EQ(Weak, nullptr);
    EXPECT_FALSE(Delegate.ExecuteIfBound());
    // Strong still refers to the destroyed object, yet that object no longer keeps its child.
    FObjectHeap::EndFrame();
    EXPECT_EQ(Child, nullptr);
}

namespace {

struct FListener : FWeakTarget {
    void Hear(int32 Value) { Heard.push_back(Value); }
    std::vector<int32> Heard;
};

}  // namespace

TEST(Events, NativeOnesCallTheLastBoundFirstAndScriptOnesTheFirst) {
    std::vector<int32> Order;
    TEvent<> Native;
    TScriptEvent<> Script;
    for (const int32 Id : {1, 2, 3}) {
        Native.Add([&Order, Id] { Order.push_back(Id); });
        // The negative numbers tell the script event's calls from the native ones.
        Script.Add([&Order, Id] { Order.push_back(-Id); });
    }
    Native.Broadcast();
    Script.Broadcast();
    EXPECT_THAT(Order, ElementsAre(3, 2, 1, -1, -2, -3));
}

TEST(Events, OnlyScriptOnesIgnoreARepeatedBindingAndADeadTargetIsNoListener) {
    TEvent<int32> Native;
    TScriptEvent<int32> Script;
    {
        FListener Listener;
        for (int32 Round = 0; Round < 2; ++Round) {
            Native.Add(&Listener, &FListener::Hear);
            Script.Add(&Listener, &FListener::Hear);
        }
        Native.Broadcast(1);
        Script.Broadcast(2);
        // The native event calls the repeated binding twice, the script event once.
        EXPECT_THAT(Listener.Heard, ElementsAre(1, 1, 2));
    }
    EXPECT_EQ(Native.Num(), 0);
    Native.Broadcast(3);
}

TEST(Events, SurviveChangesDuringABroadcast) {
    FListener Removed, Added;
    auto Event = std::make_unique<TScriptEvent<int32>>();
    Event->Add([&](int32) {
        // Removed is next in line and must be skipped in this same broadcast, while Added has to
        // wait for the following one. On the second broadcast Added is already bound, so adding it
        // again changes nothing.
        Event->RemoveAll(&Removed);
        Event->Add(&Added, &FListener::Hear);
    });
    Event->Add(&Removed, &FListener::Hear);
    Event->Broadcast(1);
    // The event is destroyed by its own listener, so Broadcast must not touch its members after
    // that call returns.
    Event->Add([&](int32) { Event.reset(); });
    Event->Broadcast(2);

    EXPECT_THAT(Removed.Heard, ElementsAre());
    EXPECT_THAT(Added.Heard, ElementsAre(2));
}

#pragma once

#include <mutex>

#include "Core/Delegate.h"

/// Ticks once a frame from its construction on, in order of construction: also while the game is paused, with no
/// world, and across travel.
class FTickableObject {
public:
    virtual void Tick(float DeltaTime) = 0;
    virtual bool IsTickable() const { return true; }

    /// Objects may be made and destroyed meanwhile; new ones wait for the next call. Those that MayTick refuses are
    /// passed over without being asked, which is how the frame leaves out class default objects.
    static void TickAll(float DeltaTime, const std::function<bool(const FTickableObject&)>& MayTick = nullptr);

protected:
    FTickableObject();
    FTickableObject(const FTickableObject&) : FTickableObject() {}
    FTickableObject& operator=(const FTickableObject&) { return *this; }
    virtual ~FTickableObject();

private:
    uint64 m_TickOrder;
};

/// Calls functions once a frame, or at longer intervals, for as long as they return true.
class FTicker {
public:
    using FDelegate = TDelegate<bool(float DeltaTime)>;

    FDelegateHandle AddTicker(FDelegate Delegate, float Interval = 0);
    void RemoveTicker(FDelegateHandle Handle);
    /// Runs the task once, in the next tick. This alone may be called from any thread.
    void Post(FSimpleDelegate Task);

    /// A callback may call this again, as a blocking wait does.
    void Tick(float DeltaTime);

private:
    struct FEntry {
        FDelegateHandle Handle;
        FDelegate Delegate;
        float Interval = 0;
        float Waited = 0;
    };

    void RunPostedTasks();

    std::vector<std::shared_ptr<FEntry>> m_Entries;
    std::mutex m_PostedMutex;
    std::vector<FSimpleDelegate> m_Posted;
};

/// The ticker that the frame drives, on the game thread.
FTicker& GetCoreTicker();
/// What waits on the outside world, driven between frames too: while the frame loop waits for its next frame with an
/// `FOutsideWait` outstanding, it ticks this about every millisecond, with no time passed. A reply is then handled as
/// it comes, and what it leads to is sent at once, instead of at the next frame.
FTicker& GetBetweenFramesTicker();

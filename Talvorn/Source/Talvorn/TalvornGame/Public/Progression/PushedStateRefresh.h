#pragma once

#include "Core/TimerManager.h"
#include "OrvexTypes.h"
#include "Progression/ProgressionManager.h"

/// Fetches again what the back end tells only by a push over realtime: a new message in the inbox, and a profile that
/// it changed outside a reply. A push reaches only the sockets that are up at that moment, so whenever one may have
/// been missed both are fetched anew: when realtime comes up (again), when the game comes back from the background, and
/// when the player opens the inbox. Reasons that come together make one fetch, and fetches are at least
/// `MinSecondsBetween` apart: a reason that comes sooner makes one fetch then.
class UPushedStateRefresh : public UProgressionManager {
    DECLARE_CLASS(UPushedStateRefresh, UProgressionManager)
public:
    static constexpr float MinSecondsBetween = 5;

    void Initialize();
    void Deinitialize();
    /// Fetches now, or when the last fetch is `MinSecondsBetween` old.
    void Request();

private:
    void OnRealtimeConnected(EOrvexRealtimeProtocol Protocol);
    void OnSpacingOver();
    void Fetch();

    FTimerHandle m_spacing;
    /// A reason came while the last fetch was too recent.
    bool m_bRequested = false;
    /// Between `Initialize` and `Deinitialize`.
    bool m_bActive = false;
    FDelegateHandle m_realtimeHandle;
    FDelegateHandle m_reactivatedHandle;
};

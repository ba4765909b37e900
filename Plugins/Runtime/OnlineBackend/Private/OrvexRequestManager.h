#pragma once

#include <deque>

#include "Core/Application.h"
#include "OrvexResponse.h"
#include "apiframework/RequestDispatcher.h"
#include "apiframework/Transport.h"

/// The statuses with which the back end tells the game to do something, such as restarting or updating itself.
constexpr bool IsGameInstructionStatus(int32 Status) {
    return Status >= 470 && Status <= 475;
}

/// Sends the client's requests a limited number at a time, resends those that got no reply, and decides who hears of a
/// failure. A completion or a hook may call any of its functions, `update` included.
class FOrvexRequestManager final : public apiframework::RequestDispatcher {
public:
    using FHook = std::function<void(FOrvexRequestEntryPtr)>;

    /// The transport must outlive the manager.
    explicit FOrvexRequestManager(apiframework::Transport& Transport);

    void update() override;
    /// Takes only the client's own `orvex::Request`s.
    void send(std::shared_ptr<apiframework::BaseRequest> Request) override;
    void shutdown(std::function<void()> OnShutDown) override;
    void resume() override { m_State = EState::Running; }

    /// Writes each request and reply to the request's logger.
    void setLogging(bool bLogging) { m_bLogging = bLogging; }
    /// Negative for no limit.
    void setMaxRetries(int32 Count) { m_MaxRetries = Count; }
    /// Below 1 for no limit.
    void setMaxConcurrentRequests(int32 Count) { m_MaxConcurrentRequests = Count; }

    // A hook is handed a held entry, and answers for `Retry` or `Complete` being called. Without a hook the request
    // completes with its failure.
    /// The retries are used up, or the status is an instruction to the game.
    FHook OnGaveUp;
    FHook OnBanned;
    /// A status from 500 to 599.
    FHook OnServerFault;

    /// For a request that has just been sent, before the next update.
    void SetAllowServerError(const orvex::Request* Request, bool bAllow);

    // Each ends the hold, and does nothing for an entry that this manager does not hold.
    void Retry(const FOrvexRequestEntryPtr& Entry);
    void Complete(const FOrvexRequestEntryPtr& Entry);

    /// Drops every request without completing it, ends every hold, and takes no more.
    void Abandon();

private:
    enum class EState { Running, Stopping, Draining, Stopped, Abandoned };

    struct FRunning {
        FOrvexRequestEntryPtr Entry;
        std::unique_ptr<apiframework::TransportRequest> Transfer;
    };

    void Enqueue(const FOrvexRequestEntryPtr& Entry);
    void StartWaiting();
    /// Starts what waits, and hands it to the network.
    void SendWaiting();
    FOrvexRequestEntryPtr TakeFinishedTransfer();
    void Route(const FOrvexRequestEntryPtr& Entry);
    const FHook* FindHook(const FOrvexRequestEntry& Entry) const;
    bool EndHold(const FOrvexRequestEntryPtr& Entry);
    void AdvanceShutdown();

    apiframework::Transport& m_Transport;
    std::deque<FOrvexRequestEntryPtr> m_Waiting;
    std::vector<FRunning> m_Running;
    std::deque<FOrvexRequestEntryPtr> m_Finished;
    /// Held entries point at this, weakly.
    std::shared_ptr<const void> m_HoldToken = std::make_shared<char>();
    std::optional<FOutsideWait> m_OutsideWait;

    EState m_State = EState::Running;
    std::function<void()> m_OnShutDown;
    bool m_bUpdating = false;
    bool m_bLogging = false;
    int32 m_MaxRetries = 5;
    int32 m_MaxConcurrentRequests = 5;
};

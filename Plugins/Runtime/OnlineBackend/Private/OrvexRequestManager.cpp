#include "OrvexRequestManager.h"

#include "OrvexTrafficLog.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/Request.h"

namespace {

FOrvexRequestEntryPtr PopFront(std::deque<FOrvexRequestEntryPtr>& Queue) {
    FOrvexRequestEntryPtr Entry = std::move(Queue.front());
    Queue.pop_front();
    return Entry;
}

bool IsBan(orvex::ServerError Error) {
    return Error == orvex::ServerError::AccountBanned || Error == orvex::ServerError::SessionBanned;
}

}  // namespace

FOrvexRequestManager::FOrvexRequestManager(apiframework::Transport& Transport) : m_Transport(Transport) {
    orvex::OrvexEncoder::registerIfMissing();
}

void FOrvexRequestManager::update() {
    const bool bWasUpdating = std::exchange(m_bUpdating, true);
    // No iterator or local list is kept across a callback, since the callback may come back in here.
    StartWaiting();
    m_Transport.update();
    while (const FOrvexRequestEntryPtr Entry = TakeFinishedTransfer()) Route(Entry);
    m_Transport.update();
    while (!m_Finished.empty()) PopFront(m_Finished)->m_Request->invokeCallback();
    // What the completions asked for goes out now, not at the next update.
    if (!m_Waiting.empty()) SendWaiting();
    AdvanceShutdown();
    if (m_Waiting.empty() && m_Running.empty()) m_OutsideWait.reset();
    m_bUpdating = bWasUpdating;
}

void FOrvexRequestManager::send(std::shared_ptr<apiframework::BaseRequest> Request) {
    Enqueue(std::make_shared<FOrvexRequestEntry>(std::static_pointer_cast<orvex::Request>(std::move(Request))));
    // Inside an update, the update sends it before it returns.
    if (!m_bUpdating) SendWaiting();
}

void FOrvexRequestManager::shutdown(std::function<void()> OnShutDown) {
    if (m_State == EState::Abandoned) return;
    m_State = EState::Stopping;
    m_OnShutDown = std::move(OnShutDown);
}

void FOrvexRequestManager::SetAllowServerError(const orvex::Request* Request, bool bAllow) {
    // It may have gone out already, but it is routed only at the next update.
    const auto Waiting = std::ranges::find(m_Waiting, Request, &FOrvexRequestEntry::GetRequest);
    if (Waiting != m_Waiting.end()) (*Waiting)->m_bAllowServerError = bAllow;
    const auto IsIt = [&](const FRunning& Run) { return Run.Entry->GetRequest() == Request; };
    const auto Running = std::ranges::find_if(m_Running, IsIt);
    if (Running != m_Running.end()) Running->Entry->m_bAllowServerError = bAllow;
}

void FOrvexRequestManager::Retry(const FOrvexRequestEntryPtr& Entry) {
    if (EndHold(Entry)) Enqueue(Entry);
}

void FOrvexRequestManager::Complete(const FOrvexRequestEntryPtr& Entry) {
    if (EndHold(Entry)) Entry->m_Request->invokeCallback();
}

void FOrvexRequestManager::Abandon() {
    m_State = EState::Abandoned;
    m_HoldToken.reset();
    m_Waiting.clear();
    m_Running.clear();
    m_Finished.clear();
    m_OutsideWait.reset();
}

void FOrvexRequestManager::Enqueue(const FOrvexRequestEntryPtr& Entry) {
    if (m_State == EState::Running) {
        m_Waiting.push_back(Entry);
        m_OutsideWait.emplace();
    } else if (m_State != EState::Abandoned) {
        Entry->m_Request->setTransportError(apiframework::TransportError::ShuttingDown);
        Entry->m_Request->invokeCallback();
    }
}

void FOrvexRequestManager::StartWaiting() {
    while (!m_Waiting.empty() && (m_MaxConcurrentRequests < 1 || std::ssize(m_Running) < m_MaxConcurrentRequests)) {
        const FOrvexRequestEntryPtr Entry = PopFront(m_Waiting);
        if (m_bLogging) Entry->m_Request->getLogger().debug(DescribeRequest(*Entry, m_MaxRetries));
        m_Running.push_back({Entry, m_Transport.createRequest(Entry->m_Request)});
    }
}

void FOrvexRequestManager::SendWaiting() {
    // The server works on the request while the game goes on with the frame, or loads a map.
    constexpr std::chrono::milliseconds Patience(2);
    StartWaiting();
    m_Transport.sendOut(Patience);
}

FOrvexRequestEntryPtr FOrvexRequestManager::TakeFinishedTransfer() {
    const auto Found = std::ranges::find_if(m_Running, [](const FRunning& Run) { return Run.Transfer->isFinished(); });
    if (Found == m_Running.end()) return nullptr;
    // The outcome is in the request by now. The transfer ends here, so that a held entry needs no transport.
    const FOrvexRequestEntryPtr Entry = Found->Entry;
    m_Running.erase(Found);
    if (m_bLogging) Entry->m_Request->getLogger().debug(DescribeResponse(*Entry->m_Request));
    return Entry;
}

void FOrvexRequestManager::Route(const FOrvexRequestEntryPtr& Entry) {
    if (Entry->IsTransportFailure() && (m_MaxRetries < 0 || Entry->m_RetryCount < m_MaxRetries)) {
        ++Entry->m_RetryCount;
        Enqueue(Entry);
    } else if (const FHook* Hook = FindHook(*Entry); Hook && *Hook) {
        Entry->m_Holder = m_HoldToken;
        (*Hook)(Entry);
    } else {
        m_Finished.push_back(Entry);
    }
}

const FOrvexRequestManager::FHook* FOrvexRequestManager::FindHook(const FOrvexRequestEntry& Entry) const {
    const int32 Status = Entry.GetStatusCode();
    if (!Entry.m_Request->isFailure()) return nullptr;
    if (Entry.IsTransportFailure() || IsGameInstructionStatus(Status)) return &OnGaveUp;
    if (IsBan(Entry.m_Request->getErrorCode())) return &OnBanned;
    return Status >= 500 && Status <= 599 ? &OnServerFault : nullptr;
}

bool FOrvexRequestManager::EndHold(const FOrvexRequestEntryPtr& Entry) {
    if (!Entry || !Entry->IsHeld() || Entry->m_Holder.lock() != m_HoldToken) return false;
    Entry->m_Holder.reset();
    return true;
}

void FOrvexRequestManager::AdvanceShutdown() {
    if (m_State == EState::Stopping) {
        m_State = EState::Draining;
        for (const FRunning& Run : m_Running) {
            if (!Run.Transfer->isFinished()) Run.Transfer->cancel();
        }
    } else if (m_State == EState::Draining && m_Running.empty() && m_Waiting.empty()) {
        m_State = EState::Stopped;
        if (const std::function<void()> OnShutDown = std::exchange(m_OnShutDown, nullptr)) OnShutDown();
    }
}

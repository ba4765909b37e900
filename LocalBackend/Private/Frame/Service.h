#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <unordered_map>

#include "Backend/Call.h"
#include "Core/KeyedHash.h"
#include "Frame/Transaction.h"
#include "Frame/Turns.h"
#include "LocalBackend.h"
#include "Resources/EventIngestion.h"
#include "Resources/Profanity.h"

struct FRouteMatch;

/// A request, whatever carried it.
struct FServiceRequest {
    FString Verb;
    FString Path;
    /// A key that is repeated has a list.
    FJsonObject Query;
    FHeaders Headers;
    std::string_view Body;
};

/// A digest of what a call was sent.
using FCallFingerprint = std::array<uint8, 32>;

struct FServiceReply {
    int32 Status = HttpStatus::Ok;
    FJsonValue Body;

    static FServiceReply FromRefusal(const FRefusal& Refusal);
};

/// The back end without its sockets: the state, and the one way in. Any thread may call; one is served at a time, and
/// the next turn is whoever's is next (`FTurns`), party by party.
class FService {
public:
    /// The party of what the back end does of its own accord, or a test through the library.
    static constexpr std::string_view OwnParty = "the back end";

    explicit FService(const FLocalBackendSettings& Settings);

    /// Checks the key and the token, runs the handler in a transaction, and turns whatever it throws into a reply.
    FServiceReply Serve(const FServiceRequest& Request);

    /// The profanity stand-in, which has its own key and no transaction.
    FProfanityReply ServeProfanity(const FServiceRequest& Request);

    /// The event-ingestion stand-in, which has its own ticket, its own lock and no transaction.
    FEventIngestion& GetEvents() { return *m_Events; }

    /// Commits unless the function throws. Waits for the party's turn first.
    void Transact(const std::function<void(FTransaction&)>& Function, std::string_view Party = OwnParty);

    /// Whose turn a request with this access token takes: its account's, once the token has been seen to lead there,
    /// so that the account's many tokens and connections share one; else the token's own; and one for all the calls
    /// without a token. Only an order of turns, never a check: any thread may ask, before the request is read whole.
    FString PartyOf(std::string_view AccessToken);

    bool IsApiKey(std::string_view Key) const;

    /// The server must stay alive until it is replaced, by null at the latest.
    void SetRealtimeServer(IRealtimeServer* Server);

    FDateTime Now() const;
    /// How long the back end has run: what orders events and keeps deadlines and rates, which no setting of the wall
    /// clock moves. It stands still with the wall clock when that is fixed, and moves only with `AdvanceClock` then.
    FTimespan Uptime() const;
    /// Time passes. Less than none sets the wall clock back alone, as `SetClockBy` does.
    void AdvanceClock(FTimespan Span);
    /// The wall clock is set on or back, as a system's clock may be, while no time passes.
    void SetClockBy(FTimespan Span) { m_ClockOffsetTicks += Span.GetTicks(); }

    /// The realtime server's copy of the records, kept current by every commit.
    const FRealtimeRecords& GetRealtimeRecords() const { return m_RealtimeRecords; }

private:
    FJsonValue RunRoute(FTransaction& Transaction, const FRouteMatch& Match, const FServiceRequest& Request,
                        const FJsonValue& Arguments);

    const FLocalBackendSettings m_Settings;
    const FString m_ApiKey;
    std::atomic<int64> m_ClockOffsetTicks = 0;
    const std::chrono::steady_clock::time_point m_StartedAt = std::chrono::steady_clock::now();
    std::atomic<int64> m_UptimeOffsetTicks = 0;
    FRealtimeRecords m_RealtimeRecords;

    FTurns m_Turns;
    std::mutex m_Lock;
    FDatabase m_Database;
    FSampleData m_SampleData;
    FDice m_Dice;
    std::unique_ptr<FEventIngestion> m_Events;
    IRealtimeServer* m_Realtime = nullptr;
    /// By account: what the last server function call that succeeded was sent.
    std::map<FString, FCallFingerprint> m_LastCalls;

    /// By the digest of a token: the account that it was last seen to lead to.
    std::mutex m_PartiesLock;
    std::unordered_map<FString, FString, FKeyedHash, std::equal_to<>> m_AccountsByToken;
};

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "Backend/Refusal.h"
#include "Core/DateTime.h"
#include "Core/Json.h"

class FCall;

/// One record that the event-ingestion stand-in decoded: its type, its fields in schema order, and the player whose
/// upload brought it.
struct FReceivedEvent {
    FString Type;
    FJsonValue Fields;
    FString Sender;
};

/// Whether the platform's store issued this transaction for this product. It is asked on the back end's thread.
using FReceiptCheck = std::function<bool(const FString& TransactionId, const FString& ProductId)>;

struct FLocalBackendSettings {
    /// What every request must carry: an even number of hexadecimal digits.
    FString ApiKey = {};
    /// What the profanity stand-in's callers must give as `api_key`. Without one it turns everybody away.
    FString ProfanityApiKey = {};
    /// Where the database is kept. Without a folder it is in memory, and gone with the back end.
    std::filesystem::path DataDirectory = {};
    /// 0 picks a free one.
    int32 Port = 0;
    /// For the dice; identifiers and tokens never come from it.
    std::optional<uint64> Seed = {};
    /// The Lua tables of game data; by default those of the project.
    std::filesystem::path SampleDataDirectory = {};
    /// Stops the clock at that moment; `AdvanceClock` still moves it.
    std::optional<FDateTime> FixedTime = {};
    /// How far the clock is set from the system's, or from the fixed time.
    FTimespan ClockShift = {};
    /// New players start past the tutorials, with the progress and the team of one who has played them. For tests and
    /// for runs that are about something else; profiles that exist already are left as they are.
    bool bNewPlayersSkipTutorials = false;
    /// Without it, nothing sold for real money is granted.
    FReceiptCheck CheckReceipt = {};
    /// A development server serves the cheat functions, and its environment record says that it is one.
    bool bDevelopment = false;
    /// The event-ingestion stand-in serves "/{EventTitle}/v1/event"; without a title it is not there.
    FString EventTitle = {};
    /// What its callers must give as "x-brimle-ticket". Without one it turns everybody away.
    FString EventTicket = {};
};

enum class EFault {
    /// Answers with the fault's status, without serving the request.
    Fail,
    /// Holds the request until `ClearFaults`, or for `StallFor` when that is set, then serves it.
    Stall,
    /// Breaks the connection without serving the request.
    Drop,
    /// Serves the request, then breaks the connection: the case that makes a client send it twice.
    DropReply,
};

struct FFault {
    static constexpr int32 Always = -1;

    /// Strikes the requests whose path begins with this.
    FString Path = {};
    EFault Kind = EFault::Fail;
    int32 Status = 503;
    EServerError Error = EServerError::Unspecified;
    /// How many requests it strikes.
    int32 Count = 1;
    /// How many of the requests that it would strike it lets pass first.
    int32 Skip = 0;
    /// For `Stall`: how long, when not until `ClearFaults`.
    std::optional<FTimespan> StallFor = {};
    /// For `Fail`: these bytes in place of the usual error reply. With status 200 they make a nonsensical success.
    std::optional<FString> Body = {};
};

/// The stand-in for the online service. It serves on loopback, on threads of its own, for as long as it lives.
/// Its functions may be called from any thread, but not from inside a request.
class FLocalBackend {
public:
    /// Throws `std::runtime_error` when the key, the port, the database or the sample data cannot be used.
    explicit FLocalBackend(const FLocalBackendSettings& Settings);
    ~FLocalBackend();

    /// "http://127.0.0.1:PORT"
    FString GetUrl() const;
    int32 GetPort() const;
    /// "ws://127.0.0.1:PORT", the one server of the realtime cluster.
    FString GetRealtimeUrl() const;

    // What follows is for tests; none of it can be reached over the wire.

    FDateTime Now() const;
    /// Time passes: the wall clock moves, and so do the deadlines and rates that go by the time passed. Time does not
    /// pass backwards: a span less than none sets the wall clock back alone, as `SetClockBy` does.
    void AdvanceClock(FTimespan Span);
    /// The wall clock is set on or back, as a system's clock may be, while no time passes: the deadlines and rates
    /// stay where they were.
    void SetClockBy(FTimespan Span);

    void InjectFault(FFault Fault);
    /// The patterns of every route that it serves, server functions as "* /ssc/invoke/NAME".
    static std::vector<FString> GetRoutePatterns();
    /// Also lets stalled requests go on.
    void ClearFaults();
    /// Takes the realtime server down, although the configuration goes on naming it, and brings it back.
    void StopRealtime();
    void StartRealtime();
    /// How many requests have arrived whose path begins with this, struck or not.
    int32 CountRequests(std::string_view Path) const;
    /// What the event-ingestion stand-in has decoded, in the order of arrival.
    std::vector<FReceivedEvent> GetReceivedEvents() const;

    /// Runs a function as if it served a request of that player, to arrange or inspect their records.
    void Transact(std::string_view AccountId, const std::function<void(FCall&)>& Function);
    /// Has another player say a line in every lobby that someone is in. The player, an account with a profile that
    /// bears the name, is made when first named.
    void ChatAs(std::string_view Name, std::string_view Text);
    /// Changes a table of sample data for the rest of this back end's life. The function is kept, and runs again
    /// whenever the table is read anew.
    void EditData(std::string_view Name, std::function<void(FJsonValue&)> Edit);

private:
    struct FParts;
    std::unique_ptr<FParts> m_Parts;
};

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>

#include "Backend/Call.h"
#include "LocalBackend.h"
#include "Support/Client/PumpDispatcher.h"

inline constexpr const char* TestApiKey = "c0ffee00c0ffee00";
inline constexpr const char* TestProfanityApiKey = "5afe5afe";
inline constexpr const char* TestEventTitle = "talvorn-test";
inline constexpr const char* TestEventTicket = "ticket5afe5";
inline constexpr const char* TestEventContentType = "multipart/mixed;boundary=abcdefghijklmn";

/// Whether work of a shape that once took the square of its size (`Taken`) took about as long as the same size of work
/// of a plain shape measured in the same run (`Baseline`): within a few times as long, and a moment more, which the
/// spread of a loaded machine, under the sanitizers too, stays inside, and far less than the tens or hundreds of times
/// as long that the square took. Times themselves are the benchmarks' to measure.
inline testing::AssertionResult TookAboutAsLong(std::chrono::steady_clock::duration Taken,
                                                std::chrono::steady_clock::duration Baseline) {
    constexpr int32 Times = 5;
    constexpr std::chrono::milliseconds Moment{500};
    const auto Milliseconds = [](auto Span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Span).count();
    };
    if (Taken <= Times * Baseline + Moment) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "took " << Milliseconds(Taken) << " ms beside a baseline of "
                                       << Milliseconds(Baseline) << " ms";
}

/// An upload to the event-ingestion stand-in of these records (schema id and Avro bytes each), in the content type
/// above.
inline FString EventRequestBody(const std::vector<FString>& Parts) {
    FString Text;
    for (const FString& Part : Parts) Text += "\r\n--abcdefghijklmn\r\n\r\n" + Part;
    return Text + "\r\n--abcdefghijklmn--\r\n";
}

/// The real back end with the real sample data: on a free port, with seeded dice and, unless told, in memory.
class FTestBackend : public FLocalBackend {
public:
    explicit FTestBackend(FLocalBackendSettings Settings = {});
};

/// Stands for the platform's store behind the back end's receipt check: the transactions it issued, by product.
/// The back end asks from its own thread.
class FIssuedReceipts {
public:
    void Issue(const FString& TransactionId, const FString& ProductId) {
        const std::lock_guard Lock(m_Mutex);
        m_Issued.emplace(TransactionId, ProductId);
    }
    bool operator()(const FString& TransactionId, const FString& ProductId) const {
        const std::lock_guard Lock(m_Mutex);
        return m_Issued.contains({TransactionId, ProductId});
    }
    /// For the back end's settings; it must outlive the back end.
    FReceiptCheck Check() const {
        return [this](const FString& Id, const FString& Product) { return (*this)(Id, Product); };
    }

private:
    mutable std::mutex m_Mutex;
    std::set<std::pair<FString, FString>> m_Issued;
};

struct FTestReply {
    /// -1 when there was no reply.
    int32 Status = 0;
    /// Dates are ISO 8601 text.
    FJsonValue Body;

    bool IsOk() const { return Status == HttpStatus::Ok; }
    EServerError GetError() const { return EServerError(Body["orvex_error"].AsInteger()); }
    const FJsonValue& operator[](std::string_view Key) const { return Body[Key]; }
};

/// Someone who speaks to a back end over real HTTP, and waits for each reply.
class FTestPlayer {
public:
    explicit FTestPlayer(FString Url);

    /// Signs in with a device id and begins a session. Gives the reply that failed, or that of the session.
    FTestReply SignIn(std::string_view DeviceId);
    const FString& GetAccountId() const { return m_AccountId; }

    /// Calls a server function.
    FTestReply Invoke(std::string_view Function, const FJsonObject& Arguments = {});
    FTestReply Send(std::string_view Verb, std::string_view Path, const FJsonValue& Body = {});
    /// The body as it stands, in the compact form unless another content type is named; the reply comes in the same
    /// form.
    FTestReply SendBytes(std::string_view Verb, std::string_view Path, std::string_view Body,
                         std::string_view ContentType = {});

    /// The "server_data" of their profile, fetched now.
    FJsonValue FetchProfile();

    /// Sends the offset of the device's zone with every request as the game does: in whole hours, and in minutes.
    void SetUtcOffset(FTimespan Offset);

    /// Sent with every request.
    FHeaders Headers;

private:
    FString m_Url;
    FString m_AccountId;
    PumpDispatcher m_Dispatcher;
    apiframework::Logger m_Logger{apiframework::LogLevel::Error};
};

/// A call that the back end must turn down.
struct FRefusedCall {
    const char* What;
    const char* Function;
    FJsonObject Arguments;
};

/// A back end whose clock stands at noon, and a new player who is signed in to it.
class FBackendFixture : public testing::Test {
protected:
    static inline const FDateTime Noon{2030, 6, 15, 12};

    /// The clock stops at noon unless the settings stop it elsewhere, and receipts are those of `Receipts`.
    explicit FBackendFixture(FLocalBackendSettings Settings = {}) : Backend(WithDefaults(std::move(Settings))) {
        Player.SignIn("device-1");
    }

    /// Reaches the player's records from the server's side.
    void Arrange(const std::function<void(FCall&)>& Function) { Backend.Transact(Player.GetAccountId(), Function); }
    /// For a test that counts in round figures rather than from the new player's kit.
    void SetBalances(int64 Coins, int64 Gems) {
        Arrange([&](FCall& Call) {
            Call.Profile()["collection"]["currencies"]["SoftCurrency"] = Coins;
            Call.Profile()["collection"]["currencies"]["HardCurrency"] = Gems;
        });
    }

    /// Each call is refused with a plain client error and leaves the profile, and what Read gives, as they were.
    void ExpectEachRefused(const std::vector<FRefusedCall>& Calls, const std::function<FJsonValue()>& Read = {});

    FLocalBackendSettings WithDefaults(FLocalBackendSettings Settings) {
        if (!Settings.FixedTime) Settings.FixedTime = Noon;
        if (!Settings.CheckReceipt) Settings.CheckReceipt = Receipts.Check();
        return Settings;
    }

    FIssuedReceipts Receipts;
    FTestBackend Backend;
    FTestPlayer Player{Backend.GetUrl()};
};

/// The same for a player who has played the tutorials, for tests that are about what comes after them.
class FBackendPastTutorialsFixture : public FBackendFixture {
protected:
    FBackendPastTutorialsFixture() : FBackendFixture({.bNewPlayersSkipTutorials = true}) {}
};

#pragma once

#include <map>

#include "Backend/Argument.h"
#include "Backend/Dice.h"
#include "Backend/Document.h"
#include "Core/Strings.h"

class FTransaction;

using FHeaders = std::map<FString, FString, FLessIgnoreCase>;

inline constexpr const char* ApiKeyHeader = "x-orvex-api-key";
inline constexpr const char* AccessTokenHeader = "x-orvex-access-token";
/// The game's own name for one request, which a resend repeats.
inline constexpr const char* RequestIdHeader = "request-id";

/// Empty when it was not sent.
FString GetHeader(const FHeaders& Headers, std::string_view Name);

struct FNotification {
    FString Command = {};
    FString Header = {};
    FJsonValue Data = {};
    FJsonValue Payload = {};
    /// Also kept, and handed over at every sign-in until the client deletes it. Never for what goes stale.
    bool bPersistent = false;
};

/// One request while it is served: who asks, with what, and all that the back end knows.
/// Whatever is written through it is stored together, before the reply; after a refusal none of it is.
class FCall {
public:
    FCall(FTransaction& Transaction, FString AccountId, const FJsonValue& Arguments, const FHeaders& Headers);

    /// The body, the query and the `{parts}` of the path, as one map.
    const FArgument Args;
    /// The server's time; it stands still during a call.
    const FDateTime Now;
    FDice& Dice;

    /// Empty in a public call.
    const FString& GetAccountId() const { return m_AccountId; }
    FString GetHeader(std::string_view Name) const { return ::GetHeader(m_Headers, Name); }
    /// The date on the player's own calendar, as its midnight in UTC.
    FDateTime Today() const { return (Now + GetUtcOffset()).GetDate(); }
    FTimespan GetUtcOffset() const;

    /// The player's progress, which only the server writes: the "server_data" of their profile.
    FDocument Profile() { return Document("profile")["server_data"]; }
    /// The profile as a reply carries it. Make it after the last change.
    FJsonObject ProfileRecord();

    /// A document of the player's that no client sees, for example the battle under way.
    FDocument Document(std::string_view Name);
    /// A document that belongs to nobody, for example a season's standings.
    FDocument SharedDocument(std::string_view Name);
    /// Another player's document, to read; null when there is none. A profile has "data" and "server_data".
    const FJsonValue& DocumentOf(std::string_view AccountId, std::string_view Name);
    std::vector<FString> GetAllAccountIds();

    /// What Data/NAME.lua returns; a dot in the name stands for a folder.
    const FJsonValue& Data(std::string_view Name);

    /// Whether the platform's store issued that transaction for that product; false when it cannot be asked.
    bool WasReceiptIssued(const FString& TransactionId, const FString& ProductId) const;

    /// Pushes a notification to the player, once the call has succeeded.
    void Notify(const FNotification& Notification);

    /// For the back end's own resources.
    FTransaction& GetTransaction() { return m_Transaction; }

    /// The player's last server function call that succeeded was this one, with the same arguments: most likely the
    /// client sending again a request whose reply it never got. For what has nothing else to tell a resend by.
    bool bRepeatsLastCall = false;

private:
    FTransaction& m_Transaction;
    FString m_AccountId;
    const FHeaders& m_Headers;
};

/// A fresh identifier of 24 lower-case hexadecimal digits.
FString NewId();

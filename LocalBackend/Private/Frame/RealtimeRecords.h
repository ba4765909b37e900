#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>

#include "Core/DateTime.h"
#include "Core/Json.h"

class FTransaction;

/// An access token as the realtime server knows it.
struct FRealtimeToken {
    FString AccountId;
    FDateTime ExpiresAt;
};

/// What the realtime server shows of an account, and whether it may sign in.
struct FRealtimeAccount {
    /// What the others see: the identity on record, whatever a client claims.
    FJsonValue Identity;
    bool bBanned = false;

    static FRealtimeAccount Of(const FJsonValue& Account);
};

/// What one transaction changed of the records that the realtime server keeps a copy of.
struct FRealtimeChanges {
    /// By the token's hash: where it leads, or nothing once it is gone.
    std::map<FString, std::optional<FRealtimeToken>> Tokens;
    /// By account id.
    std::map<FString, FRealtimeAccount> Accounts;
    /// The places of each lobby made, by its id.
    std::map<FString, int64> Lobbies;
};

/// The realtime server's own copy of what it needs of the records that HTTP calls write: the access tokens, the
/// accounts that they lead to, the lobbies' places and the profanity words. The service keeps it current as each
/// transaction commits, so that the realtime server reads it without waiting for the service's turn, and so without
/// waiting on any HTTP call. Any thread may read it; only the service writes it, in its turn.
class FRealtimeRecords {
public:
    enum class ETokenState { Valid, Unknown, Banned };
    struct FHolder {
        ETokenState State = ETokenState::Unknown;
        FString AccountId;
        FJsonValue Identity;
    };

    /// Takes the whole copy from the database and the sample data, in a transaction.
    void Load(FTransaction& Transaction);
    /// Takes what the transaction changed, once it has committed, and the sample data anew when it has been read anew.
    /// Says whether a token went, or an account was banned, so that connections are looked at again.
    bool Apply(FTransaction& Transaction);

    /// Who the token leads to, by its hash, at that moment of the service's clock.
    FHolder Check(std::string_view TokenHash, FDateTime Now) const;
    /// None when there is no such lobby.
    std::optional<int64> FindLobbyPlaces(const FString& LobbyId) const;
    std::shared_ptr<const FJsonValue> GetProfanityWords() const;
    /// Counts the tokens gone and the accounts banned: whoever holds a connection may have lost it once this moves.
    uint64 GetRevocations() const { return m_Revocations.load(); }

private:
    struct FSampleCopy {
        std::shared_ptr<const FJsonValue> ProfanityWords;
        std::map<FString, int64, std::less<>> StandingLobbies;
    };
    /// None when a table cannot be read.
    static std::optional<FSampleCopy> ReadSampleData(FTransaction& Transaction);
    /// With the lock held for writing.
    void TakeSampleData(FSampleCopy Sample);

    mutable std::shared_mutex m_Lock;
    std::map<FString, FRealtimeToken, std::less<>> m_Tokens;
    std::map<FString, FRealtimeAccount, std::less<>> m_Accounts;
    std::map<FString, int64, std::less<>> m_StandingLobbies;
    std::map<FString, int64, std::less<>> m_MadeLobbies;
    std::shared_ptr<const FJsonValue> m_ProfanityWords = std::make_shared<const FJsonValue>();
    std::optional<uint64> m_SampleDataGeneration;
    std::atomic<uint64> m_Revocations = 0;
};

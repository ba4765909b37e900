#pragma once

#include <optional>

#include "Core/DateTime.h"

class FTransaction;

/// The kinds of credential that the back end hands out. A login's kind is the name of its provider.
namespace CredentialKind {
inline constexpr std::string_view AuthToken = "auth token";
inline constexpr std::string_view AccessToken = "access token";
inline constexpr std::string_view Shortcode = "shortcode";
}  // namespace CredentialKind

/// The secrets of one kind, each of which leads to an account. Only their hashes are stored.
class FCredentials {
public:
    FCredentials(FTransaction& Transaction, std::string_view Kind) : m_Transaction(Transaction), m_Kind(Kind) {}

    /// Nothing when it is unknown or has expired.
    std::optional<FString> FindAccount(std::string_view Secret) const;
    void Add(std::string_view Secret, std::string_view AccountId, FDateTime ExpiresAt = FDateTime::MaxValue());
    void Revoke(std::string_view Secret);

    /// Makes and adds a random one. An account keeps only its latest few, since a killed game never returns its own.
    FString Issue(std::string_view AccountId);

private:
    void Remove(const FString& Hash);
    /// Access tokens are what the realtime server checks, from its copy of them.
    bool IsForRealtime() const;

    FTransaction& m_Transaction;
    FString m_Kind;
};

/// The account that a token of that kind leads to. Refuses an unknown token and a banned account.
FString Authenticate(FTransaction& Transaction, std::string_view Kind, std::string_view Token);

void RefuseIfBanned(FTransaction& Transaction, std::string_view AccountId);

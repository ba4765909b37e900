/*
 * Stores, finds and withdraws the secrets that lead to an account, one row per kind and hash. A
 * change to an access token is also noted in the transaction's RealtimeChanges, so Add and Remove
 * have to keep the table and those changes in step. Authenticate looks a token up first and then
 * asks whether its account is banned.
 */
#include "Frame/Credentials.h"

#include <fmt/core.h>

#include "Backend/Refusal.h"
#include "Frame/Secrets.h"
#include "Frame/Transaction.h"

namespace {

constexpr size_t TokenBytes = 32;
constexpr int64 TokensPerAccount = 16;

}  // namespace

std::optional<FString> FCredentials::FindAccount(std::string_view Secret) const {
    // The comparison is strict: a credential that expires in the current second is no longer
    // found.
    const auto Rows =
        m_Transaction.Database.Run("SELECT account FROM credentials WHERE kind = ? AND hash = ? AND expires_at > ?",
                                   {m_Kind, HashSecret(Secret), m_Transaction.Now.ToUnixTimestamp()});
    return Rows.empty() ? std::nullopt : std::optional(Rows.front());
}

void FCredentials::Add(std::string_view Secret, std::string_view AccountId, FDateTime ExpiresAt) {
    const FString Hash = HashSecret(Secret);
    // Adding a secret again replaces its account and expiry, and gives the row a new rowid, which
    // Issue sorts by.
    m_Transaction.Database.Run("INSERT OR REPLACE INTO credentials VALUES (?, ?, ?, ?)",
                               {m_Kind, Hash, AccountId, ExpiresAt.ToUnixTimestamp()});
    if (!IsForRealtime()) return;
    m_Transaction.RealtimeChanges.Tokens[Hash] = FRealtimeToken{FString(AccountId), ExpiresAt};
    m_Transaction.RealtimeChanges.Accounts[FString(AccountId)] =
        FRealtimeAccount::Of(m_Transaction.Open(AccountId, "account").Get());
}

void FCredentials::Revoke(std::string_view Secret) {
    Remove(HashSecret(Secret));
}

FString FCredentials::Issue(std::string_view AccountId) {
    const FString Token = RandomHex(TokenBytes);
    Add(Token, AccountId);
    // The highest rowid is the newest. Skipping 16 rows leaves the older ones, so the seventeenth
    // token pushes out the first. Run has read all the rows before the first Remove.
    for (const FString& Hash : m_Transaction.Database.Run(
             "SELECT hash FROM credentials WHERE kind = ? AND account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?",
             {m_Kind, AccountId, TokensPerAccount}))
        Remove(Hash);
    return Token;
}

void FCredentials::Remove(const FString& Hash) {
    m_Transaction.Database.Run("DELETE FROM credentials WHERE kind = ? AND hash = ?", {m_Kind, Hash});
    // The empty entry stays among the changes to say that the token is gone; erasing the entry
    // would say nothing.
    if (IsForRealtime()) m_Transaction.RealtimeChanges.Tokens[Hash].reset();
}

bool FCredentials::IsForRealtime() const {
    return m_Kind == CredentialKind::AccessToken;
}

FString Authenticate(FTransaction& Transaction, std::string_view Kind, std::string_view Token) {
    const std::optional<FString> AccountId = FCredentials(Transaction, Kind).FindAccount(Token);
    if (!AccountId)
        Refuse(fmt::format("The {} is not valid.", Kind), EServerError::InvalidToken, HttpStatus::Unauthorized);
    RefuseIfBanned(Transaction, *AccountId);
    return *AccountId;
}

void RefuseIfBanned(FTransaction& Transaction, std::string_view AccountId) {
    Require(Transaction.Open(AccountId, "account")["state"].Text() != "banned", "This account is banned.",
            EServerError::AccountBanned, HttpStatus::Forbidden);
}

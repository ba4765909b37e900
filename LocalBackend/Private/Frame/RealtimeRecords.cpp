/*
 * Keeps the copy in maps behind one shared lock. `Load` replaces them whole and `Apply` merges in
 * one transaction's changes. Both do their slow reading first and hold the lock for writing just
 * while the results are moved in. The readers take it shared and hand out copies or a shared
 * pointer, so nothing they return points into a map. The sample data's generation number decides
 * when the profanity words and standing lobbies are read again.
 */
#include "Frame/RealtimeRecords.h"

#include <mutex>

#include "Core/Log.h"
#include "Core/Strings.h"
#include "Frame/Credentials.h"
#include "Frame/Transaction.h"
#include "Resources/Lobbies.h"

namespace {

/// By id, as the sample data lists them.
std::map<FString, int64, std::less<>> PlacesOf(const FJsonValue& Lobbies) {
    std::map<FString, int64, std::less<>> Places;
    for (const FJsonValue& Lobby : Lobbies.AsArray())
        Places[Lobby["id"].AsString()] = Lobby["max_occupants"].AsInteger();
    return Places;
}

}  // namespace

// Just the username and avatar are taken, so no other field of the identity reaches other players.
FRealtimeAccount FRealtimeAccount::Of(const FJsonValue& Account) {
    const FJsonValue& Identity = Account["identity"];
    return {.Identity = FJsonObject{{"username", Identity["username"]}, {"avatar", Identity["avatar"]}},
            .bBanned = Account["state"] == "banned"};
}

void FRealtimeRecords::Load(FTransaction& Transaction) {
    // "hash account expiry", one row a token: the database gives one column.
    std::map<FString, FRealtimeToken, std::less<>> Tokens;
    std::map<FString, FRealtimeAccount, std::less<>> Accounts;
    // A token that expires in this very second is left out, as `Check` would refuse it too.
    for (const FString& Row : Transaction.Database.Run(
             "SELECT hash || ' ' || account || ' ' || expires_at FROM credentials WHERE kind = ? AND expires_at > ?",
             {CredentialKind::AccessToken, Transaction.Now.ToUnixTimestamp()})) {
        const std::vector<FString> Fields = Split(Row, " ");
        if (Fields.size() != 3) continue;
        Tokens[Fields[0]] = {Fields[1], FDateTime::FromUnixTimestamp(std::stoll(Fields[2]))};
        // Several tokens may lead to one account, which is opened just once.
        if (!Accounts.contains(Fields[1]))
            Accounts[Fields[1]] = FRealtimeAccount::Of(Transaction.Open(Fields[1], "account").Get());
    }
    std::optional<FSampleCopy> Sample = ReadSampleData(Transaction);
    std::map<FString, int64, std::less<>> Made = GetMadeLobbyPlaces(Transaction);

    const std::unique_lock Guard(m_Lock);
    m_Tokens = std::move(Tokens);
    m_Accounts = std::move(Accounts);
    m_MadeLobbies = std::move(Made);
    // Noted even when the tables could not be read, so that `Apply` does not try them again on
    // each commit, but once the generation moves.
    m_SampleDataGeneration = Transaction.SampleData.GetGeneration();
    if (Sample) TakeSampleData(std::move(*Sample));
    // The whole copy was replaced, so any token known before may be gone.
    ++m_Revocations;
}

bool FRealtimeRecords::Apply(FTransaction& Transaction) {
    const FRealtimeChanges& Changes = Transaction.RealtimeChanges;
    const uint64 Generation = Transaction.SampleData.GetGeneration();
    // Read before the copy is locked, so that its readers wait for no table to be read.
    std::optional<FSampleCopy> Sample;
    // An empty optional equals no number, so before the first `Load` the sample data count as
    // changed.
    if (m_SampleDataGeneration != Generation) Sample = ReadSampleData(Transaction);
    if (Changes.Tokens.empty() && Changes.Accounts.empty() && Changes.Lobbies.empty() &&
        m_SampleDataGeneration == Generation)
        return false;

    bool bRevoked = false;
    const std::unique_lock Guard(m_Lock);
    for (const auto& [Hash, Token] : Changes.Tokens) {
        if (Token) {
            m_Tokens[Hash] = *Token;
        } else {
            // A hash that the copy never held, such as one already expired at `Load`, erases
            // nothing and revokes nothing.
            bRevoked |= m_Tokens.erase(Hash) > 0;
        }
    }
    for (const auto& [AccountId, Account] : Changes.Accounts) {
        // An account not yet known starts here as not banned, so one that arrives banned counts as
        // a revocation, while one banned before does not count again.
        FRealtimeAccount& Kept = m_Accounts[AccountId];
        bRevoked |= Account.bBanned && !Kept.bBanned;
        Kept = Account;
    }
    for (const auto& [LobbyId, Places] : Changes.Lobbies) m_MadeLobbies[LobbyId] = Places;
    m_SampleDataGeneration = Generation;
    if (Sample) TakeSampleData(std::move(*Sample));
    // Goes up by one however many were lost, and after the maps have changed: whoever sees the new
    // number finds the new records in `Check`.
    if (bRevoked) ++m_Revocations;
    return bRevoked;
}

std::optional<FRealtimeRecords::FSampleCopy> FRealtimeRecords::ReadSampleData(FTransaction& Transaction) {
    // A table that cannot be read leaves the copy as it was until the sample data are read anew; the HTTP calls that
    // read it report what is wrong with it.
    try {
        // If either table fails, both are given up, so the words and the lobbies come from the
        // same reading.
        return FSampleCopy{
            .ProfanityWords = std::make_shared<const FJsonValue>(Transaction.SampleData.Get("ProfanityWords")),
            .StandingLobbies = PlacesOf(Transaction.SampleData.Get("Lobbies")["Standing"])};
    } catch (const std::exception& Error) {
        LogWarning("The realtime server keeps the sample data that it had: {}", Error.what());
        return std::nullopt;
    }
}

void FRealtimeRecords::TakeSampleData(FSampleCopy Sample) {
    m_ProfanityWords = std::move(Sample.ProfanityWords);
    m_StandingLobbies = std::move(Sample.StandingLobbies);
}

FRealtimeRecords::FHolder FRealtimeRecords::Check(std::string_view TokenHash, FDateTime Now) const {
    const std::shared_lock Guard(m_Lock);
    const auto Token = m_Tokens.find(TokenHash);
    // An expired token looks the same as an unknown one, and the moment of expiry itself is
    // already too late.
    if (Token == m_Tokens.end() || Token->second.ExpiresAt <= Now) return {};
    const auto Account = m_Accounts.find(Token->second.AccountId);
    if (Account == m_Accounts.end()) return {};
    if (Account->second.bBanned) return {.State = ETokenState::Banned};
    return {.State = ETokenState::Valid, .AccountId = Token->second.AccountId, .Identity = Account->second.Identity};
}

std::optional<int64> FRealtimeRecords::FindLobbyPlaces(const FString& LobbyId) const {
    const std::shared_lock Guard(m_Lock);
    // A standing lobby comes before a made one with the same id.
    for (const auto* Lobbies : {&m_StandingLobbies, &m_MadeLobbies}) {
        if (const auto Found = Lobbies->find(LobbyId); Found != Lobbies->end()) return Found->second;
    }
    return std::nullopt;
}

std::shared_ptr<const FJsonValue> FRealtimeRecords::GetProfanityWords() const {
    const std::shared_lock Guard(m_Lock);
    // The words are replaced and not edited, so a caller may go on using this pointer after a
    // later `Apply`.
    return m_ProfanityWords;
}

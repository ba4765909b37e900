/*
 * Holds the documents of one request as trees in memory and writes the changed ones back in a
 * single database transaction. Open reads a document on first use, and Commit compares each tree
 * with the text it came from. The account lookups and GetOwners query the tables directly, so they
 * miss changes that are still only in trees. If the request throws before Commit, the destructor's
 * rollback undoes what was run.
 */
#include "Frame/Transaction.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Core/Strings.h"
#include "Frame/RealtimeServer.h"
#include "Rules/PlayerText.h"

FTransaction::FTransaction(const FLocalBackendSettings& InSettings, FDatabase& InDatabase, FSampleData& InSampleData,
                           FDice& InDice, IRealtimeServer* InRealtime, FDateTime InNow)
    : Settings(InSettings),
      Database(InDatabase),
      SampleData(InSampleData),
      Dice(InDice),
      Realtime(InRealtime),
      Now(InNow) {
    // Comes before any Get of this transaction, since a new day ends the life of tables got
    // earlier.
    SampleData.SetToday(Now.GetDate());
    // Takes SQLite's write lock now, not at the first write, so no other connection can change
    // what is read here before the commit.
    Database.Run("BEGIN IMMEDIATE");
}

FTransaction::~FTransaction() {
    Database.RollBack();
}

FDocument FTransaction::Open(std::string_view Owner, std::string_view Name) {
    const std::pair<FString, FString> Key(Owner, Name);
    // A second Open finds the same tree, unsaved changes included. Map entries do not move, so
    // earlier trees stay in place as more are opened.
    if (!m_Documents.contains(Key)) {
        const auto Rows = Database.Run("SELECT body FROM documents WHERE owner = ? AND name = ?", {Owner, Name});
        // A document without a row counts as the text "null", so one that is opened and left null
        // is equal at Commit and gets no row.
        const FString Text = Rows.empty() ? "null" : Rows.front();
        std::optional<FJsonValue> Tree = ParseJson(Text);
        if (!Tree) throw std::runtime_error(fmt::format("The document \"{}\" of \"{}\" is damaged", Name, Owner));
        m_Documents[Key] = {Text, std::move(*Tree)};
    }
    return FDocument(m_Documents[Key].Tree);
}

std::vector<FString> FTransaction::GetOwners(std::string_view Name) {
    return Database.Run("SELECT owner FROM documents WHERE name = ? ORDER BY rowid", {Name});
}

std::vector<FString> FTransaction::FindAccountsByNameLikeness(std::string_view Likeness) {
    return Database.Run("SELECT id FROM accounts WHERE likeness = ?", {Likeness});
}

std::vector<FString> FTransaction::FindAccountsByEmail(std::string_view Email) {
    return Database.Run("SELECT id FROM accounts WHERE email = ?", {ToLower(Email)});
}

void FTransaction::RefreshAccountLookups() {
    const std::vector<FString> Version = Database.Run("PRAGMA user_version");
    if (!Version.empty() && Version.front() == std::to_string(NameLikenessVersion())) return;

    Database.Run("DELETE FROM accounts");
    for (const FString& AccountId : GetOwners("account"))
        WriteAccountLookup(AccountId, Open(AccountId, "account").Get());
    const FString SetVersion = fmt::format("PRAGMA user_version = {}", NameLikenessVersion());
    Database.Run(SetVersion.c_str());
}

void FTransaction::WriteAccountLookup(std::string_view AccountId, const FJsonValue& Account) {
    if (Account.IsNull()) {
        Database.Run("DELETE FROM accounts WHERE id = ?", {AccountId});
        return;
    }
    const FJsonValue& Identity = Account["identity"];
    // The address is stored in lower case because FindAccountsByEmail searches in lower case.
    Database.Run(
        "INSERT INTO accounts VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET likeness = excluded.likeness, email = excluded.email",
        {AccountId, NameLikeness(Identity["username"].AsString()), ToLower(Identity["email"].AsString())});
}

void FTransaction::PushOnCommit(FString AccountId, FJsonValue Notification) {
    m_Pushes.emplace_back(std::move(AccountId), std::move(Notification));
}

void FTransaction::Commit() {
    for (const auto& [Key, Document] : m_Documents) {
        const auto& [Owner, Name] = Key;
        const FString Text = WriteJson(Document.Tree);
        // A document that was only read, or changed and changed back, is skipped.
        if (Text == Document.StoredText) continue;

        if (Document.Tree.IsNull()) {
            Database.Run("DELETE FROM documents WHERE owner = ? AND name = ?", {Owner, Name});
        } else {
            Database.Run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                         {Owner, Name, Text});
        }
        if (Name == "account") {
            WriteAccountLookup(Owner, Document.Tree);
            RealtimeChanges.Accounts[Owner] = FRealtimeAccount::Of(Document.Tree);
        }
    }
    Database.Run("COMMIT");

    // Pushed only after the COMMIT, so that nobody hears of a change that was not stored.
    if (!Realtime) return;
    for (const auto& [AccountId, Notification] : m_Pushes) Realtime->Push(AccountId, Notification);
}

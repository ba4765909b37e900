#pragma once

#include <map>

#include "Backend/Dice.h"
#include "Backend/Document.h"
#include "Frame/Database.h"
#include "Frame/RealtimeRecords.h"
#include "Frame/SampleData.h"
#include "LocalBackend.h"

class IRealtimeServer;

/// The changes of one request. They take effect together, on `Commit`, or not at all.
class FTransaction {
public:
    FTransaction(const FLocalBackendSettings& InSettings, FDatabase& InDatabase, FSampleData& InSampleData,
                 FDice& InDice, IRealtimeServer* InRealtime, FDateTime InNow);
    FTransaction(const FTransaction&) = delete;
    ~FTransaction();

    /// Any owner's document; one that was never written, or was removed, is null.
    FDocument Open(std::string_view Owner, std::string_view Name);
    /// Who had a document of that name when the transaction began, oldest first.
    std::vector<FString> GetOwners(std::string_view Name);

    /// The accounts whose user name had this likeness (`NameLikeness`) when the transaction began.
    std::vector<FString> FindAccountsByNameLikeness(std::string_view Likeness);
    /// The accounts that had this e-mail address, in any case, when the transaction began.
    std::vector<FString> FindAccountsByEmail(std::string_view Email);
    /// Works out what is looked up of every account again, when the database was written with another version of
    /// `NameLikeness` or before accounts were looked up so.
    void RefreshAccountLookups();

    void PushOnCommit(FString AccountId, FJsonValue Notification);
    void Commit();

    /// What the back end was started with.
    const FLocalBackendSettings& Settings;
    FDatabase& Database;
    FSampleData& SampleData;
    FDice& Dice;
    /// Null while there is none.
    IRealtimeServer* const Realtime;
    const FDateTime Now;
    /// What the realtime server's copy of the records takes once this has committed.
    FRealtimeChanges RealtimeChanges;

private:
    void WriteAccountLookup(std::string_view AccountId, const FJsonValue& Account);

    struct FOpenDocument {
        FString StoredText;
        FJsonValue Tree;
    };

    std::map<std::pair<FString, FString>, FOpenDocument> m_Documents;
    std::vector<std::pair<FString, FJsonValue>> m_Pushes;
};

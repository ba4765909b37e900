#pragma once

#include "Object/Object.h"
#include "orvex/ValueView.h"

namespace orvex {
class Account;
class Model;
class Notification;
class Object;
class Profile;
}  // namespace orvex

class UOrvexProfile;

/// A back-end record as an engine object. It shares the record with the client library, so it shows every update at
/// once. One that was not made by `CreateWrapper` reads as empty.
class UOrvexModel : public UObject {
    DECLARE_CLASS(UOrvexModel, UObject)
public:
    /// Null without a record, or when the class is no `TWrapper`.
    template <class TWrapper>
    static TWrapper* CreateWrapper(std::shared_ptr<typename TWrapper::FRecord> Record, const UClass* Class,
                                   const UObject* Outer = nullptr) {
        TWrapper* Wrapper = Record ? NewObject<TWrapper>(Outer, Class) : nullptr;
        if (Wrapper) {
            Wrapper->m_Record = std::move(Record);
            Wrapper->OnRecordUpdated();
        }
        return Wrapper;
    }

    FString GetId() const;
    // An update of the record frees what these view: ask anew each time, and keep no view. A write through one
    // calls `MarkEdited` after it.
    orvex::ValueView GetData() const;
    orvex::ValueView GetServerData() const;

    /// Changes whenever the record or what it holds may have changed, and differs between records, so that what was
    /// derived from the data may be kept as long as it stays the same. 0 without a record.
    uint64 GetRevision() const;
    void MarkEdited();

    /// Runs once, when the record has been set.
    virtual void OnRecordUpdated() {}

protected:
    template <class TRecord>
    TRecord* GetRecordAs() const {
        return static_cast<TRecord*>(m_Record.get());
    }

private:
    std::shared_ptr<orvex::Model> m_Record;
};

class UOrvexAccount : public UOrvexModel {
    DECLARE_CLASS(UOrvexAccount, UOrvexModel)
public:
    using FRecord = orvex::Account;

    /// The device id that signs in to an account; empty when it has none.
    static FString FindDeviceId(const orvex::Account& Account);

    void OnRecordUpdated() override;
    /// Runs during a login, once `m_Profile` is set.
    virtual void OnCreated() {}

    FString GetUUID() const { return m_UUID; }
    void SetUUID(FString DeviceId) { m_UUID = std::move(DeviceId); }
    FString GetUsername() const;
    FString GetEmail() const;
    UOrvexProfile* GetProfile() const { return m_Profile; }

    // A link shows here only after `UOrvexIntegration::RefreshAccount`.
    bool IsGameCenterLinked() const;
    bool IsFacebookLinked() const;
    bool HasExternalOrvexConnection() const;
    /// The linked accounts of other environments, each as an empty text and its id.
    std::vector<std::pair<FString, FString>> GetExternalAccounts() const;

    TObjectPtr<UOrvexProfile> m_Profile;

private:
    FString m_UUID;
};

class UOrvexProfile : public UOrvexModel {
    DECLARE_CLASS(UOrvexProfile, UOrvexModel)
public:
    using FRecord = orvex::Profile;

    /// Runs during a login, once it and its account point at each other.
    virtual void OnCreated() {}
    /// Runs after a reply or a notification may have brought new data.
    virtual void OnProfileDataUpdated() {}

    FString GetAccountId() const;

    TObjectPtr<UOrvexAccount> m_Account;
};

class UOrvexObject : public UOrvexModel {
    DECLARE_CLASS(UOrvexObject, UOrvexModel)
public:
    using FRecord = orvex::Object;

    /// Only leaderboard entries have one, and not all of them.
    UOrvexProfile* GetOwnerProfile() const { return m_ownerProfile; }

    TObjectPtr<UOrvexProfile> m_ownerProfile;
};

class UOrvexNotification : public UOrvexModel {
    DECLARE_CLASS(UOrvexNotification, UOrvexModel)
public:
    using FRecord = orvex::Notification;

    FString GetCmd() const;
    FString GetHeader() const;
};

class UOrvexClan : public UOrvexModel {
    DECLARE_CLASS(UOrvexClan, UOrvexModel)
};

class UOrvexClanMember : public UOrvexModel {
    DECLARE_CLASS(UOrvexClanMember, UOrvexModel)
};

class UOrvexBroadcast : public UOrvexModel {
    DECLARE_CLASS(UOrvexBroadcast, UOrvexModel)
};

class UOrvexMatch : public UOrvexModel {
    DECLARE_CLASS(UOrvexMatch, UOrvexModel)
};

/// The name that the enumeration of that name gives the value, for reports; "Invalid" when no such enumeration is
/// declared.
FString GetEnumValueToString(std::string_view EnumName, int64 Value);

#include "OrvexModels.h"

#include "OrvexValueUtils.h"
#include "orvex/models/Account.h"
#include "orvex/models/Notification.h"
#include "orvex/models/Profile.h"

REFLECT(UOrvexModel) {
    ABSTRACT();
}

REFLECT(UOrvexAccount) {
    FIELD(m_Profile);
}

REFLECT(UOrvexProfile) {
    FIELD(m_Account);
}

REFLECT(UOrvexObject) {
    FIELD(m_ownerProfile);
}

REFLECT(UOrvexNotification) {}

REFLECT(UOrvexClan) {}

REFLECT(UOrvexClanMember) {}

REFLECT(UOrvexBroadcast) {}

REFLECT(UOrvexMatch) {}

namespace {

/// The text that a member or getter gives; empty without a record.
template <class TRecord, class TGetter>
FString TextOf(const TRecord* Record, TGetter Getter) {
    return Record ? FOrvexValueUtils::ToEngineText(std::invoke(Getter, *Record)) : FString();
}

orvex::ValueView ViewOf(const orvex::ValueView* View) {
    return View ? *View : orvex::ValueView();
}

bool HasValue(const orvex::Account* Account, std::string_view Path) {
    return Account && Account->getValue(Path);
}

}  // namespace

FString UOrvexModel::GetId() const {
    return TextOf(m_Record.get(), &orvex::Model::getId);
}

orvex::ValueView UOrvexModel::GetData() const {
    return ViewOf(m_Record ? m_Record->getData() : nullptr);
}

orvex::ValueView UOrvexModel::GetServerData() const {
    return ViewOf(m_Record ? m_Record->getServerData() : nullptr);
}

uint64 UOrvexModel::GetRevision() const {
    return m_Record ? m_Record->revision() : 0;
}

void UOrvexModel::MarkEdited() {
    if (m_Record) m_Record->markChanged();
}

FString UOrvexAccount::FindDeviceId(const orvex::Account& Account) {
    const orvex::List* Devices = orvex::valueAs<orvex::List>(Account.getValue("auth.uuid"));
    if (!Devices || Devices->size() == 0) return {};
    return FOrvexValueUtils::ToEngineText(orvex::Map::fromValue(Devices->at(0)).getString("id"));
}

void UOrvexAccount::OnRecordUpdated() {
    const FRecord* Record = GetRecordAs<FRecord>();
    if (const FString DeviceId = Record ? FindDeviceId(*Record) : ""; !DeviceId.empty()) m_UUID = DeviceId;
}

FString UOrvexAccount::GetUsername() const {
    return TextOf(GetRecordAs<FRecord>(), [](const FRecord& Record) { return Record.getIdentity().getUsername(); });
}

FString UOrvexAccount::GetEmail() const {
    return TextOf(GetRecordAs<FRecord>(), [](const FRecord& Record) { return Record.getIdentity().getEmail(); });
}

bool UOrvexAccount::IsGameCenterLinked() const {
    return HasValue(GetRecordAs<FRecord>(), "auth.agc");
}

bool UOrvexAccount::IsFacebookLinked() const {
    return HasValue(GetRecordAs<FRecord>(), "auth.facebook");
}

bool UOrvexAccount::HasExternalOrvexConnection() const {
    const FRecord* Record = GetRecordAs<FRecord>();
    return Record && Record->getAuthInfos().contains(orvex::AuthType::ExternalOrvex);
}

std::vector<std::pair<FString, FString>> UOrvexAccount::GetExternalAccounts() const {
    std::vector<std::pair<FString, FString>> Accounts;
    if (!HasExternalOrvexConnection()) return Accounts;
    for (const auto& Link : GetRecordAs<FRecord>()->getAuthInfos().at(orvex::AuthType::ExternalOrvex)) {
        if (Link) Accounts.emplace_back("", FOrvexValueUtils::ToEngineText(Link->getId()));
    }
    return Accounts;
}

FString UOrvexProfile::GetAccountId() const {
    return TextOf(GetRecordAs<FRecord>(), &FRecord::getAccountId);
}

FString UOrvexNotification::GetCmd() const {
    return TextOf(GetRecordAs<FRecord>(), &FRecord::command);
}

FString UOrvexNotification::GetHeader() const {
    return TextOf(GetRecordAs<FRecord>(), &FRecord::header);
}

FString GetEnumValueToString(std::string_view EnumName, int64 Value) {
    const FEnum* Enum = FindEnum(EnumName);
    return Enum ? Enum->NameOf(Value) : FString("Invalid");
}

#include "Backend/Call.h"

#include <algorithm>

#include "Backend/Refusal.h"
#include "Frame/Secrets.h"
#include "Frame/Transaction.h"
#include "Rules/Store.h"

namespace {

/// The zones of the earth lie from twelve hours west of UTC to fourteen east.
constexpr int32 MinUtcOffsetHours = -12;
constexpr int32 MaxUtcOffsetHours = 14;
constexpr size_t MaxKeptNotifications = 50;

}  // namespace

FString GetHeader(const FHeaders& Headers, std::string_view Name) {
    const auto Found = Headers.find(Name);
    return Found == Headers.end() ? FString() : Found->second;
}

FCall::FCall(FTransaction& Transaction, FString AccountId, const FJsonValue& Arguments, const FHeaders& Headers)
    : Args(Arguments, ""),
      Now(Transaction.Now),
      Dice(Transaction.Dice),
      m_Transaction(Transaction),
      m_AccountId(std::move(AccountId)),
      m_Headers(Headers) {}

// The game sends the offset twice: in whole hours, which any service may read, and in minutes, which are exact in a
// zone of half or three quarters of an hour. The minutes are taken when they are a zone's.
FTimespan FCall::GetUtcOffset() const {
    const std::optional<int32> Minutes = ParseInt(GetHeader("local-utc-offset-minutes"));
    if (Minutes && *Minutes >= MinUtcOffsetHours * 60 && *Minutes <= MaxUtcOffsetHours * 60) {
        return FTimespan::FromMinutes(*Minutes);
    }
    const int32 Hours = ParseInt(GetHeader("local-utc-offset")).value_or(0);
    return FTimespan::FromHours(std::clamp(Hours, MinUtcOffsetHours, MaxUtcOffsetHours));
}

// Without "data": the player may have changed a setting that is not saved yet, and a reply would undo that.
FJsonObject FCall::ProfileRecord() {
    ForgetPastRestocks(*this);
    return {{"account_id", m_AccountId}, {"server_data", Profile()}};
}

FDocument FCall::Document(std::string_view Name) {
    Require(!m_AccountId.empty(), "Sign in first.", EServerError::InvalidToken, HttpStatus::Unauthorized);
    return m_Transaction.Open(m_AccountId, Name);
}

FDocument FCall::SharedDocument(std::string_view Name) {
    return m_Transaction.Open("", Name);
}

const FJsonValue& FCall::DocumentOf(std::string_view AccountId, std::string_view Name) {
    static const FJsonValue Missing;
    return AccountId.empty() ? Missing : m_Transaction.Open(AccountId, Name).Get();
}

std::vector<FString> FCall::GetAllAccountIds() {
    return m_Transaction.GetOwners("account");
}

const FJsonValue& FCall::Data(std::string_view Name) {
    return m_Transaction.SampleData.Get(Name);
}

void FCall::Notify(const FNotification& Notification) {
    const FJsonObject Record = {{"id", NewId()},
                                {"cmd", Notification.Command},
                                {"header", Notification.Header},
                                {"data", Notification.Data},
                                {"payload", Notification.Payload},
                                {"state", "new"}};
    if (Notification.bPersistent) {
        FDocument Kept = Document("notifications");
        Kept.Add(Record);
        if (Kept.Num() > MaxKeptNotifications) Kept[0].Remove();
    }
    m_Transaction.PushOnCommit(m_AccountId, Record);
}

bool FCall::WasReceiptIssued(const FString& TransactionId, const FString& ProductId) const {
    const FReceiptCheck& Check = m_Transaction.Settings.CheckReceipt;
    return Check && !TransactionId.empty() && Check(TransactionId, ProductId);
}

FString NewId() {
    return RandomHex(12);
}

#pragma once

#include "Object/Object.h"
#include "orvex/ValueView.h"

/// Up to `AuthDoesNotExist` these are the back end's own error codes. A failure without one is `Unspecified`.
DECLARE_ENUM(EOrvexResult, Unspecified, InvalidData, DuplicateUsername, InvalidToken, InvalidDataOperation,
             LinkAccountAlreadyExists, DuplicateEmail, AccountAlreadyBlocked, AccountAlreadyFriended, AccountBanned,
             SessionExpired, SessionKicked, SessionBanned, MaxProfileFiles, AuthDoesNotExist, Undefined, ClientError,
             ParseError, Success);

/// How a call to the back end ended. The request, and all that is viewed through it, lasts only while the completion
/// runs.
struct FOrvexResponse {
    EOrvexResult Result = EOrvexResult::Unspecified;
    /// A text for a response without a request. Read the reply with `GetJson`.
    FString Json{};
    orvex::Request* Request = nullptr;

    static FOrvexResponse FromRequest(orvex::Request* Request);
    /// For a call that the plug-in itself turns down.
    static FOrvexResponse Refusal(FString Reason = {}) { return {EOrvexResult::ClientError, std::move(Reason)}; }

    bool IsSuccess() const { return Result == EOrvexResult::Success; }
    apiframework::Value* GetValue() const;
    orvex::ValueView GetValueView() const { return orvex::ValueView(GetValue()); }
    /// The reply as JSON text, made when it is asked for (a reply can be large); empty when there was none.
    FString GetJson() const;
    /// The reply as a tree for `FillFromJson`, without the detour through the text.
    FJsonValue GetJsonValue() const;
    /// The back end's error message.
    FString GetMessage() const;
    /// The back end turned the call down for a reason of its own (a price, a rank, a limit), with a 4xx that asks the
    /// game to do nothing. Such a failure comes straight to the completion, past the failed-request listeners.
    bool IsRefusal() const;
};

using FOrvexResponseDelegate = TDelegate<void(const FOrvexResponse&)>;

/// A request that the request manager has taken on. After a failure, listeners of `RequestFailedEvent` hold it.
class FOrvexRequestEntry {
public:
    explicit FOrvexRequestEntry(std::shared_ptr<orvex::Request> Request = nullptr) : m_Request(std::move(Request)) {}

    bool IsValid() const { return m_Request != nullptr; }
    /// The HTTP status, or -1 when no reply arrived.
    int32 GetStatusCode() const;
    /// No reply arrived, or a gateway timed out: sending it again may help.
    bool IsTransportFailure() const;
    FOrvexResponse ToResponse() const { return FOrvexResponse::FromRequest(m_Request.get()); }

    orvex::Request* GetRequest() const { return m_Request.get(); }
    int32 GetRetryCount() const { return m_RetryCount; }
    /// Whether its caller takes a status from 500 to 599 as an answer. Only server-function calls may decline to.
    bool AllowsServerError() const { return m_bAllowServerError; }
    /// Whether it still waits to be retried or released. A shutdown ends every hold.
    bool IsHeld() const { return !m_Holder.expired(); }

private:
    friend class FOrvexRequestManager;

    std::shared_ptr<orvex::Request> m_Request;
    int32 m_RetryCount = 0;
    bool m_bAllowServerError = true;
    std::weak_ptr<const void> m_Holder;
};

using FOrvexRequestEntryPtr = std::shared_ptr<FOrvexRequestEntry>;

#include "OrvexResponse.h"

#include "OrvexRequestManager.h"
#include "OrvexValueUtils.h"
#include "orvex/Request.h"

FOrvexResponse FOrvexResponse::FromRequest(orvex::Request* Request) {
    if (!Request) return Refusal();
    const EOrvexResult Error = std::min(static_cast<EOrvexResult>(Request->getErrorCode()), EOrvexResult::Undefined);
    return {Request->isFailure() ? Error : EOrvexResult::Success, {}, Request};
}

FString FOrvexResponse::GetJson() const {
    return Request ? FOrvexValueUtils::ToJsonText(Request->getResponseValue()) : Json;
}

apiframework::Value* FOrvexResponse::GetValue() const {
    return Request ? Request->getResponseValue() : nullptr;
}

FJsonValue FOrvexResponse::GetJsonValue() const {
    return FOrvexValueUtils::ValueToJsonValue(GetValue());
}

FString FOrvexResponse::GetMessage() const {
    return Request ? FOrvexValueUtils::ToEngineText(Request->getErrorMessage()) : "FAILED TO GET MESSAGE";
}

bool FOrvexResponse::IsRefusal() const {
    constexpr int32 Unauthorized = 401;
    const int32 Status = Request ? Request->getStatusCode() : orvex::Request::kNoReply;
    return !IsSuccess() && Status >= 400 && Status <= 499 && Status != Unauthorized && !IsGameInstructionStatus(Status);
}

int32 FOrvexRequestEntry::GetStatusCode() const {
    return m_Request ? m_Request->getStatusCode() : orvex::Request::kNoReply;
}

bool FOrvexRequestEntry::IsTransportFailure() const {
    constexpr int32 GatewayTimeout = 504;
    return IsValid() && (GetStatusCode() == orvex::Request::kNoReply || GetStatusCode() == GatewayTimeout);
}

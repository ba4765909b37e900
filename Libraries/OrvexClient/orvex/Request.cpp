#include "orvex/Request.h"

#include "apiframework/FormatBuffer.h"
#include "orvex/Client.h"

namespace orvex {
namespace {

constexpr std::int32_t kNoServerError = -1;

/// What a failed reply has to say: a map's "msg", or the reply itself when it is a text.
string messageOf(const Value* reply) {
    if (valueAs<String>(reply)) return String::fromValue(reply);
    const Map& fields = Map::fromValue(reply);
    return fields.has("msg") ? fields.getString("msg") : string(Request::kUnspecifiedMessage);
}

}  // namespace

Request::Request(Client& client, RequestUrl url, std::string_view method, ValuePtr body, Completion completion)
    : ApiRequest(client, url.toString(), method, std::move(body), std::move(completion)),
      url_(std::move(url)),
      objectBuilder_(&client, url_.isPartial()) {}

string Request::describeFailure() const {
    apiframework::FormatBuffer buffer;
    if (getStatusCode() == kNoReply) {
        string text(buffer.format("Transport Error: Code[%d] - ", static_cast<int>(getTransportError())));
        return text.append(transportErrorName(getTransportError()));
    }

    string text(buffer.format("Response: HTTP Code[%d]", getStatusCode()));
    if (hasServerError_) text += buffer.format(" Orvex Code[%d]", static_cast<int>(errorCode_));
    if (getResponseValue()) text += " Message[" + messageOf(getResponseValue()) + "]";
    return text;
}

void Request::resetResponse() {
    ApiRequest::resetResponse();
    hasServerError_ = false;
    errorCode_ = ServerError::Unspecified;
    errorMessage_.clear();
}

void Request::decodeResponse() {
    ApiRequest::decodeResponse();
    if (!isFailure()) return;

    const Map& reply = Map::fromValue(getResponseValue());
    const std::int32_t code = reply.has("orvex_error") ? reply.getInteger("orvex_error") : kNoServerError;
    hasServerError_ = code != kNoServerError;
    if (!hasServerError_) return;

    const auto error = static_cast<ServerError>(code);
    errorCode_ = error <= ServerError::AuthDoesNotExist ? error : ServerError::Unspecified;
    errorMessage_ = messageOf(&reply);
}

}  // namespace orvex

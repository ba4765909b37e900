/*
 * Holds what a request sends and what came back, whether a status or a transport error. A status
 * triggers onResponse, where a subclass can read the reply; a transport error is only recorded.
 * The completion runs separately, when invokeCallback is called.
 */
#include "apiframework/BaseRequest.h"

#include <algorithm>

namespace apiframework {

std::string_view transportErrorName(TransportError kind) {
    switch (kind) {
        case TransportError::None: return "none";
        case TransportError::Unknown: return "Unknown error";
        case TransportError::ConnectionRefused: return "Connection refused";
        case TransportError::TimedOut: return "Request timed out";
        case TransportError::NameNotResolved: return "Name not resolved";
        case TransportError::ShuttingDown: return "Transport shutting down";
        case TransportError::Canceled: return "Request canceled";
    }
    return "Undeclared error";
}

bool CaseInsensitiveLess::operator()(std::string_view left, std::string_view right) const {
    // Folds ASCII letters only, whatever the locale. "Content-Type" and "content-type" compare as
    // neither less than the other, so an ordered container using this treats them as one key.
    const auto lowerCase = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::lexicographical_compare(left, right, {}, lowerCase, lowerCase);
}

BaseRequest::BaseRequest(Logger& logger, std::string_view url, std::string_view method, ValuePtr body,
                         Completion completion)
    : BaseRequest(logger, url, method, std::move(body), {}, std::move(completion)) {}

BaseRequest::BaseRequest(Logger& logger, std::string_view url, std::string_view method, ValuePtr body,
                         std::string_view contentType, Completion completion)
    : logger_(&logger),
      url_(url),
      method_(method),
      body_(std::move(body)),
      contentType_(contentType),
      completion_(std::move(completion)) {}

void BaseRequest::setHeader(std::string_view name, std::string_view value) {
    headers_[string(name)] = value;
}

void BaseRequest::setStatusAndNotify(std::int32_t statusCode) {
    // Stored before the hook runs, since ApiRequest's decoding passes the status code to the
    // decoder.
    statusCode_ = statusCode;
    onResponse();
}

void BaseRequest::setTransportError(TransportError kind) {
    statusCode_ = kNoReply;
    transportError_ = kind;
}

void BaseRequest::resetResponse() {
    statusCode_ = 0;
    transportError_ = TransportError::None;
    responseBody_.clear();
    responseHeaders_.clear();
}

void BaseRequest::invokeCallback() {
    // The request must already be owned by a shared pointer. The one made here also keeps it alive
    // until the completion returns, even if the other owners let go meanwhile.
    if (completion_) completion_(shared_from_this());
}

}  // namespace apiframework

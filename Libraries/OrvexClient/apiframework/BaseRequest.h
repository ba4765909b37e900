#pragma once

#include "apiframework/Logger.h"
#include "apiframework/Value.h"

namespace apiframework {

/// Why an exchange ended without a reply.
enum class TransportError : std::int32_t {
    None,
    Unknown,
    ConnectionRefused,
    TimedOut,
    NameNotResolved,
    ShuttingDown,
    Canceled,
};

std::string_view transportErrorName(TransportError kind);

/// Orders texts without regard to ASCII case, as HTTP compares header names.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

using ResponseHeaders = map<string, string, CaseInsensitiveLess>;

/// One HTTP exchange: what to send, what came back, and whom to tell. Always owned by a shared pointer.
class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    using Completion = function<void(const std::shared_ptr<BaseRequest>&)>;

    /// The status of an exchange that ended without a reply.
    static constexpr std::int32_t kNoReply = -1;

    BaseRequest(Logger& logger, std::string_view url, std::string_view method, ValuePtr body, Completion completion);
    BaseRequest(Logger& logger, std::string_view url, std::string_view method, ValuePtr body,
                std::string_view contentType, Completion completion);
    virtual ~BaseRequest() = default;

    Logger& getLogger() const { return *logger_; }
    const string& getUrl() const { return url_; }
    const string& getMethod() const { return method_; }
    const Value* getBody() const { return body_.get(); }
    const string& getContentType() const { return contentType_; }
    const StringMap& getHeaders() const { return headers_; }
    void setHeader(std::string_view name, std::string_view value);

    /// The encoded body.
    Bytes& getRequestBody() { return requestBody_; }
    const Bytes& getRequestBody() const { return requestBody_; }
    Bytes& getResponseBody() { return responseBody_; }
    const Bytes& getResponseBody() const { return responseBody_; }
    ResponseHeaders& getResponseHeaders() { return responseHeaders_; }
    const ResponseHeaders& getResponseHeaders() const { return responseHeaders_; }

    /// 0 before the exchange has ended, then the HTTP status or `kNoReply`.
    std::int32_t getStatusCode() const { return statusCode_; }
    TransportError getTransportError() const { return transportError_; }
    bool isFailure() const { return statusCode_ < 200 || statusCode_ > 299; }

    /// For whoever runs the request; the request neither reads nor frees it.
    void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }

    /// Ends the exchange with the reply that has arrived.
    void setStatusAndNotify(std::int32_t statusCode);
    /// Ends the exchange without a reply.
    void setTransportError(TransportError kind);
    /// Forgets all that an earlier attempt left. A transport does this whenever it starts the request.
    virtual void resetResponse();

    /// Calls the completion, if there is one.
    void invokeCallback();

protected:
    /// Runs once the status of a reply has been stored.
    virtual void onResponse() {}

private:
    Logger* logger_;
    string url_;
    string method_;
    ValuePtr body_;
    string contentType_;
    Completion completion_;
    StringMap headers_;
    Bytes requestBody_;
    std::int32_t statusCode_ = 0;
    Bytes responseBody_;
    ResponseHeaders responseHeaders_;
    void* userData_ = nullptr;
    TransportError transportError_ = TransportError::None;
};

}  // namespace apiframework

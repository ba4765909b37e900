#pragma once

#include "apiframework/BaseRequest.h"
#include "apiframework/RequestDispatcher.h"

namespace apiframework {

class ApiRequester;

/// A request whose body and reply are value trees. The body is encoded once, when the request is built.
class ApiRequest : public BaseRequest {
public:
    using Completion = function<void(const std::shared_ptr<ApiRequest>&)>;

    ApiRequest(ApiRequester& requester, std::string_view path, std::string_view method, ValuePtr body,
               Completion completion);

    /// The decoded reply, owned by the request; null when there was none or it could not be read.
    Value* getResponseValue() { return response_.get(); }
    const Value* getResponseValue() const { return response_.get(); }
    const string& getPath() const { return path_; }

    void resetResponse() override;

protected:
    void onResponse() final { decodeResponse(); }
    virtual void decodeResponse();

private:
    void encodeBody();

    ValuePtr response_;
    string path_;
};

/// What the requests to one server share: its address, their content type, a logger and a dispatcher.
class ApiRequester : public HookAllocated {
public:
    explicit ApiRequester(RequestDispatcher& dispatcher);
    virtual ~ApiRequester() = default;

    /// Prepares the request and hands it to the dispatcher.
    void send(const std::shared_ptr<ApiRequest>& request);
    void shutdownDispatcher(function<void()> onShutDown);

    RequestDispatcher& getDispatcher() const { return *dispatcher_; }
    const string& getContentType() const { return contentType_; }
    const string& getBaseUrl() const { return baseUrl_; }
    Logger& getLogger() { return logger_; }

protected:
    /// The last chance to add headers.
    virtual void prepareRequest(const std::shared_ptr<ApiRequest>&) {}

    void setContentType(std::string_view contentType) { contentType_ = contentType; }
    void setBaseUrl(std::string_view baseUrl) { baseUrl_ = baseUrl; }

private:
    RequestDispatcher* dispatcher_;
    string contentType_;
    string baseUrl_;
    Logger logger_{LogLevel::Info};
};

}  // namespace apiframework

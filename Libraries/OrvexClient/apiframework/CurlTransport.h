#pragma once

#include "apiframework/Transport.h"

struct curl_slist;

namespace apiframework {

class CurlTransport;

/// One transfer on a libcurl easy handle. Certificates and host names are verified, and redirects not followed.
class CurlRequest final : public TransportRequest {
public:
    /// Starts the transfer; when libcurl refuses any part of it, the request ends at once without being sent.
    CurlRequest(CurlTransport& transport, std::shared_ptr<BaseRequest> request);
    ~CurlRequest() override;

    void addHeader(std::string_view name, std::string_view value) override;
    void cancel() override;

    /// The easy handle; null once the transfer has ended.
    void* getHandle() const { return handle_; }
    /// Whether the whole request, body included, has gone out.
    bool isSent() const;

private:
    friend class CurlTransport;

    bool setupHandle();
    bool buildHeaderList();
    bool setupMethod();
    bool attach();
    void complete(int result);
    void fail(TransportError kind);
    void release();

    static std::size_t onWrite(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t onRead(char* destination, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* line, std::size_t size, std::size_t count, void* self);

    CurlTransport* transport_;
    void* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    bool hasBadHeader_ = false;
};

/// HTTP and HTTPS over libcurl's multi interface.
class CurlTransport final : public Transport {
public:
    /// With `ownsGlobalInit`, libcurl is initialised here, on the library's allocation hooks, and cleaned up after.
    explicit CurlTransport(bool ownsGlobalInit);
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;
    /// Cancels the transfers that still run.
    ~CurlTransport() override;

    std::unique_ptr<TransportRequest> createRequest(std::shared_ptr<BaseRequest> request) override;
    void update() override;
    void sendOut(std::chrono::milliseconds patience) override;

    /// The time limit of each later transfer; 0 or less for none.
    void setTimeout(std::int64_t milliseconds) { timeout_ = milliseconds; }
    std::int64_t getTimeout() const { return timeout_; }

    /// Sends each later transfer through the proxy; empty for none.
    void setProxy(std::string_view address) { proxy_ = address; }

    void* getMultiHandle() const { return multi_; }

private:
    friend class CurlRequest;

    void* multi_ = nullptr;
    std::int64_t timeout_ = 60'000;
    bool ownsGlobalInit_;
    string proxy_;
    vector<CurlRequest*> inFlight_;
};

}  // namespace apiframework

#include "apiframework/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "apiframework/FormatBuffer.h"

namespace apiframework {
namespace {

template <class T>
bool setOption(CURL* handle, CURLoption option, T value) {
    return curl_easy_setopt(handle, option, value) == CURLE_OK;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    const CaseInsensitiveLess less;
    return !less(left, right) && !less(right, left);
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

/// A proxy named by the environment cannot reach a server on this machine.
bool isLoopback(std::string_view url) {
    return url.find("://127.0.0.1:") == url.find(':');
}

}  // namespace

CurlRequest::CurlRequest(CurlTransport& transport, std::shared_ptr<BaseRequest> request)
    : TransportRequest(std::move(request)), transport_(&transport) {
    if (!setupHandle() || !attach()) fail(TransportError::Unknown);
}

CurlRequest::~CurlRequest() {
    release();
}

void CurlRequest::addHeader(std::string_view name, std::string_view value) {
    const string line = string(name).append(": ").append(value);
    curl_slist* longerList = hasLineBreak(line) ? nullptr : curl_slist_append(headerList_, line.c_str());
    if (longerList) {
        headerList_ = longerList;
    } else {
        hasBadHeader_ = true;
    }
}

void CurlRequest::cancel() {
    fail(TransportError::Canceled);
}

bool CurlRequest::setupHandle() {
    handle_ = curl_easy_init();
    const long timeout = std::max<long>(transport_->timeout_, 0);
    const bool overridesProxy = !transport_->proxy_.empty() || isLoopback(request_->getUrl());
    // clang-format off
    return handle_ && buildHeaderList() && setupMethod() &&
           setOption(handle_, CURLOPT_URL, request_->getUrl().c_str()) &&
           setOption(handle_, CURLOPT_HTTPHEADER, headerList_) &&
           setOption(handle_, CURLOPT_TIMEOUT_MS, timeout) &&
           setOption(handle_, CURLOPT_WRITEFUNCTION, &onWrite) && setOption(handle_, CURLOPT_WRITEDATA, this) &&
           setOption(handle_, CURLOPT_READFUNCTION, &onRead) && setOption(handle_, CURLOPT_READDATA, this) &&
           setOption(handle_, CURLOPT_HEADERFUNCTION, &onHeader) && setOption(handle_, CURLOPT_HEADERDATA, this) &&
           (!overridesProxy || setOption(handle_, CURLOPT_PROXY, transport_->proxy_.c_str()));
    // clang-format on
}

bool CurlRequest::buildHeaderList() {
    for (const auto& [name, value] : request_->getHeaders()) addHeader(name, value);
    if (const string& contentType = request_->getContentType(); !contentType.empty()) {
        addHeader("Content-Type", contentType);
        addHeader("Accept", contentType);
    }
    return !hasBadHeader_;
}

bool CurlRequest::setupMethod() {
    const string& method = request_->getMethod();
    const auto bodySize = static_cast<curl_off_t>(requestStream_.size());
    if (equalsIgnoringCase(method, "post")) {
        return setOption(handle_, CURLOPT_POST, 1L) && setOption(handle_, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
    }
    if (equalsIgnoringCase(method, "put")) {
        return setOption(handle_, CURLOPT_UPLOAD, 1L) && setOption(handle_, CURLOPT_INFILESIZE_LARGE, bodySize);
    }
    if (equalsIgnoringCase(method, "delete")) return setOption(handle_, CURLOPT_CUSTOMREQUEST, "DELETE");
    return true;
}

bool CurlRequest::attach() {
    transport_->inFlight_.push_back(this);
    return curl_multi_add_handle(transport_->multi_, handle_) == CURLM_OK;
}

bool CurlRequest::isSent() const {
    if (!handle_) return true;
    long headerBytes = 0;
    curl_easy_getinfo(handle_, CURLINFO_REQUEST_SIZE, &headerBytes);
    return headerBytes > 0 && requestStream_.remaining() == 0;
}

void CurlRequest::complete(int result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);

    if (result == CURLE_OK && status != 0) {
        release();
        request_->setStatusAndNotify(static_cast<std::int32_t>(status));
    } else if (result == CURLE_COULDNT_CONNECT) {
        fail(TransportError::ConnectionRefused);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        fail(TransportError::TimedOut);
    } else {
        request_->getLogger().logParts(LogLevel::Debug, "curl error [", FormatBuffer().format("%d", result), "] - ",
                                       curl_easy_strerror(static_cast<CURLcode>(result)));
        fail(TransportError::Unknown);
    }
}

void CurlRequest::fail(TransportError kind) {
    release();
    request_->setTransportError(kind);
}

void CurlRequest::release() {
    markFinished();
    if (!handle_) return;
    std::erase(transport_->inFlight_, this);
    curl_multi_remove_handle(transport_->multi_, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headerList_);
    handle_ = nullptr;
    headerList_ = nullptr;
}

std::size_t CurlRequest::onWrite(char* bytes, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlRequest*>(self)->responseStream_.write(bytes, size * count);
}

std::size_t CurlRequest::onRead(char* destination, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlRequest*>(self)->requestStream_.read(destination, size * count);
}

std::size_t CurlRequest::onHeader(char* bytes, std::size_t size, std::size_t count, void* self) {
    const std::string_view line(bytes, size * count);
    if (const std::size_t colon = line.find(':'); colon != line.npos) {
        std::string_view value = line.substr(std::min(line.find_first_not_of(": \t", colon), line.size()));
        value = value.substr(0, value.find_last_not_of(" \t\r\n") + 1);
        static_cast<CurlRequest*>(self)->request_->getResponseHeaders()[string(line.substr(0, colon))] = value;
    }
    return line.size();
}

CurlTransport::CurlTransport(bool ownsGlobalInit) : ownsGlobalInit_(ownsGlobalInit) {
    if (ownsGlobalInit_) {
        curl_global_init_mem(CURL_GLOBAL_ALL, getMallocFunction(), getFreeFunction(), getReallocFunction(),
                             getStrdupFunction(), getCallocFunction());
    }
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    while (!inFlight_.empty()) inFlight_.back()->cancel();
    curl_multi_cleanup(multi_);
    if (ownsGlobalInit_) curl_global_cleanup();
}

std::unique_ptr<TransportRequest> CurlTransport::createRequest(std::shared_ptr<BaseRequest> request) {
    return std::make_unique<CurlRequest>(*this, std::move(request));
}

void CurlTransport::update() {
    // Every transfer that curl holds is in flight until it completes or is cancelled.
    if (inFlight_.empty()) return;
    int ignored = 0;
    curl_multi_perform(multi_, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto ended = std::ranges::find(inFlight_, message->easy_handle, &CurlRequest::getHandle);
        if (ended != inFlight_.end()) (*ended)->complete(message->data.result);
    }
}

void CurlTransport::sendOut(std::chrono::milliseconds patience) {
    const auto due = std::chrono::steady_clock::now() + patience;
    update();
    const auto isUnsent = [](const CurlRequest* transfer) { return !transfer->isSent(); };
    while (std::ranges::any_of(inFlight_, isUnsent) && std::chrono::steady_clock::now() < due) {
        curl_multi_poll(multi_, nullptr, 0, 1, nullptr);
        update();
    }
}

}  // namespace apiframework

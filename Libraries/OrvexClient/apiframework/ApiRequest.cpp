/*
 * Turns value trees into request bytes and reply bytes back into value trees, with encoders looked
 * up by content type. A request takes its base URL and content type from the requester while it is
 * built, so later changes there do not reach it. Sending runs the prepareRequest hook first, then
 * passes the request to the dispatcher.
 */
#include "apiframework/ApiRequest.h"

#include "apiframework/Encoder.h"

namespace apiframework {
namespace {

BaseRequest::Completion forwardTo(ApiRequest::Completion completion) {
    // An empty completion stays empty, so that invokeCallback's test still skips it; a wrapper
    // around it would pass that test.
    if (!completion) return {};
    return [completion = std::move(completion)](const std::shared_ptr<BaseRequest>& request) {
        completion(std::static_pointer_cast<ApiRequest>(request));
    };
}

/// Servers may add parameters, as in "application/json; charset=utf-8".
std::shared_ptr<Encoder> findDecoder(std::string_view contentType) {
    if (auto decoder = EncoderRegistry::find(contentType)) return decoder;
    // "application/json ; charset=utf-8" is cut to "application/json " and then trimmed to
    // "application/json". Without a semicolon the whole string is kept.
    std::string_view mediaType = contentType.substr(0, contentType.find(';'));
    while (mediaType.ends_with(' ')) mediaType.remove_suffix(1);
    return EncoderRegistry::find(mediaType);
}

}  // namespace

ApiRequest::ApiRequest(ApiRequester& requester, std::string_view path, std::string_view method, ValuePtr body,
                       Completion completion)
    : BaseRequest(requester.getLogger(), requester.getBaseUrl() + string(path), method, std::move(body),
                  requester.getContentType(), forwardTo(std::move(completion))),
      path_(path) {
    encodeBody();
}

void ApiRequest::resetResponse() {
    BaseRequest::resetResponse();
    response_.reset();
}

void ApiRequest::encodeBody() {
    if (!getBody()) return;
    const auto encoder = EncoderRegistry::find(getContentType());
    if (!encoder) {
        getLogger().logParts(LogLevel::Error, "No encoder found for ", getContentType(),
                             " unable to encode request body");
        return;
    }
    Stream stream(getRequestBody());
    ByteBuffer buffer(stream);
    encoder->encode(getBody(), buffer);
}

void ApiRequest::decodeResponse() {
    // Dropped before any early return, so that an empty body or an unknown content type leaves
    // null, not the previous reply's tree.
    response_.reset();
    if (getResponseBody().empty()) return;

    const auto header = getResponseHeaders().find("Content-Type");
    // A reply that names no type is read as the type the request was sent with.
    const string& contentType = header == getResponseHeaders().end() ? getContentType() : header->second;
    const auto decoder = findDecoder(contentType);
    if (!decoder) {
        getLogger().logParts(LogLevel::Error, "No encoder found for ", contentType, " unable to decode response");
        return;
    }
    Stream stream(getResponseBody());
    ByteBuffer buffer(stream);
    response_ = decoder->decode(getStatusCode(), buffer);
}

ApiRequester::ApiRequester(RequestDispatcher& dispatcher)
    : dispatcher_(&dispatcher), contentType_(JSONEncoder::contentType()) {}

void ApiRequester::send(const std::shared_ptr<ApiRequest>& request) {
    prepareRequest(request);
    dispatcher_->send(request);
}

void ApiRequester::shutdownDispatcher(function<void()> onShutDown) {
    dispatcher_->shutdown(std::move(onShutDown));
}

}  // namespace apiframework

#include "orvex/Client.h"
#include "orvex/UrlBuilder.h"
#include "orvex/models/Options.h"

namespace orvex {
namespace {

using apiframework::LogLevel;

constexpr std::int32_t kUnauthorized = 401;

AccessTokenInvalidReason reasonFor(ServerError error) {
    switch (error) {
        case ServerError::SessionExpired: return AccessTokenInvalidReason::SessionExpired;
        case ServerError::SessionKicked: return AccessTokenInvalidReason::SessionKicked;
        case ServerError::SessionBanned: return AccessTokenInvalidReason::SessionBanned;
        default: return AccessTokenInvalidReason::Unknown;
    }
}

Client::SharedCompletion forwardCompletion(RequestCompletion completion) {
    return [completion = std::move(completion)](const std::shared_ptr<Request>& request) { completion(request.get()); };
}

}  // namespace

std::string_view Client::sdkVersion() {
    return "1.32.1";
}

std::string_view Client::userAgent() {
    static const std::string kUserAgent = std::string("Orvex-Cpp/").append(sdkVersion());
    return kUserAgent;
}

std::string_view Client::headerName(Header header) {
    switch (header) {
        case Header::ApiKey: return "x-orvex-api-key";
        case Header::HttpMethod: return "x-orvex-http-method";
        case Header::AccessToken: return "x-orvex-access-token";
        case Header::WrapErrors: return "x-orvex-wrap-errors";
        case Header::ContentType: return "content-type";
        case Header::UserAgent: return "x-orvex-user-agent";
        case Header::HttpError: return "x-orvex-http-error";
        case Header::AcceptLanguage: return "accept-language";
    }
    return "x-orvex-default";
}

std::shared_ptr<Request> Client::request(std::string_view path, std::string_view method, ValuePtr body,
                                         RequestCompletion completion) {
    return requestUrl(RequestUrl(path), method, std::move(body), std::move(completion));
}

std::shared_ptr<Request> Client::requestUrl(RequestUrl url, std::string_view method, ValuePtr body,
                                            RequestCompletion completion) {
    return requestWithOptions(std::move(url), method, std::move(body), nullptr, std::move(completion));
}

std::shared_ptr<Request> Client::requestWithOptions(RequestUrl url, std::string_view method, ValuePtr body,
                                                    Options* options, RequestCompletion completion) {
    return sendRequest(std::move(url), method, std::move(body), options, {}, forwardCompletion(std::move(completion)));
}

std::shared_ptr<Request> Client::sendRequest(RequestUrl url, std::string_view method, ValuePtr body, Options* options,
                                             const StringMap& extraHeaders, SharedCompletion completion) {
    if (options) {
        options->applyToUrl(url);
        body = options->applyToBody(std::move(body));
    }
    auto onEnded = [this, completion = std::move(completion)](const std::shared_ptr<Request>& request) {
        onRequestComplete(completion, request);
    };
    return buildAndSend(std::move(url), method, std::move(body), extraHeaders, std::move(onEnded));
}

std::shared_ptr<Request> Client::buildAndSend(RequestUrl url, std::string_view method, ValuePtr body,
                                              const StringMap& extraHeaders, SharedCompletion completion) {
    if (!pathPrefix_.empty()) {
        UrlBuilder path(pathPrefix_);
        path.appendPath(url.getPath());
        url.setPath(path.str());
    }

    // A dispatcher that outlives the client may still end the request; by then there is nobody to tell.
    auto onEnded = [lifetime = getLifetime(), completion = std::move(completion)](const auto& request) {
        if (!lifetime.expired()) completion(std::static_pointer_cast<Request>(request));
    };
    auto request = makeShared<Request>(*this, std::move(url), method, std::move(body), std::move(onEnded));
    getLogger().logParts(LogLevel::Debug, method, ": ", request->getPath());
    for (const auto& [name, value] : extraHeaders) request->setHeader(name, value);
    send(request);
    return request;
}

void Client::prepareRequest(const std::shared_ptr<apiframework::ApiRequest>& request) {
    request->setHeader(headerName(Header::ApiKey), getApiKey());
    request->setHeader(headerName(Header::UserAgent), userAgent());
    if (!accessToken_.empty()) request->setHeader(headerName(Header::AccessToken), accessToken_);
    if (!options_.language.empty()) request->setHeader(headerName(Header::AcceptLanguage), options_.language);
    for (const auto& [name, value] : options_.defaultHeaders) request->setHeader(name, value);
}

void Client::onRequestComplete(const SharedCompletion& completion, const std::shared_ptr<Request>& request) {
    if (request->isFailure()) {
        const bool wasAnswered = request->getStatusCode() != Request::kNoReply;
        if (wasAnswered && !request->getResponseValue()) getLogger().info("Server returned invalid data");
        getLogger().error(request->describeFailure());
    }

    const auto lifetime = getLifetime();
    if (request->getStatusCode() == kUnauthorized) onAccessTokenInvalid(reasonFor(request->getErrorCode()));
    if (!lifetime.expired()) completion(request);
}

}  // namespace orvex

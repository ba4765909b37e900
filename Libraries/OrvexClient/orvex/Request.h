#pragma once

#include "apiframework/ApiRequest.h"
#include "orvex/ObjectBuilder.h"
#include "orvex/RequestUrl.h"
#include "orvex/ServerError.h"

namespace orvex {

/// A request of the client: it reads the back end's error from a failed reply, and carries the builder that turns
/// its reply into records.
class Request final : public apiframework::ApiRequest {
public:
    static constexpr std::string_view kUnspecifiedMessage = "Unspecified error message";

    Request(Client& client, RequestUrl url, std::string_view method, ValuePtr body, Completion completion);

    const RequestUrl& getRequestUrl() const { return url_; }
    ObjectBuilder& getObjectBuilder() { return objectBuilder_; }

    bool hasServerError() const { return hasServerError_; }
    /// `Unspecified` also for codes that this version does not know.
    ServerError getErrorCode() const { return errorCode_; }
    const string& getErrorMessage() const { return errorMessage_; }

    /// The text that the client logs for a failed request: "Response: HTTP Code[..." or "Transport Error: Code[...".
    string describeFailure() const;

    void resetResponse() override;

private:
    void decodeResponse() override;

    RequestUrl url_;
    bool hasServerError_ = false;
    ServerError errorCode_ = ServerError::Unspecified;
    string errorMessage_;
    ObjectBuilder objectBuilder_;
};

}  // namespace orvex

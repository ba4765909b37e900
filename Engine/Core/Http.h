#pragma once

#include "Core/Delegate.h"

#include <optional>

struct FHttpRequest {
    FString Url{};
    FString Verb = "GET";
    std::vector<std::pair<FString, FString>> Headers{};
    FString Body{};
    /// For the whole exchange. Without one, the request takes the time-out that stands when it is sent
    /// (`SetHttpTimeout`).
    std::optional<float> TimeoutSeconds{};
    /// Whether the game waits for the reply, so that a run without a window keeps to real time while the request is
    /// under way (`FOutsideWait`). A request sent in the background, whose reply no game time-out races, says false.
    bool bGameWaits = true;
};

struct FHttpResponse {
    /// 0 when no whole reply arrived; `Error` then says why.
    int32 Status = 0;
    FString Body;
    FString Error;

    bool HasReply() const { return Status != 0; }
    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

using FHttpCompletion = TDelegate<void(const FHttpResponse&)>;

/// Sends an HTTP or HTTPS request, and follows no redirection. The completion runs once, on the game thread, in a later
/// tick of the core ticker.
void SendHttpRequest(const FHttpRequest& Request, FHttpCompletion OnComplete);
/// Blocks until the request is over, ticking the core ticker meanwhile.
FHttpResponse SendHttpRequestBlocking(const FHttpRequest& Request);
/// Ticks the core ticker until every request sent so far has completed, for at most that long: for what the program
/// hands to the network as it ends, such as the last batch of analytics events. True when none is left.
bool FinishHttpRequests(double Seconds);

/// The time-out of every request sent from now on that brings none of its own; 30 s until it is set. Zero or less
/// leaves it as it was.
void SetHttpTimeout(float Seconds);
float GetHttpTimeout();

/// Percent-encodes every byte but letters, digits and "-._~".
FString UrlEncode(std::string_view Text);

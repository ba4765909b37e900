/*
 * Runs HTTP requests through curl without threads of its own: each FTransfer owns one curl multi
 * handle with one easy handle, and a callback on the core ticker advances it. SendHttpRequest
 * starts a transfer, Advance yields the response when curl has no more to do, and the completion
 * then receives it. The blocking calls tick that same ticker until their condition holds, so other
 * tickers and completions run inside them. TransfersUnderWay follows the lifetime of the transfers
 * and tells FinishHttpRequests when to stop.
 */
#include "Core/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <thread>

#include "Core/Application.h"
#include "Core/Math.h"
#include "Core/Ticker.h"

namespace {

// 64 MiB; a body of exactly that size still passes.
constexpr size_t MaxReplyBytes = 64 << 20;

/// Transfers are made and ended on the game thread.
int32 TransfersUnderWay = 0;
float DefaultTimeoutSeconds = 30;

/// One request on its way.
class FTransfer {
public:
    // curl keeps pointers to the header list and to m_Response.Body, so the object must stay at
    // one address until the transfer ends.
    explicit FTransfer(const FHttpRequest& Request) {
        ++TransfersUnderWay;
        if (Request.bGameWaits) m_Wait.emplace();
        [[maybe_unused]] static const CURLcode Initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        m_Easy = curl_easy_init();
        if (AddHeaders(Request)) {
            Configure(Request);
            curl_multi_add_handle(m_Multi, m_Easy);
        } else {
            // No handle joins the multi handle here, so the first Advance finds nothing running
            // and hands out this error.
            m_Response.Error = "A header holds a line break";
        }
    }

    FTransfer(const FTransfer&) = delete;
    FTransfer& operator=(const FTransfer&) = delete;

    ~FTransfer() {
        --TransfersUnderWay;
        // The easy handle leaves the multi handle before either is cleaned up, and the headers go
        // last because curl does not copy them.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_multi_cleanup(m_Multi);
        curl_slist_free_all(m_Headers);
    }

    /// Moves what bytes it can without blocking; gives the response once there is no more to do.
    std::optional<FHttpResponse> Advance() {
        int Running = 0;
        if (curl_multi_perform(m_Multi, &Running) == CURLM_OK && Running > 0) return std::nullopt;
        int Queued = 0;
        // A message is queued only when the transfer has ended, well or badly.
        if (const CURLMsg* Message = curl_multi_info_read(m_Multi, &Queued)) Conclude(Message->data.result);
        return std::move(m_Response);
    }

private:
    bool AddHeaders(const FHttpRequest& Request) {
        for (const auto& [Name, Value] : Request.Headers) {
            // To curl, "Name:" means leaving the header out, and "Name;" an empty one.
            const FString Line = Value.empty() ? Name + ";" : Name + ": " + Value;
            // A line break inside a name or value would start a further header, so the whole
            // request is refused.
            if (Line.find_first_of("\r\n") != FString::npos) return false;
            m_Headers = curl_slist_append(m_Headers, Line.c_str());
        }
        // Keeps curl from sending "Expect: 100-continue" and waiting for the server's answer
        // before a larger body.
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        return true;
    }

    void Configure(const FHttpRequest& Request) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, Request.Url.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, Request.Verb.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
        // Rounded up and at least 1, because curl takes 0 as no time-out: 0.0004 s becomes 1 ms.
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS,
                         long(std::max(CeilToInt(Request.TimeoutSeconds.value_or(DefaultTimeoutSeconds) * 1000), 1)));
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &FTransfer::Receive);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, &m_Response.Body);
        if (Request.Url.starts_with("http://127.0.0.1:") || Request.Url.starts_with("http://localhost:")) {
            curl_easy_setopt(m_Easy, CURLOPT_PROXY, "");
        }
        if (!Request.Body.empty() || Request.Verb == "POST" || Request.Verb == "PUT") {
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
            // without it the body would end at its first zero byte.
            curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(Request.Body.size()));
            curl_easy_setopt(m_Easy, CURLOPT_COPYPOSTFIELDS, Request.Body.data());
        }
    }

    static size_t Receive(char* Bytes, size_t, size_t Count, void* Target) {
        FString& Body = *static_cast<FString*>(Target);
        // Returning fewer bytes than were offered makes curl end the transfer with a write error.
        if (Body.size() + Count > MaxReplyBytes) return 0;
        Body.append(Bytes, Count);
        return Count;
    }

    void Conclude(CURLcode Result) {
        if (Result != CURLE_OK) {
            // Replaces the whole response, so a body that arrived in part is dropped.
            m_Response = {0, "", curl_easy_strerror(Result)};
            return;
        }
        long Status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &Status);
        m_Response.Status = static_cast<int32>(Status);
    }

    CURLM* m_Multi = nullptr;
    CURL* m_Easy = nullptr;
    curl_slist* m_Headers = nullptr;
    FHttpResponse m_Response;
    std::optional<FOutsideWait> m_Wait;
};

}  // namespace

void SendHttpRequest(const FHttpRequest& Request, FHttpCompletion OnComplete) {
    GetCoreTicker().AddTicker([Transfer = std::make_shared<FTransfer>(Request), OnComplete](float) mutable {
        // The transfer is gone when a blocking wait inside the completion ticks the ticker again.
        const std::optional<FHttpResponse> Response = Transfer ? Transfer->Advance() : std::nullopt;
        if (Response) {
            // Reset before the completion runs, so that the transfer no longer counts as under
            // way: a completion that calls FinishHttpRequests does not wait for itself.
            Transfer.reset();
            OnComplete.Execute(*Response);
        }
        return Transfer != nullptr;
    });
}

void SetHttpTimeout(float Seconds) {
    // Transfers already made keep the time-out they were configured with.
    if (Seconds > 0) DefaultTimeoutSeconds = Seconds;
}

float GetHttpTimeout() {
    return DefaultTimeoutSeconds;
}

FHttpResponse SendHttpRequestBlocking(const FHttpRequest& Request) {
    std::optional<FHttpResponse> Result;
    // Capturing the local by reference works because the loop below does not return before the
    // completion has run.
    SendHttpRequest(Request, [&Result](const FHttpResponse& Response) { Result = Response; });
    while (!Result) {
        GetCoreTicker().Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *Result;
}

bool FinishHttpRequests(double Seconds) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    // Requests that completions send meanwhile count too. With zero seconds nothing is ticked, and
    // the result only tells whether a transfer is left.
    while (TransfersUnderWay > 0 && std::chrono::steady_clock::now() < Deadline) {
        GetCoreTicker().Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return TransfersUnderWay == 0;
}

FString UrlEncode(std::string_view Text) {
    FString Encoded;
    for (const char Character : Text) {
        // As an unsigned byte, a character past 0x7F is a valid argument and prints as two digits:
        // "é" in UTF-8 becomes "%C3%A9".
        const uint8 Byte = Character;
        const bool bPlain =
            Byte < 0x80 && (std::isalnum(Byte) || std::string_view("-._~").find(Character) != Text.npos);
        Encoded += bPlain ? FString(1, Character) : fmt::format("%{:02X}", Byte);
    }
    return Encoded;
}

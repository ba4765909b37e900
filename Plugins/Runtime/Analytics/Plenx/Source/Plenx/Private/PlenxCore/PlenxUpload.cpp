#include "PlenxCore/PlenxUpload.h"

#include <fmt/format.h>

#include "Core/Json.h"
#include "Core/Strings.h"

namespace {

constexpr std::string_view PartSeparator = "\r\n--abcdefghijklmn\r\n\r\n";
constexpr std::string_view BodyTerminator = "\r\n--abcdefghijklmn--\r\n";

int64 CountField(const FJsonValue& Reply, const char* Name) {
    return Reply[Name].IsNumber() ? int64(Reply[Name].AsNumber()) : 0;
}

}  // namespace

std::optional<FString> BuildPlenxEndpoint(std::string_view Environment, std::string_view Domain,
                                          std::string_view Endpoint, std::string_view Title,
                                          std::string_view PlatformAccountId) {
    if (Title.empty() || PlatformAccountId.empty()) return std::nullopt;
    FString Origin;
    if (!Endpoint.empty()) {
        Origin = FString(Endpoint);
    } else if (!Domain.empty() && !Environment.empty()) {
        Origin = fmt::format("https://{}-event.{}", Environment, Domain);
    } else {
        return std::nullopt;
    }
    return fmt::format("{}/{}/v1/event?platform=IOS&uid={}", Origin, Title, UrlEncode(PlatformAccountId));
}

FPlenxUpload::FPlenxUpload(FString Ticket, FErrorRecorder RecordError)
    : m_State(std::make_shared<FState>(FState{std::move(Ticket), std::move(RecordError)})) {}

FString FPlenxUpload::GetFailedEventsSummary(std::span<const FPlenxRecord> Records) {
    FString Summary;
    std::vector<FString> Seen;
    for (const FPlenxRecord& Record : Records) {
        const FString& Type = Record.RecordType;
        if (Type.empty() ||
            std::ranges::any_of(Seen, [&](const FString& Known) { return EqualsIgnoreCase(Known, Type); }))
            continue;
        Seen.push_back(Type);
        Summary += Type.front();
        const size_t Underscore = Type.find('_');
        if (Underscore != FString::npos && Underscore + 1 < Type.size()) Summary += Type[Underscore + 1];
        Summary += ' ';
    }
    return Summary;
}

void FPlenxUpload::Flush(const std::optional<FString>& EndpointUrl) {
    FState& State = *m_State;
    if (State.Queue.empty() || !State.InFlight.empty() || !EndpointUrl) return;
    State.InFlight = std::exchange(State.Queue, {});
    FString Body;
    for (FPlenxRecord& Record : State.InFlight) {
        if (const std::optional<FString> Error = GeneratePayload(Record)) {
            State.RecordError("Generate payload failure: " + NarrowToAscii(*Error), 4, Record.RecordType);
            continue;
        }
        Body += PartSeparator;
        Body += Record.Payload;
    }
    // Each record that could not be encoded has been reported; with none left there is nothing to send.
    if (Body.empty()) {
        State.InFlight.clear();
        return;
    }
    Body += BodyTerminator;
    FHttpRequest Request;
    Request.Url = *EndpointUrl;
    Request.Verb = "POST";
    Request.Headers = {{"Content-Type", "multipart/mixed;boundary=abcdefghijklmn"},
                       {"Accept", "*/*"},
                       {"x-brimle-ticket", State.Ticket}};
    Request.Body = std::move(Body);
    // The queue keeps what arrives meanwhile for the next batch, and nothing in the game waits for the reply.
    Request.bGameWaits = false;
    SendHttpRequest(Request, [Weak = std::weak_ptr(m_State)](const FHttpResponse& Response) {
        if (const std::shared_ptr<FState> Alive = Weak.lock()) Alive->OnProcessRequestComplete(Response);
    });
}

void FPlenxUpload::FState::PutBack() {
    for (FPlenxRecord& Record : std::exchange(InFlight, {})) EnqueueRecord(Queue, std::move(Record));
}

void FPlenxUpload::FState::OnProcessRequestComplete(const FHttpResponse& Response) {
    const FString Summary = GetFailedEventsSummary(InFlight);
    if (!Response.HasReply()) {
        PutBack();
        // A run of failed connections is reported once, until a reply arrives again.
        if (bReportRequestFailure) RecordError("Http Request Failed.", 0, Summary);
        bReportRequestFailure = false;
        return;
    }
    bReportRequestFailure = true;
    if (Response.Status != 200) {
        PutBack();
        RecordError(fmt::format("HTTP Code {}", Response.Status), 1, Summary);
        return;
    }
    // A reply that is no JSON object reads as the empty object: no counts and errors not ruled out.
    const std::optional<FJsonValue> Parsed = ParseJson(Response.Body);
    const FJsonValue Reply = Parsed && Parsed->IsObject() ? *Parsed : FJsonValue();
    const int64 Sent = CountField(Reply, "EventsInRequest");
    const int64 Queued = CountField(Reply, "EventsQueued");
    FString Message = Sent != Queued ? fmt::format("Sent {} - Queued {}", Sent, Queued) : FString();
    const FString CountSummary = Sent != Queued ? Summary : FString();
    if (Reply["NoErrors"].IsBool() && Reply["NoErrors"].AsBool()) {
        InFlight.clear();
        if (!CountSummary.empty()) RecordError(Message, 2, CountSummary);
        return;
    }
    if (Reply["Errors"].IsArray())
        for (const FJsonValue& Error : Reply["Errors"].AsArray()) Message += Error.IsString() ? Error.AsString() : "";
    if (Queued != 0) {
        InFlight.clear();
    } else {
        PutBack();
    }
    RecordError(Message, 3, Summary);
}

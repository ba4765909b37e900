/*
 * Starts back ends with known test settings and implements the player that talks to them over
 * HTTP. All the player's requests end in SendBytes, which adds the current Headers, drains the
 * dispatcher and decodes the reply, so each call returns with its answer. SignIn has to come
 * before calls that need a session, because it stores the access token in Headers and the account
 * id that FetchProfile puts in its path.
 */
#include "Support/Backend/BackendFixture.h"

#include <fmt/core.h>

#include "Backend/Wire.h"
#include "Core/Math.h"
#include "Support/Client/Values.h"
#include "orvex/BinaryValueCodec.h"

namespace {

// Fills only what the caller left unset, so a test can still choose its own keys, seed or event
// title.
FLocalBackendSettings WithTestDefaults(FLocalBackendSettings Settings) {
    if (Settings.ApiKey.empty()) Settings.ApiKey = TestApiKey;
    if (Settings.ProfanityApiKey.empty()) Settings.ProfanityApiKey = TestProfanityApiKey;
    if (!Settings.Seed) Settings.Seed = 1;
    if (Settings.EventTitle.empty()) Settings.EventTitle = TestEventTitle;
    if (Settings.EventTicket.empty()) Settings.EventTicket = TestEventTicket;
    return Settings;
}

}  // namespace

FTestBackend::FTestBackend(FLocalBackendSettings Settings) : FLocalBackend(WithTestDefaults(std::move(Settings))) {}

FTestPlayer::FTestPlayer(FString Url) : Headers{{ApiKeyHeader, TestApiKey}}, m_Url(std::move(Url)) {}

FTestReply FTestPlayer::SignIn(std::string_view DeviceId) {
    const FTestReply Auth = Send("post", "/auth", FJsonObject{{"UUID", DeviceId}});
    if (!Auth.IsOk()) return Auth;

    const FJsonArray Sections = {"configuration", "account", "profile", "notifications"};
    // The token from /auth is used just once, here; later requests carry the one that /access
    // returns.
    const FTestReply Access =
        Send("post", "/access", FJsonObject{{"auth_token", Auth["token"]}, {"options", Sections}});
    Headers[AccessTokenHeader] = Access["token"].AsString();
    m_AccountId = Access["account"]["id"].AsString();
    return Access;
}

void FTestPlayer::SetUtcOffset(FTimespan Offset) {
    // Both values are totals cut towards zero, not hours and a remainder: an offset of 5 h 30 min
    // sends 5 and 330, and one of -3 h 30 min sends -3 and -210.
    Headers["local-utc-offset"] = std::to_string(TruncToInt(Offset.GetTotalHours()));
    Headers["local-utc-offset-minutes"] = std::to_string(TruncToInt(Offset.GetTotalMinutes()));
}

FTestReply FTestPlayer::Invoke(std::string_view Function, const FJsonObject& Arguments) {
    return Send("put", fmt::format("/ssc/invoke/{}", Function), Arguments);
}

FTestReply FTestPlayer::Send(std::string_view Verb, std::string_view Path, const FJsonValue& Body) {
    // Null means no body at all, whereas an empty object, the default of Invoke, is encoded and
    // sent.
    return SendBytes(Verb, Path, Body.IsNull() ? "" : Compact(ToWire(Body).get()));
}

FTestReply FTestPlayer::SendBytes(std::string_view Verb, std::string_view Path, std::string_view Body,
                                  std::string_view ContentType) {
    const auto Request = std::make_shared<apiframework::BaseRequest>(
        m_Logger, m_Url + FString(Path), Verb, nullptr,
        ContentType.empty() ? orvex::OrvexEncoder::contentType() : ContentType, nullptr);
    Request->getRequestBody().assign(Body.begin(), Body.end());
    for (const auto& [Name, Value] : Headers) Request->setHeader(Name, Value);
    m_Dispatcher.send(Request);
    m_Dispatcher.Drain();

    const FString Bytes(Request->getResponseBody().begin(), Request->getResponseBody().end());
    const int32 Status = Request->getStatusCode();
    const auto Type = Request->getResponseHeaders().find("Content-Type");
    // The reply's own content type picks the decoder. Only the start is compared, since a charset
    // may follow; JSON that does not parse becomes null.
    if (Type != Request->getResponseHeaders().end() &&
        Type->second.starts_with(apiframework::JSONEncoder::contentType()))
        return {Status, ParseJson(Bytes).value_or(FJsonValue())};
    return {Status, FromWire(orvex::OrvexEncoder().decodeString(Bytes, Status).get())};
}

FJsonValue FTestPlayer::FetchProfile() {
    return Send("get", "/profiles/" + m_AccountId)["server_data"];
}

void FBackendFixture::ExpectEachRefused(const std::vector<FRefusedCall>& Calls,
                                        const std::function<FJsonValue()>& Read) {
    // Written out as text, so that any change in the profile or in what Read gives shows as a
    // plain difference.
    const auto State = [&] { return WriteJson(FJsonArray{Player.FetchProfile(), Read ? Read() : FJsonValue()}); };
    const FString Before = State();
    for (const FRefusedCall& Call : Calls) {
        const FTestReply Reply = Player.Invoke(Call.Function, Call.Arguments);
        EXPECT_TRUE(Reply.Status >= 400 && Reply.Status < 500) << Call.What << ": " << Reply.Status;
        // Statuses 470 to 475 lie in the 4xx range but do not pass as a plain refusal.
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Call.What << ": " << Reply.Status;
        EXPECT_EQ(State(), Before) << Call.What;
    }
}

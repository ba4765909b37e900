/*
 * Asks a web service by HTTP GET whether a text holds profanity, or for the text with the
 * profanity masked. A question goes out through `MakeRequest`, which builds the address from the
 * settings, and its reply comes back through `ReadAnswer`, which turns every failure into null, so
 * that the caller's delegate still runs, with false or an empty text. The settings are read anew
 * for each request, except the time-out, which is applied once at startup.
 */
#include "WebPurifyIntegration.h"

#include "Core/CommandLine.h"
#include "Core/Config.h"
#include "Core/Json.h"
#include "Core/Strings.h"
#include "WebPurifySettings.h"

IMPLEMENT_MODULE(FWebPurifyIntegrationModule, FWebPurifyIntegrationModule::ModuleName);

namespace {

constexpr std::string_view CheckMethod = "webpurify.live.check";
constexpr std::string_view ReplaceMethod = "webpurify.live.replace";

FString Configured(std::string_view Key) {
    return GetConfigString(UWebPurifySettings::ConfigFile, UWebPurifySettings::ConfigSection, Key).value_or("");
}

// A switch given with an empty value counts as not given, so the command line can replace a
// setting but not blank it.
FString ReadText(std::string_view Key, std::string_view Switch) {
    const FString Given = FCommandLine::GetValue(Switch).value_or("");
    return Given.empty() ? Configured(Key) : Given;
}

/// The "rsp" object of a reply that came whole with status 200; null otherwise.
FJsonValue ReadAnswer(const FHttpResponse& Response) {
    if (Response.Status != 200) return {};
    const std::optional<FJsonValue> Body = ParseJson(Response.Body);
    if (!Body || !Body->IsObject() || !(*Body)["rsp"].IsObject()) return {};
    return (*Body)["rsp"];
}

// Takes the flag as a boolean, a number or a string: 1 and 2 read as true, 0 as false. A string
// that `ParseBool` cannot read is false, and so are null, arrays and objects.
bool ReadsAsTrue(const FJsonValue& Value) {
    if (Value.IsBool()) return Value.AsBool();
    if (Value.IsNumber()) return Value.AsNumber() != 0;
    if (Value.IsString()) return ParseBool(Value.AsString()).value_or(false);
    return false;
}

FString ReadsAsText(const FJsonValue& Value) {
    if (Value.IsString()) return Value.AsString();
    if (Value.IsBool()) return Value.AsBool() ? "true" : "false";
    if (Value.IsNumber()) return WriteJson(Value);
    return {};
}

}  // namespace

FWebPurifyIntegrationModule& FWebPurifyIntegrationModule::Get() {
    return *FModuleManager::LoadModule<FWebPurifyIntegrationModule>(ModuleName);
}

void FWebPurifyIntegrationModule::StartupModule() {
    SetHttpTimeout(static_cast<float>(GetFilterTimeoutSecs()));
}

void FWebPurifyIntegrationModule::CheckProfanity(const FString& Text, FOnProfanityChecked OnChecked) {
    // The lambda holds its own copy of the delegate, because the parameter ends with this call.
    SendHttpRequest(MakeRequest(CheckMethod, Text, false),
                    [OnChecked](const FHttpResponse& Response) { OnCheckReply(Response, OnChecked); });
}

void FWebPurifyIntegrationModule::ReplaceProfanity(const FString& Text, FOnProfanityReplaced OnReplaced) {
    SendHttpRequest(MakeRequest(ReplaceMethod, Text, true),
                    [OnReplaced](const FHttpResponse& Response) { OnReplaceReply(Response, OnReplaced); });
}

void FWebPurifyIntegrationModule::OnCheckReply(const FHttpResponse& Response, const FOnProfanityChecked& OnChecked) {
    const FJsonValue Answer = ReadAnswer(Response);
    OnChecked.ExecuteIfBound(Answer.IsObject() && ReadsAsTrue(Answer["found"]));
}

void FWebPurifyIntegrationModule::OnReplaceReply(const FHttpResponse& Response,
                                                 const FOnProfanityReplaced& OnReplaced) {
    const FJsonValue Answer = ReadAnswer(Response);
    OnReplaced.ExecuteIfBound(Answer.IsObject() ? ReadsAsText(Answer["text"]) : FString());
}

FHttpRequest FWebPurifyIntegrationModule::MakeRequest(std::string_view Method, const FString& Text, bool bReplace) {
    // The base address already has the "?", so each parameter here starts with "&". The text must
    // be encoded, or the "&" in "a&b" would end it early and begin another parameter.
    FString Url = fmt::format("{}&method={}&semail=1&sphone=1&slink=1&text={}", BuildServiceBaseUrl(),
                              UrlEncode(Method), UrlEncode(Text));
    if (bReplace) Url += "&replacesymbol=" + UrlEncode(GetReplacementCharacters());
    return {.Url = std::move(Url), .Verb = "GET"};
}

// A switch that is not numeric is passed over: with 300 configured, "20" on the command line gives
// 20, but "abc" gives 300.
int32 FWebPurifyIntegrationModule::GetFilterTimeoutSecs() {
    const FString Given = FCommandLine::GetValue("WebPurifyTimeout=").value_or("");
    if (!Given.empty() && IsNumeric(Given)) return LeadingInt(Given);
    return ParseInt(Configured("TimeoutSecs")).value_or(-1);
}

FString FWebPurifyIntegrationModule::GetReplacementCharacters() {
    return ReadText("ReplacementCharacters", "WebPurifyCensorChar=");
}

FString FWebPurifyIntegrationModule::GetServiceUrl() {
    return ReadText("APIURL", "WebPurifyAPIURL=");
}

FString FWebPurifyIntegrationModule::GetServiceApiKey() {
    return ReadText("APIKey", "WebPurifyAPIKey=");
}

FString FWebPurifyIntegrationModule::BuildServiceBaseUrl() {
    // The service address goes in as it stands and must have no query of its own, since the "?" is
    // added here.
    return fmt::format("{}?format=json&api_key={}", GetServiceUrl(), UrlEncode(GetServiceApiKey()));
}

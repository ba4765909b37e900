#include "OrvexSettings.h"

#include "Core/CommandLine.h"
#include "Core/Config.h"
#include "Core/Http.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"

REFLECT(UOrvexSettings) {
    FIELDS(m_OrvexDomain, m_OrvexClientAPIKey, m_useProxy, m_proxyURL, m_logTraffic, m_timoutMS, m_maxRetries,
           m_maxConcurrentRequests, m_clearCachedOnlineData);
}

void UOrvexSettings::PostInitProperties() {
    FillFromJson(*this, GetConfigSection(ConfigFile, ConfigSection));
}

namespace {

constexpr float EnvironmentTimeoutSeconds = 15;

FString Configured(std::string_view Key) {
    return GetConfigString(UOrvexSettings::ConfigFile, UOrvexSettings::ConfigSection, Key).value_or("");
}

FString SwitchValue(std::string_view Key) {
    return FCommandLine::GetValue(Key).value_or("");
}

bool IsTrue(std::string_view Text) {
    return ParseBool(Text).value_or(LeadingInt(Text) != 0);
}

FString ReadSetting(std::string_view Key, std::string_view Switch) {
    const FString Given = SwitchValue(Switch);
    return Given.empty() ? Configured(Key) : Given;
}

FString ReadOverridableSetting(std::string_view Key, std::string_view Switch, std::string_view OverrideSwitch) {
    const FString Override = IsTrue(SwitchValue("EnableIOSOrvexOverrideSettings=")) ? SwitchValue(OverrideSwitch) : "";
    return Override.empty() ? ReadSetting(Key, Switch) : Override;
}

int32 ReadLimitSetting(std::string_view Key, std::string_view Switch) {
    const FString Given = SwitchValue(Switch);
    return IsNumeric(Given) ? LeadingInt(Given) : ParseInt(Configured(Key)).value_or(-1);
}

std::optional<std::array<int32, 3>> ParseVersion(std::string_view Text) {
    const std::vector<FString> Parts = Split(Text, ".");
    if (Parts.size() != 3 || !std::ranges::all_of(Parts, IsNumeric)) return std::nullopt;
    return std::array{LeadingInt(Parts[0]), LeadingInt(Parts[1]), LeadingInt(Parts[2])};
}

/// Whether a text from the server can stand as one switch's value, without starting another.
bool IsSafeSwitchValue(std::string_view Text) {
    return !Text.empty() && Text.find_first_of(" \t\r\n\v\f,\"'") == Text.npos;
}

}  // namespace

FString UOrvexIntegration::ReadDomainSetting() {
    return ReadOverridableSetting("m_OrvexDomain", "OrvexDomain=", "OverrideOrvexDomain=");
}

FString UOrvexIntegration::ReadClientAPIKeySetting() {
    return ReadOverridableSetting("m_OrvexClientAPIKey", "OrvexClientAPIKey=", "OverrideOrvexClientAPIKey=");
}

int32 UOrvexIntegration::ReadTimeoutSetting() {
    return ReadLimitSetting("m_timoutMS", "OrvexTimeout=");
}

int32 UOrvexIntegration::ReadMaxRetriesSetting() {
    return ReadLimitSetting("m_maxRetries", "OrvexMaxRetries=");
}

int32 UOrvexIntegration::ReadMaxConcurrentRequestsSetting() {
    return ReadLimitSetting("m_maxConcurrentRequests", "OrvexMaxConcurrentRequests=");
}

bool UOrvexIntegration::ShouldClearCachedOnlineData() {
    return IsTrue(ReadSetting("m_clearCachedOnlineData", "OrvexClearCachedOnlineData="));
}

void UOrvexIntegration::FetchEnvironmentInfo() {
    // Through the engine's own HTTP, since the answer decides which server the client is built for.
    const int32 TimeoutMs = ReadTimeoutSetting();
    ApplyEnvironmentReroute(SendHttpRequestBlocking({
        .Url = ReadDomainSetting() + "/objects/orvex-environment-info/unique/orvex-environment-info",
        .Headers = {{"X-Orvex-API-Key", ReadClientAPIKeySetting()},
                    {"Content-Type", "application/json"},
                    {"Accept", "application/json"},
                    {"charset", "UTF-8"}},
        .TimeoutSeconds = TimeoutMs > 0 ? static_cast<float>(TimeoutMs) / 1000 : EnvironmentTimeoutSeconds,
    }));
}

void UOrvexIntegration::ApplyEnvironmentReroute(const FHttpResponse& Response) {
    if (!Response.IsSuccess()) return;
    const FJsonValue Record = ParseJson(Response.Body).value_or(FJsonValue())["data"];
    const FString& Domain = Record["RerouteEnvDomain"].AsString();
    const FString& ApiKey = Record["RerouteEnvClientAPIKey"].AsString();
    if (!IsSafeSwitchValue(Domain) || !IsSafeSwitchValue(ApiKey)) return;

    const auto Served = ParseVersion(Record["ProjectVersion"].AsString());
    const auto Own = ParseVersion(GetProjectVersion());
    if (!Served || !Own || *Served >= *Own) return;
    // Appended, so that a switch which the player gave still comes first.
    FCommandLine::Set(fmt::format("{} OrvexDomain={} OrvexClientAPIKey={}", FCommandLine::Get(), Domain, ApiKey));
}

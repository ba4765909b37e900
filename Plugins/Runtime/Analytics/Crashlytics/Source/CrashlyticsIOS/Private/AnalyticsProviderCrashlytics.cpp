/*
 * Passes the player's identity to the crash reporter, but only if the module started that
 * reporter. StartupModule decides this once, and each provider gets the decision when it is
 * created, so startup must come first.
 */
#include "AnalyticsProviderCrashlytics.h"

#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "CrashReporter.h"

IMPLEMENT_MODULE(FCrashlyticsIOSModule, FCrashlyticsIOSModule::ModuleName);

namespace {

bool ShouldStartCrashReporter() {
    // The sandbox switch is tested first and wins when both are given. With neither, a
    // distribution package must also carry the release bundle prefix.
    if (FCommandLine::HasSwitch("analytics_sandbox")) return false;
    if (FCommandLine::HasSwitch("analytics_production")) return true;
    const FPlatformServices& Platform = GetPlatformServices();
    return Platform.IsDistributionPackage() &&
           Platform.GetBundleIdentifier().starts_with(FApp::GetReleaseBundlePrefix());
}

}  // namespace

void FCrashlyticsIOSModule::StartupModule() {
    bCrashReporterStarted = ShouldStartCrashReporter();
    if (bCrashReporterStarted) GetCrashReporter().Start();
}

std::shared_ptr<IAnalyticsProvider> FCrashlyticsIOSModule::CreateAnalyticsProvider(
    const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    if (!GetConfigValue) return nullptr;
    return std::make_shared<FAnalyticsProviderCrashlytics>(bCrashReporterStarted);
}

void FAnalyticsProviderCrashlytics::SetUserID(const FString& UserID) {
    // The value is stored even when it is not forwarded, so that GetUserID still answers.
    UserId = UserID;
    if (bForwardIdentity) GetCrashReporter().SetUserIdentifier(UserID);
}

void FAnalyticsProviderCrashlytics::SetDisplayName(const FString& Name) {
    DisplayName = Name;
    if (bForwardIdentity) GetCrashReporter().SetUserName(Name);
}

void FAnalyticsProviderCrashlytics::SetEmailAddress(const FString& Address) {
    EmailAddress = Address;
    if (bForwardIdentity) GetCrashReporter().SetUserEmail(Address);
}

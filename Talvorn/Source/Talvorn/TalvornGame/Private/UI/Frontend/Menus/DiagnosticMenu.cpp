/*
 * Prints a report of the build, the online environment, the account, the device and the console
 * link as lines of text. The lines are written when the refresh of the online data completes, not
 * at construction, so that they show refreshed values. Parts that can't be found, such as the
 * account or the profile, leave their value blank instead of ending the report. AddLine makes one
 * text widget per line, and an empty line separates the sections.
 */
#include "UI/Frontend/Menus/DiagnosticMenu.h"

#include <sys/utsname.h>

#include "Analytics/Analytics.h"
#include "App/TalvornGameInstance.h"
#include "Core/Config.h"
#include "Core/DeviceProfiles.h"
#include "OrvexEnvironment.h"
#include "OrvexIntegration.h"
#include "Profile/BaseProfile.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"

REFLECT(UDiagnosticMenu) {
    FIELDS(TextWidgetBP);
}

namespace {

/// The SDK that the phone build was made with, which the line names whatever the desktop is.
constexpr int32 BuildSdkMajor = 9, BuildSdkMinor = 3;

FString GetOperatingSystemVersion() {
    utsname Name{};
    // uname returns 0 on success and gives the kernel's name and release, in the form "Linux
    // 6.1.0". A failure leaves the text empty, so the line shows its label alone.
    return uname(&Name) == 0 ? fmt::format("{} {}", Name.sysname, Name.release) : FString();
}

}  // namespace

// Packs the switches that are on into one short line, in the order of the table. With the whole
// game and the IAPs disabled it reads "x: wg ip"; with none on it is just "x:". The codes carry
// their own leading space, which a new entry needs too.
FString UDiagnosticMenu::DescribeSwitches(const FOrvexEnvironment& Environment) {
    const std::pair<bool, const char*> Switches[] = {
        {Environment.DisableWholeGame, " wg"},
        {Environment.DisableSSCExternalRequests, " er"},
        {Environment.DisableProfanityFilter, " pf"},
        {Environment.DisableLeagues, " lg"},
        {Environment.DisableIAPs, " ip"},
        {Environment.DisableAllStores, " as"},
        {Environment.DisableArenaMode, " am"},
        {Environment.DisableAccountLinking, " al"},
        {Environment.DisableGlobalChat, " gc"},
        {Environment.DisableAnalyticsSwrve, " as"},
        {Environment.DisableAnalyticsAdjust, " aa"},
        {Environment.DisableAnalyticsPlenx, " aw"},
        {Environment.DisablePromotions, " pr"},
    };
    FString Line = "x:";
    for (const auto& [bOn, Code] : Switches)
        if (bOn) Line += Code;
    return Line;
}

void UDiagnosticMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UDiagnosticMenu::AddLine(const FString& Text) {
    // Without a text widget class the whole report is silently left out.
    if (!TextWidgetBP) return;
    auto* Line = CreateWidget<UQuorlTextWidget>(GetTalvornGameInstance(), TextWidgetBP);
    // The line is added to the menu before its text is set.
    AddText(Line);
    Line->SetText(FText::FromString(Text));
}

void UDiagnosticMenu::OnRefreshOnlineDataComplete() {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    // Each lookup depends on the one before: no game means no account, and no account means no
    // profile. The environment falls back to a default one, so its fields can be read below
    // without a check.
    const FOrvexEnvironment Environment =
        Game ? Game->m_OnlineGameDataManager->GetOrvexEnvironment() : FOrvexEnvironment();
    const UPlayerAccount* Account = Game ? Game->m_PlayerAccountManager->GetPlayerAccount() : nullptr;
    const UBaseProfile* Profile = Account ? Account->GetBaseProfile() : nullptr;

    AddLine("");
    AddLine("[ BUILD INFO ]");
    AddLine(fmt::format("v{} (build {})", GetProjectVersion(), Environment.BuildNumber));
    AddLine(DescribeSwitches(Environment));
    AddLine(fmt::format("Built with iPhoneOS {}.{} SDK", BuildSdkMajor, BuildSdkMinor));
    const std::shared_ptr<IAnalyticsProvider> Analytics = FAnalytics::Get().GetDefaultConfiguredProvider();
    // An empty description leaves the line out altogether, unlike the account lines below, which
    // keep their label.
    if (const FString Providers = Analytics ? Analytics->GetProviderDescription() : FString(); !Providers.empty())
        AddLine(Providers);
    AddLine("");
    AddLine("[ ORVEX INFO ]");
    AddLine(fmt::format("Orvex SDK version {} ", UOrvexIntegration::Get().GetSDKVersion()));
    AddLine("Orvex Env:  " + Environment.Name);
    AddLine("");
    AddLine("[ ACCOUNT INFO ]");
    AddLine("Account ID:  " + (Account ? Account->GetId() : FString()));
    AddLine("UUID:  " + (Account ? Account->GetShownUUID() : FString()));
    AddLine("Username:  " + (Account ? Account->GetUsername() : FString()));
    AddLine("Display Name:  " + (Profile ? Profile->GetDisplayName() : FString()));
    const FString Email = Account ? Account->GetEmail() : FString();
    // A missing account and an account without an email look the same here.
    AddLine("Email:  " + (Email.empty() ? FString("[none]") : Email));
    AddLine("");
    AddLine("[ DEVICE INFO ]");
    AddLine("Device Profile: " + FDeviceProfileManager::Get().GetActiveProfileName());
    AddLine("iOS " + GetOperatingSystemVersion());
    AddLine("");
    AddLine("[ CONSOLE LINK STATUS ]");
    // Linked accounts are listed one per line, so several ids can follow a single "Linked".
    if (Account && Account->HasExternalOrvexConnection()) {
        AddLine("Linked");
        // Each link is an empty text and the linked account's id.
        for (const auto& Link : Account->GetExternalAccounts()) AddLine("accountID: " + Link.second);
    } else {
        AddLine("Not linked");
    }
    AddLine("External Environment Slug:  " + Environment.ExternalEnvironmentSlug);
    // The base class gets its turn after the report is written.
    Super::OnRefreshOnlineDataComplete();
}

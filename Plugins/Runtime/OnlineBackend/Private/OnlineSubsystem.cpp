#include "OnlineSubsystem.h"

#include "Core/Strings.h"

namespace {

struct FSubsystems {
    IOnlineSubsystem Platform{std::make_unique<FOnlineIdentityIOS>()};
    IOnlineSubsystem Facebook{std::make_unique<FOnlineIdentityFacebook>()};
    IOnlineSubsystem Null{std::make_unique<IOnlineIdentity>()};
};

std::optional<FSubsystems> Subsystems;

}  // namespace

FOnlineExternalUI::FOnlineExternalUI(IOnlineIdentity& Identity) : m_Identity(Identity) {
    Identity.OnLoginComplete.Add([this](bool, const FString& PlayerId, const FString&) {
        for (const FOnLoginUIClosed& OnClosed : std::exchange(m_Waiting, {})) OnClosed.Execute(PlayerId);
    });
}

void FOnlineExternalUI::ShowLoginUI(FOnLoginUIClosed OnClosed) {
    m_Waiting.push_back(std::move(OnClosed));
    m_Identity.Login();
}

void FOnlineExternalUI::LoginSilently(FOnLoginUIClosed OnClosed) {
    m_Waiting.push_back(std::move(OnClosed));
    m_Identity.AutoLogin();
}

IOnlineSubsystem* IOnlineSubsystem::Get(std::string_view Name) {
    if (!Subsystems) Subsystems.emplace();
    if (Name.empty() || EqualsIgnoreCase(Name, "IOS")) return &Subsystems->Platform;
    if (EqualsIgnoreCase(Name, "FACEBOOK")) return &Subsystems->Facebook;
    return EqualsIgnoreCase(Name, "NULL") ? &Subsystems->Null : nullptr;
}

void IOnlineSubsystem::DestroyAll() {
    Subsystems.reset();
}

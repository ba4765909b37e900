/*
 * Gives the progression managers shared ways to call the server, apply profile replies and reach
 * the profile, game instance and game data. The getters start from the manager's outer objects, so
 * they depend on where the manager was created. Game data and server data have fallbacks, while
 * the profile and game instance may be null and must be tested.
 */
#include "Progression/ProgressionManager.h"

#include "App/TalvornGameInstance.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"

uint64 GetProfileRevision(const UPlayerProfile& Profile) {
    return Profile.GetRevision();
}

REFLECT(FRewardsReceipt) {
    FIELDS(rewards);
}

REFLECT(UProgressionManager) {
    ABSTRACT();
}

void UProgressionManager::CallGet(const FString& Function, FReplyHandler OnReply) {
    UOrvexIntegration::Get().InvokeServerCodeGet(Function, {this, std::move(OnReply)});
}

void UProgressionManager::CallGet(const FString& Function, const FOrvexQueryArguments& Arguments,
                                  FReplyHandler OnReply) {
    UOrvexIntegration::Get().InvokeServerCodeGetWithArgs(Function, Arguments, {this, std::move(OnReply)});
}

void UProgressionManager::CallPut(const FString& Function, FJsonValue Body, FReplyHandler OnReply) {
    UOrvexIntegration::Get().InvokeServerCodePut(Function, std::move(Body), {this, std::move(OnReply)});
}

void UProgressionManager::ApplyProfile(const FOrvexResponse& Response, std::string_view Path) const {
    // Without a profile the reply is dropped silently.
    if (UPlayerProfile* Profile = GetPlayerProfile()) UOrvexIntegration::ApplyProfileResponse(Profile, Response, Path);
}

UPlayerProfile* UProgressionManager::GetPlayerProfile() const {
    // Looks only at the direct outer, so a manager must be created right under the profile. The
    // game instance may sit further up.
    return Cast<UPlayerProfile>(GetOuter());
}

UTalvornGameInstance* UProgressionManager::GetGameInstance() const {
    return GetTypedOuter<UTalvornGameInstance>();
}

bool UProgressionManager::IsOnlineReady() const {
    const UTalvornGameInstance* Game = GetGameInstance();
    return Game && Game->IsOnlineReady();
}

const UOnlineGameDataManagerPrivateImp& UProgressionManager::GetGameData() const {
    const UTalvornGameInstance* Game = GetGameInstance();
    // The class default object keeps the returned reference valid. Callers then read default
    // settings, not those of the running game.
    if (!Game || !Game->m_OnlineGameDataManager) return *GetDefault<UOnlineGameDataManagerPrivateImp>();
    return *Game->m_OnlineGameDataManager->m_PrivateImp;
}

const FGlobalGameData& UProgressionManager::GetGlobalGameData() const {
    return GetGameData().GlobalGameData;
}

orvex::ValueView UProgressionManager::GetServerData() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetServerData() : orvex::ValueView(nullptr);
}

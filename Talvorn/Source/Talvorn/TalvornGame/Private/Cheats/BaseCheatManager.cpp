/*
 * Gives testers commands for the account, the profile, lobbies, the inbox and menus, and holds the
 * helpers for calling cheat functions on the server. Commands reach the game through a chain of
 * getters that starts at the world and hands null on, so a command given too early usually does
 * nothing. Server calls are asynchronous: their results arrive in callbacks, which may run after
 * the cheat manager is gone. CallCheatForProfile builds on CallCheat, and on success it writes the
 * reply into the player's profile.
 */
#include "Cheats/BaseCheatManager.h"

#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "OnlineData/LobbyManager.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "OrvexLobby.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/InboxManager.h"
#include "Progression/InboxMessages.h"
#include "Progression/ServerReplies.h"
#include "UI/Framework/MenuManager.h"
#include "World/Engine.h"
#include "World/World.h"

REFLECT(UBaseCheatManager) {
    CONFIG("Game");
    FIELDS(CommunitySiteUrl, m_CreatedLobby);
    FUNCTIONS(Login, LoginWithUUID, LoadAccount, LoadProfile, SetSessionToken, CheckAccountInfo, SetUsername,
              SetPassword, SetDisplayName, ResetProfile, RefreshProfileData, SaveProfileData, TestServerSideCode, Edit,
              CheatLinkToConsole, CheatUnlinkFromConsole, CreateShortCode, LoadNotifications, LoadObjects, LoadLobbies,
              CreateLobby, SendChatMessage, SyncInbox, ReadInboxMessages, AcceptInboxMessages, DeleteInboxMessages,
              GoToMenu, GetMainMenuData);
    FUNCTIONS(CheatAddCurrency, CheatAddAllCurrency, IHaveMoney, CheatAddHeroShards, CheatAddAllHeroShards,
              CheatAddChar, CheatAddAllCharsDebug, CheatAddAllChars, CheatAddAllGearInternal, CheatAddAllGear,
              CheatAddXPConsumable, RefillAccountEnergy, CheatSetProfileType, ClearAccountEnergy, CheatEquipCharGear,
              UseXPConsumable, SetTeam, SetSingleplayerTeam, SetMultiplayerTeam, MarkGearAsSeen, UnlockTalentSlot,
              RerollTalent, ConfirmTalentReroll, PurchaseSkill);
    FUNCTIONS(CheatRechargeAllPips, CheatCompleteAllDailyMissions, CheatNewDay, UnlockAllCampaignProgression,
              ClearAllCampaignProgression, UnlockCampaignProgressionToBattle, SimulateCampaignProgressionToBattle,
              ResetCampaignBattleRetries, UnlockAllResourceMissionProgression, ClearAllResourceMissionProgression,
              ResetAllResourceMissionRetries, ForceResourceMissionDay, StartRemoteMission, EndRemoteMission,
              PurchaseRemoteMissionUpgrade, RechargeArenaPips, ClaimDailyMissionReward, CheatGoToNextTutorial,
              CheatSetFTUECompleted, SkipFTUE, CheatRestartFTUE, CheatCompleteDynamicTutorial, ResetAchievements,
              ShowAchievementsUI, ForceMap, ForceLowMaps);
    FUNCTIONS(PrintRemoteMissions, PrintAvailableMissions, PrintXPConsumables, PrintCharacterThreatValues,
              PrintRewardsForLootTable, PrintOpponentsForThreatValue, PrintPossibleRewardsForLootTable,
              PrintGuaranteedRewardsForLootTable, PrintRemoteMissionSlots, PrintCostsToEndRemoteMissionEarly,
              PrintDailyMissions, PrintInboxMessages, Gear, PrintAvailableLobbies, PrintPlayersInJoinedLobbies,
              PrintServerTimes, RestartGame, SigAbrt, SigSegv, SigBus, SigFpe, CheatLogMem, LogMem, CheatSuperMemTest);
}

// ---- Reaching the game

UTalvornGameInstance* UBaseCheatManager::GetTalvornGameInstance() const {
    // The cast gives null if the world runs a different kind of game instance. The getters below
    // pass that null on, so commands need to check only the last object they ask for.
    const UWorld* World = GetWorld();
    return World ? Cast<UTalvornGameInstance>(World->GetGameInstance()) : nullptr;
}

UPlayerAccountManager* UBaseCheatManager::GetPlayerAccountManager() const {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    return Game ? Game->m_PlayerAccountManager.Get() : nullptr;
}

UOnlineGameData* UBaseCheatManager::GetOnlineGameData() const {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    return Game ? Game->m_OnlineGameData.Get() : nullptr;
}

// The profile comes from the account manager, so a profile that isn't null also proves that the
// manager exists. RefreshProfileData relies on this.
UPlayerProfile* UBaseCheatManager::GetPlayerProfile() const {
    const UPlayerAccountManager* Accounts = GetPlayerAccountManager();
    return Accounts ? Accounts->GetPlayerProfile() : nullptr;
}

ULeagueManager* UBaseCheatManager::GetLeagueManager() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetLeagueManager() : nullptr;
}

// GEngine is used without a check, so this may be called only while the engine is up.
void UBaseCheatManager::ShowMessage(const FString& Text, FLinearColor Color, float Seconds) {
    GEngine->AddOnScreenDebugMessage(this, Seconds, Color, Text);
}

// ---- Calling the development server

FJsonObject UBaseCheatManager::WithAccount(FJsonObject Body) const {
    // Without an account the body still gets an accountID, but an empty one. Callers that need a
    // real account have to check for it themselves.
    const UPlayerAccountManager* Accounts = GetPlayerAccountManager();
    const UPlayerAccount* Account = Accounts ? Accounts->GetPlayerAccount() : nullptr;
    FJsonObject Named{{"accountID", Account ? Account->GetId() : FString()}};
    // Body was taken by value, so its values can be moved out without touching anything the caller
    // still holds.
    for (auto& [Key, Value] : Body) Named.Set(Key, std::move(Value));
    return Named;
}

// Without a game instance nothing is sent and OnReply never runs, so callers mustn't count on the
// callback to finish their work.
void UBaseCheatManager::CallCheat(const FString& Function, FJsonValue Body,
                                  std::function<void(const FOrvexResponse&)> OnReply) {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    UOrvexIntegration::Get().InvokeServerCodePut(Function, std::move(Body), {Game, std::move(OnReply)});
}

// Sends a cheat whose reply holds new profile data, applies that data on success and shows one of
// the two texts. Without a profile at the start, nothing is sent. ProfileKey is handed to
// ApplyProfileResponse unchanged.
void UBaseCheatManager::CallCheatForProfile(const FString& Function, FJsonValue Body, const FString& SuccessText,
                                            const FString& FailureText, const FString& ProfileKey) {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game || !GetPlayerProfile()) return;
    // The reply may come after this cheat manager is destroyed. A weak pointer notices that, where
    // a captured this would dangle.
    const TWeakObjectPtr<UBaseCheatManager> Self(this);
    CallCheat(Function, std::move(Body),
              [Game, Self, SuccessText, FailureText, ProfileKey](const FOrvexResponse& Response) {
                  const bool bSucceeded = Response.IsSuccess();
                  if (bSucceeded) {
                      // The profile is asked for again instead of being captured, since it may
                      // have been replaced or removed while the request was under way.
                      if (UPlayerProfile* Profile = Game->m_PlayerAccountManager->GetPlayerProfile())
                          UOrvexIntegration::ApplyProfileResponse(Profile, Response, ProfileKey);
                  }
                  const FString& Text = bSucceeded ? SuccessText : FailureText;
                  // An empty text means that this outcome is not announced. If the cheat manager
                  // is gone only the message is lost; the profile above has been updated all the
                  // same.
                  if (Self && !Text.empty()) Self->ShowMessage(Text, bSucceeded ? SuccessColor : FailureColor);
              });
}

// ---- The account

void UBaseCheatManager::Login() {
    UOrvexIntegration::Get();
}

void UBaseCheatManager::LoginWithUUID(const FString& _uuid) {
    if (UPlayerAccountManager* Accounts = GetPlayerAccountManager()) Accounts->LoginWithUUID(_uuid);
}

// The empty callback means that neither success nor failure shows up on the screen.
void UBaseCheatManager::LoadAccount(const FString& _accountID) {
    UOrvexIntegration::Get().GetAccount(UPlayerAccount::StaticClass(), _accountID, {});
}

void UBaseCheatManager::LoadProfile(const FString& _accountID) {
    UOrvexIntegration::Get().GetProfile(UOnlineProfile::StaticClass(), _accountID, this, {});
}

void UBaseCheatManager::SetSessionToken(const FString& _token) {
    UOrvexIntegration::Get().SetSessionToken(_token);
}

void UBaseCheatManager::CheckAccountInfo() {
    if (const UPlayerAccountManager* Accounts = GetPlayerAccountManager()) ShowMessage(Accounts->GetAccountInfoText());
}

void UBaseCheatManager::SetUsername(const FString& _username) {
    if (UPlayerAccountManager* Accounts = GetPlayerAccountManager()) Accounts->SetUsername(_username);
}

void UBaseCheatManager::SetPassword(const FString& _password) {
    if (UPlayerAccountManager* Accounts = GetPlayerAccountManager()) Accounts->SetPassword(_password);
}

void UBaseCheatManager::SetDisplayName(const FString& _displayname) {
    if (UPlayerAccountManager* Accounts = GetPlayerAccountManager()) Accounts->SetDisplayName(_displayname, {});
}

void UBaseCheatManager::ResetProfile() {}

void UBaseCheatManager::RefreshProfileData() {
    UPlayerProfile* Profile = GetPlayerProfile();
    // This check also covers the account manager, through which the profile was found; the call
    // below uses the manager without a check of its own.
    if (!Profile) return;
    const TWeakObjectPtr<UBaseCheatManager> Self(this);
    UOrvexIntegration::Get().GetProfile(
        UPlayerProfile::StaticClass(), Profile->GetAccountId(), GetPlayerAccountManager()->GetPlayerAccount(),
        {GetTalvornGameInstance(), [Self](const FOrvexResponse& Response, UOrvexProfile*) {
             // Only success is announced, so if no message appears, the request either failed or
             // is still running.
             if (Self && Response.IsSuccess()) Self->ShowMessage("Profile refreshed!");
         }});
}

void UBaseCheatManager::SaveProfileData() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SaveProfileData({});
}

void UBaseCheatManager::TestServerSideCode() {
    UOrvexIntegration::Get().InvokeServerCodeGet("endpoint_test", {});
}

void UBaseCheatManager::Edit() {
    const UPlayerAccountManager* Accounts = GetPlayerAccountManager();
    const UPlayerAccount* Account = Accounts ? Accounts->GetPlayerAccount() : nullptr;
    // The address is built from both, so without an account or a configured site there is no page
    // to open.
    if (!Account || CommunitySiteUrl.empty()) return;
    GetPlatformServices().OpenUrl(fmt::format("{}/tlvk_mobile/environment/{}/account/{}", CommunitySiteUrl,
                                              UOrvexIntegration::Get().GetClientAPIKey(), Account->GetId()));
}

void UBaseCheatManager::CheatLinkToConsole(const FString& ShortCode) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    const FString Slug = Game->m_OnlineGameDataManager->GetOrvexEnvironment().ExternalEnvironmentSlug;
    // Linking takes three steps, and each waits for the reply to the one before: link the
    // accounts, run mobile_login on the server, then refresh the local account. A failed link ends
    // the chain; after mobile_login the refresh runs whatever the reply was.
    UOrvexIntegration::Get().LinkExternalAccount(
        Slug, ShortCode, {GetTalvornGameInstance(), [](const FOrvexResponse& Response) {
                              if (!Response.IsSuccess()) return;
                              UOrvexIntegration::Get().InvokeServerCodePost(
                                  "mobile_login", {}, FOrvexResponseDelegate([](const FOrvexResponse&) {
                                      UOrvexIntegration::Get().RefreshAccount();
                                  }));
                          }});
}

void UBaseCheatManager::CheatUnlinkFromConsole() {
    const UPlayerAccountManager* Accounts = GetPlayerAccountManager();
    const UPlayerAccount* Account = Accounts ? Accounts->GetPlayerAccount() : nullptr;
    if (!Account) return;
    // Only the first external account is unlinked, so with several linked, the others stay. The
    // refresh waits for a successful reply, because until then the server may still report the old
    // link.
    UOrvexIntegration::Get().UnlinkAccount(Account->GetFirstExternalAccountId(),
                                           {GetTalvornGameInstance(), [](const FOrvexResponse& Response) {
                                                if (Response.IsSuccess()) UOrvexIntegration::Get().RefreshAccount();
                                            }});
}

void UBaseCheatManager::CreateShortCode() {
    UOrvexIntegration::Get().GenerateShortcode({});
}

void UBaseCheatManager::LoadNotifications() {
    UOrvexIntegration::Get().ListNotifications();
}

void UBaseCheatManager::LoadObjects(const FString& _slug) {
    UOrvexIntegration::Get().ListObjects(UOrvexObject::StaticClass(), _slug, {});
}

// Asks for the same lobby type that CreateLobby uses, so the two have to change together.
void UBaseCheatManager::LoadLobbies() {
    UOrvexIntegration::Get().ListLobbies(UOrvexLobby::StaticClass(), "userlobby", {});
}

void UBaseCheatManager::CreateLobby() {
    UOrvexIntegration::Get().CreateLobby(UOrvexLobby::StaticClass(), "userlobby", "userLobby",
                                         {this, [this](const FOrvexResponse& Response, UOrvexLobby* Lobby) {
                                              // The lobby is stored in m_CreatedLobby before it is
                                              // joined, so it can still be reached after the
                                              // callback returns. Creating another lobby replaces
                                              // the stored one, and nothing here leaves the
                                              // earlier session.
                                              if (!Response.IsSuccess() || !Lobby) return;
                                              // Joining the session also listens to its chat.
                                              m_CreatedLobby = Lobby;
                                              Lobby->JoinSession();
                                          }});
}

void UBaseCheatManager::SendChatMessage(const FString& _message) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    // The message goes to a fixed global channel and not to the lobby in m_CreatedLobby.
    if (Game && Game->m_LobbyManager) Game->m_LobbyManager->SendChatMessage("global_chat_na_east_22", _message);
}

// ---- The inbox

void UBaseCheatManager::SyncInbox() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetInboxManager()->GetPlayerInbox();
}

// Index -1 means every message; any other index has to lie within the list, or nothing happens.
// With three messages, 0 to 2 each act on one, while 3 and -2 do nothing. Action is an
// EMessageAction passed as a number and isn't checked, so callers should pass the value of a real
// enumerator.
void UBaseCheatManager::PerformInboxAction(int32 Index, int32 Action) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const UInboxManager& Inbox = *Profile->GetInboxManager();
    const auto Perform = [&](UBaseMessage* Message) {
        if (Message) Message->PerformAction(static_cast<EMessageAction>(Action));
    };
    if (Index == -1) {
        // A copy, since an action may change the list.
        const std::vector<TObjectPtr<UBaseMessage>> Messages = Inbox.GetMessages();
        for (UBaseMessage* Message : Messages) Perform(Message);
    } else if (Index >= 0 && Index < std::ssize(Inbox.GetMessages())) {
        // The index was compared with std::ssize, which is signed; an unsigned size would make the
        // comparison mix signed and unsigned numbers.
        Perform(Inbox.GetMessage(Index));
    }
}

// Reading is the View action of a message. As in the accept and delete commands, an index of -1
// applies it to the whole inbox.
void UBaseCheatManager::ReadInboxMessages(int32 _messageIndex) {
    PerformInboxAction(_messageIndex, static_cast<int32>(EMessageAction::View));
}

void UBaseCheatManager::AcceptInboxMessages(int32 _messageIndex) {
    PerformInboxAction(_messageIndex, static_cast<int32>(EMessageAction::Accept));
}

void UBaseCheatManager::DeleteInboxMessages(int32 _messageIndex) {
    PerformInboxAction(_messageIndex, static_cast<int32>(EMessageAction::Delete));
}

// ---- Menus

void UBaseCheatManager::GoToMenu(EMenuType menuType) {
    // Neither is a menu to stand on: without one, the player would have no way on.
    if (menuType == EMenuType::EMT_None || menuType == EMenuType::EMT_PersistentMenu) return;
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    UMenuManager* Menus = Game ? Game->GetMenuMgr() : nullptr;
    // A transition needs a menu to start from, so before the first menu is open the command does
    // nothing.
    if (Menus && Menus->GetCurrentMenu()) Menus->TransitionToMenu(menuType);
}

void UBaseCheatManager::GetMainMenuData() {
    // The reply isn't shown here, because the callback is empty; the command only sets off the
    // request.
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->GetMainMenuData({});
}

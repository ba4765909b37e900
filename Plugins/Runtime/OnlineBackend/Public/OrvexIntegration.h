#pragma once

#include "Core/Application.h"
#include "Core/Modules.h"
#include "Core/Ticker.h"
#include "OrvexDelegates.h"
#include "OrvexLeaderboard.h"
#include "OrvexModels.h"
#include "OrvexTypes.h"

namespace orvex {
class Auth;
}

class FOrvexConnection;
struct FGameCenterIdentityVerification;
struct FHttpResponse;

using FOrvexQueryArguments = std::vector<std::pair<FString, FString>>;

/// The game's only door to the back end. Despite its prefix it is a module and no `UObject`. Game thread only.
///
/// A call completes once, from a later `Tick`, unless `Shutdown` comes first. Some failures wait for a listener of
/// `RequestFailedEvent` before they do. Any callback may restart the plug-in, or block in one of its waits.
class UOrvexIntegration final : public IModuleInterface, public FTickableObject {
public:
    static constexpr std::string_view ModuleName = "OrvexIntegration";

    /// Loads and starts the module if need be.
    static UOrvexIntegration& Get();

    UOrvexIntegration();
    ~UOrvexIntegration() override;

    // ---- Life cycle

    void StartupModule() override { Initialize(); }
    void ShutdownModule() override { Shutdown(); }
    /// Builds the client. The first call of the process blocks in `FetchEnvironmentInfo`.
    void Initialize();
    /// Blocks briefly to end the session. Listeners, the clock's offset and the token for `Relogin` are kept.
    void Shutdown();
    void Tick(float DeltaTime) override;
    /// Blocks and ticks until IsDone returns true, or the real time is up. Returns its last answer.
    bool TickUntil(const std::function<bool()>& IsDone, std::optional<double> MaxSeconds = std::nullopt);

    /// Null before `Initialize` and after `Shutdown`.
    orvex::Client* GetClient() const;

    TEvent<EOrvexRealtimeProtocol> RealtimeConnectedEvent;
    TEvent<EOrvexRealtimeProtocol> RealtimeDisconnectedEvent;
    /// False when the realtime server did not take the last connection up again, so that the sessions that were
    /// joined before it are gone.
    bool WasRealtimeResumed() const;
    TEvent<const std::vector<UOrvexNotification*>&> NotificationsReceivedEvent;

    // ---- Settings: the configuration, overridden by the command line

    static FString ReadDomainSetting();
    static FString ReadClientAPIKeySetting();
    // A negative number means no limit.
    static int32 ReadTimeoutSetting();
    static int32 ReadMaxRetriesSetting();
    static int32 ReadMaxConcurrentRequestsSetting();
    static bool ShouldClearCachedOnlineData();

    /// Blocks to ask the configured environment whether an application of this version belongs elsewhere, and if so
    /// points the command line there.
    static void FetchEnvironmentInfo();
    static void ApplyEnvironmentReroute(const FHttpResponse& Response);

    // These two go into the headers of every request, until the next `Shutdown`.
    void SetBuildNumber(const FString& BuildNumber);
    void SetSessionToken(const FString& SessionToken);
    FString GetClientAPIKey() const { return m_ClientAPIKey; }
    FString GetSDKVersion() const;

    // ---- Failed requests

    /// Offers a request that ran out of retries, met a ban or a status from 470 to 475, or met a server error that its
    /// caller does not allow. Its completion waits until somebody retries or releases it.
    TEvent<FOrvexRequestEntryPtr> RequestFailedEvent;
    // Each ends the hold, and does nothing for a request that is not held.
    void RetryRequest(FOrvexRequestEntryPtr Entry);
    void CompleteRequest(FOrvexRequestEntryPtr Entry);
    void ReleaseHeldRequest(FOrvexRequestEntryPtr Entry) { CompleteRequest(std::move(Entry)); }

    /// Logs a failed request and returns true, unless its status is one of those that the game itself explains.
    static bool BuildErrorReport(orvex::Request* Request);

    // ---- Server functions. A body is an object, or null for none.

    void InvokeServerCodeGet(const FString& Name, FOrvexResponseDelegate OnComplete, bool bAllowServerError = false);
    void InvokeServerCodeGetWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments,
                                     FOrvexResponseDelegate OnComplete, bool bAllowServerError = false);
    void InvokeServerCodePost(const FString& Name, FJsonValue Body, FOrvexResponseDelegate OnComplete);
    void InvokeServerCodePostWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments, FJsonValue Body,
                                      FOrvexResponseDelegate OnComplete, bool bAllowServerError = false);
    void InvokeServerCodePut(const FString& Name, FJsonValue Body, FOrvexResponseDelegate OnComplete,
                             bool bAllowServerError = false);
    void InvokeServerCodePutWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments, FJsonValue Body,
                                     FOrvexResponseDelegate OnComplete, bool bAllowServerError = false);
    static FString BuildQueryString(const FOrvexQueryArguments& Arguments);

    // ---- Logins. One that begins while another is in flight completes with `ClientError`.

    void StartupWithUUID(const FString& DeviceId, FOrvexLogin Login);
    void StartupWithGameCenter(const FGameCenterIdentityVerification& Verification, FOrvexLogin Login);
    void StartupWithFacebook(const FString& AccessToken, FOrvexLogin Login);
    void StartupWithAuth(const orvex::Auth& Auth, FOrvexLogin Login);
    /// Signs in with the token of the process's last login.
    void Relogin(FOrvexLogin Login);

    // ---- Linking and identity

    void UpdateIdentity(const FString& Username, FOrvexResponseDelegate OnComplete);
    void ChangePassword(const FString& Password, FOrvexResponseDelegate OnComplete);
    void LinkGamecenterAccount(const FGameCenterIdentityVerification& Verification,
                               FOrvexLinkCompleteDelegate OnComplete);
    void LinkFacebookAccount(const FString& AccessToken, FOrvexLinkCompleteDelegate OnComplete);
    /// Links the account of another environment that gave out the short code.
    void LinkExternalAccount(const FString& EnvironmentSlug, const FString& Shortcode,
                             FOrvexResponseDelegate OnComplete);
    void UnlinkAccount(const FString& ExternalAccountId, FOrvexResponseDelegate OnComplete);
    void GenerateShortcode(FOrvexShortcodeCompleteDelegate OnComplete);

    // ---- The server's clock

    /// Measures the offset anew. So does a tick that finds the device's clock set since the last measurement, until
    /// one succeeds.
    void SyncServerTime(FOrvexResponseDelegate OnComplete);
    bool SyncServerTimeBlocking();
    /// Measures the offset anew unless a measurement is underway, and meanwhile goes on trusting the one it has.
    void RefreshServerTime();
    /// The device's time plus the last measured offset. bKnown tells whether that offset can still be trusted: not
    /// once the device's clock has been set, moved against the real time that has passed since it was measured. From
    /// then until a measurement succeeds, the time is the last measured one and the real time since.
    FDateTime GetServerTime(bool* bKnown = nullptr) const;
    FDateTime GetServerLocalTime(bool* bKnown = nullptr) const;
    void InvalidateServerTime() { m_bServerTimeKnown = false; }

    // ---- Profiles and accounts

    void GetProfile(TSubclassOf<UOrvexProfile> Class, const FString& AccountId, UObject* Outer,
                    FOrvexProfileDelegate OnComplete);
    /// Only those members of the record, which take the place of what it held of them; the rest stays as it is.
    void GetProfile(TSubclassOf<UOrvexProfile> Class, const FString& AccountId, const std::vector<FString>& Fields,
                    UObject* Outer, FOrvexProfileDelegate OnComplete);
    /// Sends the signed-in profile's "data", as it is in the next tick.
    void UpdateProfile(FOrvexResponseDelegate OnComplete);
    void GetAccount(TSubclassOf<UOrvexAccount> Class, const FString& AccountId, FOrvexAccountDelegate OnComplete);
    void GetAccount(TSubclassOf<UOrvexAccount> Class, const FString& AccountId, const std::vector<FString>& Fields,
                    FOrvexAccountDelegate OnComplete);
    /// Fetches the signed-in account anew, as after a link. Without one the completion gets a refusal.
    void RefreshAccount(FOrvexResponseDelegate OnComplete = {});
    /// Empty while nobody is signed in.
    FString GetSignedInAccountId() const;

    /// Updates the shared record of the profile that stands at the path of the reply; "" is the whole reply.
    static void ProfileFromResponse(const FOrvexResponse& Response, std::string_view Path);
    void ProfileFromNotification(const UOrvexNotification* Notification);
    // The same, followed by the target's `OnProfileDataUpdated` whether or not there was a profile.
    static void ApplyProfileResponse(UOrvexProfile* Target, const FOrvexResponse& Response, std::string_view Path);
    static void ApplyNotificationProfile(UOrvexProfile* Target, const UOrvexNotification* Notification);

    // ---- Notifications

    /// Ends in one `NotificationsReceivedEvent`, which is empty after a failure.
    void ListNotifications();
    void RegisterPushToken(ERemoteNotificationType Type, const FString& Token, FOrvexResponseDelegate OnComplete);

    // ---- Lobbies

    void CreateLobby(TSubclassOf<UOrvexLobby> Class, const FString& TemplateSlug, const FString& Name,
                     FOrvexLobbyCompleteDelegate OnComplete);
    /// Every page. When one fails, the response is that page's and the list holds the others.
    void ListLobbies(TSubclassOf<UOrvexLobby> Class, const FString& TemplateSlug,
                     FOrvexLobbyListCompleteDelegate OnComplete);
    void ListLobbyTemplates(FOrvexLobbyTemplatesCompleteDelegate OnComplete);

    // ---- Clans, objects and leaderboards

    void DeleteClan(const FString& ClanType, const FString& ClanId, FOrvexResponseDelegate OnComplete);
    void UpdateClanMemberRole(const FString& ClanType, const FString& ClanId, const FString& MemberId,
                              const FString& Role, FOrvexResponseDelegate OnComplete);
    /// The first page only.
    void ListObjects(TSubclassOf<UOrvexObject> Class, const FString& ObjectType, FOrvexObjectsDelegate OnComplete);
    void ShowObjectLeaderboard(const FString& ObjectType, const FString& Leaderboard,
                               TSubclassOf<UOrvexObject> ObjectClass, TSubclassOf<UOrvexProfile> OwnerProfileClass,
                               const FOrvexLeaderboardOptions& Options, FOrvexLeaderboardDelegate OnComplete);

private:
    using FOrvexPendingTask = std::function<void(orvex::Client&)>;
    enum class EVerb { Get, Post, Put };

    /// Runs the task in the next tick, which comes between frames when the frame loop waits.
    void Queue(FOrvexPendingTask Task);
    void ListenToClient();
    void OnServerError(FOrvexRequestEntryPtr Entry);
    void OnRequestFinished(FOrvexRequestEntryPtr Entry);

    void InvokeServerCode(EVerb Verb, const FString& Name, const FOrvexQueryArguments& Arguments, FJsonValue Body,
                          FOrvexResponseDelegate OnComplete, bool bAllowServerError);

    bool BeginStartup(const FOrvexLogin& Login);
    void OnStartupComplete(const FOrvexLogin& Login, orvex::Request* Request);
    void OnDeviceIdLinked(const FOrvexLogin& Login, const FString& DeviceId, orvex::Request* Request);
    void FinishStartup(const FOrvexLogin& Login, const FOrvexResponse& Response, const FString& DeviceId = {});
    void LinkIdentity(const orvex::Auth& Auth, FOrvexLinkCompleteDelegate OnComplete);

    void OnNotificationsReceived(std::span<const std::shared_ptr<orvex::Notification>> Records);

    /// Shared with the calls that are on the stack, since a callback of theirs may shut the plug-in down.
    std::shared_ptr<FOrvexConnection> m_Connection;
    std::vector<FOrvexPendingTask> m_PendingTasks;
    /// Held from a task's queueing to the next tick, so that the frame loop ticks between frames meanwhile and a
    /// request that a completion asks for leaves at once, instead of at the next frame.
    std::optional<FOutsideWait> m_QueuedWait;
    /// Replies are handled as they come, between frames too.
    FDelegateHandle m_BetweenFrames;
    FString m_ClientAPIKey;
    bool bStartupInProgress = false;
    /// A measurement that leaves the offset's flag as it is until it succeeds.
    void MeasureServerTime(FOrvexResponseDelegate OnComplete);
    /// Whether the device's clock has moved against the real time since the offset was measured.
    bool HasDeviceClockBeenSet() const;
    bool HasDeviceClockBeenSet(FDateTime DeviceUtc, double Seconds) const;
    /// The server's time now, in UTC or on the device's local clock.
    FDateTime ReadServerTime(bool* bKnown, bool bLocal) const;
    /// A device clock that has been set calls for a new measurement, tried again while it fails.
    void WatchDeviceClock();

    FTimespan m_ServerTimeOffset;
    bool m_bServerTimeKnown = false;
    /// The device's clock and the real seconds at the last measurement that succeeded.
    FDateTime m_MeasuredAtUtc;
    double m_MeasuredAtSeconds = 0;
    int32 m_MeasurementsUnderway = 0;
    bool m_bRemeasureWanted = false;
    double m_RemeasureNotBefore = 0;
};

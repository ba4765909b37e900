#pragma once

#include "Analytics/AnalyticsProvider.h"
#include "Core/Ticker.h"
#include "PlenxCore/PlenxFrameRate.h"
#include "PlenxCore/PlenxUpload.h"

/// What a processor is made from: the service's settings of `[Analytics]`.
struct FPlenxConfig {
    /// "PlenxTitle": the game's name at the service; without one there is no provider.
    FString TitleName;
    /// "PlenxLoc": the location that the records report.
    FString Loc;
    /// "PlenxTicket": what admits the uploads.
    FString Ticket;
    /// "PlenxDomain": the service's domain, after "dev-event." or "prod-event.".
    FString Domain;
    /// "PlenxEndpoint": a scheme and host that stand in for the service's own, as the local back end's.
    FString Endpoint;
};

/// The game's events on their way to the makers' ingestion service. It is at once the analytics provider and what
/// turns events into records, adds its own (session start, a heartbeat every ten seconds, its own errors), and
/// uploads them every ten seconds from the core ticker. Nothing is sent before the player is known and an address can
/// be made; until then the records wait, at most 201 of them.
class FPlenxProcessor : public IAnalyticsProvider, public std::enable_shared_from_this<FPlenxProcessor> {
public:
    explicit FPlenxProcessor(const FPlenxConfig& Config);
    ~FPlenxProcessor() override;
    FPlenxProcessor(const FPlenxProcessor&) = delete;
    FPlenxProcessor& operator=(const FPlenxProcessor&) = delete;

    FString GetProviderDescription() const override;
    void Pause() override { bPaused = true; }
    void Resume() override { bPaused = false; }
    /// Takes the player from "UserID", "AccountId" and "UUID", and the build from "AppVersion"; the records of the
    /// session carry a new session id. Always true.
    bool StartSession(const FAnalyticsAttributes& Attributes) override;
    /// Sends what waits, once, and takes no more events until the next session.
    void EndSession() override;
    FString GetSessionID() const override;
    bool SetSessionID(const FString& SessionID) override;
    void FlushEvents() override;
    /// Ignored when the command line names the account with "ANALYTICSUSERID=".
    void SetUserID(const FString& UserID) override;
    FString GetUserID() const override { return PlatformAccountId; }
    void SetBuildInfo(const FString& Info) override { BuildInfo = Info; }
    void SetGender(const FString& Value) override { Gender = Value; }
    void SetLocation(const FString& Value) override { Location = Value; }
    void SetAge(int32 Value) override { Age = Value; }
    /// The record type is the name after its last '.'; an event of a type the service does not know is dropped.
    void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) override;
    void RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                            int32 ItemQuantity) override;
    void RecordItemPurchase(const FString& ItemId, int32 ItemQuantity, const FAnalyticsAttributes& Attributes) override;
    void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                const FString& RealCurrencyType, float RealMoneyCost,
                                const FString& PaymentProvider) override;
    void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                const FAnalyticsAttributes& Attributes) override;
    void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount) override;
    void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount) override;
    void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                             const FAnalyticsAttributes& Attributes) override;
    void RecordError(const FString& Error, const FAnalyticsAttributes& Attributes) override;
    void RecordError(const FString& Error) override;
    void RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                        const FAnalyticsAttributes& Attributes) override;
    void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
                        const FAnalyticsAttributes& Attributes) override;
    void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy) override;

    /// One frame of the session: counts it, and at the upload and heartbeat times records and sends.
    void Tick(float DeltaTime);

    /// What waits for the next upload, and whether one is under way.
    const std::vector<FPlenxRecord>& GetQueue() { return m_Upload.GetQueue(); }
    bool IsUploading() const { return m_Upload.IsUploading(); }

private:
    bool CheckOnlineReady();
    bool EnsureEndpoint();
    void DetermineEnvironment();
    void ConstructEndpoint();
    void ApplyCommonFields();
    void UpdateGameLanguage();
    void RecordSessionStart();
    void RecordHeartbeat();
    void RecordProcessorError(const FString& Error, int32 Reason, const FString& FailedEvents);
    /// A record of the type with the values every record carries, at the session's present second.
    std::optional<FPlenxRecord> BeginRecord(std::string_view Type) const;

    FString TitleName;
    FString BuildInfo;
    FString Gender;
    FString Location;
    int32 Age = 0;
    bool bCachingEnabled = true;
    FString EndpointUrl;
    FString Loc;
    FString Domain;
    FString Endpoint;
    float UploadInterval = 10;
    float HeartbeatInterval = 10;
    float UploadCountdown = 0;
    float HeartbeatCountdown = 0;
    float SessionTime = 0;
    uint8 SessionCount = 0;
    uint16 GameState = 0;
    bool bPaused = false;
    FPlenxFrameRate FrameRate;
    bool bCommonFieldsDirty = true;
    FString Environment;
    FString LocId;
    FString UserId;
    FString PlatformAccountId;
    FString DeviceId;
    FString Country;
    FString LanguageCode;
    FString GameLanguage;
    std::vector<FString> SchemaNames;
    FString BuildVersion;
    FString PendingUserId;
    FString ExtraString0;
    FString ExtraString1;
    bool bInitialized = false;
    FPlenxUpload m_Upload;

    FDelegateHandle m_TickerHandle;
    FDelegateHandle m_DeactivateHandle;
    FDelegateHandle m_ReactivateHandle;
};

/*
 * Queues analytics records and sends them in batches to an address worked out at run time.
 * StartSession opens the gate, after which RecordEvent and its wrappers build records through
 * BeginRecord and queue them in m_Upload. Tick waits for the online subsystem and a user id,
 * settles the address, updates the queued records once per session, then adds heartbeats and
 * flushes as their countdowns run out. Identity is held both in members and in Shared(). New
 * records read the shared copy, while the address and the update use the members, so the two must
 * be set together.
 */
#include "PlenxCore/PlenxProcessor.h"

#include <fmt/format.h>

#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Immortal.h"
#include "Core/Strings.h"
#include "OnlineSubsystem.h"
#include "OrvexIntegration.h"

namespace {

/// What every record carries, kept for all processors alike: the game runs one at a time, and records take these.
struct FSharedValues {
    FString SessionId;
    FString LocId;
    FString PlatformAccountId;
    FString DeviceId;
    FString UserId;
    FString Environment;
};

// The one instance is made on the first call, so what one processor sets also appears in the
// records of the next.
FSharedValues& Shared() {
    static TImmortal<FSharedValues> Values;
    return *Values;
}

/// The run's instance id as 32 hexadecimal digits, then the session's number.
FString MakeSessionId(uint8 SessionCount) {
    // The count is a uint8 and prints as a number, so session 3 ends in "3" and a count of 256
    // would arrive as 0.
    return fmt::format("{}{}", Replace(FApp::GetInstanceId(), "-", ""), SessionCount);
}

/// "ANALYTICSUSERID=" names the account for the whole run.
std::optional<FString> CommandLineUserId() {
    std::optional<FString> Value = FCommandLine::GetValue("ANALYTICSUSERID=");
    // An empty value counts as absent, so it neither blanks the account nor blocks SetUserID.
    if (Value && Value->empty()) return std::nullopt;
    return Value;
}

/// The back end's clock once its plug-in runs. Loading the plug-in here would start it, so until the game has done so
/// the device's clock serves, which the plug-in's measures from.
int64 ServerTimeMilliseconds() {
    const auto* Online = FModuleManager::GetModule<UOrvexIntegration>(UOrvexIntegration::ModuleName);
    const FDateTime Now = Online ? Online->GetServerTime() : FDateTime::UtcNow();
    const FTimespan SinceEpoch = Now - FDateTime::FromUnixTimestamp(0);
    const int64 Ticks = SinceEpoch.GetTicks();
    const int64 PerMs = FTimespan::TicksPerMillisecond;
    // Rounds down on both sides of the epoch, where plain division would round negative values
    // towards zero. With 10000 ticks to the millisecond, -15000 ticks give -((15000 + 9999) /
    // 10000) = -2, not -1.
    return Ticks >= 0 ? Ticks / PerMs : -((-Ticks + PerMs - 1) / PerMs);
}

// Takes the list by value, so the caller's own is untouched. The additions go last, and
// RecordEvent therefore applies them after the caller's attributes.
FAnalyticsAttributes Followed(FAnalyticsAttributes Attributes, std::initializer_list<FAnalyticsEventAttribute> More) {
    Attributes.insert(Attributes.end(), More);
    return Attributes;
}

FString Decimal(int32 Value) {
    return fmt::format("{}", Value);
}

}  // namespace

FPlenxProcessor::FPlenxProcessor(const FPlenxConfig& Config)
    : TitleName(Config.TitleName),
      bCachingEnabled(!FCommandLine::HasSwitch("ANALYTICSDISABLECACHING")),
      Loc(Config.Loc),
      Domain(Config.Domain),
      Endpoint(Config.Endpoint),
      m_Upload(Config.Ticket, [this](const FString& Error, int32 Reason, const FString& FailedEvents) {
          // A failed upload becomes a record in the same queue, to go out with a later flush.
          RecordProcessorError(Error, Reason, FailedEvents);
      }) {
    // This callback and the two below capture this, so the destructor has to remove all three.
    m_TickerHandle = GetCoreTicker().AddTicker([this](float DeltaTime) {
        Tick(DeltaTime);
        return true;
    });
    // The Avro library's allocator is installed once for the process, before main, so that no block outlives it.
    Shared().SessionId = MakeSessionId(SessionCount);
    if (std::optional<FString> Account = CommandLineUserId()) Shared().PlatformAccountId = PlatformAccountId = *Account;
    FApplicationEvents& Application = GetApplicationEvents();
    // While paused, Tick stops before its counters, so time in the background adds nothing to the
    // session time, the frame rate or either countdown.
    m_DeactivateHandle = Application.ApplicationWillDeactivateDelegate.Add([this] { bPaused = true; });
    m_ReactivateHandle = Application.ApplicationHasReactivatedDelegate.Add([this] { bPaused = false; });
    SchemaNames = FPlenxSchemaRegistry::Get().GetTypes();
}

FPlenxProcessor::~FPlenxProcessor() {
    // Comes first, while the queue and the address still exist, so that waiting records get a last
    // flush.
    EndSession();
    // The registry itself is kept for the process: records of another processor may still point into it.
    SchemaNames.clear();
    FApplicationEvents& Application = GetApplicationEvents();
    Application.ApplicationWillDeactivateDelegate.Remove(m_DeactivateHandle);
    Application.ApplicationHasReactivatedDelegate.Remove(m_ReactivateHandle);
    GetCoreTicker().RemoveTicker(m_TickerHandle);
}

FString FPlenxProcessor::GetProviderDescription() const {
    return UseSandbox() ? "Plenx(s)" : "Plenx";
}

// Attribute names match in any case, and a value that is not given keeps its earlier setting. The
// user id is only pending here, and CheckOnlineReady publishes it once the online subsystem
// exists.
bool FPlenxProcessor::StartSession(const FAnalyticsAttributes& Attributes) {
    for (const FAnalyticsEventAttribute& Attribute : Attributes) {
        if (EqualsIgnoreCase(Attribute.AttrName, "UserID")) {
            PendingUserId = Attribute.AttrValue;
        } else if (EqualsIgnoreCase(Attribute.AttrName, "AppVersion")) {
            BuildVersion = Attribute.AttrValue;
        } else if (EqualsIgnoreCase(Attribute.AttrName, "AccountId")) {
            Shared().PlatformAccountId = PlatformAccountId = Attribute.AttrValue;
        } else if (EqualsIgnoreCase(Attribute.AttrName, "UUID")) {
            Shared().DeviceId = DeviceId = Attribute.AttrValue;
        }
    }
    // The id is made before the count goes up, so the first session keeps the id the constructor
    // made and the second gets the next number.
    Shared().SessionId = MakeSessionId(SessionCount);
    ++SessionCount;
    SessionTime = 0;
    // Makes Tick run ApplyCommonFields once for this session, which also queues its session_start
    // record.
    bCommonFieldsDirty = true;
    bInitialized = true;
    return true;
}

void FPlenxProcessor::EndSession() {
    // Flushing does not depend on bInitialized. Clearing the flag afterwards stops both Tick and
    // RecordEvent until the next StartSession.
    FlushEvents();
    bInitialized = false;
}

FString FPlenxProcessor::GetSessionID() const {
    return Shared().SessionId;
}

// Holds for records begun from now on, until the next StartSession makes a new id.
bool FPlenxProcessor::SetSessionID(const FString& SessionID) {
    Shared().SessionId = SessionID;
    return true;
}

void FPlenxProcessor::FlushEvents() {
    // Without an address the records wait for one: a post to nowhere would only report a false failure.
    m_Upload.Flush(EndpointUrl.empty() ? std::nullopt : std::optional(EndpointUrl));
}

void FPlenxProcessor::SetUserID(const FString& UserID) {
    // The constructor has already stored the command line's account, which this call must not
    // replace.
    if (CommandLineUserId()) return;
    Shared().PlatformAccountId = PlatformAccountId = UserID;
}

void FPlenxProcessor::RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) {
    const size_t LastDot = EventName.rfind('.');
    // Only the part after the last dot names the type: "gm.sp.campaign.campaign_battle_start"
    // becomes "campaign_battle_start". A name that ends in a dot leaves nothing and is dropped.
    const FString Type = LastDot == FString::npos ? EventName : EventName.substr(LastDot + 1);
    if (Type.empty() || !bInitialized) return;
    // Types without a schema are dropped here, before a record is begun. The comparison ignores
    // case.
    if (std::ranges::none_of(SchemaNames, [&](const FString& Known) { return EqualsIgnoreCase(Known, Type); })) return;
    std::optional<FPlenxRecord> Record = BeginRecord(Type);
    if (!Record) return;
    for (const FAnalyticsEventAttribute& Attribute : Attributes)
        SetAttribute(*Record, Attribute.AttrName, Attribute.AttrValue);
    EnqueueRecord(m_Upload.GetQueue(), std::move(*Record));
}

// The service knows none of the types below, so they are dropped like any unknown event; the lists are made all the
// same, so that a type added to the service's schemas starts arriving.

void FPlenxProcessor::RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                                         int32 ItemQuantity) {
    // The braced list selects the overload with attributes, which adds the item's id and quantity
    // and records the event.
    RecordItemPurchase(ItemId, ItemQuantity, {{"item_currency", Currency}, {"item_cost", Decimal(PerItemCost)}});
}

void FPlenxProcessor::RecordItemPurchase(const FString& ItemId, int32 ItemQuantity,
                                         const FAnalyticsAttributes& Attributes) {
    RecordEvent("item_purchase", Followed(Attributes, {{"item_id", ItemId}, {"item_quantity", Decimal(ItemQuantity)}}));
}

void FPlenxProcessor::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                             const FString& RealCurrencyType, float RealMoneyCost,
                                             const FString& PaymentProvider) {
    RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount,
                           {{"real_currency_type", RealCurrencyType},
                            {"real_currency_cost", AnalyticsFloatText(RealMoneyCost)},
                            {"payment_provider", PaymentProvider}});
}

void FPlenxProcessor::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                             const FAnalyticsAttributes& Attributes) {
    RecordEvent("currency_purchase", Followed(Attributes, {{"game_currency_type", GameCurrencyType},
                                                           {"game_currency_amount", Decimal(GameCurrencyAmount)}}));
}

void FPlenxProcessor::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount) {
    RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount, FAnalyticsAttributes());
}

void FPlenxProcessor::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount) {
    RecordCurrencyGiven(GameCurrencyType, GameCurrencyAmount, FAnalyticsAttributes());
}

void FPlenxProcessor::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                          const FAnalyticsAttributes& Attributes) {
    RecordEvent("currency_given", Followed(Attributes, {{"game_currency_type", GameCurrencyType},
                                                        {"game_currency_amount", Decimal(GameCurrencyAmount)}}));
}

void FPlenxProcessor::RecordError(const FString& Error, const FAnalyticsAttributes& Attributes) {
    RecordEvent("error_game", Followed(Attributes, {{"error_string", Error}}));
}

void FPlenxProcessor::RecordError(const FString& Error) {
    RecordError(Error, FAnalyticsAttributes());
}

void FPlenxProcessor::RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                                     const FAnalyticsAttributes& Attributes) {
    FString Joined;
    // Each step is followed by a dot, the last one too: "world" and "level" give "world.level.".
    // An empty hierarchy gives an empty string.
    for (const FString& Step : ProgressHierarchy) Joined += Step + ".";
    RecordProgress(ProgressType, Joined, Attributes);
}

void FPlenxProcessor::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
                                     const FAnalyticsAttributes& Attributes) {
    RecordEvent("progress",
                Followed(Attributes, {{"progress_type", ProgressType}, {"progress_hierarchy", ProgressHierarchy}}));
}

void FPlenxProcessor::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy) {
    RecordProgress(ProgressType, ProgressHierarchy, FAnalyticsAttributes());
}

void FPlenxProcessor::Tick(float DeltaTime) {
    // CheckOnlineReady also publishes the user id, so this test has a side effect. It comes before
    // bPaused, so the id is kept current even while paused.
    if (!bInitialized || !CheckOnlineReady() || bPaused) return;
    SessionTime += DeltaTime;
    FrameRate.Tick(DeltaTime);
    // Session time and frames are counted before this point, so they build up while the address is
    // missing. The countdowns below wait for it.
    if (!EnsureEndpoint()) return;
    UploadCountdown -= DeltaTime;
    HeartbeatCountdown -= DeltaTime;
    // With caching disabled this never returns early, so every tick that gets here flushes.
    if (UploadCountdown > 0 && HeartbeatCountdown > 0 && bCachingEnabled) return;
    // Must come before the heartbeat and the flush: records queued before the identity was known
    // are corrected before they leave, and session_start is queued ahead of the first heartbeat.
    if (std::exchange(bCommonFieldsDirty, false)) ApplyCommonFields();
    if (HeartbeatCountdown <= 0) {
        RecordHeartbeat();
        // The countdown restarts at the full interval, so a long frame yields one heartbeat and
        // not a burst to catch up.
        HeartbeatCountdown = HeartbeatInterval;
    }
    if (UploadCountdown <= 0 || !bCachingEnabled) {
        FlushEvents();
        UploadCountdown = UploadInterval;
    }
}

// True once there is an online subsystem and StartSession has supplied a user id. Each success
// copies the pending id to the member and the shared values.
bool FPlenxProcessor::CheckOnlineReady() {
    if (!IOnlineSubsystem::Get()) return false;
    if (PendingUserId.empty()) return false;
    Shared().UserId = UserId = PendingUserId;
    return true;
}

bool FPlenxProcessor::EnsureEndpoint() {
    // Once built, the address is returned early, so a later change of account does not alter it
    // here.
    if (!EndpointUrl.empty()) return true;
    if (Environment.empty()) DetermineEnvironment();
    // Without an account id the user id takes its place. Tick calls this only after
    // CheckOnlineReady has found that id to be non-empty.
    if (PlatformAccountId.empty()) PlatformAccountId = PendingUserId;
    Shared().PlatformAccountId = PlatformAccountId;
    if (PlatformAccountId.empty() || Environment.empty()) return false;
    ConstructEndpoint();
    // With neither a domain nor an endpoint no address exists, and nothing is sent.
    return !EndpointUrl.empty();
}

void FPlenxProcessor::DetermineEnvironment() {
    const IOnlineSubsystem* Online = IOnlineSubsystem::Get();
    // A missing subsystem is handled like an unknown environment, where the sandbox setting
    // decides. Only that case takes the location from the configuration.
    switch (Online ? Online->GetOnlineEnvironment() : EOnlineEnvironment::Unknown) {
        case EOnlineEnvironment::Development:
        case EOnlineEnvironment::Certification: Environment = "dev"; break;
        case EOnlineEnvironment::Production: Environment = "prod"; break;
        case EOnlineEnvironment::Unknown:
            Environment = UseSandbox() ? "dev" : "prod";
            Shared().LocId = LocId = Loc;
            break;
    }
    Shared().Environment = Environment;
}

void FPlenxProcessor::ConstructEndpoint() {
    // A failed build leaves the address empty, which EnsureEndpoint and FlushEvents read as no
    // address yet. EnsureEndpoint then tries again on a later tick.
    EndpointUrl = BuildPlenxEndpoint(Environment, Domain, Endpoint, TitleName, PlatformAccountId).value_or(FString());
}

void FPlenxProcessor::ApplyCommonFields() {
    const bool bDevelopment = EqualsIgnoreCase(Environment, "dev");
    // Events may be recorded as soon as StartSession returns, before the account and environment
    // are settled, so the waiting records are filled in here.
    for (FPlenxRecord& Record : m_Upload.GetQueue()) {
        SetStringField(Record, "platform_account_id", PlatformAccountId);
        SetStringField(Record, "loc_id", LocId);
        SetStringField(Record, "user_id", bDevelopment ? UserId : FString());
    }
    // The language must be read first, because session_start carries it.
    UpdateGameLanguage();
    RecordSessionStart();
}

void FPlenxProcessor::UpdateGameLanguage() {
    // Turns a locale such as "en-US" into "en_US".
    GameLanguage = Replace(GetPlatformServices().GetDefaultLocale(), "-", "_");
}

// Queued directly, without RecordEvent's check against SchemaNames. It joins the end of the queue,
// behind events recorded earlier in the session.
void FPlenxProcessor::RecordSessionStart() {
    std::optional<FPlenxRecord> Record = BeginRecord("session_start");
    if (!Record) return;
    SetStringField(*Record, "build_version", BuildVersion);
    SetStringField(*Record, "game_language", GameLanguage);
    SetStringField(*Record, "language_code", LanguageCode);
    SetStringField(*Record, "country", Country);
    EnqueueRecord(m_Upload.GetQueue(), std::move(*Record));
}

void FPlenxProcessor::RecordHeartbeat() {
    std::optional<FPlenxRecord> Record = BeginRecord("heartbeat");
    if (!Record) return;
    SetIntField(*Record, "game_state", GameState);
    // Taking the summary empties the samples, so it waits until the record has begun. If
    // BeginRecord fails, the samples stay for the next heartbeat.
    const FPlenxFrameRate::FSummary Frames = FrameRate.TakeSummary();
    SetIntField(*Record, "avg_fps", Frames.Average);
    SetIntField(*Record, "min_fps", Frames.Min);
    SetIntField(*Record, "max_fps", Frames.Max);
    SetStringField(*Record, "extra_string_0", ExtraString0);
    SetStringField(*Record, "extra_string_1", ExtraString1);
    EnqueueRecord(m_Upload.GetQueue(), std::move(*Record));
}

// Called back by m_Upload with the reason and the text of the events that failed. It does not test
// bInitialized, so a failure can be recorded after the session has ended.
void FPlenxProcessor::RecordProcessorError(const FString& Error, int32 Reason, const FString& FailedEvents) {
    std::optional<FPlenxRecord> Record = BeginRecord("processor_error");
    if (!Record) return;
    SetStringField(*Record, "error_string", Error);
    SetIntField(*Record, "error_reason", Reason);
    SetStringField(*Record, "failed_events", FailedEvents);
    SetStringField(*Record, "build_version", "0");
    EnqueueRecord(m_Upload.GetQueue(), std::move(*Record));
}

std::optional<FPlenxRecord> FPlenxProcessor::BeginRecord(std::string_view Type) const {
    const FSharedValues& Values = Shared();
    // The leading :: is needed because this method hides the free function of the same name.
    // Session time is cut to whole seconds, so 59.9 becomes 59, and it stays 0 until Tick first
    // gets past its online check.
    return ::BeginRecord(Type, {.SessionId = Values.SessionId,
                                .LocId = Values.LocId,
                                .PlatformAccountId = Values.PlatformAccountId,
                                .DeviceId = Values.DeviceId,
                                .UserId = Values.UserId,
                                .EventTimeMs = ServerTimeMilliseconds(),
                                .SessionTimeSec = int32(SessionTime)});
}

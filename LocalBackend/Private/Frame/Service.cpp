#include "Frame/Service.h"

#include <openssl/evp.h>

#include <algorithm>
#include <random>

#include "Backend/Wire.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/Paths.h"
#include "Frame/Credentials.h"
#include "Frame/RealtimeServer.h"
#include "Frame/Routes.h"
#include "Frame/Secrets.h"
#include "Resources/Lobbies.h"
#include "Rules/ArenaRewards.h"
#include "Rules/PlayerText.h"
#include "orvex/BinaryValueCodec.h"

namespace {

constexpr std::string_view FunctionPrefix = "/ssc/invoke/";
/// The client resends what got no reply straight away, with up to eight requests out at once.
constexpr size_t RepliesKept = 8;
constexpr size_t MaxRequestIdLength = 64;
/// The tokens whose accounts are remembered for the order of turns: a few for each of many players. Past it they are
/// all forgotten, and learnt again at each token's next call.
constexpr size_t MaxRememberedTokens = 1 << 16;
constexpr std::string_view SignedOutParty = "signed out";
/// What tells a call from another of the same function: its path, query, form and body. A digest, so that what is
/// kept of an account's last call is the same few bytes whatever it was sent.
FCallFingerprint Fingerprint(const FServiceRequest& Request) {
    const FString Query = WriteJson(Request.Query);
    const FString Type = GetHeader(Request.Headers, "Content-Type");
    FCallFingerprint Digest{};
    EVP_MD_CTX* Context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(Context, EVP_sha256(), nullptr);
    for (const std::string_view Part :
         {std::string_view(Request.Path), std::string_view(Query), std::string_view(Type), Request.Body}) {
        const uint64 Length = Part.size();
        EVP_DigestUpdate(Context, &Length, sizeof Length);
        EVP_DigestUpdate(Context, Part.data(), Part.size());
    }
    EVP_DigestFinal_ex(Context, Digest.data(), nullptr);
    EVP_MD_CTX_free(Context);
    return Digest;
}

FString CheckedApiKey(const FString& Key) {
    const bool bIsHex = Key.find_first_not_of("0123456789abcdefABCDEF") == FString::npos;
    if (Key.empty() || Key.size() % 2 != 0 || !bIsHex) {
        throw std::runtime_error("The API key must be an even number of hexadecimal digits");
    }
    return ToLower(Key);
}

std::filesystem::path SampleDataDirectory(const FLocalBackendSettings& Settings) {
    const std::filesystem::path& Chosen = Settings.SampleDataDirectory;
    return Chosen.empty() ? FPaths::ProjectDir() / "LocalBackend" / "Data" : Chosen;
}

/// Read once, by one reader for each form, and with every text whole, so that what the routes judge is what was sent.
/// A number beyond a double's range cannot be stored, and a tree too deep cannot be walked: both forms refuse them
/// alike, and say so, as each says which number or escape of its own it cannot read.
FJsonValue DecodeJsonBody(std::string_view Text) {
    EJsonFault Fault = EJsonFault::None;
    std::optional<FJsonValue> Body = ParseJson(Text, nullptr, "body", MaxRequestDepth, &Fault);
    Require(Fault != EJsonFault::TooDeep, TooDeepBody, EServerError::InvalidData);
    Require(Fault != EJsonFault::NumberTooLarge, NumberTooLargeInBody, EServerError::InvalidData);
    Require(Fault != EJsonFault::LoneSurrogate, LoneSurrogateInBody, EServerError::InvalidData);
    return std::move(Body).value_or(FJsonValue());
}

FJsonObject DecodeBody(const FServiceRequest& Request) {
    if (Request.Body.empty()) return {};

    const bool bIsJson =
        GetHeader(Request.Headers, "Content-Type").starts_with(apiframework::JSONEncoder::contentType());
    FJsonValue Body = bIsJson ? DecodeJsonBody(Request.Body) : ReadCompactBody(Request.Body);
    Require(Body.IsObject(), "The body is not a well-formed map.", EServerError::InvalidData);
    return std::move(Body.EditObject());
}

/// The path has the last word, so that nothing else can change which record a request is about.
FJsonValue GatherArguments(const FServiceRequest& Request, const FJsonObject& PathParts) {
    FJsonObject Arguments = DecodeBody(Request);
    for (const auto& [Key, Value] : Request.Query) Arguments.Set(Key, Value);
    for (const auto& [Key, Value] : PathParts) Arguments.Set(Key, Value);
    FJsonValue Gathered = std::move(Arguments);
    RequireWellFormedTexts(Gathered);
    return Gathered;
}

/// A server function that the client sends again, because its reply was lost, gets the first reply again and
/// changes nothing more. Only what succeeded is kept: a refusal changed nothing, and is judged anew.
FJsonValue ServeOnce(FCall& Call, const FRouteMatch& Match, const FString& RequestId) {
    FDocument Served = Call.Document("servedRequests")["replies"];
    const FDocument Earlier = Served.FindBy("requestId", RequestId);
    if (Earlier.Exists() && Earlier["route"].Text() == Match.Route->Pattern) return Earlier["reply"];

    const FJsonValue Reply = Match.Route->Handler(Call);
    FJsonArray Kept = Served.Get().AsArray();
    Kept.push_back(FJsonObject{{"requestId", RequestId}, {"route", Match.Route->Pattern}, {"reply", Reply}});
    if (Kept.size() > RepliesKept) Kept.erase(Kept.begin(), Kept.end() - RepliesKept);
    Served = Kept;
    return Reply;
}

/// What the log calls a request. Never its path: the parts of that may be secrets.
FString Describe(const FRouteMatch& Match, const FServiceRequest& Request) {
    if (Match.Route) return Match.Route->Pattern;
    const bool bIsPlainName = Request.Path.find_first_not_of("abcdefghijklmnopqrstuvwxyz_/") == FString::npos;
    return bIsPlainName && Request.Path.starts_with(FunctionPrefix) ? Echoed(Request.Path) : "an unknown resource";
}

}  // namespace

FServiceReply FServiceReply::FromRefusal(const FRefusal& Refusal) {
    return {Refusal.Status, FJsonObject{{"orvex_error", int32(Refusal.Error)}, {"msg", Refusal.what()}}};
}

FService::FService(const FLocalBackendSettings& Settings)
    : m_Settings(Settings),
      m_ApiKey(CheckedApiKey(Settings.ApiKey)),
      m_ClockOffsetTicks(Settings.ClockShift.GetTicks()),
      m_Database(Settings.DataDirectory),
      m_SampleData(SampleDataDirectory(Settings)),
      m_Dice(Settings.Seed.value_or(std::random_device()())) {
    // A wrong folder or a locked database should stop the start, not fail the first request.
    Transact([&](FTransaction& Transaction) {
        Transaction.SampleData.Get("Environment");
        Transaction.RefreshAccountLookups();
        MoveListedLobbiesToTheirRows(Transaction);
        m_RealtimeRecords.Load(Transaction);
    });
    // A new player's first call asks for all of it, while the game is still starting.
    m_SampleData.ReadAhead("GameData.Index");
    m_Events =
        std::make_unique<FEventIngestion>(m_SampleData.Get("EventSchemas"), Settings.EventTitle, Settings.EventTicket);
}

FServiceReply FService::Serve(const FServiceRequest& Request) {
    const FRouteMatch Match = FindRoute(Request.Verb, Request.Path);
    try {
        Require(IsApiKey(GetHeader(Request.Headers, ApiKeyHeader)), "The API key is not valid.",
                EServerError::InvalidToken, HttpStatus::Unauthorized);
        for (const auto& [Name, Value] : Request.Headers)
            Require(IsWellFormedUtf8(Value), "A header of the request is not valid UTF-8.", EServerError::InvalidData);
        RequireFound(Match.Route, "There is no such function or resource.");

        FJsonValue Arguments = GatherArguments(Request, Match.Parts);
        if (Match.Route->Prepare) Match.Route->Prepare(Arguments);
        FServiceReply Reply;
        Transact([&](FTransaction& Transaction) { Reply.Body = RunRoute(Transaction, Match, Request, Arguments); },
                 PartyOf(GetHeader(Request.Headers, AccessTokenHeader)));
        return Reply;
    } catch (const FRefusal& Refusal) {
        LogInfo("Back end refused {}: {}", Describe(Match, Request), Refusal.what());
        return FServiceReply::FromRefusal(Refusal);
    } catch (const std::exception& Error) {
        // What failed may have quoted what the call sent.
        const FString What = Echoed(Error.what());
        LogError("Back end failed in {}: {}", Describe(Match, Request), What);
        return FServiceReply::FromRefusal({What, EServerError::Unspecified, HttpStatus::InternalError});
    }
}

FProfanityReply FService::ServeProfanity(const FServiceRequest& Request) {
    const std::lock_guard Guard(m_Lock);
    m_SampleData.SetToday(Now().GetDate());
    std::vector<FString> Words;
    for (const FJsonValue& Word : m_SampleData.Get("ProfanityWords").AsArray()) Words.push_back(Word.AsString());
    return ::ServeProfanity({.Query = Request.Query, .ApiKey = m_Settings.ProfanityApiKey, .Words = Words});
}

void FService::Transact(const std::function<void(FTransaction&)>& Function, std::string_view Party) {
    const FTurns::FTurn Turn = m_Turns.Take(FString(Party));
    const std::lock_guard Guard(m_Lock);
    FTransaction Transaction(m_Settings, m_Database, m_SampleData, m_Dice, m_Realtime, Now());
    Function(Transaction);
    Transaction.Commit();
    // A connection whose token has gone is closed by the realtime server at its next look, which this brings on.
    if (m_RealtimeRecords.Apply(Transaction) && m_Realtime) m_Realtime->Wake();
}

FJsonValue FService::RunRoute(FTransaction& Transaction, const FRouteMatch& Match, const FServiceRequest& Request,
                              const FJsonValue& Arguments) {
    FString AccountId;
    if (Match.Route->Access != EAccess::Public) {
        const FString Token = GetHeader(Request.Headers, AccessTokenHeader);
        AccountId = Authenticate(Transaction, CredentialKind::AccessToken, Token);
        const std::scoped_lock Guard(m_PartiesLock);
        if (m_AccountsByToken.size() >= MaxRememberedTokens) m_AccountsByToken.clear();
        m_AccountsByToken.insert_or_assign(HashSecret(Token), AccountId);
    }
    if (Match.Route->Access == EAccess::Cheat) {
        Require(m_Settings.bDevelopment, "Cheats are off on this server.", EServerError::InvalidDataOperation,
                HttpStatus::Forbidden);
    }
    FCall Call(Transaction, AccountId, Arguments, Request.Headers);
    if (Match.Route->Access == EAccess::Cheat) {
        // A cheat may name its account only to make sure; it may name none but the caller's.
        const FArgument Named = Call.Args["accountID"];
        Require(!Named.IsGiven() || Named.Text() == AccountId, "A cheat changes only your own account.",
                EServerError::InvalidDataOperation, HttpStatus::Forbidden);
    }
    const bool bIsFunction = Request.Path.starts_with(FunctionPrefix) && !AccountId.empty();
    const FCallFingerprint Print = bIsFunction ? Fingerprint(Request) : FCallFingerprint();
    if (bIsFunction) {
        const auto Last = m_LastCalls.find(AccountId);
        Call.bRepeatsLastCall = Last != m_LastCalls.end() && Last->second == Print;
    }
    // The first call of a UTC day hears of the arena's rewards that it ended.
    if (bIsFunction) DeliverArenaRewards(Call);
    const FString RequestId(WholeCharacters(GetHeader(Request.Headers, RequestIdHeader), MaxRequestIdLength));
    FJsonValue Reply =
        bIsFunction && !RequestId.empty() ? ServeOnce(Call, Match, RequestId) : Match.Route->Handler(Call);
    if (bIsFunction) m_LastCalls[AccountId] = Print;
    return Reply;
}

FString FService::PartyOf(std::string_view AccessToken) {
    if (AccessToken.empty()) return FString(SignedOutParty);
    const FString Digest = HashSecret(AccessToken);
    const std::scoped_lock Guard(m_PartiesLock);
    const auto Known = m_AccountsByToken.find(Digest);
    return Known != m_AccountsByToken.end() ? "account " + Known->second : "token " + Digest;
}

bool FService::IsApiKey(std::string_view Key) const {
    return IsSameSecret(ToLower(Key), m_ApiKey);
}

void FService::SetRealtimeServer(IRealtimeServer* Server) {
    const std::lock_guard Guard(m_Lock);
    m_Realtime = Server;
}

FTimespan FService::Uptime() const {
    const auto Passed =
        m_Settings.FixedTime ? std::chrono::steady_clock::duration() : std::chrono::steady_clock::now() - m_StartedAt;
    const int64 PassedTicks =
        std::chrono::duration_cast<std::chrono::microseconds>(Passed).count() * (FTimespan::TicksPerSecond / 1'000'000);
    return FTimespan(PassedTicks + m_UptimeOffsetTicks);
}

void FService::AdvanceClock(FTimespan Span) {
    m_ClockOffsetTicks += Span.GetTicks();
    // Time passes forwards only: what orders the realtime server's events never goes back.
    m_UptimeOffsetTicks += std::max<int64>(Span.GetTicks(), 0);
}

// Whole seconds, which is all that the client's dates hold: what it sends back then compares equal.
FDateTime FService::Now() const {
    const FDateTime Base = m_Settings.FixedTime ? *m_Settings.FixedTime : FSystemClock().Read().Utc;
    return FDateTime::FromUnixTimestamp((Base + FTimespan(m_ClockOffsetTicks)).ToUnixTimestamp());
}

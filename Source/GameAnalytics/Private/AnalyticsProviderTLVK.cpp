/*
 * Passes analytics calls on to several child providers behind one provider interface. The module
 * makes a single instance at the first request and hands it to later callers. Its constructor
 * creates the children from a comma-separated list of module names, leaves out those that the
 * environment disables, and ties sessions to the application's events. Setters and record calls go
 * to the children, while the user id, display name and e-mail address are read from the first
 * child alone. Session starts and `RecordEvent` add attributes of the current game; the other
 * record calls pass on only what the caller gave.
 */
#include "AnalyticsProviderTLVK.h"

#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "Core/Immortal.h"
#include "Core/Strings.h"
#include "OrvexEnvironment.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/EnergyManager.h"

IMPLEMENT_MODULE(FTLVKAnalyticsModule, FTLVKAnalyticsModule::ModuleName);

namespace {

// Null as long as there is no game instance or it has no data manager; callers then fall back to
// their defaults. The pointer is fetched for each use and not kept.
const FOrvexEnvironment* FindEnvironment(const UTalvornGameInstance* Game) {
    return Game && Game->m_OnlineGameDataManager ? &Game->m_OnlineGameDataManager->GetOrvexEnvironment() : nullptr;
}

/// Made at the first request and never destroyed.
std::shared_ptr<FAnalyticsProviderTLVK>& KeptProvider() {
    // The reference held here keeps the provider alive after callers drop theirs, so its
    // application handlers, which capture `this`, stay valid.
    static TImmortal<std::shared_ptr<FAnalyticsProviderTLVK>> Provider;
    return *Provider;
}

}  // namespace

// Reads the module list through the delegate and hands it to the other overload. An unset delegate
// or an empty list gives null, even when a provider is already kept.
std::shared_ptr<IAnalyticsProvider> FTLVKAnalyticsModule::CreateAnalyticsProvider(
    const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    if (!GetConfigValue) return nullptr;
    const FString ProviderModuleNames = GetConfigValue("ProviderModuleNames", true);
    return ProviderModuleNames.empty() ? nullptr : CreateAnalyticsProvider(ProviderModuleNames, GetConfigValue);
}

// Only the first call's arguments take effect. A later call with other module names gets the
// provider that was made for the first.
std::shared_ptr<IAnalyticsProvider> FTLVKAnalyticsModule::CreateAnalyticsProvider(
    const FString& ProviderModuleNames, const FAnalyticsProviderConfigurationDelegate& GetConfigValue) const {
    std::shared_ptr<FAnalyticsProviderTLVK>& Kept = KeptProvider();
    if (!Kept) Kept = std::make_shared<FAnalyticsProviderTLVK>(ProviderModuleNames, GetConfigValue);
    return Kept;
}

FAnalyticsProviderTLVK::FAnalyticsProviderTLVK(const FString& ProviderModuleNames,
                                               const FAnalyticsProviderConfigurationDelegate& GetConfigValue) {
    if (!GetConfigValue) return;
    for (const FString& ModuleName : Split(ProviderModuleNames, ",")) {
        if (IsProviderDisabled(ModuleName)) continue;
        if (std::shared_ptr<IAnalyticsProvider> Provider =
                FAnalytics::Get().CreateAnalyticsProvider(ModuleName, GetConfigValue)) {
            // Both vectors grow together, so that one index gives a child and its module name, as
            // the session id methods need. For "A,B,C" where B yields no provider, A is at 0 and C
            // at 1 in both.
            m_Providers.push_back(std::move(Provider));
            m_ProviderModules.push_back(ModuleName);
        }
    }
    // A desktop raises all of these on the game thread.
    FApplicationEvents& Application = GetApplicationEvents();
    // Keeps the event beside the handle so that the destructor can remove each handler; one left
    // behind would call into a destroyed object.
    const auto Listen = [this](TEvent<>& Event, std::function<void()> Handler) {
        m_ApplicationHandles.emplace_back(&Event, Event.Add(TEvent<>::FDelegate(std::move(Handler))));
    };
    // Going to the background ends the session and coming back starts a new one, whereas losing
    // and regaining activation only pauses and resumes.
    Listen(Application.ApplicationWillEnterBackgroundDelegate, [this] { EndSession(); });
    Listen(Application.ApplicationWillTerminateDelegate, [this] { EndSession(); });
    Listen(Application.ApplicationWillDeactivateDelegate, [this] { Pause(); });
    Listen(Application.ApplicationHasReactivatedDelegate, [this] { Resume(); });
    // This session carries the common attributes alone, and sets no user id, name or address
    // again.
    Listen(Application.ApplicationHasEnteredForegroundDelegate, [this] { StartSession({}); });
}

FAnalyticsProviderTLVK::~FAnalyticsProviderTLVK() {
    for (const auto& [Event, Handle] : m_ApplicationHandles) Event->Remove(Handle);
}

// Asked once for each name, during construction, so a later change of the environment neither adds
// nor removes a child. Without an environment nothing is disabled. The matches differ in width:
// "swrve" may be any prefix, "plenx" must be the whole name and "adjust" may stand anywhere, so
// "SwrveExtra" is matched but "PlenxExtra" is not.
bool FAnalyticsProviderTLVK::IsProviderDisabled(const FString& ModuleName) {
    const FOrvexEnvironment* Environment = FindEnvironment(UTalvornGameInstance::Get());
    if (!Environment) return false;
    if (StartsWithIgnoreCase(ModuleName, "swrve")) return Environment->DisableAnalyticsSwrve;
    if (EqualsIgnoreCase(ModuleName, "plenx")) return Environment->DisableAnalyticsPlenx;
    if (ContainsIgnoreCase(ModuleName, "adjust")) return Environment->DisableAnalyticsAdjust;
    return false;
}

// Appends to `Out` without clearing it, the common attributes first and the caller's after them.
// Numbers whose source is missing go out as 0. Names are not made unique: a caller that gives its
// own "profile_level" sends two entries of that name.
void FAnalyticsProviderTLVK::AddCommonAttributes(FAnalyticsAttributes& Out, const FAnalyticsAttributes& In) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr;
    const FOrvexEnvironment* Environment = FindEnvironment(Game);
    const UEnergyManager* Energy = Profile ? Profile->GetEnergyManager() : nullptr;
    const auto Text = [](int32 Value) { return fmt::format("{}", Value); };
    Out.push_back({"energy_balance", Text(Energy ? Energy->GetEnergy() : 0)});
    Out.push_back({"payer", "0"});
    Out.push_back({"currency_amount_soft", Text(Profile ? Profile->GetSoftCurrency() : 0)});
    Out.push_back({"currency_amount_hard", Text(Profile ? Profile->GetHardCurrency() : 0)});
    Out.push_back({"profile_level", Text(Profile ? Profile->GetAccountLevel() : 0)});
    Out.push_back({"first_install", ""});
    Out.push_back({"build_number", Text(Environment ? Environment->BuildNumber : 0)});
    Out.insert(Out.end(), In.begin(), In.end());
}

FString FAnalyticsProviderTLVK::GetProviderDescription() const {
    std::vector<FString> Descriptions;
    ForEach([&](IAnalyticsProvider& Provider) {
        // Children without a description are left out, so that no empty place shows between the
        // separators.
        if (FString Description = Provider.GetProviderDescription(); !Description.empty()) {
            Descriptions.push_back(std::move(Description));
        }
    });
    return Join(Descriptions, ", ");
}

// Runs for callers and for the deactivation event alike. No count is kept, so two pauses reach the
// children as two.
void FAnalyticsProviderTLVK::Pause() {
    ForEach([](IAnalyticsProvider& Provider) { Provider.Pause(); });
}

void FAnalyticsProviderTLVK::Resume() {
    ForEach([](IAnalyticsProvider& Provider) { Provider.Resume(); });
}

// Takes the user's identity out of the attributes and gives it to the children through the setters
// before any session starts. The user id also stays among the session's attributes; the display
// name and e-mail address do not. True when at least one child started.
bool FAnalyticsProviderTLVK::StartSession(const FAnalyticsAttributes& Attributes) {
    FAnalyticsAttributes Kept;
    for (const FAnalyticsEventAttribute& Attribute : Attributes) {
        if (EqualsIgnoreCase(Attribute.AttrName, "UserID")) {
            SetUserID(Attribute.AttrValue);
            Kept.push_back(Attribute);
        } else if (EqualsIgnoreCase(Attribute.AttrName, "DisplayName")) {
            SetDisplayName(Attribute.AttrValue);
        } else if (EqualsIgnoreCase(Attribute.AttrName, "EmailAddress")) {
            SetEmailAddress(Attribute.AttrValue);
        } else {
            Kept.push_back(Attribute);
        }
    }
    FAnalyticsAttributes Session;
    AddCommonAttributes(Session, Kept);
    bool bAnyStarted = false;
    // The call must stand left of `||`: the other way round, the first success would keep the
    // remaining children from starting.
    ForEach([&](IAnalyticsProvider& Provider) { bAnyStarted = Provider.StartSession(Session) || bAnyStarted; });
    return bAnyStarted;
}

// Nothing here remembers whether a session is open, so entering the background and then
// terminating passes this on twice.
void FAnalyticsProviderTLVK::EndSession() {
    ForEach([](IAnalyticsProvider& Provider) { Provider.EndSession(); });
}

// Gives one "module@@id" entry for each child: A with id 1 and B with id 2 make "A@@1##B@@2", the
// form that `SetSessionID` takes apart. A child with an empty id still gets its entry, "A@@".
FString FAnalyticsProviderTLVK::GetSessionID() const {
    std::vector<FString> Entries;
    for (size_t Index = 0; Index < m_Providers.size(); ++Index) {
        Entries.push_back(fmt::format("{}@@{}", m_ProviderModules[Index], m_Providers[Index]->GetSessionID()));
    }
    return Join(Entries, "##");
}

// Gives each id to the children of the module it names. Entries without "@@", with an empty id or
// with an unknown module are passed over, and those children keep what they have: of
// "A@@1##junk##B@@" only A's id is used. True when at least one child accepted.
bool FAnalyticsProviderTLVK::SetSessionID(const FString& SessionID) {
    bool bAnyAccepted = false;
    for (const FString& Entry : Split(SessionID, "##")) {
        const size_t At = Entry.find("@@");
        if (At == FString::npos) continue;
        const FString ModuleName = Entry.substr(0, At);
        // Steps over both characters of the marker: in "A@@1" it is found at 1 and the id starts
        // at 3.
        const FString Id = Entry.substr(At + 2);
        if (Id.empty()) continue;
        // The search goes on after a match, since a module listed twice can have two children.
        for (size_t Index = 0; Index < m_Providers.size(); ++Index) {
            if (EqualsIgnoreCase(m_ProviderModules[Index], ModuleName)) {
                bAnyAccepted = m_Providers[Index]->SetSessionID(Id) || bAnyAccepted;
            }
        }
    }
    return bAnyAccepted;
}

void FAnalyticsProviderTLVK::FlushEvents() {
    ForEach([](IAnalyticsProvider& Provider) { Provider.FlushEvents(); });
}

// Nothing is stored here. The children all exist once the constructor is done, so none misses a
// value that is set later.
void FAnalyticsProviderTLVK::SetUserID(const FString& UserID) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetUserID(UserID); });
}

// The first child speaks for all, since the setter gives every one the same value. Empty when
// there are no children.
FString FAnalyticsProviderTLVK::GetUserID() const {
    return m_Providers.empty() ? FString() : m_Providers.front()->GetUserID();
}

void FAnalyticsProviderTLVK::SetDisplayName(const FString& Name) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetDisplayName(Name); });
}

FString FAnalyticsProviderTLVK::GetDisplayName() const {
    return m_Providers.empty() ? FString() : m_Providers.front()->GetDisplayName();
}

void FAnalyticsProviderTLVK::SetEmailAddress(const FString& Address) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetEmailAddress(Address); });
}

FString FAnalyticsProviderTLVK::GetEmailAddress() const {
    return m_Providers.empty() ? FString() : m_Providers.front()->GetEmailAddress();
}

void FAnalyticsProviderTLVK::SetBuildInfo(const FString& BuildInfo) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetBuildInfo(BuildInfo); });
}

void FAnalyticsProviderTLVK::SetGender(const FString& Gender) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetGender(Gender); });
}

void FAnalyticsProviderTLVK::SetLocation(const FString& Location) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetLocation(Location); });
}

void FAnalyticsProviderTLVK::SetAge(int32 Age) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.SetAge(Age); });
}

// The common attributes are gathered once, before the loop, so every child records the same values
// for the event.
void FAnalyticsProviderTLVK::RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) {
    FAnalyticsAttributes Combined;
    AddCommonAttributes(Combined, Attributes);
    ForEach([&](IAnalyticsProvider& Provider) { Provider.RecordEvent(EventName, Combined); });
}

// Cost and quantity stay apart: three items at 50 reach the children as 50 and 3, not as 150.
void FAnalyticsProviderTLVK::RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                                                int32 ItemQuantity) {
    ForEach([&](IAnalyticsProvider& Provider) {
        Provider.RecordItemPurchase(ItemId, Currency, PerItemCost, ItemQuantity);
    });
}

// Adds no common attributes, so a purchase shows the level or a balance only if the caller puts it
// in.
void FAnalyticsProviderTLVK::RecordItemPurchase(const FString& ItemId, int32 ItemQuantity,
                                                const FAnalyticsAttributes& Attributes) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.RecordItemPurchase(ItemId, ItemQuantity, Attributes); });
}

void FAnalyticsProviderTLVK::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                    const FString& RealCurrencyType, float RealMoneyCost,
                                                    const FString& PaymentProvider) {
    ForEach([&](IAnalyticsProvider& Provider) {
        Provider.RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount, RealCurrencyType, RealMoneyCost,
                                        PaymentProvider);
    });
}

void FAnalyticsProviderTLVK::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                    const FAnalyticsAttributes& Attributes) {
    ForEach([&](IAnalyticsProvider& Provider) {
        Provider.RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount, Attributes);
    });
}

// Calls the children's overload without attributes instead of passing an empty list, which leaves
// it to each child how to treat such a call.
void FAnalyticsProviderTLVK::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.RecordCurrencyGiven(GameCurrencyType, GameCurrencyAmount); });
}

void FAnalyticsProviderTLVK::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                 const FAnalyticsAttributes& Attributes) {
    ForEach([&](IAnalyticsProvider& Provider) {
        Provider.RecordCurrencyGiven(GameCurrencyType, GameCurrencyAmount, Attributes);
    });
}

// The cost comes last here, after the attributes, while `RecordCurrencyPurchase` takes it before
// the payment provider.
void FAnalyticsProviderTLVK::RecordPurchase(const FString& ItemId, const FString& RealCurrencyType,
                                            const FString& PaymentProvider, const FAnalyticsAttributes& Attributes,
                                            float RealMoneyCost) {
    ForEach([&](IAnalyticsProvider& Provider) {
        Provider.RecordPurchase(ItemId, RealCurrencyType, PaymentProvider, Attributes, RealMoneyCost);
    });
}

void FAnalyticsProviderTLVK::RecordError(const FString& Error, const FAnalyticsAttributes& Attributes) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.RecordError(Error, Attributes); });
}

// The levels reach the children as a list, unjoined, so each child can combine them in its own
// way.
void FAnalyticsProviderTLVK::RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                                            const FAnalyticsAttributes& Attributes) {
    ForEach(
        [&](IAnalyticsProvider& Provider) { Provider.RecordProgress(ProgressType, ProgressHierarchy, Attributes); });
}

// The hierarchy is one text here and is not split: "World1/Level2" arrives whole.
void FAnalyticsProviderTLVK::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy) {
    ForEach([&](IAnalyticsProvider& Provider) { Provider.RecordProgress(ProgressType, ProgressHierarchy); });
}

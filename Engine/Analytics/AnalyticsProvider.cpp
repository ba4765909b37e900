/*
 * Supplies the fallback bodies of the provider interface, reducing each typed call to a named
 * RecordEvent, which a concrete provider has to implement. Shorter overloads forward to a fuller
 * one through virtual calls, so a provider that overrides the fuller one catches both. Numbers
 * become text on the way, and the attributes a caller passes come before those the call adds
 * itself. UseSandbox stands apart from the events and decides from switches and the package alone.
 */
#include "Analytics/AnalyticsProvider.h"

#include <fmt/format.h>

#include "Core/Application.h"
#include "Core/CommandLine.h"

namespace {

// Works on its own copy, so the caller's attributes stay as they were. Names are not compared: a
// caller's attribute with the same name as an added one stays, and the event carries both.
FAnalyticsAttributes Followed(FAnalyticsAttributes Attributes, std::initializer_list<FAnalyticsEventAttribute> More) {
    Attributes.insert(Attributes.end(), More);
    return Attributes;
}

FString Decimal(int32 Value) {
    return fmt::format("{}", Value);
}

}  // namespace

FString AnalyticsFloatText(float Value) {
    FString Text = fmt::format("{:f}", Value);
    const size_t Point = Text.find('.');
    // Infinity and NaN are written without a point and are returned as they are.
    if (Point == FString::npos) return Text;
    // Keeps at least one digit after the point. In "2.500000" the last character that is not a
    // zero is the 5 at index 2, which leaves "2.5"; in "3.000000" it is the point at index 1, so
    // Point + 1 wins and "3.0" remains.
    const size_t LastKept = std::max(Text.find_last_not_of('0'), Point + 1);
    Text.erase(LastKept + 1);
    return Text;
}

void IAnalyticsProvider::SetBuildInfo(const FString& BuildInfo) {
    RecordEvent("BuildInfo", {{"BuildInfo", BuildInfo}});
}

void IAnalyticsProvider::SetGender(const FString& Gender) {
    RecordEvent("Gender", {{"Gender", Gender}});
}

void IAnalyticsProvider::SetLocation(const FString& Location) {
    RecordEvent("Location", {{"Location", Location}});
}

void IAnalyticsProvider::SetAge(int32 Age) {
    RecordEvent("Age", {{"Age", Decimal(Age)}});
}

void IAnalyticsProvider::RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                                            int32 ItemQuantity) {
    // The event lists Currency and PerItemCost first, then the ItemId and ItemQuantity that the
    // other overload appends.
    RecordItemPurchase(ItemId, ItemQuantity, {{"Currency", Currency}, {"PerItemCost", Decimal(PerItemCost)}});
}

void IAnalyticsProvider::RecordItemPurchase(const FString& ItemId, int32 ItemQuantity,
                                            const FAnalyticsAttributes& Attributes) {
    RecordEvent("Item Purchase", Followed(Attributes, {{"ItemId", ItemId}, {"ItemQuantity", Decimal(ItemQuantity)}}));
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                const FString& RealCurrencyType, float RealMoneyCost,
                                                const FString& PaymentProvider) {
    RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount,
                           {{"RealCurrencyType", RealCurrencyType},
                            {"RealMoneyCost", AnalyticsFloatText(RealMoneyCost)},
                            {"PaymentProvider", PaymentProvider}});
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                                const FAnalyticsAttributes& Attributes) {
    RecordEvent("Currency Purchase", Followed(Attributes, {{"GameCurrencyType", GameCurrencyType},
                                                           {"GameCurrencyAmount", Decimal(GameCurrencyAmount)}}));
}

void IAnalyticsProvider::RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount) {
    RecordCurrencyPurchase(GameCurrencyType, GameCurrencyAmount, FAnalyticsAttributes());
}

void IAnalyticsProvider::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount) {
    RecordCurrencyGiven(GameCurrencyType, GameCurrencyAmount, FAnalyticsAttributes());
}

void IAnalyticsProvider::RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                             const FAnalyticsAttributes& Attributes) {
    RecordEvent("Currency Given", Followed(Attributes, {{"GameCurrencyType", GameCurrencyType},
                                                        {"GameCurrencyAmount", Decimal(GameCurrencyAmount)}}));
}

void IAnalyticsProvider::RecordPurchase(const FString& ItemId, const FString& RealCurrencyType,
                                        const FString& PaymentProvider, const FAnalyticsAttributes& Attributes,
                                        float RealMoneyCost) {
    RecordEvent("IAP", Followed(Attributes, {{"ItemId", ItemId},
                                             {"RealCurrencyType", RealCurrencyType},
                                             {"RealMoneyCost", AnalyticsFloatText(RealMoneyCost)},
                                             {"PaymentProvider", PaymentProvider}}));
}

void IAnalyticsProvider::RecordError(const FString& Error, const FAnalyticsAttributes& Attributes) {
    RecordEvent("Game Error", Followed(Attributes, {{"Error", Error}}));
}

void IAnalyticsProvider::RecordError(const FString& Error) {
    RecordError(Error, FAnalyticsAttributes());
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                                        const FAnalyticsAttributes& Attributes) {
    // The levels become one dotted text: {"World", "Level"} is sent as "World.Level", and an empty
    // list as empty text.
    RecordEvent("Progression",
                Followed(Attributes, {{"ProgressType", ProgressType},
                                      {"ProgressHierarchy", fmt::format("{}", fmt::join(ProgressHierarchy, "."))}}));
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
                                        const FAnalyticsAttributes& Attributes) {
    // The one-element vector selects the overload that takes a list; passing the text itself would
    // make this method call itself without end. Joining a single element adds no dot, so the text
    // arrives unchanged.
    RecordProgress(ProgressType, std::vector<FString>{ProgressHierarchy}, Attributes);
}

void IAnalyticsProvider::RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy) {
    RecordProgress(ProgressType, std::vector<FString>{ProgressHierarchy}, FAnalyticsAttributes());
}

bool IAnalyticsProvider::UseSandbox() const {
    // Tested first, so the sandbox wins when both switches are given. The platform is asked only
    // when there is neither.
    if (FCommandLine::HasSwitch("analytics_sandbox")) return true;
    if (FCommandLine::HasSwitch("analytics_production")) return false;
    const FPlatformServices& Platform = GetPlatformServices();
    if (Platform.IsDistributionPackage()) {
        return !Platform.GetBundleIdentifier().starts_with(FApp::GetReleaseBundlePrefix());
    }
    return true;
}

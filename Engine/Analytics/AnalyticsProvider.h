#pragma once

#include <vector>

#include "Core/CoreTypes.h"

/// One named value of an event. Every value travels as text.
struct FAnalyticsEventAttribute {
    FString AttrName;
    FString AttrValue;

    bool operator==(const FAnalyticsEventAttribute&) const = default;
};

using FAnalyticsAttributes = std::vector<FAnalyticsEventAttribute>;

/// A float as analytics shows it: six decimals, then trailing zeros dropped down to one ("2.5", "3.0").
FString AnalyticsFloatText(float Value);

/// Where the game's events go. A provider overrides what it handles; the rest falls back to the bodies here, which
/// mostly turn a call into a plain event. Every call is made on the game thread.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual FString GetProviderDescription() const { return {}; }
    virtual void Pause() {}
    virtual void Resume() {}

    virtual bool StartSession(const FAnalyticsAttributes& Attributes) = 0;
    virtual void EndSession() = 0;
    virtual FString GetSessionID() const = 0;
    virtual bool SetSessionID(const FString& SessionID) = 0;
    virtual void FlushEvents() = 0;
    virtual void SetUserID(const FString& UserID) = 0;
    virtual FString GetUserID() const = 0;

    virtual void SetDisplayName(const FString&) {}
    virtual FString GetDisplayName() const { return {}; }
    virtual void SetEmailAddress(const FString&) {}
    virtual FString GetEmailAddress() const { return {}; }
    virtual void SetBuildInfo(const FString& BuildInfo);
    virtual void SetGender(const FString& Gender);
    virtual void SetLocation(const FString& Location);
    virtual void SetAge(int32 Age);

    virtual void RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) = 0;

    virtual void RecordItemPurchase(const FString& ItemId, const FString& Currency, int32 PerItemCost,
                                    int32 ItemQuantity);
    virtual void RecordItemPurchase(const FString& ItemId, int32 ItemQuantity, const FAnalyticsAttributes& Attributes);
    virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                        const FString& RealCurrencyType, float RealMoneyCost,
                                        const FString& PaymentProvider);
    virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                        const FAnalyticsAttributes& Attributes);
    virtual void RecordCurrencyPurchase(const FString& GameCurrencyType, int32 GameCurrencyAmount);
    virtual void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount);
    virtual void RecordCurrencyGiven(const FString& GameCurrencyType, int32 GameCurrencyAmount,
                                     const FAnalyticsAttributes& Attributes);
    virtual void RecordPurchase(const FString& ItemId, const FString& RealCurrencyType, const FString& PaymentProvider,
                                const FAnalyticsAttributes& Attributes, float RealMoneyCost);
    virtual void RecordError(const FString& Error, const FAnalyticsAttributes& Attributes);
    virtual void RecordError(const FString& Error);
    virtual void RecordProgress(const FString& ProgressType, const std::vector<FString>& ProgressHierarchy,
                                const FAnalyticsAttributes& Attributes);
    virtual void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy,
                                const FAnalyticsAttributes& Attributes);
    virtual void RecordProgress(const FString& ProgressType, const FString& ProgressHierarchy);

    /// True for the "analytics_sandbox" switch, false for "analytics_production"; otherwise false only for a
    /// distribution package signed with the released builds' bundle prefix.
    virtual bool UseSandbox() const;
};

#pragma once

// Stand-ins for the phone's services. Each is in force for as long as it lives.

#include <algorithm>
#include <map>

#include "Core/Application.h"
#include "Online/Facebook.h"
#include "Online/GameCenter.h"
#include "Online/OnlineStore.h"

class FFakePlatform final : public FPlatformServices {
public:
    struct FAlert {
        FString Title;
        FString Message;
        FString Button;
    };

    void ShowAlert(const FString& Title, const FString& Message, const FString& Button) override {
        Alerts.push_back({Title, Message, Button});
        OnAlert.Execute();
    }
    /// A message box that asks nothing: kept apart from the alerts, which a test must answer.
    void ShowInformation(const FString& Title, const FString& Message) override {
        Notices.push_back({Title, Message, "OK"});
        FPlatformServices::ShowInformation(Title, Message);
    }
    bool AskYesNo(const FString& Title, const FString& Message) override {
        ShowAlert(Title, Message, "");
        return bAnswerYes;
    }
    bool HasNetworkConnection() const override { return bHasNetwork; }
    FString GetDeviceProfileName() const override { return DeviceProfileName; }
    FString GetBundleIdentifier() const override { return BundleIdentifier; }
    bool IsDistributionPackage() const override { return bDistributionPackage; }
    std::optional<FString> GetAdvertisingId() const override { return AdvertisingId; }
    std::optional<FString> GetVendorId() const override { return VendorId; }
    void OpenUrl(const FString& Url) override { OpenedUrls.push_back(Url); }
    int64 GetUsedMemoryBytes() const override {
        return UsedMemoryBytes ? *UsedMemoryBytes : FPlatformServices::GetUsedMemoryBytes();
    }

    bool bHasNetwork = true;
    bool bAnswerYes = false;
    FString DeviceProfileName = "Desktop";
    FString BundleIdentifier;
    bool bDistributionPackage = false;
    /// Only while the user allows tracking.
    std::optional<FString> AdvertisingId;
    std::optional<FString> VendorId;
    /// The process's own figure unless a test sets one.
    std::optional<int64> UsedMemoryBytes;
    /// What happens while an alert is up.
    FSimpleDelegate OnAlert;

    std::vector<FAlert> Alerts;
    std::vector<FAlert> Notices;
    std::vector<FString> OpenedUrls;

private:
    TServiceOverride<FPlatformServices> m_Override{*this};
};

/// Starts signed out, and hands over a sign-in dialog until `CloseDialog` signs the player in.
class FFakeGameCenter final : public FGameCenter {
public:
    bool IsSupported() const override { return bSupported; }
    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return bSignedIn; }
    FString GetPlayerId() const override { return bSignedIn ? PlayerId : ""; }
    FString GetPlayerNickname() const override { return bSignedIn ? Nickname : ""; }

    void SetAuthenticateHandler(FAuthenticateHandler Handler) override {
        ++HandlersInstalled;
        m_Handler = std::move(Handler);
        m_Handler(bSignedIn ? nullptr : std::make_shared<FDialog>(DialogsPresented));
    }
    void GenerateIdentityVerification(FVerificationHandler Handler) override {
        Handler({GetPlayerId(), "test.bundle", "https://keys.invalid/key", Signature, {4, 0, 5}, 1'700'000'000'000});
    }
    bool WriteAchievement(const FString& AchievementId, float Percent) override {
        if (bSignedIn) Achievements[AchievementId] = Percent;
        return bSignedIn;
    }
    bool ShowAchievementsUI() override {
        AchievementScreensShown += bSignedIn;
        return bSignedIn;
    }

    void CloseDialog(bool bSignIn) {
        bSignedIn = bSignIn;
        m_Handler(nullptr);
    }

    bool bSupported = true;
    bool bSignedIn = false;
    FString PlayerId = "G:1001";
    FString Nickname = "Wren";
    std::vector<uint8> Signature = {1, 0, 255};

    int32 HandlersInstalled = 0;
    int32 DialogsPresented = 0;
    int32 AchievementScreensShown = 0;
    std::map<FString, float> Achievements;

private:
    struct FDialog final : ISignInDialog {
        explicit FDialog(int32& InCount) : Count(InCount) {}
        void Present() override { ++Count; }
        int32& Count;
    };

    FAuthenticateHandler m_Handler;
    TServiceOverride<FGameCenter> m_Override{*this};
};

/// Starts logged out.
class FFakeFacebook final : public FFacebook {
public:
    bool IsAvailable() const override { return true; }
    std::optional<FFacebookUser> GetUser() const override { return User; }
    void Login(std::function<void()> OnClosed) override {
        User = UserWhoLogsIn;
        OnClosed();
    }

    std::optional<FFacebookUser> User;
    /// Nothing for a player who cancels.
    std::optional<FFacebookUser> UserWhoLogsIn = FFacebookUser{"2002", "Wren Ashby", "facebook-token"};

private:
    TServiceOverride<FFacebook> m_Override{*this};
};

class FFakeStore final : public FOnlineStore {
public:
    void QueryProducts(const std::vector<FString>& Identifiers,
                       std::shared_ptr<FOnlineProductInformationRead> Read) override {
        Queries.push_back(Identifiers);
        Read->Products = Products;
        ReportQueryComplete(bQueriesSucceed);
    }
    void BeginPurchase(const FInAppPurchaseProductRequest& Request,
                       std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction) override {
        Purchases.push_back(Request);
        const auto Product =
            std::ranges::find(Products, Request.ProductIdentifier, &FInAppPurchaseProductInfo::Identifier);
        const EInAppPurchaseState State = Product != Products.end() ? PurchaseOutcome : EInAppPurchaseState::Invalid;
        if (State == EInAppPurchaseState::Success) {
            Transaction->Product = *Product;
            Transaction->Product.TransactionIdentifier = "transaction-" + std::to_string(Purchases.size());
            if (OnIssued) OnIssued(Transaction->Product.TransactionIdentifier, Product->Identifier);
        }
        ReportPurchaseComplete(State);
    }
    void MarkTransactionComplete(const FString& Identifier) override { CompletedTransactions.push_back(Identifier); }
    std::vector<FInAppPurchaseProductInfo> GetUnfinishedTransactions() const override {
        std::vector<FInAppPurchaseProductInfo> Left;
        for (const FInAppPurchaseProductInfo& Paid : Unfinished) {
            if (std::ranges::find(CompletedTransactions, Paid.TransactionIdentifier) == CompletedTransactions.end())
                Left.push_back(Paid);
        }
        return Left;
    }

    /// The answer to every query.
    std::vector<FInAppPurchaseProductInfo> Products;
    bool bQueriesSucceed = true;
    EInAppPurchaseState PurchaseOutcome = EInAppPurchaseState::Success;
    /// Handed back as paid for and not finished.
    std::vector<FInAppPurchaseProductInfo> Unfinished;
    /// Hears of each transaction that a purchase issues, with its product.
    std::function<void(const FString& TransactionId, const FString& ProductId)> OnIssued;

    std::vector<std::vector<FString>> Queries;
    std::vector<FInAppPurchaseProductRequest> Purchases;
    std::vector<FString> CompletedTransactions;

private:
    TServiceOverride<FOnlineStore> m_Override{*this};
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/CoreTypes.h"
#include "Core/Service.h"

/// What lets a server check that the local player is who they say. All but the two ids are empty after a failure.
struct FGameCenterIdentityVerification {
    FString PlayerId;
    FString BundleId;
    FString PublicKeyUrl;
    std::vector<uint8> Signature;
    std::vector<uint8> Salt;
    uint64 Timestamp = 0;
};

/// The platform's own sign-in screen.
class ISignInDialog {
public:
    virtual ~ISignInDialog() = default;
    /// The outcome reaches the authenticate handler.
    virtual void Present() = 0;
};

/// The platform's player service, which may call its handlers on any thread. The bodies here are the desktop's, where
/// nobody is ever signed in; install another with a `TServiceOverride<FGameCenter>`.
class FGameCenter {
public:
    /// Given a dialog when the player has to sign in, and null when `IsAuthenticated` has its final answer.
    using FAuthenticateHandler = std::function<void(std::shared_ptr<ISignInDialog>)>;
    using FVerificationHandler = std::function<void(FGameCenterIdentityVerification)>;

    virtual ~FGameCenter() = default;

    /// False on a system that is too old to have the service.
    virtual bool IsSupported() const { return true; }
    /// False where the device has no such service at all, as on a desktop, so that nobody can ever sign in.
    virtual bool IsAvailable() const { return false; }
    virtual bool IsAuthenticated() const { return false; }
    virtual FString GetPlayerId() const { return {}; }
    virtual FString GetPlayerNickname() const { return {}; }

    /// Starts signing in. The handler replaces any earlier one, and may be called several times.
    virtual void SetAuthenticateHandler(FAuthenticateHandler Handler) { Handler(nullptr); }
    virtual void GenerateIdentityVerification(FVerificationHandler Handler) { Handler({}); }

    // These two need a signed-in player, and return false without one.
    virtual bool WriteAchievement(const FString& /*AchievementId*/, float /*Percent*/) { return false; }
    virtual bool ShowAchievementsUI() { return false; }
};

FGameCenter& GetGameCenter();

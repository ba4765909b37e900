#pragma once

#include <functional>
#include <optional>

#include "Core/CoreTypes.h"
#include "Core/Service.h"

struct FFacebookUser {
    FString Id;
    FString Nickname;
    FString AccessToken;
};

/// The social network's login. The bodies here are the desktop's, where it never yields a user; install another with
/// a `TServiceOverride<FFacebook>`.
class FFacebook {
public:
    virtual ~FFacebook() = default;

    /// False where the device has no such service at all, as on a desktop, so that nobody can ever sign in.
    virtual bool IsAvailable() const { return false; }
    virtual std::optional<FFacebookUser> GetUser() const { return std::nullopt; }
    /// Calls back once, on any thread; `GetUser` then tells how it went.
    virtual void Login(std::function<void()> OnClosed) { OnClosed(); }
};

FFacebook& GetFacebook();

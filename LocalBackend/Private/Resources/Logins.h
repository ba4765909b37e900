#pragma once

#include "Backend/Call.h"

/// A way into an account, as a client presents it to sign in or to link.
struct FLogin {
    /// As the client names it: "UUID", "facebook" or "agc".
    FString Provider;
    /// What recognises it next time.
    FString Secret;
    /// What the account's "auth" shows of it.
    FString ShownId;
};

/// Refuses a body that holds none.
FLogin ReadLogin(const FArgument& Body);

/// The login must not lead to any account yet.
void AddLogin(FCall& Call, const FString& AccountId, const FLogin& Login);

/// {"token", "type"}: a new authentication token, which lasts across sessions.
FJsonObject IssueAuthToken(FCall& Call, const FString& AccountId, std::string_view Provider);

#pragma once

#include "OrvexResponse.h"

class UOrvexAccount;
class UOrvexLobby;
class UOrvexObject;
class UOrvexProfile;
struct FOrvexLobbyTemplate;
struct FOrvexObjectLeaderboardEntry;

// The completions that bring something beside the response. After a failure that something is null or empty.

using FOrvexStartupCompleteDelegate = TDelegate<void(const FOrvexResponse&, UOrvexAccount*)>;
using FOrvexLinkCompleteDelegate = TDelegate<void(const FOrvexResponse&, const FString& Token)>;
using FOrvexShortcodeCompleteDelegate = TDelegate<void(const FOrvexResponse&, const FString& Code)>;
using FOrvexProfileDelegate = TDelegate<void(const FOrvexResponse&, UOrvexProfile*)>;
using FOrvexAccountDelegate = TDelegate<void(const FOrvexResponse&, UOrvexAccount*)>;
using FOrvexObjectsDelegate = TDelegate<void(const FOrvexResponse&, const std::vector<UOrvexObject*>&)>;
using FOrvexLobbyCompleteDelegate = TDelegate<void(const FOrvexResponse&, UOrvexLobby*)>;
using FOrvexLobbyListCompleteDelegate = TDelegate<void(const FOrvexResponse&, const std::vector<UOrvexLobby*>&)>;
using FOrvexLobbyTemplatesCompleteDelegate =
    TDelegate<void(const FOrvexResponse&, const std::vector<FOrvexLobbyTemplate>&)>;
using FOrvexLeaderboardDelegate =
    TDelegate<void(const FOrvexResponse&, const std::vector<FOrvexObjectLeaderboardEntry>&, int32 Total)>;

/// What every login is given: `{UPlayerAccount::StaticClass(), UPlayerProfile::StaticClass(), this, {this, &OnDone}}`.
struct FOrvexLogin {
    TSubclassOf<UOrvexAccount> AccountClass;
    TSubclassOf<UOrvexProfile> ProfileClass;
    /// The account's outer. The login fails when this is gone by the time the back end answers.
    TWeakObjectPtr<UObject> Outer;
    FOrvexStartupCompleteDelegate OnComplete;
};

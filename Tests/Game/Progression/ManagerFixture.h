#pragma once

#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

/// An online player, before a back end that gives fixed replies for the modes whose rules it does not have.
/// JSON is written with single quotes.
class FManagerFixture : public FOnlineGamePastTutorialsFixture {
protected:
    FManagerFixture();

    /// From now on the function answers so. One without a reply refuses.
    void Reply(const FString& Function, std::string_view Json);
    /// The arguments of the function's last call that was answered.
    FJsonValue Sent(const FString& Function);
    /// Runs until every call made so far has been answered.
    void Settle();

    static UOnlineGameDataManagerPrivateImp& Data() { return *GameData().m_PrivateImp; }
    static void SetGameData(std::string_view Json) { FillFromJson(Data(), QuotedJson(Json)); }
    /// That far from now on the server's clock, in ISO 8601.
    static FString In(FTimespan Span) { return (GetOrvexServerTime() + Span).ToIso8601(); }
};

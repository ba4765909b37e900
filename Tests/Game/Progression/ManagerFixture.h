#pragma once

#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

/// An online player past the tutorials, before the real back end. JSON is written with single quotes.
class FManagerFixture : public FOnlineGamePastTutorialsFixture {
protected:
    FManagerFixture();

    /// Runs until every call made so far has been answered.
    void Settle();

    static UOnlineGameDataManagerPrivateImp& Data() { return *GameData().m_PrivateImp; }
    static void SetGameData(std::string_view Json) { FillFromJson(Data(), QuotedJson(Json)); }
    /// That far from now on the server's clock, in ISO 8601.
    static FString In(FTimespan Span) { return (GetOrvexServerTime() + Span).ToIso8601(); }
};

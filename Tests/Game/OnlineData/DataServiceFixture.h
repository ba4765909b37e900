#pragma once

#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

/// A new player who is online, and the data service that their menus would ask.
class FDataServiceFixture : public FOnlineGameFixture {
protected:
    FDataServiceFixture() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    static UOnlineGameData& Service() { return *Game().m_OnlineGameData; }

    /// Hands the request a completion, and runs until that has been given its data.
    template <class TData>
    TData Ask(const auto& Request) {
        std::optional<TData> Answer;
        Request([&](bool bSuccess, const auto& Data) {
            EXPECT_TRUE(bSuccess);
            Answer = Data;
        });
        RunUntil([&] { return Answer.has_value(); });
        return *Answer;
    }
};

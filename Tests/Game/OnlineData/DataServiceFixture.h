#pragma once

#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

/// Asks the data service as a menu would, and waits for each answer.
class FDataServiceFixture : public FOnlineGamePastTutorialsFixture {
protected:
    static UOnlineGameData& Service() { return *Game().m_OnlineGameData; }

    /// Hands `Ask` a completion. Gives what that receives, or nothing for a failure.
    template <class T>
    std::optional<T> Await(const auto& Ask) {
        int32 Answers = 0;
        std::optional<T> Result;
        Ask([&](bool bSuccess, const auto&... Data) {
            ++Answers;
            if (bSuccess) Result.emplace(Data...);
        });
        RunUntil([&] { return Answers > 0; });
        EXPECT_EQ(Answers, 1);
        return Result;
    }

    bool Succeeds(const auto& Ask) { return Await<std::monostate>(Ask).has_value(); }
};

/// The same with a new player who is online.
class FOnlinePlayerFixture : public FDataServiceFixture {
protected:
    FOnlinePlayerFixture() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    /// For a request that must succeed.
    template <class T>
    T Ask(const auto& Request) {
        return Await<T>(Request).value();
    }
};

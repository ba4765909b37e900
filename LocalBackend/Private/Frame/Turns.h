#pragma once

#include <condition_variable>
#include <mutex>

#include "Frame/PartyQueue.h"

/// One holder at a time, and the next turn to whoever's it is: every party that waits has a turn before any has a
/// second, so that one who sends many costly requests waits behind themself, not others behind them. Within a party,
/// turns go in the order they were asked for.
class FTurns {
public:
    /// The turn, held for as long as this lives.
    class [[nodiscard]] FTurn {
    public:
        FTurn(const FTurn&) = delete;
        FTurn& operator=(const FTurn&) = delete;
        ~FTurn() { m_Turns.Give(m_Party); }

    private:
        friend class FTurns;
        FTurn(FTurns& Turns, FString Party) : m_Turns(Turns), m_Party(std::move(Party)) {}

        FTurns& m_Turns;
        const FString m_Party;
    };

    /// Waits for the party's turn.
    FTurn Take(FString Party);

private:
    struct FWaiter {
        std::condition_variable Woken;
        bool bGiven = false;
    };

    /// The holder, of that party, is done.
    void Give(const FString& Party);
    void GiveNext();

    std::mutex m_Lock;
    bool m_bHeld = false;
    TPartyQueue<FWaiter*> m_Waiting;
};

/*
 * Lets one caller through at a time: Take queues and blocks until GiveNext picks it, and Give
 * passes the turn on.
 */
#include "Frame/Turns.h"

FTurns::FTurn FTurns::Take(FString Party) {
    FWaiter Waiter;
    std::unique_lock Guard(m_Lock);
    m_Waiting.Push(Party, &Waiter);
    if (!m_bHeld) GiveNext();
    Waiter.Woken.wait(Guard, [&] { return Waiter.bGiven; });
    return FTurn(*this, std::move(Party));
}

void FTurns::Give(const FString& Party) {
    const std::scoped_lock Guard(m_Lock);
    m_Waiting.Done(Party);
    GiveNext();
}

void FTurns::GiveNext() {
    const auto Next = m_Waiting.Pop();
    // Stays true while the turn changes hands, so a newcomer queues behind it.
    m_bHeld = Next.has_value();
    if (!Next) return;
    Next->second->bGiven = true;
    Next->second->Woken.notify_one();
}

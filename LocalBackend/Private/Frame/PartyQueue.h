#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Core/CoreTypes.h"
#include "Core/KeyedHash.h"

/// What waits to be served, kept by whose it is and handed out a party at a time: every party that waits is given one
/// before any is given another, however much each has sent, and a party's own are given in the order they came. A
/// party holds at most `MaxOutPerParty` of what it was given until it says that they are done. Parties are named by
/// what a caller sent, so they are kept by a hash that nobody outside can aim at. Not safe across threads by itself.
template <class T>
class TPartyQueue {
public:
    explicit TPartyQueue(size_t InMaxOutPerParty = std::numeric_limits<size_t>::max())
        : m_MaxOutPerParty(InMaxOutPerParty) {}

    void Push(const FString& Party, T Item) {
        FParty& Entry = m_Parties[Party];
        Entry.Waiting.push_back(std::move(Item));
        if (Entry.Waiting.size() == 1 && Entry.Out < m_MaxOutPerParty) m_Ready.push_back(Party);
    }

    /// The next party's first, and that party; nothing while no party that waits may be given one.
    std::optional<std::pair<FString, T>> Pop() {
        if (m_Ready.empty()) return std::nullopt;
        FString Party = std::move(m_Ready.front());
        m_Ready.pop_front();
        FParty& Entry = m_Parties.find(Party)->second;
        T Item = std::move(Entry.Waiting.front());
        Entry.Waiting.pop_front();
        ++Entry.Out;
        // Behind every other party that waits.
        if (!Entry.Waiting.empty() && Entry.Out < m_MaxOutPerParty) m_Ready.push_back(Party);
        return std::pair(std::move(Party), std::move(Item));
    }

    /// One of what the party was given is done with.
    void Done(const FString& Party) {
        const auto Found = m_Parties.find(Party);
        FParty& Entry = Found->second;
        --Entry.Out;
        if (Entry.Out + 1 == m_MaxOutPerParty && !Entry.Waiting.empty()) m_Ready.push_back(Party);
        if (Entry.Out == 0 && Entry.Waiting.empty()) m_Parties.erase(Found);
    }

    bool IsEmpty() const { return m_Parties.empty(); }

    /// Whether one more of the party's would be ready to be given at once: none of its own waits, and it holds fewer
    /// than it may.
    bool IsReadyFor(const FString& Party) const {
        const auto Found = m_Parties.find(Party);
        return Found == m_Parties.end() || (Found->second.Waiting.empty() && Found->second.Out < m_MaxOutPerParty);
    }

private:
    struct FParty {
        std::deque<T> Waiting;
        size_t Out = 0;
    };

    const size_t m_MaxOutPerParty;
    /// Every party that is here: it waits, or holds what it was given.
    std::unordered_map<FString, FParty, FKeyedHash, std::equal_to<>> m_Parties;
    /// The parties that wait and may be given one, in the order of their turns.
    std::deque<FString> m_Ready;
};

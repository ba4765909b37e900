#pragma once

#include "Backend/Call.h"

/// What a currency pack's reward pays, as a receipt lists it, at its promotional amount when it has one.
FJsonObject CurrencyPackPayout(const FJsonValue& Reward);

/// Rolls rewards, gives the player what comes of them, and lists that for the reply.
class FLoot {
public:
    explicit FLoot(FCall& Call) : m_Call(Call) {}

    /// A reward of the game data. It throws for a kind that no rule here knows.
    void Grant(const FJsonValue& Reward);
    /// Nothing for a table that does not exist.
    void GrantTable(std::string_view Key);
    void GrantAccountXP(int64 Amount);
    /// What a currency pack pays, at its promotional amount when it has one.
    void GrantCurrencyPackReward(const FJsonValue& Reward);

    FJsonObject GetReceipt() const { return {{"rewards", m_Granted}}; }

private:
    void GrantCurrency(const FString& Currency, int64 Amount);
    void GrantGear(const FString& Key);
    void GrantRandomGear(const FJsonValue& ChanceByRarity);
    /// One entry of a shard table, by its chance, for an amount between its two bounds.
    void GrantRandomShards(const FJsonValue& Entries);
    void GrantCharacter(const FString& Id);

    FCall& m_Call;
    FJsonArray m_Granted;
};

#pragma once

#include "Backend/Call.h"
#include "Rules/Energy.h"

// What every feature does to a player: charge them, pay them, and level them up.

/// The element of a list of sample data whose member has that text; null when there is none.
const FJsonValue& FindRecord(const FJsonValue& List, std::string_view Key, std::string_view Value);
/// Null outside the list.
const FJsonValue& ElementAt(const FJsonValue& List, int64 Index);

/// What the player holds of a currency, energy included.
double GetBalance(FCall& Call, const FString& Currency);
/// Refuses the call unless the player has that much.
void Spend(FCall& Call, const FString& Currency, int64 Amount);
void AddCurrency(FCall& Call, const FString& Currency, int64 Amount);
/// Charges a currency price of the game data; one below 1 is free.
void SpendPrice(FCall& Call, const FJsonValue& Price);

/// The stored level, read as the game reads it: at least 1, and at most the game data's top level.
int64 GetAccountLevel(FCall& Call);
/// Gives the energy of every level reached, and returns how much that was.
int64 AddAccountXP(FCall& Call, int64 Amount);

/// The game data's rules for every character: shard growth, promotion prices and the like.
const FJsonValue& CharacterRules(FCall& Call);
/// A character's record, which does not exist until the player has the character or shards of it.
FDocument CharacterOf(FCall& Call, const FString& Id);
/// Refuses the call unless the player has the character unlocked.
FDocument OwnedCharacter(FCall& Call, const FString& Id);
/// The same, made with no stars if it is missing.
FDocument EnsureCharacter(FCall& Call, const FString& Id);
void AddCharacterXP(FCall& Call, const FString& Id, int64 Amount);
/// Also unlocks the skills that so many stars allow.
void SetStarRating(FCall& Call, const FString& Id, int64 Stars);

/// The record of the player's today, which is opened if this is the day's first use.
FDocument TodaysRecord(FCall& Call);

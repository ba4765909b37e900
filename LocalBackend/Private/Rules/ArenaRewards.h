#pragma once

#include "Backend/Call.h"

// The arena's rewards reach a player as messages in their inbox, on the server's clock. At the end of each UTC day of a
// season that they have entered, the day's rewards of the tier that they ended the day in; at the season's end, the
// season's rewards of the tier that they ended it in. A day's message waits a week to be claimed, a season's four
// weeks, so a player who was away finds the last seven days' and the last season's, and no more.

/// Makes the messages that have fallen due since the player's last call, each once, and tells the game that its inbox
/// has news. Does nothing more on a day whose messages are made.
void DeliverArenaRewards(FCall& Call);

/// The player's arena messages that have not ended, in the order they fell due. Each holds what a message of the
/// inbox's sample data holds, and its rewards.
FDocument ArenaMessages(FCall& Call);

#pragma once

#include "Backend/Call.h"

// The first-time sequence and the tutorials that come after it.

/// The player's "playerFTUEProgress".
FDocument TutorialProgress(FCall& Call);
/// The sequence, in order: fights and menu tutorials.
const FJsonValue& OrderedTutorials(FCall& Call);

/// Puts the player at the end of the sequence, as one who has played it. With `bDynamicToo` the tutorials met after it
/// count as done as well.
void CompleteFirstTimeSequence(FCall& Call, bool bDynamicToo);

/// What a new profile holds when new players start past the tutorials: the progress of one who has played them all,
/// and a Singleplayer team of three, as the other sets have.
void SkipTutorialsOfNewPlayer(FCall& Call);

#pragma once

#include "Core/Json.h"

// What a player writes for others to read. The game's own filter runs on the sender's device, which a modified
// client skips, so the back end judges every such text again before it stores or passes it on.

/// Valid UTF-8, with no control characters and no bidirectional controls: either would garble or reorder what the
/// reader's screen shows around it. `What` names the text in the refusal.
void RequirePlainText(std::string_view Text, std::string_view What);

/// A name is plain text that the profanity stand-in would leave as it is, and that keeps to one writing system as the
/// spoof checker judges it (Latin with Cyrillic look-alikes is refused; Japanese, which mixes three scripts, is not).
/// `ProfanityWords` is the list of the sample data.
void RequireFitName(std::string_view Name, std::string_view What, const FJsonValue& ProfanityWords);

/// What names that look alike share: the confusable skeleton of the case-folded name, without its outer spaces and
/// the characters that show nothing. Two names are one when their likenesses are equal.
FString NameLikeness(std::string_view Name);

/// The text with every hit of the profanity stand-in masked, as other players may see it.
FString MaskedForOthers(std::string_view Text, const FJsonValue& ProfanityWords);

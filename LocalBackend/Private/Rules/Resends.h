#pragma once

#include <optional>

#include "Backend/Call.h"

// The game sends a call again when its reply is late, and the call may have been served. A function whose second
// serving would refuse, or pay again, keeps its reply under a key of its own and gives it once more to a resend:
// the same call, with the same arguments, as the player's last.

/// The same call as the player's last, from a caller that names no request: the game names each of its own, and the
/// frame answers its resends.
bool MayBeResend(FCall& Call);
/// The reply kept under that key, for a resend; none for any other call. A reply that carried the profile carries
/// it as it is now.
std::optional<FJsonObject> ReplyToResend(FCall& Call, std::string_view Key);
/// Keeps the reply, and gives it.
FJsonObject KeepReply(FCall& Call, std::string_view Key, FJsonObject Reply);

/// Where every mode keeps its last simulation's reply. A simulation is fought and paid at once, and the game looks at
/// the mode again between two, so the same simulation twice in a row is a resend.
inline constexpr std::string_view SimulationKey = "simulation";

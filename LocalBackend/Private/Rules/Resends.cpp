/*
 * Stores one reply per key in a document of the call, and hands it back when a later call looks
 * like a resend.
 */
#include "Rules/Resends.h"

namespace {

FDocument Kept(FCall& Call, std::string_view Key) {
    return Call.Document("kept_replies")[Key];
}

}  // namespace

bool MayBeResend(FCall& Call) {
    return Call.bRepeatsLastCall && Call.GetHeader(RequestIdHeader).empty();
}

std::optional<FJsonObject> ReplyToResend(FCall& Call, std::string_view Key) {
    const FDocument Reply = Kept(Call, Key);
    if (!MayBeResend(Call) || !Reply.Exists()) return std::nullopt;
    FJsonObject Again = Reply.Get().AsObject();
    if (Again.Has("playerProfile")) Again.Set("playerProfile", Call.ProfileRecord());
    return Again;
}

FJsonObject KeepReply(FCall& Call, std::string_view Key, FJsonObject Reply) {
    // A newer reply overwrites the one under the same key, so just the last is kept.
    Kept(Call, Key) = FJsonValue(Reply);
    return Reply;
}

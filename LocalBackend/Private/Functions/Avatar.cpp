// The player's face: the basic head picture of one of their characters.

#include "Core/Strings.h"
#include "ServerFunction.h"

namespace {

/// The character whose picture the path names, or an empty text when it names none of the player's.
FString OwnedCharacterOf(FCall& Call, std::string_view Path) {
    const FJsonValue& Avatars = Call.Data("Avatars");
    const FString& Prefix = Avatars["Prefix"].AsString();
    const FString& Suffix = Avatars["Suffix"].AsString();
    if (Path.size() <= Prefix.size() + Suffix.size()) return {};
    if (!StartsWithIgnoreCase(Path, Prefix) || !EndsWithIgnoreCase(Path, Suffix)) return {};

    const std::string_view Id = Path.substr(Prefix.size(), Path.size() - Prefix.size() - Suffix.size());
    for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
        if (EqualsIgnoreCase(Character["ID"].Text(), Id) && Character["starRating"].Int() >= 1) {
            return Character["ID"].Text();
        }
    }
    return {};
}

}  // namespace

SERVER_FUNCTION(set_avatar) {
    const FString& Path = Call.Args["imagePath"].Text();
    Require(!OwnedCharacterOf(Call, Path).empty(), "That is not the face of a character you own.",
            EServerError::InvalidData);
    Call.Profile()["avatar"] = Path;
    return Call.ProfileRecord();
}

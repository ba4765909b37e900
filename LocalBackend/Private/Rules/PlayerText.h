#pragma once

#include "Core/Json.h"

// What a player writes for others to read. The game's own filter runs on the sender's device, which a modified
// client skips, so the back end judges every such text again before it stores or passes it on.

/// The longest name that a player may give themselves, in characters: as many as the name box of the player's card
/// lets one type.
inline constexpr int32 MaxPlayerNameCharacters = 15;

/// Every character is whole and in its shortest form, and none is a surrogate.
bool IsWellFormedUtf8(std::string_view Text);

/// Every text of a request, each key and each string however deep, is valid UTF-8, so that nothing that the back end
/// keeps or passes on is garbled on the screens that show it.
void RequireWellFormedTexts(const FJsonValue& Value);

/// Valid UTF-8, with no control characters, no line or paragraph separators and no bidirectional controls: each
/// would garble or reorder what the reader's screen shows around it. `What` names the text in the refusal.
void RequirePlainText(std::string_view Text, std::string_view What);

/// No letter carries more combining marks than a real script needs, however the letter is composed, and whatever
/// joiners, skin tones or other characters that join it stand among its marks.
void RequireFewMarks(std::string_view Text, std::string_view What);

/// A name is plain text with no format characters or others that show nothing, other than a joiner that its word needs,
/// at least one letter, few marks on each letter, and at most
/// `MaxCharacters` characters; one that the profanity stand-in would leave as it is, that shows more than spaces, and
/// that keeps to one writing system as the spoof checker judges it (Latin with Cyrillic look-alikes is refused;
/// Japanese, which mixes three scripts, is not). `ProfanityWords` is the list of the sample data.
void RequireFitName(std::string_view Name, std::string_view What, const FJsonValue& ProfanityWords,
                    int32 MaxCharacters);

/// What names that look alike share: the folded name (`EFolding::LookAlike`), with each run of spaces of any width
/// made one space and none at either end. Two names are one when their likenesses are equal.
FString NameLikeness(std::string_view Name);

/// The version of `NameLikeness`: of its rules, and of the Unicode library whose data it reads (the compatibility
/// forms, the case folding and the confusables), which an update of the system may change. Likenesses that were stored
/// under another one are worked out again.
int64 NameLikenessVersion();

/// The text with every hit of the profanity stand-in masked, as other players may see it.
FString MaskedForOthers(std::string_view Text, const FJsonValue& ProfanityWords);

/// Bytes [Begin, End) of a text.
struct FTextSpan {
    size_t Begin = 0;
    size_t End = 0;
};

enum class EFolding {
    /// The compatibility form (a fullwidth letter or digit is the plain one), without the characters that show
    /// nothing.
    Compatible,
    /// That, read as its confusable skeleton in one case and without overlaid marks, so that look-alikes of another
    /// script, width or case read the same: "ВОВ", "ＢＯＢ", "B0B" and "bob" are all "bob".
    LookAlike,
};

/// A text as the text rules read it, and where each of its bytes comes from, so that what is found in it can be
/// masked in the text as it was sent.
struct FFoldedText {
    FString Text;
    /// For each byte of `Text`, the bytes of the original that it stands for.
    std::vector<FTextSpan> Origins;

    /// The bytes of the original that the folded bytes [Begin, End) stand for; End is past Begin.
    FTextSpan OriginOf(size_t Begin, size_t End) const { return {Origins[Begin].Begin, Origins[End - 1].End}; }
};

/// The one folding that chat, names and likenesses share. Bytes that are not well-formed UTF-8 stay as they are.
FFoldedText FoldText(std::string_view Text, EFolding Folding);

/// The default-ignorable characters, which take no room and draw nothing, and the blank Braille pattern.
bool ShowsNothing(char32_t CodePoint);

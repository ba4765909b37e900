#include "Rules/PlayerText.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>

#include "Backend/Refusal.h"
#include "Resources/Profanity.h"

namespace {

struct FSpoofCheckerCloser {
    void operator()(USpoofChecker* Checker) const { uspoof_close(Checker); }
};
using FSpoofChecker = std::unique_ptr<USpoofChecker, FSpoofCheckerCloser>;

/// Once configured, a checker may be used by several threads at once.
const USpoofChecker& SpoofChecker() {
    static const FSpoofChecker Checker = [] {
        UErrorCode Status = U_ZERO_ERROR;
        FSpoofChecker Made(uspoof_open(&Status));
        uspoof_setChecks(Made.get(), USPOOF_RESTRICTION_LEVEL, &Status);
        uspoof_setRestrictionLevel(Made.get(), USPOOF_HIGHLY_RESTRICTIVE);
        if (U_FAILURE(Status)) throw std::runtime_error(fmt::format("no spoof checker: {}", u_errorName(Status)));
        return Made;
    }();
    return *Checker;
}

/// Calls `Visit(CodePoint)` for each character, and gives false at the first byte that is not well-formed UTF-8
/// (an overlong form, a surrogate, a cut sequence).
template <class FVisit>
bool ForEachCodePoint(std::string_view Text, FVisit Visit) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const int32_t Length = int32_t(Text.size());
    for (int32_t Offset = 0; Offset < Length;) {
        UChar32 CodePoint = 0;
        U8_NEXT(Bytes, Offset, Length, CodePoint);
        if (CodePoint < 0) return false;
        Visit(CodePoint);
    }
    return true;
}

bool ShowsNothing(UChar32 CodePoint) {
    return u_hasBinaryProperty(CodePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

icu::UnicodeString WithoutWhatShowsNothing(std::string_view Name) {
    icu::UnicodeString Kept;
    ForEachCodePoint(Name, [&](UChar32 CodePoint) {
        if (!ShowsNothing(CodePoint)) Kept.append(CodePoint);
    });
    return Kept.trim();
}

std::vector<FString> ListedWords(const FJsonValue& ProfanityWords) {
    std::vector<FString> Words;
    for (const FJsonValue& Word : ProfanityWords.AsArray()) Words.push_back(Word.AsString());
    return Words;
}

/// As the game's own filter asks for what players type: words, addresses, phone numbers and links.
FMaskedText Mask(std::string_view Text, const FJsonValue& ProfanityWords) {
    const std::vector<FString> Words = ListedWords(ProfanityWords);
    return MaskProfanity(Text, {.Words = Words, .bEmails = true, .bPhoneNumbers = true, .bLinks = true}, "*");
}

}  // namespace

void RequirePlainText(std::string_view Text, std::string_view What) {
    bool bShowable = true;
    const bool bWellFormed = ForEachCodePoint(Text, [&](UChar32 CodePoint) {
        if (u_charType(CodePoint) == U_CONTROL_CHAR || u_hasBinaryProperty(CodePoint, UCHAR_BIDI_CONTROL))
            bShowable = false;
    });
    Require(bWellFormed, fmt::format("The {} is not valid UTF-8.", What));
    Require(bShowable, fmt::format("The {} holds a control character.", What));
}

void RequireFitName(std::string_view Name, std::string_view What, const FJsonValue& ProfanityWords) {
    RequirePlainText(Name, What);
    Require(Mask(Name, ProfanityWords).Hits == 0, fmt::format("That {} is not allowed.", What));

    UErrorCode Status = U_ZERO_ERROR;
    const int32_t Found = uspoof_check2UTF8(&SpoofChecker(), Name.data(), int32_t(Name.size()), nullptr, &Status);
    Require(U_SUCCESS(Status) && Found == 0, fmt::format("The {} mixes the letters of different scripts.", What));
}

FString NameLikeness(std::string_view Name) {
    icu::UnicodeString Folded = WithoutWhatShowsNothing(Name);
    Folded.foldCase();
    UErrorCode Status = U_ZERO_ERROR;
    icu::UnicodeString Skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, Folded, Skeleton, &Status);
    FString Likeness;
    (U_SUCCESS(Status) ? Skeleton : Folded).toUTF8String(Likeness);
    return Likeness;
}

FString MaskedForOthers(std::string_view Text, const FJsonValue& ProfanityWords) {
    return Mask(Text, ProfanityWords).Text;
}

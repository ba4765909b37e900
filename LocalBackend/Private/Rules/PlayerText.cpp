#include "Rules/PlayerText.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>
#include <unicode/uversion.h>

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Backend/Refusal.h"
#include "Core/KeyedHash.h"
#include "Core/Strings.h"
#include "Resources/Profanity.h"

namespace {

/// Vietnamese sets two marks on a vowel and Thai two on a consonant; pointed Hebrew and the stacks of Tibetan reach
/// three. More than that is a letter buried under marks that spill over the lines around it.
constexpr int32 MaxMarksOnALetter = 3;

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

const icu::Normalizer2& Normalizer(const icu::Normalizer2* (*GetInstance)(UErrorCode&)) {
    UErrorCode Status = U_ZERO_ERROR;
    const icu::Normalizer2* Found = GetInstance(Status);
    if (U_FAILURE(Status)) throw std::runtime_error(fmt::format("no normalizer: {}", u_errorName(Status)));
    return *Found;
}

const icu::Normalizer2& Nfkc() {
    static const icu::Normalizer2& Found = Normalizer(&icu::Normalizer2::getNFKCInstance);
    return Found;
}

const icu::Normalizer2& Nfd() {
    static const icu::Normalizer2& Found = Normalizer(&icu::Normalizer2::getNFDInstance);
    return Found;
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

template <class FKeep>
icu::UnicodeString Kept(const icu::UnicodeString& Text, FKeep Keep) {
    icu::UnicodeString Result;
    for (int32_t Index = 0; Index < Text.length(); Index = Text.moveIndex32(Index, 1)) {
        if (const UChar32 CodePoint = Text.char32At(Index); Keep(CodePoint)) Result.append(CodePoint);
    }
    return Result;
}

icu::UnicodeString Skeleton(const icu::UnicodeString& Text) {
    UErrorCode Status = U_ZERO_ERROR;
    icu::UnicodeString Result;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, Text, Result, &Status);
    return U_SUCCESS(Status) ? Result : Text;
}

/// A stroke or a slash through the letter before, such as U+0338, which leaves it recognisable.
bool IsOverlay(UChar32 CodePoint) {
    constexpr uint8_t OverlayClass = 1;
    return u_getCombiningClass(CodePoint) == OverlayClass;
}

icu::UnicodeString FoldPiece(const icu::UnicodeString& Piece, EFolding Folding) {
    UErrorCode Status = U_ZERO_ERROR;
    const icu::UnicodeString Compatible = Nfkc().normalize(Piece, Status);
    icu::UnicodeString Folded =
        Kept(U_SUCCESS(Status) ? Compatible : Piece, [](UChar32 C) { return !ShowsNothing(C); });
    if (Folding == EFolding::Compatible) return Folded;

    // The skeleton before the case: the confusables map the capitals of Cyrillic and Greek onto Latin ones, which
    // their small letters often are not. Capitals first, so that case never parts two texts (a capital I is an l,
    // a small i is not), and a second round for what a small letter looks like (an m is an r and an n).
    Folded.toUpper(icu::Locale::getRoot());
    for (int32 Round = 0; Round < 2; ++Round) Folded = Skeleton(Folded).foldCase();
    return Kept(Folded, [](UChar32 C) { return !IsOverlay(C); });
}

/// The player chooses the characters, so they are placed by a hash that the player cannot aim at.
struct FCharacterHash {
    size_t operator()(UChar32 Character) const {
        return KeyedHash(std::string_view(reinterpret_cast<const char*>(&Character), sizeof Character));
    }
};

/// Most pieces are one character, and a player's text uses few: those are folded once on each thread.
const FString& FoldedCharacter(UChar32 Character, EFolding Folding) {
    constexpr UChar32 AsciiEnd = 0x80;
    static const auto FoldAscii = [](EFolding Kind) {
        std::array<FString, AsciiEnd> Folds;
        for (UChar32 Each = 0; Each < AsciiEnd; ++Each)
            FoldPiece(icu::UnicodeString(Each), Kind).toUTF8String(Folds[size_t(Each)]);
        return Folds;
    };
    static const std::array<FString, AsciiEnd> AsciiFolds[] = {FoldAscii(EFolding::Compatible),
                                                               FoldAscii(EFolding::LookAlike)};
    if (Character < AsciiEnd) return AsciiFolds[size_t(Folding)][size_t(Character)];

    constexpr size_t MaxRemembered = 16384;
    using FFolds = std::unordered_map<UChar32, FString, FCharacterHash>;
    thread_local FFolds Remembered[2];
    FFolds& Folds = Remembered[size_t(Folding)];
    if (const auto Found = Folds.find(Character); Found != Folds.end()) return Found->second;
    if (Folds.size() == MaxRemembered) Folds.clear();
    FString& Fold = Folds[Character];
    FoldPiece(icu::UnicodeString(Character), Folding).toUTF8String(Fold);
    return Fold;
}

/// Each piece begins where the normalizer may begin anew, so that folding the pieces one by one folds the whole, and
/// each folded byte can say which piece of the original it comes from.
template <class FVisit>
void ForEachPiece(std::string_view Text, FVisit Visit) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const int32_t Length = int32_t(Text.size());
    icu::UnicodeString Piece;
    size_t PieceBegin = 0;
    const auto Finish = [&](size_t End) {
        if (!Piece.isEmpty()) Visit(&Piece, FTextSpan{PieceBegin, End});
        Piece.remove();
        PieceBegin = End;
    };
    for (int32_t Offset = 0; Offset < Length;) {
        const int32_t Begin = Offset;
        UChar32 CodePoint = 0;
        U8_NEXT(Bytes, Offset, Length, CodePoint);
        if (CodePoint < 0) {
            Finish(size_t(Begin));
            Visit(nullptr, FTextSpan{size_t(Begin), size_t(Offset)});
            PieceBegin = size_t(Offset);
            continue;
        }
        if (Nfkc().hasBoundaryBefore(CodePoint)) Finish(size_t(Begin));
        Piece.append(CodePoint);
    }
    Finish(Text.size());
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

constexpr UChar32 ZeroWidthNonJoiner = 0x200C;
constexpr UChar32 ZeroWidthJoiner = 0x200D;

bool IsJoiner(UChar32 CodePoint) {
    return CodePoint == ZeroWidthNonJoiner || CodePoint == ZeroWidthJoiner;
}

bool IsMark(UChar32 CodePoint) {
    return (U_GET_GC_MASK(CodePoint) & U_GC_M_MASK) != 0;
}

/// Something that marks rest on and that shows: a letter, a digit, a sign. Marks and joiners alone are no name.
bool HasALetter(std::string_view Name) {
    bool bFound = false;
    ForEachCodePoint(Name, [&](UChar32 CodePoint) {
        if (!IsMark(CodePoint) && !ShowsNothing(CodePoint) && !u_isUWhiteSpace(CodePoint)) bFound = true;
    });
    return bFound;
}

/// A mark, or another character that is drawn on or beside the letter before it: the halfwidth voiced marks, Thai
/// SARA AM. Not a skin tone, which changes how an emoji looks, nor what shows nothing.
bool RestsOnALetter(UChar32 CodePoint) {
    const auto Break = UGraphemeClusterBreak(u_getIntPropertyValue(CodePoint, UCHAR_GRAPHEME_CLUSTER_BREAK));
    const bool bExtends = IsMark(CodePoint) || Break == U_GCB_EXTEND || Break == U_GCB_SPACING_MARK;
    return bExtends && !ShowsNothing(char32_t(CodePoint)) && !u_hasBinaryProperty(CodePoint, UCHAR_EMOJI_MODIFIER);
}

bool IsVirama(UChar32 CodePoint) {
    constexpr uint8_t ViramaClass = 9;
    return u_getCombiningClass(CodePoint) == ViramaClass;
}

UJoiningType JoiningType(UChar32 CodePoint) {
    return UJoiningType(u_getIntPropertyValue(CodePoint, UCHAR_JOINING_TYPE));
}

/// The two joiners change how the letters around them are drawn, and some words need them: a Persian word keeps two
/// joining letters apart, a Devanagari cluster shows its half form. They are taken where the rules of international
/// domain names take them (RFC 5892, appendix A.1 and A.2): either right after a virama; or, for the non-joiner,
/// between a letter that joins the one after it and a letter that joins the one before it, with only transparent
/// marks between them. Anywhere else a joiner does nothing that shows, and a ZWJ between emoji is no exception.
bool IsJoinerInItsPlace(std::span<const UChar32> Characters, size_t Index) {
    if (Index > 0 && IsVirama(Characters[Index - 1])) return true;
    if (Characters[Index] != ZeroWidthNonJoiner) return false;

    const auto IsTransparent = [&](size_t At) { return JoiningType(Characters[At]) == U_JT_TRANSPARENT; };
    size_t Before = Index;
    while (Before > 0 && IsTransparent(Before - 1)) --Before;
    size_t After = Index + 1;
    while (After < Characters.size() && IsTransparent(After)) ++After;
    if (Before == 0 || After == Characters.size()) return false;
    const UJoiningType Left = JoiningType(Characters[Before - 1]);
    const UJoiningType Right = JoiningType(Characters[After]);
    return (Left == U_JT_LEFT_JOINING || Left == U_JT_DUAL_JOINING) &&
           (Right == U_JT_RIGHT_JOINING || Right == U_JT_DUAL_JOINING);
}

void RequireNoFormatCharacters(std::string_view Name, std::string_view What) {
    std::vector<UChar32> Characters;
    ForEachCodePoint(Name, [&](UChar32 CodePoint) { Characters.push_back(CodePoint); });
    bool bVisible = true;
    for (size_t Index = 0; Index < Characters.size(); ++Index) {
        const UChar32 CodePoint = Characters[Index];
        // The format characters, and whatever else shows nothing and is no mark, such as the Hangul fillers.
        const bool bShowsNothing = ShowsNothing(char32_t(CodePoint)) && !IsMark(CodePoint);
        if (u_charType(CodePoint) != U_FORMAT_CHAR && !bShowsNothing) continue;
        if (!IsJoiner(CodePoint) || !IsJoinerInItsPlace(Characters, Index)) bVisible = false;
    }
    Require(bVisible, fmt::format("The {} holds an invisible character.", What));
}

}  // namespace

bool ShowsNothing(char32_t CodePoint) {
    // The blank Braille pattern is a symbol without a dot, and so a space that no rule of spaces knows.
    constexpr char32_t BlankBraille = 0x2800;
    return CodePoint == BlankBraille || u_hasBinaryProperty(UChar32(CodePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

FFoldedText FoldText(std::string_view Text, EFolding Folding) {
    FFoldedText Folded;
    Folded.Text.reserve(Text.size());
    Folded.Origins.reserve(Text.size());
    ForEachPiece(Text, [&](const icu::UnicodeString* Piece, FTextSpan Origin) {
        if (Piece && Piece->countChar32() == 1) {
            Folded.Text += FoldedCharacter(Piece->char32At(0), Folding);
        } else if (Piece) {
            FoldPiece(*Piece, Folding).toUTF8String(Folded.Text);
        } else {
            Folded.Text.append(Text.substr(Origin.Begin, Origin.End - Origin.Begin));
        }
        Folded.Origins.resize(Folded.Text.size(), Origin);
    });
    return Folded;
}

bool IsWellFormedUtf8(std::string_view Text) {
    return ForEachCodePoint(Text, [](UChar32) {});
}

void RequireWellFormedTexts(const FJsonValue& Value) {
    std::vector<const FJsonValue*> ToVisit{&Value};
    while (!ToVisit.empty()) {
        const FJsonValue& Visited = *ToVisit.back();
        ToVisit.pop_back();
        bool bWellFormed = !Visited.IsString() || IsWellFormedUtf8(Visited.AsString());
        if (Visited.IsArray()) {
            for (const FJsonValue& Item : Visited.AsArray()) ToVisit.push_back(&Item);
        } else if (Visited.IsObject()) {
            for (const auto& [Key, Member] : Visited.AsObject()) {
                bWellFormed = bWellFormed && IsWellFormedUtf8(Key);
                ToVisit.push_back(&Member);
            }
        }
        Require(bWellFormed, "A text of the request is not valid UTF-8.", EServerError::InvalidData);
    }
}

void RequirePlainText(std::string_view Text, std::string_view What) {
    bool bShowable = true;
    const bool bWellFormed = ForEachCodePoint(Text, [&](UChar32 CodePoint) {
        const int8_t Type = u_charType(CodePoint);
        if (Type == U_CONTROL_CHAR || Type == U_LINE_SEPARATOR || Type == U_PARAGRAPH_SEPARATOR ||
            u_hasBinaryProperty(CodePoint, UCHAR_BIDI_CONTROL))
            bShowable = false;
    });
    Require(bWellFormed, fmt::format("The {} is not valid UTF-8.", What));
    Require(bShowable, fmt::format("The {} holds a control character.", What));
}

void RequireFewMarks(std::string_view Text, std::string_view What) {
    UErrorCode Status = U_ZERO_ERROR;
    const icu::UnicodeString Normal =
        Nfd().normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(Text.data(), int32_t(Text.size()))), Status);
    // What shows nothing ends no letter, a word joiner or a zero-width space among them, which part whole characters;
    // nor does anything that extends a letter, a joiner or a skin tone. So the marks of a whole character, as a reader
    // sees one once what shows nothing is gone, all rest on its letter.
    FString Decomposed;
    Kept(Normal, [](UChar32 C) { return IsMark(C) || !ShowsNothing(char32_t(C)); }).toUTF8String(Decomposed);
    int32 MostMarks = 0;
    for (size_t Begin = 0; Begin < Decomposed.size();) {
        const size_t End = NextCharacterBoundary(Decomposed, Begin);
        int32 Marks = 0;
        ForEachCodePoint(std::string_view(Decomposed).substr(Begin, End - Begin),
                         [&](UChar32 CodePoint) { Marks += RestsOnALetter(CodePoint); });
        MostMarks = std::max(MostMarks, Marks);
        Begin = End;
    }
    Require(U_SUCCESS(Status) && MostMarks <= MaxMarksOnALetter,
            fmt::format("A letter of the {} carries more than {} marks.", What, MaxMarksOnALetter));
}

void RequireFitName(std::string_view Name, std::string_view What, const FJsonValue& ProfanityWords,
                    int32 MaxCharacters) {
    RequirePlainText(Name, What);
    // First of the rest, which read the whole name more slowly.
    Require(CountCharacters(Name) <= MaxCharacters,
            fmt::format("The {} holds at most {} characters.", What, MaxCharacters));
    RequireNoFormatCharacters(Name, What);
    RequireFewMarks(Name, What);
    Require(Mask(Name, ProfanityWords).Hits == 0, fmt::format("That {} is not allowed.", What));
    Require(!NameLikeness(Name).empty(), fmt::format("The {} shows nothing.", What));
    Require(HasALetter(Name), fmt::format("The {} has no letter.", What));

    UErrorCode Status = U_ZERO_ERROR;
    const int32_t Found = uspoof_check2UTF8(&SpoofChecker(), Name.data(), int32_t(Name.size()), nullptr, &Status);
    Require(U_SUCCESS(Status) && Found == 0, fmt::format("The {} mixes the letters of different scripts.", What));
}

FString NameLikeness(std::string_view Name) {
    const FString Folded = FoldText(Name, EFolding::LookAlike).Text;
    FString Likeness;
    bool bSpaceBefore = false;
    ForEachCodePoint(Folded, [&](UChar32 CodePoint) {
        if (u_isUWhiteSpace(CodePoint)) {
            bSpaceBefore = true;
            return;
        }
        if (bSpaceBefore && !Likeness.empty()) Likeness += ' ';
        bSpaceBefore = false;
        icu::UnicodeString(CodePoint).toUTF8String(Likeness);
    });
    return Likeness;
}

int64 NameLikenessVersion() {
    constexpr int64 RulesVersion = 1;
    UVersionInfo Library;
    u_getVersion(Library);
    return RulesVersion * 10'000'000 + Library[0] * 10'000 + Library[1] * 100 + Library[2];
}

FString MaskedForOthers(std::string_view Text, const FJsonValue& ProfanityWords) {
    return Mask(Text, ProfanityWords).Text;
}

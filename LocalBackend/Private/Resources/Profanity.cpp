#include "Resources/Profanity.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "Backend/Refusal.h"
#include "Core/Strings.h"
#include "Frame/Secrets.h"
#include "Rules/PlayerText.h"

namespace {

constexpr size_t MinPhoneDigits = 7;
constexpr std::string_view LinkStarts[] = {"http://", "https://", "www."};

bool IsDigit(UChar32 CodePoint) {
    return CodePoint >= '0' && CodePoint <= '9';
}

/// Letters, their marks and digits. Anything else ends a word: a space, a sign, an emoji.
bool IsWordCharacter(UChar32 CodePoint) {
    return (U_GET_GC_MASK(CodePoint) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

bool IsAscii(std::string_view Text) {
    return std::ranges::all_of(Text, [](char Byte) { return static_cast<unsigned char>(Byte) < 0x80; });
}

bool IsSpace(UChar32 CodePoint) {
    return CodePoint == ' ' || (CodePoint >= '\t' && CodePoint <= '\r');
}

/// Calls `Visit(Begin, End)` for the bytes of every run of characters for which `Belongs` holds. A byte that is not
/// well-formed UTF-8 belongs to no run.
template <class FBelongs, class FVisit>
void ForEachRun(std::string_view Text, FBelongs Belongs, FVisit Visit) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const int32_t Length = int32_t(Text.size());
    std::optional<size_t> RunBegin;
    for (int32_t Offset = 0; Offset < Length;) {
        const int32_t Begin = Offset;
        UChar32 CodePoint = 0;
        U8_NEXT(Bytes, Offset, Length, CodePoint);
        const bool bBelongs = CodePoint >= 0 && Belongs(CodePoint);
        if (bBelongs && !RunBegin) RunBegin = size_t(Begin);
        if (!bBelongs && RunBegin) Visit(*std::exchange(RunBegin, std::nullopt), size_t(Begin));
    }
    if (RunBegin) Visit(*RunBegin, Text.size());
}

bool IsEmailAddress(std::string_view Token) {
    const size_t At = Token.find('@');
    return At != 0 && At != Token.npos && Token.find('.', At + 2) < Token.size() - 1;
}

bool IsLink(std::string_view Token) {
    return std::ranges::any_of(LinkStarts, [&](std::string_view Start) { return StartsWithIgnoreCase(Token, Start); });
}

bool IsMark(UChar32 CodePoint) {
    return (U_GET_GC_MASK(CodePoint) & U_GC_M_MASK) != 0;
}

/// Which bytes of the text as it was sent lie in a hit.
class FHitMarks {
public:
    explicit FHitMarks(std::string_view Text) : m_Text(Text), m_bHit(Text.size(), false) {}

    void Mark(FTextSpan Span) {
        const auto Begin = m_bHit.begin() + ptrdiff_t(Span.Begin);
        const auto End = m_bHit.begin() + ptrdiff_t(Span.End);
        if (std::find(Begin, End, true) == End) ++m_Hits;
        std::fill(Begin, End, true);
    }

    /// Each letter of a hit becomes the symbol; its marks and the characters that show nothing go with it.
    FMaskedText Apply(std::string_view Symbol) const {
        FMaskedText Result{.Hits = m_Hits};
        const auto* Bytes = reinterpret_cast<const uint8_t*>(m_Text.data());
        const int32_t Length = int32_t(m_Text.size());
        for (int32_t Offset = 0; Offset < Length;) {
            const int32_t Begin = Offset;
            UChar32 CodePoint = 0;
            U8_NEXT(Bytes, Offset, Length, CodePoint);
            if (!m_bHit[size_t(Begin)]) {
                Result.Text.append(m_Text.substr(size_t(Begin), size_t(Offset - Begin)));
            } else if (CodePoint < 0 || !(ShowsNothing(char32_t(CodePoint)) || IsMark(CodePoint))) {
                Result.Text += Symbol;
            }
        }
        return Result;
    }

private:
    std::string_view m_Text;
    std::vector<bool> m_bHit;
    int32 m_Hits = 0;
};

bool IsFlagOn(const FJsonObject& Query, std::string_view Key) {
    const FJsonValue* Value = Query.Find(Key);
    return Value && Value->AsString() == "1";
}

FProfanityReply Error(int32 Status, std::string_view Message) {
    return {Status, FJsonObject{{"rsp", FJsonObject{{"stat", "fail"}, {"err", FString(Message)}}}}};
}

}  // namespace

// Hits are looked for in the folded text, so that a word spelt with look-alikes, in fullwidth or with invisible
// characters inside is found, and masked where it stands in the text as sent. Digits are read before the skeleton,
// which takes a 0 for an O.
FMaskedText MaskProfanity(std::string_view Text, const FProfanityRules& Rules, std::string_view Symbol) {
    FHitMarks Marks(Text);
    const FFoldedText LookAlike = FoldText(Text, EFolding::LookAlike);
    const std::string_view Folded = LookAlike.Text;
    std::vector<FString> Words;
    std::vector<FString> PlainWords;
    for (const FString& Listed : Rules.Words) {
        Words.push_back(FoldText(Listed, EFolding::LookAlike).Text);
        PlainWords.push_back(ToLower(FoldText(Listed, EFolding::Compatible).Text));
    }

    ForEachRun(Folded, IsWordCharacter, [&](size_t Begin, size_t End) {
        if (std::ranges::find(Words, Folded.substr(Begin, End - Begin)) == Words.end()) return;
        const FTextSpan Origin = LookAlike.OriginOf(Begin, End);
        // A word of ASCII alone reads as it is written: an m looks like an r and an n, but "dam" is no "darn".
        const FString Plain = FoldText(Text.substr(Origin.Begin, Origin.End - Origin.Begin), EFolding::Compatible).Text;
        if (IsAscii(Plain) && std::ranges::find(PlainWords, ToLower(Plain)) == PlainWords.end()) return;
        Marks.Mark(Origin);
    });
    if (Rules.bPhoneNumbers) {
        const FFoldedText Compatible = FoldText(Text, EFolding::Compatible);
        ForEachRun(Compatible.Text, IsDigit, [&](size_t Begin, size_t End) {
            if (End - Begin >= MinPhoneDigits) Marks.Mark(Compatible.OriginOf(Begin, End));
        });
    }
    ForEachRun(
        Folded, [](UChar32 CodePoint) { return !IsSpace(CodePoint); },
        [&](size_t Begin, size_t End) {
            const std::string_view Token = Folded.substr(Begin, End - Begin);
            if ((Rules.bEmails && IsEmailAddress(Token)) || (Rules.bLinks && IsLink(Token)))
                Marks.Mark(LookAlike.OriginOf(Begin, End));
        });
    return Marks.Apply(Symbol);
}

FProfanityReply ServeProfanity(const FProfanityRequest& Request) {
    const FJsonValue* Key = Request.Query.Find("api_key");
    if (Request.ApiKey.empty() || !Key || !IsSameSecret(Key->AsString(), Request.ApiKey)) {
        return Error(HttpStatus::Unauthorized, "The API key is not valid.");
    }
    const FJsonValue* Method = Request.Query.Find("method");
    const FJsonValue* Text = Request.Query.Find("text");
    const bool bCheck = Method && Method->AsString() == "webpurify.live.check";
    const bool bReplace = Method && Method->AsString() == "webpurify.live.replace";
    if ((!bCheck && !bReplace) || !Text || !Text->IsString()) {
        return Error(HttpStatus::BadRequest, "The request needs a known method and a text.");
    }

    const FProfanityRules Rules{.Words = Request.Words,
                                .bEmails = IsFlagOn(Request.Query, "semail"),
                                .bPhoneNumbers = IsFlagOn(Request.Query, "sphone"),
                                .bLinks = IsFlagOn(Request.Query, "slink")};
    const FJsonValue* Given = Request.Query.Find("replacesymbol");
    const FString Symbol = Given && !Given->AsString().empty() ? Given->AsString() : "*";
    const FMaskedText Masked = MaskProfanity(Text->AsString(), Rules, Symbol);
    if (bCheck) return {HttpStatus::Ok, FJsonObject{{"rsp", FJsonObject{{"found", std::to_string(Masked.Hits)}}}}};
    return {HttpStatus::Ok, FJsonObject{{"rsp", FJsonObject{{"text", Masked.Text}}}}};
}

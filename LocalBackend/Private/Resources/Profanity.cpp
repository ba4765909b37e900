#include "Resources/Profanity.h"

#include <algorithm>

#include "Backend/Refusal.h"
#include "Core/Strings.h"
#include "Frame/Secrets.h"

namespace {

constexpr size_t MinPhoneDigits = 7;
constexpr std::string_view LinkStarts[] = {"http://", "https://", "www."};

bool IsDigit(char Byte) {
    return Byte >= '0' && Byte <= '9';
}

/// Letters, digits and every byte of a character beyond ASCII.
bool IsWordByte(char Byte) {
    const auto Unsigned = static_cast<unsigned char>(Byte);
    return Unsigned >= 0x80 || IsDigit(Byte) || (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z');
}

bool IsSpace(char Byte) {
    return Byte == ' ' || (Byte >= '\t' && Byte <= '\r');
}

/// Calls `Visit(Begin, End)` for every run of bytes for which `Belongs` holds.
template <class FBelongs, class FVisit>
void ForEachRun(std::string_view Text, FBelongs Belongs, FVisit Visit) {
    for (size_t Begin = 0; Begin < Text.size();) {
        if (!Belongs(Text[Begin])) {
            ++Begin;
            continue;
        }
        size_t End = Begin;
        while (End < Text.size() && Belongs(Text[End])) ++End;
        Visit(Begin, End);
        Begin = End;
    }
}

bool IsEmailAddress(std::string_view Token) {
    const size_t At = Token.find('@');
    return At != 0 && At != Token.npos && Token.find('.', At + 2) < Token.size() - 1;
}

bool IsLink(std::string_view Token) {
    return std::ranges::any_of(LinkStarts, [&](std::string_view Start) { return StartsWithIgnoreCase(Token, Start); });
}

class FHitMarks {
public:
    explicit FHitMarks(size_t Size) : m_bHit(Size, false) {}

    void Mark(size_t Begin, size_t End) {
        if (std::find(m_bHit.begin() + Begin, m_bHit.begin() + End, true) == m_bHit.begin() + End) ++m_Hits;
        std::fill(m_bHit.begin() + Begin, m_bHit.begin() + End, true);
    }

    FMaskedText Apply(std::string_view Text, std::string_view Symbol) const {
        FMaskedText Result{.Hits = m_Hits};
        for (size_t Index = 0; Index < Text.size(); ++Index) {
            const bool bContinuation = (static_cast<unsigned char>(Text[Index]) & 0xC0) == 0x80;
            if (!m_bHit[Index]) {
                Result.Text += Text[Index];
            } else if (!bContinuation) {
                Result.Text += Symbol;
            }
        }
        return Result;
    }

private:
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

FMaskedText MaskProfanity(std::string_view Text, const FProfanityRules& Rules, std::string_view Symbol) {
    FHitMarks Marks(Text.size());
    ForEachRun(Text, IsWordByte, [&](size_t Begin, size_t End) {
        const FString Word = ToLower(Text.substr(Begin, End - Begin));
        if (std::ranges::any_of(Rules.Words, [&](const FString& Listed) { return EqualsIgnoreCase(Listed, Word); }))
            Marks.Mark(Begin, End);
    });
    if (Rules.bPhoneNumbers) {
        ForEachRun(Text, IsDigit, [&](size_t Begin, size_t End) {
            if (End - Begin >= MinPhoneDigits) Marks.Mark(Begin, End);
        });
    }
    ForEachRun(
        Text, [](char Byte) { return !IsSpace(Byte); },
        [&](size_t Begin, size_t End) {
            const std::string_view Token = Text.substr(Begin, End - Begin);
            if ((Rules.bEmails && IsEmailAddress(Token)) || (Rules.bLinks && IsLink(Token))) Marks.Mark(Begin, End);
        });
    return Marks.Apply(Text, Symbol);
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

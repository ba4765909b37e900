#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Core/Json.h"

namespace {

/// Builds a tree from the reader's events.
class FTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FTreeBuilder> {
public:
    explicit FTreeBuilder(int32 InMaxDepth) : m_MaxDepth(std::min(InMaxDepth, MaxJsonDepth)) {}

    bool Null() { return Add({}); }
    bool Bool(bool Value) { return Add(Value); }
    /// Numbers come as their text, and are read here exactly, so that one written and read again is the same.
    bool RawNumber(const char* Text, rapidjson::SizeType Length, bool) {
        const char* const End = Text + Length;
        int64 Whole = 0;
        if (const auto [Stop, Error] = std::from_chars(Text, End, Whole); Error == std::errc() && Stop == End)
            return Add(Whole);
        double Number = 0;
        const auto [Stop, Error] = std::from_chars(Text, End, Number);
        // Too small is as near to zero as a double goes; too large is refused, as the reader refuses it.
        if (Error == std::errc::result_out_of_range) {
            const double Near = std::strtod(FString(Text, Length).c_str(), nullptr);
            if (std::isfinite(Near)) return Add(Near);
            Fault = EJsonFault::NumberTooLarge;
            return false;
        }
        return Error == std::errc() && Stop == End && Add(Number);
    }
    bool String(const char* Text, rapidjson::SizeType Length, bool) { return Add(FString(Text, Length)); }

    bool Key(const char* Text, rapidjson::SizeType Length, bool) {
        m_Open.back().Members.emplace_back(FString(Text, Length), FJsonValue());
        return true;
    }
    bool StartObject() { return Open(true); }
    bool StartArray() { return Open(false); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    FJsonValue Root;
    /// Why the builder stopped the reader, when it did.
    EJsonFault Fault = EJsonFault::Malformed;

private:
    /// An object's members are kept as they come, and made an object at its end, at once: looking for a repeated key
    /// at each member would take the square of their count.
    struct FContainer {
        bool bIsObject = false;
        std::vector<FJsonObject::FMember> Members;
        FJsonArray Elements;
    };

    bool Add(FJsonValue Value) {
        if (m_Open.empty()) {
            Root = std::move(Value);
        } else if (FContainer& Parent = m_Open.back(); Parent.bIsObject) {
            Parent.Members.back().second = std::move(Value);
        } else {
            Parent.Elements.push_back(std::move(Value));
        }
        return true;
    }

    bool Open(bool bIsObject) {
        m_Open.push_back({.bIsObject = bIsObject});
        if (std::ssize(m_Open) <= m_MaxDepth) return true;
        Fault = EJsonFault::TooDeep;
        return false;
    }

    bool Close() {
        FContainer Finished = std::move(m_Open.back());
        m_Open.pop_back();
        if (Finished.bIsObject) return Add(FJsonObject::FromMembers(std::move(Finished.Members)));
        return Add(std::move(Finished.Elements));
    }

    int32 m_MaxDepth;
    std::vector<FContainer> m_Open;
};

void Write(const FJsonValue& Value, rapidjson::Writer<rapidjson::StringBuffer>& Writer) {
    const auto WriteText = [&](const FString& Text) { Writer.String(Text.data(), rapidjson::SizeType(Text.size())); };
    switch (Value.GetType()) {
        case EJson::Null: Writer.Null(); break;
        case EJson::Handle: Write(Value.AsHandle<FJsonHandle>()->Written(), Writer); break;
        case EJson::Boolean: Writer.Bool(Value.AsBool()); break;
        case EJson::Integer: Writer.Int64(Value.AsInteger()); break;
        case EJson::Double: std::isfinite(Value.AsNumber()) ? Writer.Double(Value.AsNumber()) : Writer.Null(); break;
        case EJson::String: WriteText(Value.AsString()); break;
        case EJson::Array:
            Writer.StartArray();
            for (const FJsonValue& Element : Value.AsArray()) Write(Element, Writer);
            Writer.EndArray();
            break;
        case EJson::Object:
            Writer.StartObject();
            for (const auto& [Key, Member] : Value.AsObject()) {
                WriteText(Key);
                Write(Member, Writer);
            }
            Writer.EndObject();
            break;
    }
}

}  // namespace

std::optional<FJsonValue> ParseJson(std::string_view Text, FString* OutError, std::string_view Source, int32 MaxDepth,
                                    EJsonFault* OutFault) {
    FTreeBuilder Builder(MaxDepth);
    rapidjson::MemoryStream Stream(Text.data(), Text.size());
    // Numbers as their text, which RawNumber reads exactly.
    rapidjson::ParseResult Result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(Stream, Builder);
    // The reader takes a NUL byte for the end of the text, so what follows one is refused here.
    if (!Result.IsError() && Stream.Tell() != Text.size())
        Result.Set(rapidjson::kParseErrorDocumentRootNotSingular, Stream.Tell());
    if (!Result.IsError()) {
        if (OutFault) *OutFault = EJsonFault::None;
        return std::move(Builder.Root);
    }

    // The builder stops the reader only for a reason of its own; the reader itself turns down an exponent too large,
    // and the first half of a surrogate pair alone.
    const EJsonFault Fault = [&] {
        switch (Result.Code()) {
            case rapidjson::kParseErrorTermination: return Builder.Fault;
            case rapidjson::kParseErrorNumberTooBig: return EJsonFault::NumberTooLarge;
            case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return EJsonFault::LoneSurrogate;
            default: return EJsonFault::Malformed;
        }
    }();
    if (OutFault) *OutFault = Fault;
    if (OutError) {
        const char* const Why = Fault == EJsonFault::TooDeep          ? "Nested too deeply."
                                : Fault == EJsonFault::NumberTooLarge ? "A number beyond a double's range."
                                                                      : rapidjson::GetParseError_En(Result.Code());
        *OutError =
            fmt::format("{}:{}: {}", Source, 1 + std::ranges::count(Text.substr(0, Result.Offset()), '\n'), Why);
    }
    return std::nullopt;
}

FString WriteJson(const FJsonValue& Value) {
    rapidjson::StringBuffer Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
    Write(Value, Writer);
    return {Buffer.GetString(), Buffer.GetSize()};
}

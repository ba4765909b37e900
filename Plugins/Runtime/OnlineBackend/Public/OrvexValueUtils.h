#pragma once

#include "Core/DateTime.h"
#include "Core/Json.h"
#include "Core/Name.h"
#include "orvex/ValueView.h"

/// Reads and writes the client library's value trees by dotted paths such as "collection.gearArr", and converts them to
/// and from JSON. Nothing here fails: what is missing or of another kind gives the stated default, and false in bFound.
/// Integers are read as their low 32 bits.
class FOrvexValueUtils {
public:
    /// Empty for anything but a string.
    static FString GetString(orvex::ValueView View, std::string_view Path);
    static FName GetName(orvex::ValueView View, std::string_view Path);
    /// A date, or an ISO 8601 string; otherwise the unset date.
    static FDateTime GetDateTime(orvex::ValueView View, std::string_view Path);
    /// An integer, or a double truncated; otherwise -1.
    static int32 GetInt(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    static float GetFloat(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    static bool GetBool(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    static bool HasField(orvex::ValueView View, std::string_view Path);
    static orvex::ValueView GetMap(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    static apiframework::List* GetList(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    /// Null elements give the none name. Any other element that is no string ends the list there, as not found.
    static std::vector<FName> GetNameArray(orvex::ValueView View, std::string_view Path, bool* bFound = nullptr);
    static FJsonValue GetJsonValue(orvex::ValueView View, std::string_view Path);

    // These make the missing maps on the way, and store nothing where another kind of value blocks the path.
    static void SetBool(orvex::ValueView View, std::string_view Path, bool bValue);
    static void SetFloat(orvex::ValueView View, std::string_view Path, float Value);
    static void SetString(orvex::ValueView View, std::string_view Path, std::string_view Value);

    // These take a null list, and any index.
    static int32 ListNum(const apiframework::List* List);
    static orvex::ValueView ListGet(apiframework::List* List, int32 Index);
    static apiframework::List* ListGetList(apiframework::List* List, int32 Index);
    /// -1 for anything but an integer, doubles included.
    static int32 ListGetInt(apiframework::List* List, int32 Index, bool* bFound = nullptr);
    /// Empty unless every element is a string.
    static std::vector<FString> ListToStringArray(const apiframework::List* List, bool* bFound = nullptr);

    /// Dates become ISO 8601 strings, and byte blocks null.
    static FJsonValue ToJsonValue(orvex::ValueView View) { return ValueToJsonValue(View.getValue()); }
    static FJsonValue ValueToJsonValue(const apiframework::Value* Value);
    /// As the client library's encoder writes it, which is with null for dates. Empty for a null value.
    static FString ToJsonText(const apiframework::Value* Value);
    /// Every number becomes a double, and every ISO 8601 string a date.
    static apiframework::ValuePtr JsonValueToValue(const FJsonValue& Json);
    static apiframework::MapPtr JsonObjectToMap(const FJsonObject& Object);

    /// A text of the client library as the game shows it: with "?" for every malformed sequence. Characters above
    /// U+FFFF, as emoji are, stay whole.
    static FString ToEngineText(std::string_view Text);
    static FDateTime ToDateTime(const apiframework::Datetime& Time);
    /// In whole seconds, clamped to the years 1970 to 2106.
    static apiframework::Datetime ToDatetime(FDateTime Time);
};

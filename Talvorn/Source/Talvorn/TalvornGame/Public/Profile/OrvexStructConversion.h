#pragma once

#include "Object/Object.h"
#include "OrvexValueUtils.h"

// Fills the game's structs, whose reflected member names are the back end's keys, from replies and profiles.
// Nothing here fails: what is missing or malformed shows only as default values.

/// Anything but a map gives the default struct.
template <class T>
T ConvertOrvexValueToStruct(orvex::ValueView Value) {
    return FromJson<T>(FOrvexValueUtils::ToJsonValue(Value).AsObject());
}

/// One struct for each element, whatever its kind; empty for anything but a list.
template <class T>
std::vector<T> ConvertOrvexListToStructs(orvex::ValueView List) {
    const FJsonValue Elements = FOrvexValueUtils::ToJsonValue(List);
    std::vector<T> Structs;
    for (const FJsonValue& Element : Elements.AsArray()) Structs.push_back(FromJson<T>(Element.AsObject()));
    return Structs;
}

/// bOutFound tells whether a map stands at the dotted path.
template <class T>
T ConvertOrvexFieldToStruct(orvex::ValueView Value, std::string_view Path, bool* bOutFound = nullptr) {
    return ConvertOrvexValueToStruct<T>(FOrvexValueUtils::GetMap(Value, Path, bOutFound));
}

/// Appends one struct for each element that is an object; the others leave no entry.
template <class T>
void ConvertJsonArrayToStructs(const FJsonArray& Values, std::vector<T>& Out) {
    for (const FJsonValue& Value : Values) {
        if (Value.IsObject()) Out.push_back(FromJson<T>(Value));
    }
}

/// The objects of the list at the dotted path.
template <class T>
std::vector<T> ConvertOrvexFieldToStructArray(orvex::ValueView Value, std::string_view Path) {
    std::vector<T> Structs;
    ConvertJsonArrayToStructs(FOrvexValueUtils::GetJsonValue(Value, Path).AsArray(), Structs);
    return Structs;
}

/// Out is not reset first, and is left alone unless the text is a JSON object.
template <class T>
void ParseJsonToStruct(std::string_view Text, T& Out) {
    if (const std::optional<FJsonValue> Value = ParseJson(Text); Value && Value->IsObject()) FillFromJson(Out, *Value);
}

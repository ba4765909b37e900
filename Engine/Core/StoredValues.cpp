/*
 * Keeps small texts in JSON files, one for each store, as sections of keys. Nothing is cached: a
 * read parses the file, and a change loads it, edits one section and writes the whole file back.
 */
#include "Core/StoredValues.h"

#include "Core/Files.h"
#include "Core/Json.h"
#include "Core/Paths.h"

namespace {

std::filesystem::path StorePath(std::string_view Store) {
    return FPaths::UserDir() / "Stored" / (FString(Store) + ".json");
}

FJsonValue LoadStore(std::string_view Store) {
    const std::optional<FString> Text = IsPlainFileName(Store) ? ReadFile(StorePath(Store)) : std::nullopt;
    // Text that does not parse gives a default value instead of an error.
    return ParseJson(Text.value_or("")).value_or(FJsonValue());
}

/// Saves the store if Change, given the section's keys, returns true.
template <class FChange>
bool ChangeSection(std::string_view Store, std::string_view Section, FChange Change) {
    FJsonValue Sections = LoadStore(Store);
    // Change works on a copy, which goes back into the tree only if it returns true; otherwise the
    // file is not written.
    FJsonObject Keys = Sections[Section].AsObject();
    if (!IsPlainFileName(Store) || !Change(Keys)) return false;
    Sections.EditObject().Set(Section, std::move(Keys));
    return WriteFileAtomically(StorePath(Store), WriteJson(Sections));
}

}  // namespace

std::optional<FString> GetStoredValue(std::string_view Store, std::string_view Section, std::string_view Key) {
    const FJsonValue Value = LoadStore(Store)[Section][Key];
    // A value of another type, such as a number, counts as absent.
    return Value.IsString() ? std::optional(Value.AsString()) : std::nullopt;
}

bool SetStoredValue(std::string_view Store, std::string_view Section, std::string_view Key, std::string_view Value) {
    return ChangeSection(Store, Section, [&](FJsonObject& Keys) {
        Keys.Set(Key, Value);
        return true;
    });
}

bool DeleteStoredValue(std::string_view Store, std::string_view Section, std::string_view Key) {
    return ChangeSection(Store, Section, [&](FJsonObject& Keys) { return Keys.Remove(Key); });
}

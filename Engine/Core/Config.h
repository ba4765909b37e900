#pragma once

#include "Core/Json.h"

// The configuration: file "Game" is Game.ini in the config folder (Core/Ini.h has the syntax), read on first use.
// A missing file is empty; a malformed one is an error in the log, and empty too. Sections and keys ignore case.

/// A section as an object whose scalars are all strings; empty when there is none.
FJsonValue GetConfigSection(std::string_view File, std::string_view Section);

// Nothing when the key is missing or does not read as the type.
std::optional<FString> GetConfigString(std::string_view File, std::string_view Section, std::string_view Key);
std::optional<int32> GetConfigInt(std::string_view File, std::string_view Section, std::string_view Key);
std::optional<float> GetConfigFloat(std::string_view File, std::string_view Section, std::string_view Key);
std::optional<bool> GetConfigBool(std::string_view File, std::string_view Section, std::string_view Key);
/// The strings of a list. A single string counts as a list of one.
std::vector<FString> GetConfigStrings(std::string_view File, std::string_view Section, std::string_view Key);

/// The application's version, such as "1.0.0"; empty when the configuration has none.
FString GetProjectVersion();

/// Replaces one key for as long as it lives; null hides the key. Class defaults that were filled earlier do not change.
class FConfigOverride {
public:
    FConfigOverride(FString File, FString Section, FString Key, FJsonValue Value);
    ~FConfigOverride();
    FConfigOverride(const FConfigOverride&) = delete;
    FConfigOverride& operator=(const FConfigOverride&) = delete;

private:
    friend FJsonValue GetConfigSection(std::string_view File, std::string_view Section);

    FString m_File;
    FString m_Section;
    FString m_Key;
    FJsonValue m_Value;
};

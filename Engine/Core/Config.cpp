/*
 * Looks up settings in ini files and lays the living FConfigOverride objects over them. Each file
 * is parsed at its first use and then kept. Every lookup passes through GetConfigSection, which
 * copies the stored section and applies the overrides to the copy, so the stored files never
 * change. The typed getters read the value as text and parse that, so a missing key and an
 * unreadable one look the same to the caller.
 */
#include "Core/Config.h"

#include <map>

#include "Core/Files.h"
#include "Core/Immortal.h"
#include "Core/Ini.h"
#include "Core/Log.h"
#include "Core/Paths.h"
#include "Core/Strings.h"

namespace {

// Holds bare pointers in the order of construction; each override adds itself and takes itself
// out.
std::vector<const FConfigOverride*>& Overrides() {
    static TImmortal<std::vector<const FConfigOverride*>> List;
    return *List;
}

FJsonObject LoadIni(const std::filesystem::path& Path) {
    FString Error;
    std::optional<FJsonObject> Sections = ParseIni(ReadFile(Path).value_or(""), &Error, Path.string());
    if (!Sections) LogError("{}", Error);
    return std::move(Sections).value_or(FJsonObject());
}

const FJsonObject& GetFile(std::string_view File) {
    static TImmortal<std::map<std::filesystem::path, FJsonObject>> Files;
    const std::filesystem::path Path = FPaths::ConfigDir() / (FString(File) + ".ini");
    // The entry exists before the file is loaded, so a missing or malformed file is remembered as
    // empty and not read again. The full path is the key, so another config folder gets entries of
    // its own. References into a map survive later insertions, which lets GetFile return one.
    const auto [Entry, bNew] = Files->try_emplace(Path);
    if (bNew) Entry->second = LoadIni(Path);
    return Entry->second;
}

FJsonValue GetValue(std::string_view File, std::string_view Section, std::string_view Key) {
    const FJsonValue Keys = GetConfigSection(File, Section);
    const FJsonValue* Value = Keys.AsObject().FindIgnoreCase(Key);
    // Value points into the local Keys, so it has to be copied out before that goes.
    return Value ? *Value : FJsonValue();
}

}  // namespace

FJsonValue GetConfigSection(std::string_view File, std::string_view Section) {
    const FJsonValue* Stored = GetFile(File).FindIgnoreCase(Section);
    FJsonObject Keys = Stored ? Stored->AsObject() : FJsonObject();
    for (const FConfigOverride* Override : Overrides()) {
        // The file's name must match in case too, unlike the section's.
        if (Override->m_File != File || !EqualsIgnoreCase(Override->m_Section, Section)) continue;
        // Later overrides write over earlier ones, so of two for the same key the one made last
        // wins.
        FindOrAddIgnoreCase(Keys, Override->m_Key) = Override->m_Value;
        if (Override->m_Value.IsNull()) Keys.Remove(Override->m_Key);
    }
    return Keys;
}

std::optional<FString> GetConfigString(std::string_view File, std::string_view Section, std::string_view Key) {
    const FJsonValue Value = GetValue(File, Section, Key);
    // An override may hold a real number or bool. Written out as text, a 5 becomes "5", which
    // GetConfigInt can parse like one from a file.
    if (Value.IsNumber() || Value.IsBool()) return WriteJson(Value);
    return Value.IsString() ? std::optional(Value.AsString()) : std::nullopt;
}

std::optional<int32> GetConfigInt(std::string_view File, std::string_view Section, std::string_view Key) {
    return ParseInt(GetConfigString(File, Section, Key).value_or(""));
}

std::optional<float> GetConfigFloat(std::string_view File, std::string_view Section, std::string_view Key) {
    return ParseFloat(GetConfigString(File, Section, Key).value_or(""));
}

std::optional<bool> GetConfigBool(std::string_view File, std::string_view Section, std::string_view Key) {
    return ParseBool(GetConfigString(File, Section, Key).value_or(""));
}

std::vector<FString> GetConfigStrings(std::string_view File, std::string_view Section, std::string_view Key) {
    const FJsonValue Value = GetValue(File, Section, Key);
    if (Value.IsString()) return {Value.AsString()};
    std::vector<FString> Strings;
    for (const FJsonValue& Element : Value.AsArray()) Strings.push_back(Element.AsString());
    return Strings;
}

FString GetProjectVersion() {
    return GetConfigString("Game", "/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion").value_or("");
}

FConfigOverride::FConfigOverride(FString File, FString Section, FString Key, FJsonValue Value)
    : m_File(std::move(File)), m_Section(std::move(Section)), m_Key(std::move(Key)), m_Value(std::move(Value)) {
    Overrides().push_back(this);
}

FConfigOverride::~FConfigOverride() {
    // Removes by address, so overrides may end in any order. If A and then B replace the same key,
    // A's value shows again once B is gone.
    std::erase(Overrides(), this);
}

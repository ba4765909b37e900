/*
 * Splits "Name=Value" texts and hands each pair to its console variable at device-profile
 * priority. Values from the override source go first and their names are then left alone; among
 * the configured ones, the first that a variable accepts wins, from the profile up through its
 * ancestors. InitActiveProfileCVars also puts back what an earlier push saved, between those two
 * steps. EnsureApplied skips the override source, and both ways end in ApplyConfigured, which
 * marks the profile as applied.
 */
#include "Core/DeviceProfiles.h"

#include <set>
#include <utility>

#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Config.h"
#include "Core/ConsoleVariables.h"
#include "Core/Log.h"

namespace {

constexpr std::string_view ProfilesFile = "DeviceProfiles";

struct FAssignment {
    FString Name;
    FString Value;
};

/// Leaves out the texts that lack a name, an "=" or a value.
std::vector<FAssignment> ParseAssignments(const std::vector<FString>& Texts) {
    std::vector<FAssignment> Assignments;
    for (const FString& Text : Texts) {
        // Only the first "=" divides, so "A=b=c" gives the value "b=c".
        const size_t Equals = Text.find('=');
        if (Equals == FString::npos) continue;
        FAssignment Assignment{Trim(Text.substr(0, Equals)), Trim(Text.substr(Equals + 1))};
        if (!Assignment.Name.empty() && !Assignment.Value.empty()) Assignments.push_back(std::move(Assignment));
    }
    return Assignments;
}

/// The profile's assignments, followed by those of each of its parents.
std::vector<FAssignment> ConfiguredAssignments(FString Profile) {
    std::vector<FString> Texts;
    // The set ends the walk when a base leads back to a profile already read: A with base B with
    // base A reads each once.
    for (std::set<FString, FLessIgnoreCase> Visited; !Profile.empty() && Visited.insert(Profile).second;) {
        const FString Section = Profile + " DeviceProfile";
        for (FString& Text : GetConfigStrings(ProfilesFile, Section, "CVars")) Texts.push_back(std::move(Text));
        Profile = GetConfigString(ProfilesFile, Section, "BaseProfileName").value_or("");
    }
    return ParseAssignments(Texts);
}

/// False when the variable refused the value, which then counts as never set.
bool Apply(const FString& Name, const FString& Value) {
    if (FConsoleVariable* Variable = FConsoleVariable::Find(Name)) {
        return Variable->SetFromText(Value, EConsolePriority::DeviceProfile);
    }
    LogVerbose("The device profile sets {}, which is no console variable", Name);
    // An unknown name counts as settled, so an ancestor that sets it too is not logged again.
    return true;
}

}  // namespace

FDeviceProfileManager& FDeviceProfileManager::Get() {
    static FDeviceProfileManager Manager;
    return Manager;
}

FString FDeviceProfileManager::GetActiveProfileName() const {
    return FCommandLine::GetValue("DeviceProfile").value_or(GetPlatformServices().GetDeviceProfileName());
}

void FDeviceProfileManager::InitActiveProfileCVars(bool bPushSettings) {
    FValues AlreadySet;
    for (const auto& [Name, Value] : ParseAssignments(m_OverrideSource.Execute(GetActiveProfileName()))) {
        // A name given twice by the source is applied twice, so its last value stands.
        if (Apply(Name, Value)) AlreadySet[Name] = Value;
    }
    // Emptying the member before the loop lets ApplyConfigured save a fresh set below.
    for (const auto& [Name, Value] : std::exchange(m_PushedSettings, {})) {
        if (!AlreadySet.contains(Name)) Apply(Name, Value);
    }
    ApplyConfigured(std::move(AlreadySet), bPushSettings);
}

void FDeviceProfileManager::EnsureApplied() {
    if (!m_bApplied) ApplyConfigured({}, false);
}

void FDeviceProfileManager::ApplyConfigured(FValues AlreadySet, bool bPushSettings) {
    m_bApplied = true;
    for (const auto& [Name, Value] : ConfiguredAssignments(GetActiveProfileName())) {
        if (AlreadySet.contains(Name)) continue;
        if (const FConsoleVariable* Variable = FConsoleVariable::Find(Name); Variable && bPushSettings) {
            // Saved before Apply changes it. If the variable refuses this value and an ancestor's
            // is tried next, emplace keeps the first saved text.
            m_PushedSettings.emplace(Name, Variable->GetString());
        }
        if (Apply(Name, Value)) AlreadySet.emplace(Name, Value);
    }
}

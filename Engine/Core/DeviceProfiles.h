#pragma once

#include <map>

#include "Core/Delegate.h"
#include "Core/Strings.h"

/// Sets console variables for the hardware that the game runs on, from DeviceProfiles.ini:
///
///     [Desktop DeviceProfile]
///     BaseProfileName=Base
///     +CVars=r.GeoQuality=50
///
/// A profile's own values win over its parents'.
class FDeviceProfileManager {
public:
    /// Gives "Name=Value" assignments for the named profile that win over every configured one. It may block.
    using FOverrideSource = TDelegate<std::vector<FString>(const FString& ProfileName)>;

    static FDeviceProfileManager& Get();

    /// The platform's choice, unless the switch "DeviceProfile=" names another.
    FString GetActiveProfileName() const;

    /// Asks the override source, then applies the active profile. With bPushSettings, the values that the configured
    /// ones replace are remembered, and put back by the next call.
    void InitActiveProfileCVars(bool bPushSettings = false);
    /// Applies the configured values alone, unless the profile has been applied already.
    void EnsureApplied();

    void SetOverrideSource(FOverrideSource Source) { m_OverrideSource = std::move(Source); }

private:
    using FValues = std::map<FString, FString, FLessIgnoreCase>;

    void ApplyConfigured(FValues AlreadySet, bool bPushSettings);

    FOverrideSource m_OverrideSource;
    FValues m_PushedSettings;
    bool m_bApplied = false;
};

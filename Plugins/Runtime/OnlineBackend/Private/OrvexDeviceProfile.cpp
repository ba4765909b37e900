// Lets the back end overrule the console variables of the device's profile.

#include "Core/Application.h"
#include "Core/DeviceProfiles.h"
#include "OrvexIntegration.h"
#include "OrvexValueUtils.h"

namespace {

using FAssignments = std::vector<FString>;

/// The start-up waits a tenth of a second for each frame that fits into five seconds.
double PatienceSeconds() {
    constexpr float BudgetSeconds = 5;
    constexpr float ShortestFrame = 1.0f / 60;
    constexpr double SecondsPerFrame = 0.1;
    return (std::floor(BudgetSeconds / std::max(FApp::GetDeltaTime(), ShortestFrame)) + 1) * SecondsPerFrame;
}

FAssignments OnServerDeviceProfileReply(const FOrvexResponse& Response) {
    FAssignments Assignments;
    if (!Response.IsSuccess()) return Assignments;
    const FJsonValue List = FOrvexValueUtils::GetJsonValue(Response.GetValueView(), "CVars");
    for (const FJsonValue& Element : List.AsArray()) Assignments.push_back(Element.AsString());
    return Assignments;
}

FAssignments FetchServerDeviceProfile(const FString& ProfileName) {
    if (!GetPlatformServices().HasNetworkConnection()) return {};

    // Shared with the completion, so that a reply which comes too late has somewhere harmless to go.
    const auto Reply = std::make_shared<std::optional<FAssignments>>();
    UOrvexIntegration& Integration = UOrvexIntegration::Get();
    Integration.InvokeServerCodeGetWithArgs(
        "get_device_profile", {{"device_id", ToUpper(ProfileName)}},
        [Reply](const FOrvexResponse& Response) { *Reply = OnServerDeviceProfileReply(Response); });
    Integration.TickUntil([&Reply] { return Reply->has_value(); }, PatienceSeconds());
    return Reply->value_or(FAssignments());
}

[[maybe_unused]] const bool bInstalled =
    (FDeviceProfileManager::Get().SetOverrideSource(&FetchServerDeviceProfile), true);

}  // namespace

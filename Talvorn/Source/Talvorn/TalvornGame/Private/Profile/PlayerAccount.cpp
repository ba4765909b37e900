/*
 * Shapes account data for display and keeps the device id in a local store. The getters build on
 * what GetUUID, GetProfile and GetExternalAccounts return, and an account without a profile or an
 * external account yields empty text instead of failing. The two free functions at the end read
 * and write one stored value and need no account object.
 */
#include "Profile/PlayerAccount.h"

#include "Core/StoredValues.h"
#include "Profile/BaseProfile.h"

REFLECT(UPlayerAccount) {
    CONFIG("Engine");
    FUNCTIONS(GetId, GetUUID, GetShownUUID, GetUsername);
}

namespace {

// Reading and writing address the value by the same three parts, so changing one of them leaves
// ids already stored out of reach.
constexpr std::string_view DeviceStore = "Quorl";
constexpr std::string_view DeviceSection = "auth";
constexpr std::string_view DeviceKey = "uuid";

}  // namespace

// With 36 characters and a ShownUUIDLength of 6, substr starts at 30; with only 4 characters min
// gives 4, so it starts at 0 and the whole id is shown.
FString UPlayerAccount::GetShownUUID() const {
    const FString UUID = GetUUID();
    return UUID.substr(UUID.size() - std::min<size_t>(UUID.size(), ShownUUIDLength));
}

FString UPlayerAccount::GetAccountInfoText() const {
    const UBaseProfile* Profile = GetBaseProfile();
    return fmt::format(
        "\n ________________________________________________________"
        "\n --------------- Current Account Info -------------------"
        "\n            Account ID: {}"
        "\n           Device UUID: {}"
        "\n              Username: {}"
        "\n  Profile Display Name: {}"
        "\n                 Email: {}"
        "\n_________________________________________________________",
        GetId(), GetShownUUID(), GetUsername(), Profile ? Profile->GetDisplayName() : FString(), GetEmail());
}

UBaseProfile* UPlayerAccount::GetBaseProfile() const {
    return Cast<UBaseProfile>(GetProfile());
}

FString UPlayerAccount::GetFirstExternalAccountId() const {
    const std::vector<std::pair<FString, FString>> Accounts = GetExternalAccounts();
    return Accounts.empty() ? FString() : Accounts.front().second;
}

FString GetStoredDeviceUUID() {
    return GetStoredValue(DeviceStore, DeviceSection, DeviceKey).value_or("");
}

void SetStoredDeviceUUID(const FString& UUID) {
    if (!SetStoredValue(DeviceStore, DeviceSection, DeviceKey, UUID)) LogWarning("The device id could not be stored.");
}

/*
 * Holds back requests for profile data until the player's profile is ready, and tells listeners
 * when the profile changes. Enqueue stores a request, and Tick runs the stored ones with the
 * profile as their argument. The energy and arena getters go through the same profile and give
 * null while there is none.
 */
#include "OnlineData/OnlineGameData.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"

REFLECT(UOnlineGameData) {
    FIELDS(m_prefightClientCharacters, m_postfightClientCharacters, m_lastMatchRewards);
}

namespace {

FPersistentMenuData ReadWallet(const UPlayerProfile& Profile) {
    FPersistentMenuData Wallet;
    // Entries before SoftCurrency are skipped and keep their initial value; the array's size ends
    // the loop.
    for (size_t Index = EnumIndex(ECurrencyType::SoftCurrency); Index < Wallet.CurrencyAmounts.size(); ++Index) {
        Wallet.CurrencyAmounts[Index] = Profile.GetCurrencyAmount(static_cast<ECurrencyType>(Index));
    }
    return Wallet;
}

}  // namespace

void UOnlineGameData::Initialize() {
    GetOwnerGameInstance()->m_PlayerAccountManager->OnProfileUpdated.Add(this, &UOnlineGameData::OnProfileUpdated);
}

UTalvornGameInstance* UOnlineGameData::GetOwnerGameInstance() const {
    return Cast<UTalvornGameInstance>(GetOuter());
}

UPlayerProfile* UOnlineGameData::GetPlayerProfile() const {
    const UTalvornGameInstance* Game = GetOwnerGameInstance();
    return Game ? Game->GetPlayerProfile() : nullptr;
}

UEnergyManager* UOnlineGameData::GetEnergyManager() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetEnergyManager() : nullptr;
}

UArenaManager* UOnlineGameData::GetArenaManager() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetArenaManager() : nullptr;
}

UCharacterLibrary& UOnlineGameData::GetCharacters() const {
    return *GetOwnerGameInstance()->m_CharacterLibrary;
}

// Gives null when the completion is bound to something that is not a UObject.
UObject* UOnlineGameData::GetOwnerOf(const FDelegateBase& Completion) {
    return dynamic_cast<UObject*>(Completion.GetTarget());
}

// ---- The queue

void UOnlineGameData::Enqueue(FRequest Request) {
    m_PendingDataRequests.push_back(std::move(Request));
}

void UOnlineGameData::Tick(float) {
    if (!GetPlayerProfile() || !GetOwnerGameInstance()->m_PlayerAccountManager->m_bProfileReady) return;

    // The list is emptied before the first request runs, so one enqueued by a completion waits for
    // the next tick instead of changing the list being walked.
    for (FRequest& Request : std::exchange(m_PendingDataRequests, {})) {
        // An earlier completion may have restarted the game; the rest then wait for the next login.
        if (UPlayerProfile* Profile = GetPlayerProfile()) {
            Request(*Profile);
        } else {
            Enqueue(std::move(Request));
        }
    }
}

// ---- The wallet

void UOnlineGameData::GetCurrencyAmounts(TCompletion<const FPersistentMenuData&> OnComplete) {
    // Even with a ready profile the answer comes from Tick, not within this call.
    Enqueue([OnComplete](UPlayerProfile& Profile) { OnComplete.ExecuteIfBound(true, ReadWallet(Profile)); });
}

void UOnlineGameData::OnProfileUpdated(UPlayerProfile* Profile) {
    OnCurrencyAmountsChanged.Broadcast(ReadWallet(*Profile));
    OnAccountLevelChanged.Broadcast(Profile->GetAccountLevel());
}

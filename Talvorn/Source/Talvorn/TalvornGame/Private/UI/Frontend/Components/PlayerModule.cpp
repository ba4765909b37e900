/*
 * Drives two status widgets, one for the player's account and one for energy, plus the portrait
 * icon that the first one uses. The account widget requests its data when constructed and again on
 * each profile update, and the answer comes back through a callback that fills the texts, bar and
 * portrait. The energy widget subscribes to the energy manager and redraws on each change, while a
 * repeating timer moves its countdown between changes. Both drop their subscriptions on destruct,
 * because the handlers capture the widget itself.
 */
#include "UI/Frontend/Components/PlayerModule.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerAccountManager.h"
#include "Progression/EnergyManager.h"
#include "UI/Button.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/ProgressBar.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Material.h"

REFLECT(UPlayerIcon) {
    FIELDS(mHighlight, mPlayerIcon, mBtn);
    FUNCTIONS(SetIconFromStrAssetRef, OnClick);
}

// Keeps the asset pointer as a member, then loads the texture synchronously and hands it to the
// icon's material as the "Portrait" parameter. The load blocks if the texture is not in memory
// yet.
void UPlayerIcon::SetIconTexture(const TAssetPtr<UTexture2D>& Texture) {
    mIconTexture = Texture;
    mPlayerIcon->GetDynamicMaterial()->SetTextureParameterValue("Portrait", mIconTexture.LoadSynchronous());
}

// The string reference converts to an asset pointer, so both setters share one path.
void UPlayerIcon::SetIconFromStrAssetRef(const FStringAssetReference& iconTextureRef) {
    SetIconTexture(iconTextureRef);
}

void UPlayerIcon::SetHighlighted(bool bHighlighted) {
    mHighlight->SetVisibility(bHighlighted ? EVisibility::Visible : EVisibility::Hidden);
}

void UPlayerIcon::NativeConstruct() {
    Super::NativeConstruct();
    mBtn->OnClicked.Add(this, &UPlayerIcon::OnClick);
}

REFLECT(UPlayerModule) {
    FIELDS(ButtonSoundCue, mBtn, mLevelTxt, mScreenNameTxt, mProgressBar, mPlayerIcon);
    FUNCTIONS(OnClick);
}

void UPlayerModule::OnClick() {
    // The sound is optional: if it is unset or fails to load, the popup is queued all the same.
    if (USoundCue* Sound = ButtonSoundCue.LoadSynchronous()) UGameplayStatics::PlaySound2D(Sound);
    UPopupManager& Popups = *UTalvornGameInstance::Get()->GetPopupMgr();
    Popups.AddPopupToQueue(Popups.CreatePopup(EPopupType::EPT_PlayerIconPopup));
}

void UPlayerModule::NativeConstruct() {
    Super::NativeConstruct();
    mBtn->OnClicked.Add(this, &UPlayerModule::OnClick);
    RequestData();
    // The updated profile itself is ignored. It just signals that the module data should be
    // requested afresh.
    UTalvornGameInstance::Get()->m_PlayerAccountManager->OnProfileUpdated.Add(
        this, [this](UPlayerProfile*) { RequestData(); });
}

void UPlayerModule::NativeDestruct() {
    Super::NativeDestruct();
    // The game instance is checked because it may be gone already when widgets are torn down.
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get())
        Game->m_PlayerAccountManager->OnProfileUpdated.RemoveAll(this);
}

void UPlayerModule::RequestData() {
    UTalvornGameInstance::Get()->m_OnlineGameData->GetPlayerModuleData({this, &UPlayerModule::OnPlayerModuleData});
}

// Receives the answer to RequestData. A failed request returns early, so the widget goes on
// showing the last good values instead of blanks.
void UPlayerModule::OnPlayerModuleData(bool bSuccess, const FPlayerModuleData& Data) {
    if (!bSuccess) return;
    m_Data = Data;
    mScreenNameTxt->SetText(FText::FromString(Data.DisplayName));
    const float XPToNextLevel = float(Data.AccountXPToNextLevel);
    // 250 XP out of 1000 gives 0.25. When no XP is needed for the next level, the bar shows empty,
    // which also avoids a division by zero.
    mProgressBar->SetPercent(XPToNextLevel > 0.0f ? float(Data.AccountXP) / XPToNextLevel : 0.0f);
    mLevelTxt->SetText(FText::AsNumber(Data.AccountLevel));
    mPlayerIcon->SetIconTexture(Data.AvatarTexture);
}

REFLECT(UEnergyModule) {
    FIELDS(mBtn);
    FUNCTIONS(OnClick);
}

void UEnergyModule::NativeConstruct() {
    Super::NativeConstruct();
    if (mBtn) mBtn->OnClicked.Add(this, &UEnergyModule::OnClick);
    m_Energy = UTalvornGameInstance::Get()->m_OnlineGameData->GetEnergyManager();
    // Without an energy manager nothing is subscribed and no timer starts, so the handlers below
    // can rely on m_Energy being set.
    if (!m_Energy) return;
    m_Energy->OnEnergyChanged.Add(this, [this](int32 Energy) {
        const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
        // Recorded when a change reports exactly zero. The refresh that opens the widget does not
        // pass through here, so opening it with no energy records nothing.
        if (Energy == 0 && Game && Game->m_AnalyticsManager) Game->m_AnalyticsManager->RecordOutOfEnergy();
        RefreshEnergy();
    });
    RefreshEnergy();
}

void UEnergyModule::NativeDestruct() {
    Super::NativeDestruct();
    if (m_Energy) m_Energy->OnEnergyChanged.RemoveAll(this);
    // The countdown timer calls into this widget, so it has to stop before the widget goes away.
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get()) Game->GetTimerManager().ClearTimer(m_Countdown);
}

// Needs m_Energy to be set; NativeConstruct checks that before either route leads here. The timer
// is armed again on each change because UpdateTimer stops it once a countdown has run out.
void UEnergyModule::RefreshEnergy() {
    constexpr float TimerInterval = 0.25f;
    SetEnergyStats(m_Energy->GetEnergy(), m_Energy->GetMaxEnergy());
    UTalvornGameInstance::Get()->GetTimerManager().SetTimer(m_Countdown, this, &UEnergyModule::UpdateTimer,
                                                            TimerInterval, true);
    // Energy of 5 out of 10 shows the countdown. At 10 out of 10, or above the maximum, there is
    // nothing to wait for and it is hidden.
    m_Energy->GetEnergy() >= m_Energy->GetMaxEnergy() ? HideTimer() : ShowTimer();
}

void UEnergyModule::UpdateTimer() {
    // A time that has already passed comes out negative and is raised to zero, so the text never
    // shows a negative countdown.
    const FTimespan TimeLeft = m_Energy ? std::max(m_Energy->GetTimeToNextEnergy(), FTimespan()) : FTimespan();
    // At zero the ticking ends. The next energy change starts it again through RefreshEnergy.
    if (TimeLeft == FTimespan()) UTalvornGameInstance::Get()->GetTimerManager().ClearTimer(m_Countdown);
    SetTimer(FText::AsTimespan(TimeLeft));
}

#include "UI/Frontend/Components/PlayerNotification.h"

#include "GameCore/TalvornGameInstance.h"
#include "GameCore/UIUtilities.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCardData.h"

REFLECT(FPlayerNotificationData) {
    FIELDS(type, titleTxt, descTxt, charCardData);
}

namespace {

EMenuType GetMenuFor(const FPlayerNotificationData& Notification) {
    using enum EPlayerNotificationType;
    switch (Notification.type) {
        case CharacterUnlock:
        case CharacterStarPromote: return Notification.charCardData ? EMenuType::EMT_UpgradeMenu : EMenuType::EMT_None;
        case AggregateCharacterUpgrades: return EMenuType::EMT_CollectionMenu;
        case RemoteMissionComplete: return EMenuType::EMT_RemoteMissionsMenu;
        default: return EMenuType::EMT_ObjectivesMenu;
    }
}

}  // namespace

REFLECT(UPlayerNotification) {
    FIELDS(mBtn, mNotificationData);
    FUNCTIONS(OnClick, ReleaseDrag);
}

void UPlayerNotification::SetNotificationData(const FPlayerNotificationData& Data) {
    UpdateVisuals(Data);
    mNotificationData = Data;
}

void UPlayerNotification::SetClickable(bool bClickable) {
    SetVisibility(bClickable ? EVisibility::Visible : EVisibility::HitTestInvisible);
}

void UPlayerNotification::OnClick() {
    UMenuManager& Menus = *UTalvornGameInstance::Get()->GetMenuMgr();
    const EMenuType Target = GetMenuFor(mNotificationData);
    NOT_BUILT_YET("the states that open the objectives menu at a tab and the upgrade menu at a character");
    if (Menus.HasMenu(Target) && Target != Menus.GetCurrentMenuType()) Menus.TransitionToMenu(Target);
}

void UPlayerNotification::NativeConstruct() {
    Super::NativeConstruct();
    mBtn->OnClicked.Add(this, &UPlayerNotification::OnClick);
}

void UPlayerNotification::NativeDestruct() {
    Super::NativeDestruct();
    if (mBtn) mBtn->OnClicked.RemoveAll(this);
}

bool UPlayerNotification::InterceptsPointerMove(const FPointerEvent& Event) {
    if (!Event.HasLeftPressPoint()) return false;
    if (!std::exchange(mbDragging, true)) OnPressedCallback.ExecuteIfBound();
    return true;
}

EReply UPlayerNotification::NativeOnPointerMove(const FGeometry&, const FPointerEvent& Event) {
    if (!mbDragging) return EReply::Unhandled;
    SetOffset(Clamp(Event.GetTravel().X - Width, -Width, 0.0f));
    return EReply::Handled;
}

EReply UPlayerNotification::NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) {
    // A finger that the notification followed is lifted over it.
    ReleaseDrag();
    return Super::NativeOnPointerUp(Geometry, Event);
}

void UPlayerNotification::ReleaseDrag() {
    if (!std::exchange(mbDragging, false)) return;
    SetClickable(false);
    UTalvornGameInstance::Get()->GetUiUtils()->AddTweener({.Duration = 0.3f,
                                                           .EaseType = EEaseType::QUAD_EASE_OUT,
                                                           .OnUpdate = {this, &UPlayerNotification::SetOffset},
                                                           .OnComplete = {OnReturnedCallback},
                                                           .StartValue = RenderTranslation.X});
}

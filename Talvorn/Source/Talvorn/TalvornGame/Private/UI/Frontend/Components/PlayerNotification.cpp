/*
 * Shows a notification that can be clicked to open the matching menu, or dragged to the left
 * towards its hidden position. A click looks at the stored notification type and opens a menu,
 * with a cached state where the menu should start at a certain tab or character. A drag begins in
 * InterceptsPointerMove, is followed in NativeOnPointerMove and ends in ReleaseDrag, which plays a
 * short tween and then reports through OnReturnedCallback. mbDragging ties these steps together,
 * and the start and end of a drag each take effect once.
 */
#include "UI/Frontend/Components/PlayerNotification.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/ObjectivesMenu.h"
#include "UI/Frontend/Menus/UpgradeMenu.h"
#include "UI/Services/UIUtilities.h"

REFLECT(FPlayerNotificationData) {
    FIELDS(type, titleTxt, descTxt, charCardData);
}

REFLECT(UPlayerNotification) {
    FIELDS(mBtn, mNotificationData);
    FUNCTIONS(OnClick, ReleaseDrag);
}

// The stored copy is what OnClick reads later, so the click target follows the data shown last.
void UPlayerNotification::SetNotificationData(const FPlayerNotificationData& Data) {
    UpdateVisuals(Data);
    mNotificationData = Data;
}

// HitTestInvisible keeps the notification drawn but lets the pointer pass through it.
void UPlayerNotification::SetClickable(bool bClickable) {
    SetVisibility(bClickable ? EVisibility::Visible : EVisibility::HitTestInvisible);
}

void UPlayerNotification::OnClick() {
    UMenuManager& Menus = *UTalvornGameInstance::Get()->GetMenuMgr();
    // A menu that is open already stays as it is, and one that this build lacks is not opened.
    const auto Open = [&](EMenuType Type, UMenuCachedState* State) {
        if (Type != Menus.GetCurrentMenuType() && Menus.HasMenu(Type))
            Menus.TransitionToMenuWithState(Type, State, true);
    };
    // Both objective and achievement notifications lead to the same menu and differ in the tab it
    // starts on. The state is built even if Open then decides not to use it.
    const auto OpenObjectives = [&](FName Tab) {
        auto* State = NewObject<UObjectivesMenuCachedState>();
        State->mStartingTab = Tab;
        Open(EMenuType::EMT_ObjectivesMenu, State);
    };

    using enum EPlayerNotificationType;
    switch (mNotificationData.type) {
        case DailyObjective:
        case AggregateObjectives: OpenObjectives("DailyBtn"); break;
        case Achievement:
        case AggregateAchievements: OpenObjectives("AchievementsBtn"); break;
        case CharacterUnlock:
        case CharacterStarPromote:
            // The upgrade menu needs a character to show, so without a card the click does
            // nothing.
            if (const UCharacterCardData* Card = mNotificationData.charCardData) {
                auto* State = NewObject<UUpgradeMenuCachedState>();
                State->CharID = Card->Name;
                State->IsOwned = Card->IsOwned();
                Open(EMenuType::EMT_UpgradeMenu, State);
            }
            break;
        // An aggregate names no single character, so the collection is opened without a state.
        case AggregateCharacterUpgrades: Open(EMenuType::EMT_CollectionMenu, nullptr); break;
        case RemoteMissionComplete: Open(EMenuType::EMT_RemoteMissionsMenu, nullptr); break;
        default: break;
    }
}

void UPlayerNotification::NativeConstruct() {
    Super::NativeConstruct();
    // The offset at which the notification sits one full width to the left. It is the lower limit
    // for dragging and depends on Width being set by now.
    mHiddenX = -Width;
    mBtn->OnClicked.Add(this, &UPlayerNotification::OnClick);
}

void UPlayerNotification::NativeDestruct() {
    Super::NativeDestruct();
    if (mBtn) mBtn->OnClicked.RemoveAll(this);
}

// Claims pointer moves while a left press is held, so that the drag goes to the notification and
// not to the button inside it. The first such move stores the starting offset and fires
// OnPressedCallback; later moves find mbDragging set and skip both.
bool UPlayerNotification::InterceptsPointerMove(const FPointerEvent& Event) {
    if (!Event.HasLeftPressPoint()) return false;
    if (!std::exchange(mbDragging, true)) {
        mPressX = RenderTranslation.X;
        OnPressedCallback.ExecuteIfBound();
    }
    return true;
}

EReply UPlayerNotification::NativeOnPointerMove(const FGeometry&, const FPointerEvent& Event) {
    if (!mbDragging) return EReply::Unhandled;
    // Pointer positions reach widgets in layout units already, so the travel needs no scaling.
    SetOffset(Clamp(mPressX + Event.GetTravel().X, mHiddenX, 0.0f));
    return EReply::Handled;
}

EReply UPlayerNotification::NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) {
    // A finger that the notification followed is lifted over it.
    ReleaseDrag();
    return Super::NativeOnPointerUp(Geometry, Event);
}

// Ends a drag. The flag is cleared in the same step that tests it, so a second call, or a call
// without a drag, does nothing and starts no second tween.
void UPlayerNotification::ReleaseDrag() {
    if (!std::exchange(mbDragging, false)) return;
    // Input is switched off before the tween starts, so the notification cannot be clicked or
    // grabbed while it moves.
    SetClickable(false);
    UTalvornGameInstance::Get()->GetUiUtils()->AddTweener({.Duration = 0.3f,
                                                           .EaseType = EEaseType::QUAD_EASE_OUT,
                                                           .OnUpdate = {this, &UPlayerNotification::SetOffset},
                                                           .OnComplete = {OnReturnedCallback},
                                                           .StartValue = RenderTranslation.X});
}

#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UCharacterCardData;

DECLARE_ENUM(EPlayerNotificationType, DailyObjective, Achievement, CharacterUnlock, CharacterStarPromote,
             AggregateCharacterUpgrades, AggregateObjectives, AggregateAchievements, RemoteMissionComplete);

struct FPlayerNotificationData {
    DECLARE_STRUCT(FPlayerNotificationData)
    EPlayerNotificationType type = EPlayerNotificationType::DailyObjective;
    FText titleTxt;
    FText descTxt;
    TObjectPtr<UCharacterCardData> charCardData;
};

/// A message that rests beyond the right edge of the screen, and is slid in by its own Width. A tap opens the menu
/// that it is about, and a drag dismisses it.
class UPlayerNotification : public UComponentBase {
    DECLARE_CLASS(UPlayerNotification, UComponentBase)
public:
    void SetNotificationData(const FPlayerNotificationData& Data);
    void SetClickable(bool bClickable);
    void OnClick();
    /// Ends a drag, and slides the notification out of sight.
    void ReleaseDrag();

    SCRIPT_EVENT(UpdateVisuals, void(FPlayerNotificationData data));

    /// The player has begun to drag it away, and it is gone.
    FSimpleDelegate OnPressedCallback;
    FSimpleDelegate OnReturnedCallback;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;
    bool InterceptsPointerMove(const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry&, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnPointerLeave(const FPointerEvent&) override { ReleaseDrag(); }
    void NativeOnPointerCancel(const FPointerEvent&) override { ReleaseDrag(); }

private:
    void SetOffset(float X) { SetRenderTranslation({X, 0.0f}); }

    TObjectPtr<UButton> mBtn;
    FPlayerNotificationData mNotificationData;
    bool mbDragging = false;
    /// Where the drag took it from.
    float mPressX = 0.0f;
    /// The furthest a drag takes it: its own width in from where it rests.
    float mHiddenX = 0.0f;
};

#pragma once

#include "Combat/TalvornBaseLevelScriptActor.h"
#include "OnlineData/CampaignMenuData.h"

class ACameraActor;
class ACampaignBattleLadder;
class ACampaignBattleLadderGroup;

/// The script of the campaign map, a sub-level of the frontend: its ladders, and the camera that slides along them.
class ACampaignLevelScriptActor : public ATalvornBaseLevelScriptActor {
    DECLARE_CLASS(ACampaignLevelScriptActor, ATalvornBaseLevelScriptActor)
public:
    void SetupCampaignLevelScriptActor(ACameraActor* mainCam, ACampaignBattleLadderGroup* battleLadderGroup);
    void Tick(float DeltaSeconds) override;

    /// Replaces the ladders, and with them the camera's range.
    void RebuildBattleLadders(const std::vector<FCampaignNodeListData>& BattleLists, int32 DifficultyIndex);
    std::vector<ACampaignBattleLadder*> GetBattleLadders() const;
    ACampaignBattleLadder* GetMostRecentlyProgressedBattleLadder() const;
    /// The ladder whose last unlocked battle that is, or else the most recently progressed one.
    ACampaignBattleLadder* GetBattleLadderWithBattleID(FName battleID) const;
    ACampaignBattleLadder* GetAdjacentBattleLadder(const ACampaignBattleLadder* Ladder, bool bNext) const;
    void SetLaddersAfterFirstHidden(bool bHide);

    void SetCameraLocation(const FVector& InLocation);
    /// In units per frame; it runs down by itself.
    void SetCameraVelocity(float InVelocity) { CameraVelocity = InVelocity; }
    /// Ends a slide or a blend, which would otherwise pull the view back to the map.
    void StopCamera();
    void MoveCameraHorizontal(float InAmount);
    void MoveCameraToBattleLadder(ACampaignBattleLadder* BattleLadder, bool bIsInstantaneous);
    /// Leaves room beside the ladder for its summary.
    void MoveCameraToBattleLadderOffsetPos(ACampaignBattleLadder* BattleLadder, bool bIsInstantaneous);
    void FocusBattleLadder(ACampaignBattleLadder* Ladder, bool bIsInstantaneous, bool bUseOffset);
    /// Shows the player what MainCamera sees now.
    void RefreshFrontendCameraView();

    /// The script moves MainCamera between the two, on a timeline called "Camera".
    SCRIPT_EVENT(BeginCameraLerpLocation, void(FVector StartinLocation, FVector EndingLocation));
    SCRIPT_EVENT(BeginCameraLerp, void(FTransform StartingTransform, FTransform EndingTransform));

    TObjectPtr<ACameraActor> MainCamera;
    TObjectPtr<ACampaignBattleLadderGroup> BattleLadderGroup;

protected:
    void BeginPlay() override;

private:
    void StreamArtLevel();
    void MoveCameraTo(const ACampaignBattleLadder* Ladder, float OffsetX, bool bIsInstantaneous);

    float CameraMinX = 0.0f;
    float CameraMaxX = 0.0f;
    float CameraVelocity = 0.0f;
};

#pragma once

#include "App/BaseGameMode.h"
#include "UI/Scene/FrontendTypes.h"
#include "World/PlayerController.h"

class ACameraActor;
class ACampaignLevelScriptActor;
class AStaticMeshActor;
class AStoreLevelScriptActor;
class UPlayerProfile;
class ATargetPoint;
class UCameraComponent;
class UScopedFPSTracker;

/// The game mode of the level in which all menus run. Its levels register their cameras and spawn points here.
class AFrontendGameMode : public ABaseGameMode {
    DECLARE_CLASS(AFrontendGameMode, ABaseGameMode)
public:
    AFrontendGameMode();
    /// Null outside the frontend.
    static AFrontendGameMode* Get(const UObject* WorldContext);

    void StartPlay() override;
    void Tick(float DeltaSeconds) override;
    void OnGameInstanceReady() override;

    // A later registration of a type replaces the earlier one.
    void AddCamera(EFrontendCameraType InType, ACameraActor* InCameraActor);
    void AddCharacterViewSpawnPoint(ECharacterSpawnPointType InType, ATargetPoint* InTargetPoint);
    /// Makes the player look through that camera, from the Default camera's place.
    void SetReferences(ACameraActor* InMainCamera, AStaticMeshActor* InBackgroundMesh);

    /// Cuts to the place of a registered camera. The background shows for all but the campaign map's.
    void SwitchToCamera(EFrontendCameraType Type);
    /// Null for a type that the level has not registered.
    ATargetPoint* GetCharacterViewerSpawnPoint(ECharacterSpawnPointType Type) const;
    ACameraActor* GetMainCam() const;
    UCameraComponent* GetMainCameraComponent() const;

    AStoreLevelScriptActor* GetStoreLevelScriptActor() const;
    void SetStoreLevelScriptActor(AStoreLevelScriptActor* InStoreMapLevelScriptActor);
    ACampaignLevelScriptActor* GetCampaignLevelScriptActor() const;
    void SetCampaignLevelScriptActor(ACampaignLevelScriptActor* InCampaignMapLevelScriptActor);

    std::map<EFrontendCameraType, TObjectPtr<ACameraActor>> CameraMap;
    std::map<ECharacterSpawnPointType, TObjectPtr<ATargetPoint>> CharacterViewerSpawnPointMap;

private:
    void EnterMenus();
    void TakeCurrentDay(const UPlayerProfile* Profile);
    void CheckForNewDay();

    TObjectPtr<ACameraActor> MainCamera;
    TObjectPtr<AStaticMeshActor> BackgroundMesh;
    TObjectPtr<ACampaignLevelScriptActor> CampaignLevelScriptActor;
    TObjectPtr<AStoreLevelScriptActor> StoreLevelScriptActor;
    TObjectPtr<UScopedFPSTracker> FPSTracker;
    /// The player's day, by the server's clock, on which this visit of the frontend began.
    FDateTime CurrentLocalDay;
    /// Whether `CurrentLocalDay` is a signed-in player's day. Signed out it is the device's date, which may be a day
    /// behind the player's, so each is compared only with its own kind.
    bool bKnowsPlayersDay = false;
    bool bHasStartedPlay = false;
};

class AFrontendPlayerController : public APlayerController {
    DECLARE_CLASS(AFrontendPlayerController, APlayerController)
public:
    AFrontendPlayerController();

protected:
    void BeginPlay() override;
};

#pragma once

#include "Animation/SkeletalMeshActor.h"
#include "GameEnums.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"

class ACharacterProp;
class ACharacterPropAnimated;
class UAnimMontage;
class UCharacterVisualTemplate;
class UCurveFloat;
class UMaterialInterface;
class UParticleSystemComponent;
class UTexture2D;
struct FVisualTemplateTemplateAnimatedPropDef;

struct FViewerMeshAnimatedPropResources {
    DECLARE_STRUCT(FViewerMeshAnimatedPropResources)
    TObjectPtr<ACharacterPropAnimated> AnimatedCharacterProp;
    TObjectPtr<UAnimMontage> UpgradeCelebrationMontage;
    TObjectPtr<UAnimMontage> RewardCelebrationMontage;
};

/// One figure of the frontend, dressed from its visual template. Like every figure, it looks along its Y axis.
class ACharacterViewerMesh : public ASkeletalMeshActor {
    DECLARE_CLASS(ACharacterViewerMesh, ASkeletalMeshActor)
public:
    /// Called once, after MeshLook and CharacterVisual are set. Without a template the figure stays empty.
    void Init(EMenuType MenuType, bool bMirror, bool bSpawnProps);
    void Tick(float DeltaSeconds) override;

    /// Returns the montage's length, or 0 when the figure has none to play.
    float PlayRewardCelebration(float PlayRate);
    void SetPropsHidden(bool bAreHidden);
    void SetPropsMaterial(UMaterialInterface* Material);

    /// Null changes nothing.
    void ApplyGradientTexture(UTexture2D* GradientTexture);
    /// Makes the rim glow in another colour for Duration, which includes the glow's own two blends. The figure's own
    /// rim fades out before it, and in again after it.
    void ApplyTemporaryGradient(UTexture2D* TempGradientTexture, float Duration, UCurveFloat* NewFresnelExpCurve,
                                float RimBrightness, float OriginalBlendOut, float TempBlendIn, float TempBlendOut,
                                float OriginalBlendIn);

    ECharacterMeshType MeshLook = ECharacterMeshType::Basic;
    TObjectPtr<UCharacterVisualTemplate> CharacterVisual;
    std::vector<TObjectPtr<UMaterialInterface>> DefaultMaterials;
    std::vector<TObjectPtr<ACharacterProp>> CharacterProps;
    std::vector<FViewerMeshAnimatedPropResources> AnimatedCharacterProps;
    std::vector<TObjectPtr<UParticleSystemComponent>> TraitParticleSysComp;
    FVector MenuScale{1, 1, 1};
    FRotator MenuRotation;
    TObjectPtr<UAnimMontage> UpgradeCelebrationAnim;
    TObjectPtr<UAnimMontage> RewardCelebrationAnim;
    TSubclassOf<UAnimInstance> LoadedAnimBluePrint;
    TObjectPtr<UTexture2D> OriginalGradient;
    TObjectPtr<UTexture2D> TempGradient;
    TObjectPtr<UCurveFloat> FresnelExpCurve;

protected:
    void EndPlay(EEndPlayReason Reason) override;

private:
    struct FCountdown {
        explicit FCountdown(float Seconds) : Length(Seconds), Left(Seconds) {}
        bool IsRunning() const { return Left > 0; }
        /// Returns the share that is left, which ends at 0.
        float Advance(float Seconds);

        float Length;
        float Left;
    };

    struct FGlow {
        float OriginalRim;
        float TargetRim;
        FCountdown OriginalOut;
        FCountdown TempIn;
        FCountdown Temp;
        float TempOutSeconds;
        FCountdown OriginalIn;
    };

    void ReadMenuSpecifics(EMenuType MenuType);
    void PutOnSkin();
    void SpawnProps();
    void SpawnTraitParticles();
    void SpawnAnimatedProp(const FVisualTemplateTemplateAnimatedPropDef& Definition);
    void SetUpAnimation(USkeletalMeshComponent& Mesh, TSubclassOf<UAnimInstance> AnimClass) const;
    void PlaceForMenu(EMenuType MenuType);
    void AttachProps();

    /// The figure's own mesh, and those of its animated props.
    std::vector<USkeletalMeshComponent*> GetLitMeshes() const;
    std::vector<AActor*> GetAllProps() const;
    void SetScalarOnMaterials(FName Parameter, float Value);
    void StartGlow();
    void TickGlow(float DeltaSeconds);
    void EndGlow();
    void FadeOriginalRimIn(float DeltaSeconds);

    bool m_bMirrored = false;
    EFrontendLoopingAnimType m_IdleType = EFrontendLoopingAnimType::Idle;
    /// Present while a temporary gradient runs.
    std::optional<FGlow> m_Glow;
};

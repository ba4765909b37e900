/*
 * Declares light components, and actors that carry one each. The setters only store values; Draw
 * reads what it needs from them whenever the scene is built, so a change shows at the next Draw.
 */
#pragma once

#include "World/Actor.h"
#include "World/Visual/PrimitiveComponent.h"

DECLARE_ENUM(EComponentMobility, Static, Stationary, Movable);

// Abstract: the derived lights decide in Draw which of these shared values matter.
class ULightComponent : public UPrimitiveComponent {
    DECLARE_CLASS(ULightComponent, UPrimitiveComponent)
public:
    void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }
    void SetLightColor(FLinearColor NewColor) { LightColor = NewColor; }
    void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }
    void SetMobility(EComponentMobility NewMobility) { Mobility = NewMobility; }

    // For a point light, the default of 1 gives a faint glow with an alpha of 0.06.
    float Intensity = 1;
    FLinearColor LightColor{1, 1, 1, 1};
    EComponentMobility Mobility = EComponentMobility::Static;
    // Turning this off on a directional light makes its Draw disable shadows for the scene.
    bool CastShadows = true;
    bool CastDynamicShadows = true;
    bool bCastModulatedShadows = false;
    float ShadowBias = 0.5f;
};

/// Shown as a glow, at its brightest from an intensity of 10.
class UPointLightComponent : public ULightComponent {
    DECLARE_CLASS(UPointLightComponent, ULightComponent)
public:
    void SetAttenuationRadius(float Radius) { AttenuationRadius = Radius; }
    void SetLightFalloffExponent(float Exponent) { LightFalloffExponent = Exponent; }
    void Draw(FSceneBuilder& Scene) const override;

    // The glow's radius is 0.6 of this, so 250 gives 150.
    float AttenuationRadius = 250;
    float LightFalloffExponent = 2;
    bool bUseInverseSquaredFalloff = true;
};

/// The sun. Figures carry their own key light, so all it decides is whether they have shadows.
class UDirectionalLightComponent : public ULightComponent {
    DECLARE_CLASS(UDirectionalLightComponent, ULightComponent)
public:
    void Draw(FSceneBuilder& Scene) const override;
};

class APointLight : public AActor {
    DECLARE_CLASS(APointLight, AActor)
public:
    APointLight();

    // Also the root, so the glow sits where the actor is.
    TObjectPtr<UPointLightComponent> PointLightComponent;
};

class ADirectionalLight : public AActor {
    DECLARE_CLASS(ADirectionalLight, AActor)
public:
    ADirectionalLight();

    // Its place and colour play no part in Draw.
    TObjectPtr<UDirectionalLightComponent> LightComponent;
};

/*
 * Turns lights into what the scene can show: a point light adds a glow sprite, and a directional
 * light can switch shadows off. The two light actors each make their component in the constructor
 * and use it as their root.
 */
#include "World/Visual/Lights.h"

#include "World/Visual/SceneBuilder.h"

REFLECT(ULightComponent) {
    ABSTRACT();
    FIELDS(Intensity, LightColor, CastShadows);
}

REFLECT(UPointLightComponent) {
    FIELDS(AttenuationRadius, LightFalloffExponent);
}

void UPointLightComponent::Draw(FSceneBuilder& Scene) const {
    // The alpha grows with intensity up to 0.6: an intensity of 5 gives 0.3, and 10 or more gives
    // 0.6.
    const FSceneBuilder::FSprite Glow{.Location = GetComponentLocation(),
                                      .Radius = AttenuationRadius * 0.6f,
                                      .Color = LightColor.WithAlpha(Clamp(Intensity / 10, 0, 1) * 0.6f)};
    Scene.AddSprite(Glow);
}

REFLECT(UDirectionalLightComponent) {}

void UDirectionalLightComponent::Draw(FSceneBuilder& Scene) const {
    // A light can only turn shadows off here, never ask for them.
    if (!CastShadows) Scene.DisableShadows();
}

REFLECT(APointLight) {
    FIELD(PointLightComponent);
}

APointLight::APointLight() {
    PointLightComponent = CreateDefaultSubobject<UPointLightComponent>("LightComponent0");
    SetRootComponent(PointLightComponent);
}

REFLECT(ADirectionalLight) {
    FIELD(LightComponent);
}

ADirectionalLight::ADirectionalLight() {
    LightComponent = CreateDefaultSubobject<UDirectionalLightComponent>("LightComponent0");
    SetRootComponent(LightComponent);
}

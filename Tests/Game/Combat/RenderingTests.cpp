/*
 * Checks that visual changes made during a fight wear off or can be undone: a light flash over
 * time, and a cinematic's material and depth of field settings on request.
 */
#include "App/PerformanceSystem.h"
#include "Combat/Rendering/CombatPointLight.h"
#include "Combat/Rendering/CombatRenderingFX.h"
#include "Combat/Rendering/EnvironmentRenderSettings.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Support/Game/TestFight.h"
#include "World/Visual/Material.h"

#include <gtest/gtest.h>

namespace {

TEST(FightRendering, AFlashHoldsFadesAndGoesOut) {
    FTestFight Fight;
    const UPointLightComponent& Light =
        *(Fight.Mode().CombatLight = Fight.Spawn<ACombatPointLight>())->PointLightComponent;
    EXPECT_FALSE(Light.IsVisibleInWorld());

    Fight.Hero().PlayLightFX(
        {.Duration = 0.5f, .FadeTime = 1, .Intensity = 8, .Offset = {0, 0, 90}, .CenterBetween = true}, {},
        &Fight.Foe());
    EXPECT_NEAR(Light.GetComponentLocation().Y,
                (Fight.Hero().GetActorLocation().Y + Fight.Foe().GetActorLocation().Y) / 2, 0.01f);
    // The flash holds 8 for 0.5 seconds and then fades for 1. At 1.0 seconds half the fade is
    // done, leaving 4, and at 1.6 it is past its end at 1.5.
    Fight.Run(0.4f);
    EXPECT_EQ(Light.Intensity, 8);
    Fight.Run(0.6f);
    EXPECT_TRUE(Light.IsVisibleInWorld());
    EXPECT_NEAR(Light.Intensity, 4, 0.2f);
    Fight.Run(0.6f);
    EXPECT_FALSE(Light.IsVisibleInWorld());
}

TEST(FightRendering, WhatACinematicChangesIsRestoredToTheMapsOwn) {
    FTestFight Fight;
    UWorld* World = &Fight.World();
    // The volume and the render settings must exist before SetupLevel, which is handed the volume
    // and prepares the level's own values.
    auto* Volume = Fight.Spawn<APostProcessVolume>();
    Fight.Spawn<AEnvironmentRenderSettings>();
    UPerformanceSystem::SetupLevel({Volume}, nullptr, World, false);
    const auto GetDiffuse = [&] {
        return Fight.Mode().GetRenderFX()->targetCollectionInstance->GetScalarParameterValue("FXLightDiffuseMin");
    };
    const float OwnDiffuse = GetDiffuse();
    ASSERT_NE(OwnDiffuse, 0.0f);

    ATalvornLevelScriptActor::OnTeleportCameraCut(World, true);
    UCombatRenderingFX::SetDofDistance(World, 300);
    EXPECT_EQ(GetDiffuse(), 1.0f);
    EXPECT_EQ(Volume->Settings.DepthOfFieldFocalDistance, 300);

    ATalvornLevelScriptActor::OnTeleportCameraCut(World, false);
    UCombatRenderingFX::ResetDofDistance(World);
    EXPECT_EQ(GetDiffuse(), OwnDiffuse);
    // Resetting is judged by the override flag, not by the distance, which may keep its old
    // number.
    EXPECT_FALSE(Volume->Settings.bOverride_DepthOfFieldFocalDistance);
}

}  // namespace

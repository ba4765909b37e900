-- The store's chest: it drops in, turns slowly, and when opened spins up, whitens and bursts.
local S = require "Art.Shapes"
local Colors = require "Art.Chest"

local WOOD, LID, BRASS, GLOW = Colors.Wood, Colors.Lid, Colors.Brass, Colors.Glow
local DROP_SECONDS, OPEN_SECONDS = 0.6, 1.1
local IDLE_SPIN, OPENING_SPIN = 14, 900

local body = S.Mesh({
  S.Block({ { -30, 0 }, { -30, 30, 48 }, { 4, 30, 48 }, { 4, 0 } }, WOOD),
  S.Block({ { 4, 0 }, { 4, 30.5, 48.5 }, { 12, 30.5, 48.5 }, { 27, 24.5, 48.5 }, { 34, 12.5, 48.5 }, { 34, 0 } }, LID),
  S.Block({ { 2, 31, 49 }, { 7, 31, 49 } }, BRASS, { Surface = "Metal", bCoating = true, bOneSided = true }),
  S.Box(4, 14, 16, BRASS, { Location = { -31, 0, 2 }, Surface = "Metal" }),
  -- Brass on the front corners, clear of the body so that it never shows through.
  S.Box(3, 6, 62, BRASS, { Location = { -31.5, -45, 1 }, Surface = "Metal" }),
  S.Box(3, 6, 62, BRASS, { Location = { -31.5, 45, 1 }, Surface = "Metal" }),
  S.Ball({ 3, 4, 4 }, "#3a2414", { Location = { -33.5, 0, 0 } }),
}, { Class = "USkeletalMesh" })

return {
  Extends = "AStoreChest",
  SkeletalMeshComponent = { SkeletalMesh = body },
  DiskMeshComponent = {
    StaticMesh = S.Mesh { S.Drum(66, 3, GLOW, { Location = { 0, 0, -52 }, Sides = 24, Surface = "Glow" }) },
  },
  LightRayMeshComponent = { StaticMesh = S.Mesh { S.Halo(150, GLOW .. "50", { Bias = -200 }) } },
  Events = {
    K2_BeginIntroSequence = function(self)
      local from, to = self.SpawnLocation, self.LevelScriptActor.ChestIdleTargetPoint:GetActorLocation()
      self:PlayTimeline("Drop", DROP_SECONDS, function(alpha)
        self:SetActorLocation { to.X, to.Y, from.Z + (to.Z - from.Z) * alpha }
      end, function()
        self:SetIdleLocation(to)
        self:SetRotationalVelocity { 0, IDLE_SPIN, 0 }
        self:FinishIntroSequence()
      end)
    end,

    K2_BeginOpeningSequence = function(self)
      local mesh = self.SkeletalMeshComponent
      self:PlayTimeline("Open", OPEN_SECONDS, function(alpha)
        self:SetRotationalVelocity { 0, IDLE_SPIN + OPENING_SPIN * alpha, 0 }
        mesh:SetVectorParameterValueOnMaterials("Flash", { 1, 1, 1, alpha })
      end, function()
        for _, part in ipairs { mesh, self.DiskMeshComponent, self.LightRayMeshComponent } do part:SetVisibility(false) end
        self:ActivateOpeningParticles()
        if self.OpeningData then
          self:GetWorld():GetFirstPlayerController().PlayerCameraManager:PlayCameraShake(self.OpeningData.CameraShakeClass)
        end
        self:FinishOpeningSequence()
      end)
    end,
  },
}

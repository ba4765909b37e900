-- A character behind the menus. It materialises out of a silhouette of light, which is its phase-in copy.
local FX = require "Art.Effects"

local LIGHT = "#bfe6ff"

local function show(mesh, shown)
  mesh:SetActorHiddenInGame(not shown)
  mesh:SetPropsHidden(not shown)
end

--- Fades the silhouette in, swaps the figure in under it, and fades it out again.
local function materialise(self, done)
  local function shine(opacity) self.PhaseInCharacterMaterialDynmaic:SetScalarParameterValue("Opacity", opacity) end

  show(self.CharacterMesh, false)
  show(self.CharacterMesh_PhaseIn, true)
  shine(0)
  self:SetParticlesActive(self.PhaseInParticlesComponent, true)
  self:PlayTimeline("PhaseIn", self.PhaseInDuration, shine, function()
    show(self.CharacterMesh, true)
    self:SetParticlesActive(self.PhaseInParticlesComponent, false)
    self:SetParticlesActive(self.PhaseInCompleteParticlesComponent, true)
    self:PlayTimeline("PhaseOut", self.PhaseOutDuration, function(alpha) shine(1 - alpha) end, function()
      show(self.CharacterMesh_PhaseIn, false)
      if done then done() end
    end)
  end)
end

local function celebrate(self, report)
  materialise(self, function()
    self:Delay(self.CharacterMesh:PlayRewardCelebration(1), function() self[report](self) end)
  end)
end

return {
  Extends = "AMenuCharacterViewer",
  PhaseInDuration = 0.25,
  PhaseOutDuration = 0.3,
  PhaseInCharacterMaterialConstant = { Class = "UMaterial", Vectors = { Flash = LIGHT } },
  PhaseInParticlesComponent = { Template = FX.Aura(LIGHT) },
  PhaseInCompleteParticlesComponent = { Template = FX.Surge(LIGHT) },
  Events = {
    K2_BeginPhaseInSequence = function(self) materialise(self) end,
    K2_BeginPromoteSequence = function(self) celebrate(self, "OnPromoteAnimationComplete") end,
    K2_BeginRewardSequence = function(self) celebrate(self, "OnRewardAnimationComplete") end,
  },
}

-- The store's stage: a sub-level of the frontend, in the middle of its hall.
local BLEND_SECONDS = 0.5

local function camera(name, distance, height, side)
  return {
    Name = name, Actor = { Extends = "ACameraActor", InitialFieldOfView = 50 },
    Location = { -distance, side or 0, height }, Rotation = { -4, 0, 0 },
  }
end

return {
  Class = "UMap",
  Actors = {
    camera("MainCamera", 700, 160),
    -- A chest on sale stands left of the panel that sells it, in the middle of the room that panel leaves.
    camera("DefaultCamera", 700, 160, 140),
    camera("SingleChestViewerCamera", 520, 150),
    camera("MultiChestViewerCamera", 640, 160),
    camera("CharacterViewerCamera", 680, 155),
    { Name = "ChestSpawnTargetPoint", Actor = "ATargetPoint", Location = { 0, 0, 420 }, Rotation = { 0, -25, 0 } },
    { Name = "ChestIdleTargetPoint", Actor = "ATargetPoint", Location = { 0, 0, 115 } },
    { Name = "RewardSpot", Actor = "ATargetPoint", Rotation = { 0, 75, 0 } },
  },
  LevelScript = {
    Extends = "AStoreLevelScriptActor",
    ChestBlueprint = "/Game/UI/Scene/Chest",
    Events = {
      ReceiveBeginPlay = function(self) self.FrontendGameMode:AddCharacterViewSpawnPoint("Store", self.RewardSpot) end,

      BeginCameraLerp = function(self, from, to)
        self:PlayTimeline("Move", BLEND_SECONDS, function(alpha)
          self.MainCamera:BlendActorTransform(from, to, alpha)
          self:RefreshFrontendCameraView()
        end, function() self:OnFinishCameraLerp() end)
      end,
      BeginCameraZoom = function(self, from, to)
        self:PlayTimeline("Zoom", BLEND_SECONDS, function(alpha)
          self:GetFrontendCamera():SetFieldOfView(from + (to - from) * alpha)
        end)
      end,

      K2_BeginChestOpeningSequence = function(self)
        local opening = self.Chest and self.Chest.OpeningData
        if opening then self:BeginCameraZoomIn(opening.FOVZoomAmount) end
      end,
      PlayChestOpenMusic = function(self, music) self.Music = self:PlayMusic(music, 1, 1) end,
      StopChestOpenMusic = function(self)
        if IsValid(self.Music) then self.Music:FadeOut(0.3) end
      end,
    },
  },
}

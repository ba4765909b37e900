-- The hall behind the menus: the first map, and where every fight and restart leads.
-- It is seen from -X. A character looks along its spawn point's Y axis, so a yaw of 90 faces the camera.
local Stage = require "Art.Stage"

local BLEND_SECONDS = 0.6
-- Where the upgrade menu's camera stands: for the raid, far enough back and across the hall that both sides fit left
-- of its panel and above its team's cards; for the roster, off centre by as much as the upgrade menu's right panel is
-- wider than its left one, so that the fighter stands in the gap between them.
local RAID_AT, ROSTER_AT = { -700, 110, 130 }, { -540, 25, 130 }

local function camera(name, location)
  return { Name = name, Actor = { Extends = "ACameraActor", InitialFieldOfView = 50 }, Location = location, Rotation = { -3, 0, 0 } }
end

local function spot(name, y, yaw)
  return { Name = name, Actor = "ATargetPoint", Location = { 0, y, 0 }, Rotation = { 0, yaw, 0 } }
end

local CAMERAS = {
  Default = "HallCamera", Challenge = "BesidePanelCamera", RaidSelection = "RaidSelectionCamera",
  RaidLog = "BesidePanelCamera",
  Prefight = "FaceOffCamera", RaidPrefight = "FaceOffCamera",
  Upgrade = "MainCamera",
}
local SPOTS = { Default = "MiddleSpot", PlayerSide = "PlayerSpot", EnemySide = "EnemySpot" }

return {
  Class = "UMap",
  GameMode = "AFrontendGameMode",
  Actors = Stage.Actors("Hall", {
    camera("View", { -620, 0, 140 }),
    camera("HallCamera", { -620, 0, 140 }),
    camera("FaceOffCamera", { -640, 0, 125 }),
    -- For the menus whose panel takes the right of the screen, as the challenge's and the raid log's do: the one
    -- fighter stands in the middle of what is left.
    camera("BesidePanelCamera", { -620, 145, 140 }),
    -- The raid's enemies: the boss stands between the sub-bosses and its own card, below the difficulties.
    camera("RaidSelectionCamera", { -620, -50, 170 }),
    -- The upgrade menu's: the one that moves, and the two ends of its way. The raid's two sides are seen from it too.
    camera("MainCamera", RAID_AT),
    camera("DefaultCamera", RAID_AT),
    camera("HeroPromoteCamera", { -560, 0, 135 }),
    spot("MiddleSpot", 0, 70),
    spot("PlayerSpot", -105, 25),
    spot("EnemySpot", 105, 155),
  }),
  SubLevels = {
    { Path = "/Game/Maps/Store", bVisible = true },
    { Path = "/Game/Maps/CampaignMap", bVisible = true },
  },
  LevelScript = {
    Extends = "AFrontendLevelScriptActor",
    Events = {
      ReceiveBeginPlay = function(self)
        local frontend = self:GetFrontendGameMode()
        for type, name in pairs(CAMERAS) do frontend:AddCamera(type, self:FindActor(name)) end
        for type, name in pairs(SPOTS) do frontend:AddCharacterViewSpawnPoint(type, self:FindActor(name)) end
        frontend:SetReferences(self.View, self.HallScenery)
      end,
      ShowRosterLevel = function(self, show)
        local to = show and ROSTER_AT or RAID_AT
        for _, end_of_way in ipairs { self.MainCamera, self.DefaultCamera } do
          local at = end_of_way:GetActorLocation()
          at.X, at.Y, at.Z = to[1], to[2], to[3]
          end_of_way:SetActorLocation(at)
        end
      end,
      StartLevelMusic = function(self) self.Music = self.Music or self:PlayMusic("/Game/Audio/MenuMusic", 1, 1) end,
      StopLevelMusic = function(self)
        if self.Music then self.Music:FadeOut(0.5) end
        self.Music = nil
      end,

      BeginCameraLerp = function(self, from, to)
        self:PlayTimeline("Move", BLEND_SECONDS, function(alpha)
          self.MainCamera:BlendActorTransform(from, to, alpha)
          self:RefreshFrontendCameraView()
        end, function() self:OnFinishCameraLerp() end)
      end,
      BeginUpgradeCameraZoom = function(self, from, to)
        self:PlayTimeline("Zoom", BLEND_SECONDS, function(alpha)
          self:GetFrontendCamera():SetFieldOfView(from + (to - from) * alpha)
        end)
      end,
      SpawnPromoteParticleSystem = function(self)
        LoadClass("UGameplayStatics"):SpawnEmitterAtLocation(self, "/Game/Effects/Surge_Armor", self.MiddleSpot:GetActorLocation())
      end,
    },
  },
}

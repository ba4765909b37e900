-- The campaign map, a sub-level of the frontend. It floats far from the hall, and is seen along -Y.

local Shapes = require "Art.Shapes"
local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color = palette.Color
local origin_y, max_nodes = -30000, 8

local function effect(emitter) return { Class = "UParticleSystem", Emitters = { emitter } } end

local function glow(tint, size, alpha)
  local lit = palette.Alpha(tint, alpha)
  return effect { Shape = "Glow", bLooping = true, Count = 2, Lifetime = 2.4, Size = size, EndSize = size * 1.15,
    Color = lit, EndColor = palette.Alpha(tint, 0) }
end

local function gem()
  local profile = { { -19, 0 }, { 0, 14 }, { 19, 0 } }
  return Shapes.Mesh {
    Shapes.Loft(profile, color.White, { Sides = 6, bFaceted = true, Ink = 1.2 }),
    Shapes.Halo(34, palette.Alpha(color.White, 0.3)),
  }
end

local function state_color(node)
  if node:GetIsLocked() then return color.Faint end
  return node:GetIsCompleted() and color.Good or color.Gold
end

--- The battle to play next is lit, and sends out rings.
local function mark_current(self)
  if self:GetIsCompleted() then return end
  self:AddComponent {
    Extends = "UParticleSystemComponent",
    Template = effect { Shape = "Ring", bLooping = true, Count = 2, Lifetime = 1.4, Size = 16, EndSize = 50,
      Color = color.Gold, EndColor = palette.Alpha(color.Accent, 0) },
  }
end

local battle_node = {
  Extends = "ACampaignBattleNodeNormal",
  BeamClearance = 20,
  NodeMeshComponent = { StaticMesh = gem(), OverrideMaterials = { { Class = "UMaterial" } } },
  Events = {
    OnProgressionStateSet = function(self)
      self.NodeMeshComponent:SetVectorParameterValueOnMaterials("Tint", state_color(self))
    end,
    SetAsCurrentBattleInLadder = mark_current,
  },
}

local boss_node = {
  Extends = "ACampaignBattleNodeBoss",
  BeamClearance = 54,
  CharacterPortraitBillboardComponent = {
    Size = { 78, 78 },
    OverrideMaterials = { { Class = "UMaterial", Layers = {
      { Parameter = "Portrait", Texture = "/Game/UI/Icons/Skull", Position = { 0.05, 0.05 }, Size = { 0.9, 0.9 } },
      { Texture = art.Texture(64, 64, art.Path("M8 3h48l5 5v48l-5 5H8l-5-5V8z", "none", color.Gold, 4)) },
    } } },
  },
  Events = {
    OnProgressionStateSet = function(self)
      self.CharacterPortraitBillboardComponent:SetScalarParameterValueOnMaterials("Grey", self:GetIsLocked() and 0.8 or 0)
    end,
    SetAsCurrentBattleInLadder = mark_current,
  },
}

local function star(across)
  return {
    Size = { 24, 24 }, RelativeLocation = { across, 0, 0 },
    FilledRatingTexture = "/Game/UI/Icons/Star", UnfilledRatingTexture = "/Game/UI/Icons/StarEmpty",
    OverrideMaterials = { { Class = "UMaterial", Layers = { { Parameter = "Sprite" } } } },
  }
end

local rating = {
  Extends = "ACampaignBossBattleRatingIndicator",
  PieceOneComponent = star(-26), PieceTwoComponent = star(0), PieceThreeComponent = star(26),
}

local function held(actor, location)
  return { ChildActorClass = actor, RelativeLocation = location }
end

--- The nodes zigzag up to the boss.
local function ladder(count)
  local nodes, foot, top = {}, -125, 85
  for index = 1, count - 1 do
    local height = foot + (top - 25 - foot) * (index - 1) / (count - 1)
    local node = held(battle_node, { (index % 2 == 1 and -1 or 1) * (95 - 7 * index), 0, height })
    node.Extends = "UChildActorComponent"
    nodes[index] = node
  end
  return {
    Extends = "ACampaignBattleLadder",
    Components = nodes,
    BossBattleChildActor = held(boss_node, { 0, 10, top }),
    BossRatingComponent = held(rating, { 0, 12, top + 54 }),
    TouchCollisionBox = { BoxExtent = { 135, 0, 160 } },
    NormalDifficultyColor = color.Azure, HeroicDifficultyColor = color.Bad,
    LineParticleTemplate = effect { Shape = "Beam", bLooping = true, Lifetime = 1, Size = 2.5, EndSize = 2.5,
      Color = palette.Alpha(color.Cyan, 0.7), EndColor = palette.Alpha(color.Cyan, 0.7) },
    SphereParticleComponent = { Template = glow(color.Violet, 105, 0.45), RelativeLocation = { 0, -30, top } },
    UnlockedSphereParticleComponent = { Template = glow(color.Accent, 115, 0.6), RelativeLocation = { 0, -30, top } },
  }
end

local variants = { { Varients = {} } }
for count = 1, max_nodes do variants[count + 1] = { Varients = { ladder(count) } } end

--- Stars, far behind the ladders.
local function heavens()
  local shapes = {}
  for index = 1, 160 do
    local across, up = index * 0.7548777 % 1, index * index * 0.0569840 % 1
    table.insert(shapes, Shapes.Halo(5 + index * 7 % 9, color.White, { Location = { 1500 - 4500 * across, -1400, 1300 * up - 650 } }))
  end
  return Shapes.Mesh(shapes, { Layer = "Backdrop" })
end

local sky = {
  Extends = "ASky",
  Bands = { { -13, "#5a2f86" }, { -8, "#35297a" }, { 0, "#1c2060" }, { 12, "#0b0e2e" } },
}

local function blend_camera(self, move)
  self:PlayTimeline("Camera", 0.45, function(alpha)
    move(alpha)
    self:RefreshFrontendCameraView()
  end)
end

return {
  Class = "UMap",
  Actors = {
    { Actor = sky, Location = { 0, origin_y, 0 } },
    { Actor = { Extends = "AStaticMeshActor", Mesh = heavens() }, Location = { 0, origin_y, 0 } },
    { Name = "MainCamera", Actor = "ACameraActor", Location = { 0, origin_y + 820, 15 }, Rotation = { 0, -90, 0 } },
    { Name = "BattleLadderGroup", Location = { 0, origin_y, 0 },
      -- Far enough apart that, while a battle's summary stands on the left, the next ladder is off the screen
      -- rather than under the summary.
      Actor = { Extends = "ACampaignBattleLadderGroup", BattleLadderVarients = variants, DistanceBetweenLadders = 700 } },
  },
  LevelScript = {
    Extends = "ACampaignLevelScriptActor",
    Events = {
      BeginCameraLerpLocation = function(self, from, to)
        blend_camera(self, function(alpha)
          self.MainCamera:SetActorLocation { from.X + (to.X - from.X) * alpha, to.Y, to.Z }
        end)
      end,
      BeginCameraLerp = function(self, from, to)
        blend_camera(self, function(alpha) self.MainCamera:BlendActorTransform(from, to, alpha) end)
      end,
    },
  },
}

-- The gallery on a stage: two figures, and buttons that step through the fighters and their moves, the line-ups of
-- every card and every thug, and the stages. Gallery is on the first stage, Gallery_STAGE on each of the others.
local Moves = require "Art.Moves"
local Roster = require "Art.Roster"
local Stage = require "Art.Stage"
local ui = require "UI.Theme"

local function press(action)
  return function(self)
    local gallery = self:GetOuter()
    gallery[action](gallery)
    self.Caption:SetText(gallery.Caption)
  end
end

local controls = {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Title { "Caption", Align = "TopCenter", Margin = ui.Space.L, Outline = true },
    ui.Row { Align = "BottomCenter", Margin = ui.Space.M, Spacing = ui.Space.M,
      ui.Button { "NextFighter", Text = "Next fighter", OnClicked = "NextFighter" },
      ui.Button { "NextMove", Text = "Next move", OnClicked = "NextMove" },
      ui.Button { "NextLineup", Text = "Line-up", Icon = "Team", OnClicked = "NextLineup" },
      ui.Button { "NextStage", Text = "Stage", Icon = "Map", OnClicked = "NextStage" },
      ui.Button { "PlayMove", Kind = "Primary", Text = "Play", OnClicked = "PlayMove" },
      ui.Button { "ShowWidgets", Text = "Widgets", Icon = "Cards",
        OnClicked = function(self) self:GetOuter():ShowNextWidgetPage() end },
    },
  },
  Functions = {
    NextFighter = press "NextFighter", NextMove = press "NextMove", PlayMove = press "PlayMove", NextLineup = press "NextLineup",
    NextStage = function(self) self:GetOuter():NextStage() end,
  },
}

local function dress(actor, key, bMirrored)
  local figure, style = actor.SkeletalMeshComponent, Roster.Get(key).Style
  figure:SetSkeletalMesh(Roster.MeshPath(key))
  figure:SetAnimInstanceClass { Extends = "UAnimInstance", bShowMirrored = bMirrored, Loops = { Idle = Moves.Loop("Idle", style) } }
end

-- The line-ups: every card, then every thug, in rows that step back from the camera.
local LINEUPS = { { Name = "Cards", Row = 10 }, { Name = "Thugs", Row = 5 } }
local SPACING, ROW_DEPTH = 118, 320

local function lineupKeys(name)
  local keys = {}
  for _, key in ipairs(Roster.Keys) do
    if Roster.IsThug(key) == (name == "Thugs") then keys[#keys + 1] = key end
  end
  return keys
end

local lineupActors = {}
for index = 1, #Roster.Keys do
  lineupActors[index] = { Name = "Lineup" .. index, Actor = { Extends = "ASkeletalMeshActor", bHidden = true } }
end

local function galleryName(stage) return stage == Stage.Arenas[1] and "Gallery" or "Gallery_" .. stage end

return function(stage)
  local following = Stage.Arenas[1]
  for index, name in ipairs(Stage.Arenas) do
    if name == stage then following = Stage.Arenas[index % #Stage.Arenas + 1] end
  end
  return {
  Class = "UMap",
  GameMode = "AGameMode",
  Actors = Stage.Actors(stage, {
    { Name = "Camera", Actor = { Extends = "ACameraActor", InitialFieldOfView = 52 }, Location = { -590, 0, 135 }, Rotation = { -4, 0, 0 } },
    { Name = "Star", Actor = "ASkeletalMeshActor", Location = { 0, -75, 0 } },
    { Name = "Partner", Actor = "ASkeletalMeshActor", Location = { 0, 75, 0 }, Rotation = { 0, 180, 0 } },
    table.unpack(lineupActors),
  }),
  LevelScript = {
    Extends = "ALevelScriptActor",
    Variables = { Fighter = 0, Move = 1, Caption = "", WidgetPage = 0, Lineup = 0, Stage = stage },
    Events = {
      ReceiveBeginPlay = function(self)
        self:GetWorld():GetFirstPlayerController():SetViewTarget(self:FindActor("Camera"))
        self:NextFighter()
        local widget = NewObject(self, controls)
        widget:AddToViewport(0)
        widget.Caption:SetText(self.Stage)
      end,
    },
    Functions = {
      NextFighter = function(self)
        self.Fighter = self.Fighter % #Roster.Keys + 1
        self.Caption = Roster.Keys[self.Fighter]
        dress(self:FindActor("Star"), Roster.Keys[self.Fighter])
        dress(self:FindActor("Partner"), Roster.Keys[(self.Fighter + 4) % #Roster.Keys + 1], true)
      end,
      -- Each line-up in turn, and then the two figures again.
      NextLineup = function(self)
        self.Lineup = (self.Lineup + 1) % (#LINEUPS + 1)
        local lineup = LINEUPS[self.Lineup]
        local keys = lineup and lineupKeys(lineup.Name) or {}
        for _, name in ipairs { "Star", "Partner" } do self:FindActor(name):SetActorHiddenInGame(lineup ~= nil) end
        for index = 1, #Roster.Keys do
          local actor, key = self:FindActor("Lineup" .. index), keys[index]
          actor:SetActorHiddenInGame(key == nil)
          if key then
            local row, column = (index - 1) // lineup.Row, (index - 1) % lineup.Row
            local count = math.min(lineup.Row, #keys - row * lineup.Row)
            local y = (column - (count - 1) / 2 + (row % 2) / 2) * SPACING
            actor:SetActorLocationAndRotation({ row * ROW_DEPTH, y, 0 }, { 0, 60, 0 })
            dress(actor, key)
          end
        end
        local camera = self:FindActor("Camera")
        if lineup then
          local rows = (#keys + lineup.Row - 1) // lineup.Row
          camera:SetActorLocationAndRotation({ -500 - 70 * lineup.Row, 0, 60 + 170 * rows }, { -3 - 5 * rows, 0, 0 })
          self.Caption = lineup.Name
        else
          camera:SetActorLocationAndRotation({ -590, 0, 135 }, { -4, 0, 0 })
          self.Caption = Roster.Keys[self.Fighter]
        end
      end,
      NextStage = function(self)
        self:GetWorld():GetFirstPlayerController():ConsoleCommand("open " .. galleryName(following))
      end,
      NextMove = function(self)
        self.Move = self.Move % #Moves.MontageNames + 1
        self:PlayMove()
      end,
      -- The pages of /Game/UI/Showcase in turn, each over the last; Close takes the last one away.
      ShowNextWidgetPage = function(self, bClose)
        if self.ShownPage then self.ShownPage:RemoveFromParent() end
        local pages = {}
        for _, path in ipairs(ListAssets "/Game/UI/Showcase") do
          if not path:match "/Page$" then pages[#pages + 1] = path end
        end
        self.WidgetPage = bClose and 0 or self.WidgetPage % #pages + 1
        if self.WidgetPage == 0 then self.ShownPage = nil return end
        self.ShownPage = NewObject(self, pages[self.WidgetPage])
        self.ShownPage:AddToViewport(1)
      end,
      PlayMove = function(self)
        self.Caption = Moves.MontageNames[self.Move]
        local montage = NewObject(self, Moves.Montage(self.Caption, Roster.Get(Roster.Keys[self.Fighter]).Style))
        self:FindActor("Star").SkeletalMeshComponent:GetAnimInstance():Montage_Play(montage)
      end,
    },
  },
}
end

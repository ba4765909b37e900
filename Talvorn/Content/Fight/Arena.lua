-- Makes a fight map out of a stage.
local Stage = require "Art.Stage"

local function stopMusic(self)
  if self.Music then self.Music:FadeOut(0.8) end
  self.Music = nil
end

local function startMusic(self)
  self.Music = self.Music or self:PlayMusic("/Game/Audio/FightMusic", 1, 1)
end

local Arena = {}

function Arena.Map(stage)
  return {
    Class = "UMap",
    GameMode = "/Game/Fight/GameMode",
    Actors = Stage.Actors(stage, {
      { Name = "Line", Actor = { Extends = "ACombatLine", LineLength = 2400 }, Rotation = { 0, 90, 0 } },
    }),
    LevelScript = {
      Extends = "ATalvornLevelScriptActor",
      isAuxillaryLevel = true, -- The stage is part of the map, so there is nothing to stream in.
      Events = {
        StartIntroMusic = startMusic,
        StartLevelMusic = startMusic,
        StopLevelMusic = stopMusic,
        StartVictoryMusic = stopMusic,
        StartMatchResultsMusic = stopMusic,
      },
    },
  }
end

return Arena

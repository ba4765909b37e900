-- The battle maps, and the cinematics that CharacterLibrary.ini and Game.ini name.
local Arena = require "Fight.Arena"
local Cinematics = require "Fight.Cinematics"
local Lessons = require "Fight.Lessons"
local Roster = require "Art.Roster"
local Stage = require "Art.Stage"

local maps = { ["Clash/Arena/Arena_Clash"] = Cinematics.Clash }

for _, stage in ipairs(Stage.Arenas) do
  maps[stage .. "_GAME"] = function() return Arena.Map(stage) end
end

maps.TutorialFirstFight_GAME = function() return Lessons.Map("Sunspire", "First") end
maps.TutorialSecondFight_GAME = function() return Lessons.Map("Moonwell", "Second") end

for _, key in ipairs(Roster.Keys) do
  for kind, folder in pairs { Intro = "CombatIntros", Super = "Supers", Victory = "Victories" } do
    maps[("%s/%s/%s_%s"):format(folder, key, key, kind)] = function() return Cinematics[kind](key) end
  end
end

return maps

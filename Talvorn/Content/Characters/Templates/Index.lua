-- KEY: how each fighter looks in each grade, and how it carries itself in the menus.
local Kits = require "MoveSets.Kits"
local Roster = require "Art.Roster"
local Tables = require "Art.Tables"

local templates = {}
for key, kit in pairs(Kits) do
  templates[key] = function()
    local moves = ("/Game/Characters/Moves/%s/"):format(Roster.Get(key).Style)
    return {
      Class = "UCharacterVisualTemplate",
      SkeletalMesh = Tables.Map(Roster.Grades, function(grade) return Roster.MeshPath(key, grade) end),
      MeshType = kit.Size,
      CharacterPropTemplates = Roster.PropTemplates(key),
      AnimBluePrint = moves .. "MenuAnimator",
      UpgradeCelebrationMontage = moves .. "Celebrate",
      RewardCelebrationMontage = moves .. "Celebrate",
    }
  end
end
return templates

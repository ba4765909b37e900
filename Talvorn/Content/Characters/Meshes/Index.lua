-- KEY_GRADE: each fighter's skeletal mesh in each grade.
local Figure = require "Art.Figure"
local Roster = require "Art.Roster"

local meshes = {}
for _, key in ipairs(Roster.Keys) do
  for number, grade in ipairs(Roster.Grades) do
    meshes[key .. "_" .. grade] = function()
      local fighter = Roster.Get(key)
      local figure = Figure.New(fighter.Build, fighter.Colors)
      fighter.Dress(figure)
      figure:Fingers()
      figure:Decorate(number, fighter.Glow)
      return figure:Mesh()
    end
  end
end
return meshes

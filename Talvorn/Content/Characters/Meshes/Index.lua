-- KEY_GRADE: each fighter's skeletal mesh in each grade.
local Figure = require "Art.Figure"
local Roster = require "Art.Roster"
local Tables = require "Art.Tables"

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
-- Prop_KEY_NAME: what a fighter carries, on a bone of its own.
for _, key in ipairs(Roster.Keys) do
  for name, prop in pairs(Roster.Get(key).Props or {}) do
    meshes[("Prop_%s_%s"):format(key, name)] = function()
      local shapes = {}
      for index, shape in ipairs(prop.Shapes) do shapes[index] = Tables.Merge(shape, { Bone = "Prop" }) end
      return { Class = "USkeletalMesh", Skeleton = { Class = "USkeleton", Bones = { { Name = "Prop", Location = { 0, 0, 0 } } } },
        Shapes = shapes }
    end
  end
end
return meshes

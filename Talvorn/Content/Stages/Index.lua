-- NAME_Backdrop, NAME_Ground and NAME_Scenery: the meshes of each stage.
local Shapes = require "Art.Shapes"
local Stage = require "Art.Stage"

local meshes = {}
for _, name in ipairs(Stage.Names) do
  for part, layer in pairs(Stage.Parts) do
    meshes[name .. "_" .. part] = function() return Shapes.Mesh(Stage.Get(name)[part](Stage.Dice(7)), { Layer = layer }) end
  end
end
return meshes

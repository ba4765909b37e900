-- Gallery_STAGE: the gallery on each of the other stages.
local Stage = require "Art.Stage"

local maps = {}
for index = 2, #Stage.Arenas do
  local stage = Stage.Arenas[index]
  maps["Gallery_" .. stage] = function() return require "Maps.GalleryKit"(stage) end
end
return maps

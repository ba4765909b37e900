-- Every fighter, move, line-up and stage: ./run -bare -map=Gallery
return require "Maps.GalleryKit"(require("Art.Stage").Arenas[1])

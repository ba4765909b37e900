-- The store's chest: the colours that its one mesh is made in, those of the bronze chest, and the look that paints it
-- in another chest's colours.
local Color = require "Art.Color"

local Chest = { Wood = "#7a4a2c", Lid = "#4e2c1a", Brass = "#f0b445", Glow = "#ffd98a" }

--- The look of a chest whose picture shows it in that wood and with bands of that metal, with its edges lit in `rim`.
function Chest.Look(wood, band, rim)
  return {
    Class = "UStoreChestVisualData",
    ChestMaterial = {
      Class = "UMaterial",
      Vectors = { [Chest.Wood] = wood, [Chest.Lid] = Color.Darker(wood, 0.35), [Chest.Brass] = band, RimColor = rim },
    },
    DiskMaterial = { Class = "UMaterial", Scalars = { Opacity = 0.5 }, Vectors = { Tint = Color.Lighter(band, 0.4) } },
  }
end

return Chest

-- "Amarael_A_Head_Rare" and so on: the title and pictures of every piece of gear, under the piece's own key.

local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local slots = { "Head", "Torso", "Legs", "Arms", "Equipment" }
local prefixes = { Common = "", Rare = "Fine ", Epic = "Masterwork ", Legendary = "Fabled " }

local assets = {
  DefaultGear_Data = {
    Class = "UGearDataAsset",
    Title = "Gear",
    Image = "/Game/UI/Icons/SlotEquipment",
    EliteImage = "/Game/UI/Icons/SlotEquipment",
  },
}

--- Adds the slot's glyph in a colour, over its own shadow, and gives its path.
local function picture(name, slot, tint)
  assets["Pictures/" .. name] = function()
    local glyph = "Slot" .. slot
    return art.Texture(64, 64, art.Glyph(glyph, palette.Darken(tint, 0.8), 56, 32, 35), art.Glyph(glyph, tint, 56))
  end
  return "/Game/UI/Assets/Gear/Pictures/" .. name
end

for _, character in ipairs(require "UI.Assets.Roster") do
  for index, title in ipairs(character.Gear or {}) do
    local slot = slots[index]
    local image = picture(character.Class .. slot, slot, palette.Lighten(palette.ClassColor[character.Class], 0.55))
    local elite = picture("Elite" .. slot, slot, palette.Color.Gold)
    for rarity, prefix in pairs(prefixes) do
      assets[("%s_%s_%s"):format(character.Key, slot, rarity)] =
        { Class = "UGearDataAsset", Title = prefix .. title, Image = image, EliteImage = elite }
    end
  end
end

return assets

-- "Amarael_A_Special1" and so on: the legend of every skill, under the skill's own key.

local slots = { "Special1", "Special2", "Special3", "Passive", "Super" }
local legends = {}

for _, character in ipairs(require "UI.Assets.Roster") do
  for index, slot in ipairs(slots) do
    local title, glyph, description = table.unpack(character.Skills[index])
    legends[character.Key .. "_" .. slot] = {
      Class = "USkillAssetLegend",
      TitleTxt = title,
      DescriptionTxt = description,
      IconTexture = "/Game/UI/Icons/" .. glyph,
    }
  end
end

-- The icon of a skill whose own is missing.
local art = require "UI.Theme.Art"
legends.Skills_default = art.Texture(64, 64, art.Glyph("Fist", require("UI.Theme.Palette").Color.Muted))

return legends

-- "Amarael_A/Legend" and so on: the catalogue knows a character's legend by the name of its folder.

local legends = {}

for _, character in ipairs(require "UI.Assets.Roster") do
  local legend = { Class = "UUICharacterAssetLegend", VariantName = character.Variant, VariantSummary = character.Summary }
  for _, grade in ipairs { "Basic", "Upgraded", "Elite" } do
    legend[grade .. "Img"] = ("/Game/Characters/Portraits/%s_Card_%s"):format(character.Key, grade)
    legend[grade .. "HeadImg"] = ("/Game/Characters/Portraits/%s_Head_%s"):format(character.Key, grade)
  end
  legends[character.Key .. "/Legend"] = legend
end

return legends

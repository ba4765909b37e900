-- The league perks' titles and pictures, under the perks' keys in the game data.

local assets = {}

local function perk(key, title, description, icon)
  assets[key] = { Class = "UPerkDataAsset", Title = title, Description = description, PerkImg = "/Game/UI/Icons/" .. icon }
end

perk("LeagueSharpness", "Sharpness", "Every fighter strikes harder.", "Sword")
perk("LeagueCritical", "Keen Eye", "Critical hits come more often.", "Target")
perk("LeagueFury", "League Fury", "A great rise in attack for the whole league.", "Flame")
perk("LeagueToughness", "Toughness", "Every fighter has more health.", "Heart")
perk("LeagueGuard", "Guard", "Blows land softer.", "Shield")
perk("LeagueBulwark", "Bulwark", "A great rise in health for the whole league.", "ShieldBroken")
perk("LeagueSwiftness", "Swiftness", "Fast attacks come more often.", "Bolt")
perk("LeagueFocus", "Focus", "Stuns last less long.", "Spark")
perk("LeagueMastery", "Mastery", "Critical hits come far more often.", "Crown")

return assets

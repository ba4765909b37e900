-- The looks of the day's resource missions: a title, a line on what it pays, and a scene for its tiles.
local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color, alpha, mix = palette.Color, palette.Alpha, palette.Mix

--- Hills under a sky of the mission's colour, with its glyph rising like a sun.
local function scene(tint, glyph)
  return art.Texture(480, 220,
    art.Gradient("sky", mix(tint, color.Night, 0.35), color.Night, 220),
    art.Path("M0 0h480v220H0z", "url(#sky)"),
    art.Glyph(glyph, alpha(color.White, 0.25), 120, 340, 70),
    art.Path("M0 150l90-40 80 30 110-50 100 44 100-28v114H0z", mix(color.Raised, tint, 0.25)),
    art.Path("M0 184l120-30 120 24 140-36 100 26v52H0z", color.Panel))
end

local days = {
  { "CoinVault", "The Credit Vault", "Break into the vault for credits.", "SoftCurrency", color.Gold, "Crown" },
  { "GearForge", "The Gear Forge", "Win gear from the forge's keepers.", "Chest", color.Cyan, "Sword" },
  { "ShardShrine", "The Shard Shrine", "Earn Solenne's shards at the shrine.", "Shard", color.Violet, "Spark" },
  { "KeyCache", "The Key Cache", "Take the keys that win a fight for you.", "SimKey", color.Azure, "FastForward" },
  { "ModWorks", "The Mod Works", "Win the material that improves gear.", "ModMaterial", color.Good, "Upgrade" },
  { "GemMine", "The Gem Mine", "Dig out gems in a deepening mine.", "HardCurrency", color.Bad, "Gift" },
  { "ArenaPurse", "The Arena Purse", "Win the arena's medals away from it.", "ArenaCurrency", color.Accent, "Trophy" },
}

local assets = {
  DefaultResourceMission_Data = { Class = "UResourceMissionDataAsset", Title = "Resource Mission" },
}
for _, day in ipairs(days) do
  local key, title, description, icon, tint, glyph = table.unpack(day)
  assets[key .. "_Data"] = {
    Class = "UResourceMissionDataAsset",
    Title = title,
    Description = description,
    RewardIcon = "/Game/UI/Icons/" .. icon,
    MainTileBackground = "/Game/UI/Assets/ResourceMissions/" .. key,
    SubTileBackground = "/Game/UI/Assets/ResourceMissions/" .. key,
  }
  assets[key] = scene(tint, glyph)
end
return assets

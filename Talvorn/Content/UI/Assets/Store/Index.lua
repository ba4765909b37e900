-- The sample store's chests, currency packs and offers: their titles and pictures, under the names the game data uses.

local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color, darken, lighten, rgb = palette.Color, palette.Darken, palette.Lighten, palette.Rgb
local path = art.Path

local assets = {}

--- Places SVG drawn on the 64-unit square at (x, y), scaled.
local function at(x, y, scale, ...)
  return ('<g transform="translate(%g %g) scale(%g)">%s</g>'):format(x, y, scale, table.concat { ... })
end

local function picture(name, width, height, ...)
  assets["Pictures/" .. name] = art.Texture(width, height, ...)
  return "/Game/UI/Assets/Store/Pictures/" .. name
end

local function shadow(x, y, width)
  return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000000" fill-opacity="0.3"/>'):format(x, y, width, width / 5)
end

-- A cut gem in the hard currency's rose, and a coin in the soft currency's gold.
local rose = rgb "#ff5fa8"
local function gem(x, y, scale)
  return at(x, y, scale,
    path("M17 9h30l14 17-29 33L3 26z", rose, darken(rose, 0.6), 2.5),
    path("M17 9h30l-5 17H22z", lighten(rose, 0.45)),
    path("M42 26h19L32 59z", darken(rose, 0.25)),
    path("M3 26h19l10 33z", lighten(rose, 0.15)))
end
local function coin(x, y, scale)
  return at(x, y, scale,
    path("M4 32a28 28 0 1 0 56 0a28 28 0 1 0-56 0z", color.Gold, darken(color.Gold, 0.6), 3),
    path("M14 32a18 18 0 1 0 36 0a18 18 0 1 0-36 0z", color.Accent, darken(color.Accent, 0.35), 2.5))
end

-- A chest in the colours of its wood and its bands.
local function chest(x, y, scale, wood, band)
  return at(x, y, scale,
    path("M5 28C5 16 11 10 20 10h24c9 0 15 6 15 18v28H5z", wood, darken(wood, 0.6), 3),
    path("M5 28h54v6H5z", band, darken(band, 0.65), 2),
    path("M13 11h6v45h-6zM45 11h6v45h-6z", band, darken(band, 0.65), 2),
    path("M26 25h12v13l-6 5-6-5z", lighten(band, 0.4), darken(band, 0.65), 2))
end

local bronze, oak = rgb "#d08a4f", rgb "#7d4a2a"
local bronze_chest = picture("BronzeChest", 160, 128, shadow(80, 112, 58), chest(20, 0, 1.9, oak, bronze))
local silver_chest = picture("SilverChest", 160, 128, shadow(80, 112, 58),
  chest(20, 0, 1.9, rgb "#3e4f63", rgb "#c9d3de"))
local tutorial_chest = picture("TutorialChest", 160, 128, shadow(80, 112, 58),
  chest(20, 0, 1.9, rgb "#2f5a46", rgb "#8fe0b0"))
local gold_chest = picture("GoldChest", 160, 128, shadow(80, 112, 60),
  '<circle cx="80" cy="58" r="58" fill="#ffd76a" fill-opacity="0.18"/>', chest(18, -2, 1.95, rgb "#5b2f86", color.Gold))
local pouch = picture("GemPouch", 128, 128, shadow(64, 110, 40), gem(36, 44, 0.9), gem(16, 58, 0.75), gem(60, 60, 0.8))
local heap = picture("GemHeap", 128, 128, shadow(64, 112, 54),
  gem(6, 62, 0.72), gem(70, 62, 0.72), gem(38, 58, 0.78), gem(20, 34, 0.8), gem(56, 30, 0.82), gem(38, 8, 0.85))
local vault = picture("GemVault", 128, 128, shadow(64, 114, 58),
  chest(10, 26, 1.7, rgb "#39406e", color.Cyan), gem(18, 2, 0.6), gem(48, -4, 0.62), gem(76, 4, 0.58))
local sack = picture("CoinSack", 128, 128, shadow(64, 112, 48),
  coin(10, 62, 0.7), coin(60, 62, 0.7), coin(34, 50, 0.75), coin(22, 24, 0.75), coin(52, 18, 0.78))
local pass = picture("GemPass", 128, 128, shadow(64, 112, 46),
  path("M20 22h88a8 8 0 0 1 8 8v64a8 8 0 0 1-8 8H20a8 8 0 0 1-8-8V30a8 8 0 0 1 8-8z", color.Raised, color.Cyan, 3),
  path("M12 40h104v10H12z", color.Cyan), gem(38, 52, 0.8))

-- How a chest or an offer looks and opens in the store's scene, unless it names a look of its own.
local scene = { ChestVisualData = "/Game/UI/Scene/ChestLook", ChestOpeningData = "/Game/UI/Scene/ChestOpening" }

local function chest_asset(fields)
  fields.Class = "UChestDataAsset"
  for key, value in pairs(scene) do fields[key] = fields[key] or value end
  return fields
end

assets.BronzeChest = chest_asset {
  Title = "Bronze Chest", Description = "Credits and a silver fighter's shards, now and then a piece of gear. Free every four hours.",
  Image = bronze_chest, DisplaySize = "Medium",
}
assets.SilverChest = chest_asset {
  Title = "Silver Chest", Description = "Credits, a piece of gear and a silver fighter's shards.",
  BulkPurchaseTagDescription = "Ten for the price of nine, one of them rare", Image = silver_chest,
  DisplaySize = "Medium", ChestVisualData = "/Game/UI/Scene/SilverChestLook",
}
assets.GoldChest = chest_asset {
  Title = "Gold Chest", Description = "Two pieces of gear, Drummok's shards and a gold fighter's.",
  BulkPurchaseTagDescription = "Ten for the price of nine", Image = gold_chest, DisplaySize = "Large",
  ChestVisualData = "/Game/UI/Scene/GoldChestLook",
}
assets.TutorialChest = chest_asset {
  Title = "Recruit's Chest", Description = "A new fighter for the team, Pirouel's shards and a piece of gear.", Image = tutorial_chest,
  DisplaySize = "Medium", ChestVisualData = "/Game/UI/Scene/RecruitChestLook",
}

local function pack(title, line2, image, size, callout)
  return {
    Class = "UCurrencyPackDataAsset", TitleLine1 = title, TitleLine2 = line2, PackImg = image,
    DisplaySize = size or "Medium", Callout = callout or "None",
  }
end
assets.GemPouch = pack("Pouch of Gems", "", pouch)
assets.GemHeap = pack("Heap of Gems", "", heap, "Large", "MostPopular")
assets.GemVault = pack("Vault of Gems", "", vault, "Large", "BestDeal")
assets.CoinSack = pack("Sack of Credits", "", sack)
assets.GemPass = pack("Gem Pass", "{AMT} gems a day for {NUM_DAYS} days", pass)
assets.MonthlyGems = assets.GemPass

local function offer_asset(fields)
  fields.Class = "USpecialOfferDataAsset"
  for key, value in pairs(scene) do fields[key] = fields[key] or value end
  return fields
end

assets.StarterBundle = offer_asset {
  HeaderTxt = "Limited Offer", HeaderVisual = "HighlyValuable",
  TitleLine1 = "Starter Bundle", TitleLine2 = "A new fighter, credits and shards",
  Description = "Everything a new team needs, once only.", Image = gold_chest, RewardImage = heap,
  PromotionalTileTitle = "Starter Bundle", PromotionalTileImage = gold_chest,
  ChestVisualData = "/Game/UI/Scene/GoldChestLook",
}
assets.WeekendOffer = offer_asset {
  HeaderTxt = "This Weekend", HeaderVisual = "Normal",
  TitleLine1 = "Weekend Cache", TitleLine2 = "Gems and sim keys",
  Description = "Gems to spend and keys to skip the fights you have won.", Image = vault, RewardImage = pouch,
  PromotionalTileTitle = "Weekend Cache", PromotionalTileImage = vault,
  ChestVisualData = "/Game/UI/Scene/CacheChestLook",
}

return assets

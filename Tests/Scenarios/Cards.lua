-- switches: -seed=1 -skiptutorials
-- Every character widget with the real roster: it takes their picture, and turns the pages of both lists.
local Menus = require "Lib.Menus"

Menus.Boot()
local library = game.m_CharacterLibrary
local cards = library:GetCharacterCardDataList(game:GetPlayerProfile(), {}, true, true)
assert(#cards > 4, "the roster fills more than a page")

local gallery = NewObject(game, { Class = "/Game/UI/Cards/Gallery" })
gallery:AddToViewport(10)
local picked
gallery.List:SetListData(cards, function(item) picked = item end)
-- The small cards of the same roster.
local small = library:GetCharacterCardDataList(game:GetPlayerProfile(), {}, true, true)
for _, card in ipairs(small) do card.CardType = "MINIMAL_DETAILS" end
gallery.Pages:SetListData(small, function(item) picked = item end)
gallery.FullSlot:SetData(cards[1])
gallery.Group:SetData(NewObject(game, { Class = "UCharacterCardGroupData", Cards = { cards[2], cards[2] } }))
gallery.Shard:SetData(NewObject(game, {
  Class = "UCharacterShardData", CharacterName = cards[3].Name, CharacterTier = cards[3].CharacterTier, Quantity = 15,
}))
gallery.OwnShard:SetData(NewObject(game, {
  Class = "UCharacterShardData", CharacterName = cards[1].Name, CharacterTier = cards[1].CharacterTier, Quantity = -1,
  bShowInventoryAmt = true,
}))
local locked = cards[#cards]
-- As the reward screen fills it: the emblem of the class in the material of the tier, and the texts of the card.
local assets = game:GetUIAssetMgr()
local emblem = LoadClass("UMaterialInstanceDynamic"):Create(assets:GetCharacterClassMaterial(locked.CharacterTier), game)
emblem:SetTextureParameterValue("Icon", assets:GetCharacterClassImage(locked.CharacterClass))
local legend = assets:GetCharacterAssetLegend(locked.Name)
gallery.Reward:SetData(NewObject(game, {
  Class = "URewardMenuCharacterInfoPanelData", CharacterName = locked.Name,
  BaseNameText = game:GetText("CharacterBaseNames", locked.BaseCharacterName),
  VariantNameText = legend and legend.VariantName or "", ClassNameText = assets:GetCharacterClassText(locked.CharacterClass),
  TierText = assets:GetTierText(locked.CharacterTier), CharacterTier = locked.CharacterTier,
  ThreatValue = locked.ThreatValue, SummaryText = legend and legend.VariantSummary or "", StarRating = 1,
  ClassIconMaterial = emblem, bShowShardReward = true, ShardsToUnlock = 20, Shards = 7, ShardsToNextStar = 20,
}))
gallery.XPSummary:SetData(NewObject(game, {
  Class = "UCharacterXPSummaryData", CharacterName = cards[1].Name, Tier = cards[1].CharacterTier, PreMatchLevel = 2,
  PostMatchLevel = 3, PreMatchXP = 40, PostMatchXP = 30, EarnedXP = 140, PreMatchLevelXPCap = 100,
  PostMatchLevelXPCap = 100,
}))
gallery.Promotions:SetData(NewObject(game, { Class = "UWidgetCarouselData", Promotions = {
  NewObject(game, { Class = "UPromotionalTileData", TitleText = "The Ashen Road", TextureRef = "/Game/UI/Icons/Chest" }),
  NewObject(game, { Class = "UPromotionalTileData", TitleText = "Arena Season", TextureRef = "/Game/UI/Icons/Logo" }),
} }))
wait(2)
screenshot("cards")

gallery.Top:SetShown(false)
gallery.Middle:SetShown(false)
gallery.Bottom:SetShown(true)
wait(0.5)
screenshot("cards_lists")
tap(gallery.Pages.Next)
assert(gallery.Pages:GetCurrentPageIndex() == 1, "the next button turns the page")
tap(gallery.Pages.mGrid:GetChildAt(0).mBtn)
assert(picked, "a tap on a card reaches the list")

gallery.Bottom:SetShown(false)
gallery.Top:SetShown(true)
-- A swipe of more than half a page turns the list it is made on.
local x, y = tap_point(gallery.List.mGrid:GetChildAt(3).mBtn)
assert(x, y)
touch(0, x, y, true)
for step = 1, 10 do
  wait()
  touch(0, x - step * 50, y, true)
end
wait()
touch(0, x - 500, y, false)
wait_until(function() return gallery.List:GetCurrentPageIndex() == 1 end, 3, "the swipe to turn the page")
wait(0.5)
screenshot("cards_turned")
print("cards shown=" .. #cards)

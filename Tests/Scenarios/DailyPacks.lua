-- switches: -skiptutorials
-- The daily login's second page, with what two time-based packs pay today; then the credits.
local Menus = require "Lib.Menus"

local function payout(look, currency, amount, days_left)
  return {
    Class = "UTimeBasedCurrencyPackRewardAndData",
    Reward = { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = currency, Amount = amount } },
    CurrencyPackData = { Class = "UTimeBasedCurrencyPackData", TotalDurationInDays = 30, TimeRemaining = days_left * 86400,
      DataAssetRef = "/Game/UI/Assets/Store/" .. look, CurrencyReward = { CurrencyType = currency, Amount = amount } },
  }
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
local menu = Menus.WaitFor "DailyLoginMenu"
-- The local back end sells no packs, so the player is given two.
local data = menu.mDailyLoginData
data.TimeBasedCurrencyPackRewards = {
  NewObject(menu, payout("GemPass", "HardCurrency", 25, 21.5)),
  NewObject(menu, payout("CoinSack", "SoftCurrency", 1500, 3.2)),
}
menu.mDailyLoginData = data

Menus.Tap "mClaimBtn"
wait_until(function() return widget("mPage1Container"):GetChildrenCount() == 3 end, 10, "the packs page")
wait(1)
assert(menu.mbClaimClicked, "the day is claimed")
assert(widget("mPage1Container.2").Width == 50, "a gap of 50 lies between the packs")
assert(widget("mPage1Container.1.mActiveDaysLeft"):GetText() == "21 days left", widget("mPage1Container.1.mActiveDaysLeft"):GetText())
screenshot("daily_packs")

game.m_MenuManager:TransitionToMenu("EMT_CreditsMenu")
Menus.WaitFor "CreditsMenu"
wait(0.5)
assert(widget("CreditsText"):GetText():find("Maren Oakhollow", 1, true), "the credits name the team")
screenshot("credits")

-- Nor does it have offers: the main menu is handed one, as its data would bring it, to show the tile by the store.
game.m_MenuManager:TransitionToMenu("EMT_MainMenu")
local main = Menus.WaitFor "MainMenu"
main:SetPromotion(NewObject(main, { Class = "UPromotionalTileData", TitleText = "Starter Bundle",
  DescriptionText = "Everything a new team needs", TextureRef = "/Game/UI/Assets/Store/Pictures/GoldChest",
  MenuToOpen = "EMT_MainStoreMenu", ExpirationDateTime = "now+86000" }))
wait(0.5)
assert(widget("mStorePromotionButton.Title"):GetText() == "Starter Bundle", "the main menu shows the offer")
screenshot("main_menu_offer")

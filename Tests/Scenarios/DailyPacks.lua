-- switches: -skiptutorials
-- The monthly card, from the main menu by taps: bought in the store, its payout of the next day on the daily login's
-- second page, and claimed there once; before it, that page as it lays out two packs; then the credits, and the main
-- menu's offer.
local Menus = require "Lib.Menus"

local function currency(kind) return game:GetPlayerProfile():GetCurrencyAmount(kind) end

--- The tile of a store item on the open tab.
local function tile(store, key)
  return wait_until(function()
    local box = store.mGeneralItemBox
    for index = 0, box:GetChildrenCount() - 1 do
      local child = box:GetChildAt(index)
      local data = child:IsA "UItemBase" and child:GetData()
      if data and data.UniqueKey == key then return child end
    end
  end, 10, "the tile of " .. key)
end

-- The sample store sells one such pack: on the first day the page is handed two, to show how it lays them out.
local function made_up(look, currency_type, amount, days_left)
  return {
    Class = "UTimeBasedCurrencyPackRewardAndData",
    Reward = { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = currency_type, Amount = amount } },
    CurrencyPackData = { Class = "UTimeBasedCurrencyPackData", TotalDurationInDays = 30, TimeRemaining = days_left * 86400,
      DataAssetRef = "/Game/UI/Assets/Store/" .. look, CurrencyReward = { CurrencyType = currency_type, Amount = amount } },
  }
end
wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
local menu = Menus.WaitFor "DailyLoginMenu"
local data = menu.mDailyLoginData
data.TimeBasedCurrencyPackRewards = {
  NewObject(menu, made_up("GemPass", "HardCurrency", 25, 21.5)),
  NewObject(menu, made_up("CoinSack", "SoftCurrency", 1500, 3.2)),
}
menu.mDailyLoginData = data
Menus.Tap "mClaimBtn"
wait_until(function() return widget("mPage1Container"):GetChildrenCount() == 3 end, 10, "the page of two packs")
wait(1)
assert(menu.mbClaimClicked, "the day is claimed")
assert(widget("mPage1Container.2").Width == 50, "a gap of 50 lies between the packs")
assert(widget("mPage1Container.1.mActiveDaysLeft"):GetText() == "21 days left", widget("mPage1Container.1.mActiveDaysLeft"):GetText())
screenshot("daily_packs_two")
-- They are not the back end's: its claim pays nothing.
local gems = currency "HardCurrency"
Menus.TapUntil("mClaimBtn", function() return Menus.Ready "MainMenu" end, "the main menu")
assert(currency "HardCurrency" == gems, "a claim without packs pays nothing")

Menus.Tap "mStoreButton"
local store = Menus.WaitFor "MainStoreMenu"
Menus.Tap(widget("mMainStoreTabBar"):GetTabBtnByName("CreditsBtn").mBtn)
Menus.Tap(tile(store, "MonthlyGems").mPriceTagBtn.mBtn)
Menus.Tap(Menus.Popup("UStorePopup").mPurchaseBtn.mBtn)
Menus.Tap(Menus.WaitFor("RewardMenu").mFinishBtn.mBtn)
Menus.WaitFor "MainStoreMenu"
assert(currency "HardCurrency" == gems + 30, "the card pays its first day with its purchase")

-- The next day, past the device's midnight and UTC's, the game begins anew, and the daily login shows the card's payout
-- after the day's reward.
advance_clock("device midnight", "UTC midnight")
Menus.Tap(Menus.Popup("UGenericPopup").Button1)
wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
Menus.WaitFor "DailyLoginMenu"
Menus.TapUntil("mClaimBtn", function() return widget("mPage1Container"):GetChildrenCount() == 1 end, "the packs page")
wait(1)
local payout = widget "mPage1Container.1"
assert(payout.mData.Reward.CurrencyInfo.Amount == 30, "the card pays 30 gems a day")
local left = payout.mActiveDaysLeft:GetText()
assert(left == "29 days left" or left == "28 days left", left)
screenshot "daily_packs"

gems = currency "HardCurrency"
Menus.Once("claim_timed_currency_pack_rewards", function()
  Menus.TapUntil("mClaimBtn", function() return Menus.Ready "MainMenu" end, "the main menu")
end)
assert(currency "HardCurrency" == gems + 30, "the claim pays the day's 30 gems, not " .. currency "HardCurrency" - gems)

-- The day is claimed: the game started again goes straight to the main menu, and pays nothing more.
game:RestartGame()
wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
wait_until(function() return Menus.Ready "MainMenu" or Menus.Ready "DailyLoginMenu" end, 30, "the first menu")
assert(Menus.Ready "MainMenu", "the daily login comes back after its claims")
assert(currency "HardCurrency" == gems + 30, "a second start pays nothing more")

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

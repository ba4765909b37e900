-- The arena's rows, the main menu's offer and its buttons of old, filled with made-up data.
local ui = require "UI.Theme"

local space = ui.Space

local function coins(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "SoftCurrency", Amount = amount } } end
local function gems(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "HardCurrency", Amount = amount } } end
local function tokens(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "ArenaCurrency", Amount = amount } } end

local function card(key, base, class, tier, threat)
  return { Class = "UCharacterCardData", Name = key, BaseCharacterName = base, CharacterClass = class,
    CharacterTier = tier, StarRating = 2, Level = 10, ThreatValue = threat }
end

local function leader(rank, name, rating) return { Class = "UMPLeaderboardEntryData", Rank = rank, ProfileName = name, Rating = rating } end

return require "UI.Showcase.Page" {
  Title = "Arena and offers",
  Body = ui.Row { Spacing = space.L,
    ui.Column { Spacing = space.M,
      ui.Widget("/Game/UI/Arena/TierListEntry", "RewardTier"),
      ui.Widget("/Game/UI/Arena/TierListEntry", "LeaderTier"),
    },
    ui.Column { Fill = 1, Spacing = space.M,
      ui.Widget("/Game/UI/Arena/OpponentEntry", "Opponent"),
      ui.Widget("/Game/UI/Arena/ActivityEntry", "Activity"),
      ui.Widget("/Game/UI/Menus/PromotionalTile", { "Promotion", Height = 96 }),
      ui.Row { Spacing = space.S,
        ui.Widget("/Game/UI/Legacy/MainMenuButtonMedium", { "OldMedium", title = "Arena", menuType = "EMT_MPHubMenu",
          description = "Fight other players' teams." }),
        ui.Widget("/Game/UI/Legacy/MainMenuButtonSmall", { "OldSmall", title = "Inbox", menuType = "EMT_InboxMenu" }),
      },
    },
  },
  Fill = function(self)
    self.RewardTier:SetData(NewObject(self, { Class = "UMPTierRewardListData", Tier = 2, Rewards = {
      SeasonRewards = { gems(150), tokens(400), coins(20000) }, DailyReward = tokens(40) } }))
    self.LeaderTier:SetData(NewObject(self, { Class = "UMPTierLeaderListData", Tier = 3, Leaders = {
      leader(1, "Quillon", 3120), leader(2, "MossyKnuckles", 2975), leader(3, "Vey", 2890) } }))

    local team = { card("Amarael_A", "Amarael", "Might", "Legendary", 2100), card("Pirouel_A", "Pirouel", "Agility", "Gold", 1650),
      card("Tarnex_A", "Tarnex", "Tech", "Gold", 1720), card("Amarael_A", "Amarael", "Might", "Silver", 900) }
    local opponent = NewObject(self, { Class = "UMultiplayerOpponentData", DisplayName = "Brackenridge", CharacterCards = team })
    self.Opponent:SetData(opponent)
    self.Opponent:FillOutEntry()
    self.Opponent.ClickDelegate:Add(self, function(self) self:Tell "Tapped the opponent" end)
    self.Activity:SetData { startedBattle = true, won = false, opponentData = opponent }
    self.Activity:FillOutEntry()

    self.Promotion:SetData(NewObject(self, { Class = "UPromotionalTileData", TitleText = "Founder's Chest",
      DescriptionText = "A legendary fighter, guaranteed.", TextureRef = "/Game/UI/Icons/Chest",
      MenuToOpen = "EMT_MainStoreMenu", ExpirationDateTime = "now+86000" }))
    self.Promotion.OnClickedCallback:Add(self, function(self) self:Tell "Tapped the offer" end)
    self.OldMedium.ClickDelegate:Add(self, function(self, menu) self:Tell("Old button for " .. menu) end)
    self.OldSmall.ClickDelegate:Add(self, function(self, menu) self:Tell("Old button for " .. menu) end)
  end,
}

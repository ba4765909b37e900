-- Names the currency that is short, shows what the player has, and offers the store's currency packs.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Purchases", key) end

return {
  Extends = "UNotEnoughCurrencyPopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = text "NotEnoughCurrencyTitle", Width = 520,
    ui.Row { Align = "Center", Spacing = ui.Space.M,
      ui.Image { "CurrencyImage", Size = 64 },
      ui.TextWidget(ui.Paragraph { "mDescTxt", Text = text "NotEnoughCurrencyDesc", FontSize = 22, Fill = 1 }),
    },
    ui.Caption { "StoreHint", Text = text "NotEnoughCurrencyInStore", Justify = "Center", Shown = false },
    ui.Row { "Wallet", Align = "Center", Spacing = ui.Space.S,
      ui.Label { Text = text "Balance", Align = "Middle", Color = ui.Color.Muted },
      ui.Pill { ui.Widget("/Game/UI/Components/PriceTag", "Balance") },
    },
    Buttons = {
      ui.Button { "mCloseBtn", Kind = "Neutral", Text = text "Cancel", OnClicked = "OnCloseClick" },
      ui.Button { "mConfirmBtn", Kind = "Primary", Icon = "Plus", Text = text "GetMore",
        OnClicked = function(self) self:OnConfirmClick(self.mConfirmBtn) end },
    },
  },
  Events = {
    SetPlayerCurrency = function(self, balance)
      self.Wallet:SetShown(balance ~= nil)
      if not balance then return self.CurrencyImage:SetShown(false) end
      self.Balance:SetData(balance)
      self.CurrencyImage:SetBrushFromTexture(LoadAsset(ui.IconPath(balance.CurrencyType)))
    end,
    SetPlayerIsCurrentlyInStore = function(self, in_store) self.StoreHint:SetShown(in_store) end,
  },
}

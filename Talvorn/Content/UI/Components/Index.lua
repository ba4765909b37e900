-- The shared widgets of the menus: `ui.Widget("/Game/UI/Components/Button", { "mBuyBtn", mButtonText = ... })`.
local ui = require "UI.Theme"

local space = ui.Space

local M = {}

local function component(name, given) return ui.Widget("/Game/UI/Components/" .. name, given) end

--- A common button of the Kind in its variable, around the content.
local function common_button(class, content)
  return {
    Extends = class,
    Variables = { Kind = "Secondary" },
    Tree = ui.Overlay { ui.Button { "mBtn", content }, ui.Call { "Call", Shown = false } },
    Animations = { ui.Anim { "mClickAnim", ui.Bump("mBtn", 1.05, 0.12) } },
    Events = {
      PostSynchronizeProperties = function(self)
        self.mBtn:SetStyle(ui.ButtonStyle(self.mButtonColor == "Orange" and "Primary" or self.Kind))
      end,
      SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
    },
  }
end

M.Button = common_button("UCommonButton", ui.TextWidget(ui.ButtonText "mText"))
M.PriceButton = common_button("UCommonButtonWithPriceTag", {
  ui.TextWidget(ui.ButtonText "mText"), component("PriceTag", "mPriceTag"),
})

M.CurrencyIcon = { Extends = "UCurrencyIcon", Tree = ui.Image "mImage" }

M.CurrencyRewardTag = {
  Extends = "UCurrencyRewardTag",
  Tree = ui.Row { Spacing = 6,
    component("CurrencyIcon", { "mCurrencyIcon", Size = 34, Align = "Middle" }),
    ui.TextWidget(ui.Number { "mAmountTxt", Align = "Middle", Outline = true }),
  },
}

M.PriceTag = {
  Extends = "UPriceTag",
  Tree = ui.Row { Spacing = 6, Align = "Center",
    ui.Overlay { "mCurrencyIconContainer", component("CurrencyIcon", { "mCurrencyIcon", Size = 30 }) },
    ui.TextWidget(ui.Number { "mAmtText", FontSize = 26, Outline = true }),
  },
}

M.Tab = {
  Extends = "UCommonTabButton",
  Tree = ui.Touchable { "mBtn", Height = 46,
    ui.Image { "Plate", Box = ui.TabStyle(false) },
    ui.TextWidget(ui.ButtonText { "mText", Align = "Center", Margin = { space.L, 0 } }),
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 6, -8 } }),
    ui.Call { "Call", Shown = false },
  },
  Events = {
    UpdateStateVisual = function(self, state) self.Plate:SetBoxStyle(ui.TabStyle(state == "Selected")) end,
    UpdateLockedVisual = function(self, locked) self:SetOpacity(locked and 0.5 or 1) end,
    SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
  },
}

--- A surface that turns what stands behind it in the scene as a finger drags across it.
M.DragPad = { Extends = "UDragPad", Tree = ui.Overlay {} }

M.TabBar = {
  Extends = "UTabBar",
  TabBtnBlueprintAssetPtr = "/Game/UI/Components/Tab",
  mPaddingBetweenBtns = space.S,
  Tree = ui.Row "mButtonContainer",
}

return M

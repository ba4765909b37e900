-- One special offer: its chest in the scene, its titles, what it may give, and the time it has left.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

return {
  Extends = "USpecialOfferPurchaseMenu",
  mPaddingBetweenPreviewItems = space.S,
  Tree = ui.Screen {
    ui.Widget("/Game/UI/Components/DragPad", { "mDragPad", Align = "Left", Size = { 600, 520 } }),
    ui.Panel { "SidePanel", Align = "MiddleRight", Width = 520,
      ui.Column { Spacing = space.M,
        ui.TextWidget(ui.Label { "mTitleTxtLine1", Color = color.Gold }),
        ui.TextWidget(ui.Title "mTitleTxtLine2"),
        ui.TextWidget(ui.Paragraph { "mDescTxt", FontSize = 18 }),
        ui.Section(ui.Heading { Text = text "PossibleRewards" }),
        ui.ScrollRow { "mPreviewContainer", Height = 232 },
        ui.Row { Spacing = space.S,
          ui.Icon("Clock", 24, { Color = color.Muted, Align = "Middle" }),
          ui.Strong { Text = text "EndsIn", FontSize = 18, Color = color.Muted, VAlign = "Center" },
          ui.TextWidget(ui.Strong { "mExpirationTimerTxt", FontSize = 18, VAlign = "Center" }),
        },
        ui.Widget("/Game/UI/Components/PriceButton", { "mPurchaseBtn", mButtonText = text "Buy", Kind = "Primary",
          Width = 260, Align = "Center" }),
      },
    },
    ui.Widget("/Game/UI/Components/Button", { "mSkipChestOpeningBtn", mButtonText = text "Skip", Kind = "Neutral",
      Width = 200, Align = "BottomRight", Shown = false }),
  },
  Events = {
    AnimateSidePanelOffScreen = function(self) self.SidePanel:SetShown(false) end,
  },
}

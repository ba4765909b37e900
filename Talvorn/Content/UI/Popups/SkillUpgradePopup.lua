local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local space = ui.Space

local function text(key) return ui.L("General", key) end

local function level(caption, name)
  return ui.Column { Align = "Center",
    ui.Caption { Text = text(caption), Justify = "Center" },
    ui.TextWidget(ui.Number { name, Justify = "Center" }),
  }
end

-- The skill now and at its next level; the balance sits beside the button that holds the price.
return {
  Extends = "USkillUpgradePopup",
  bUsesLoadingWidget = false,
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  Tree = Popup { Title = text "SkillTitle", Width = 640,
    ui.Row { Spacing = space.L,
      ui.Image { "mIcon", Size = 96, Align = "Top" },
      ui.Column { Fill = 1, Spacing = space.S,
        ui.TextWidget(ui.Heading { "mTitleTxt" }),
        ui.TextWidget(ui.Paragraph { "mDescriptionTxt" }),
        ui.TextWidget(ui.Caption { "mUpgradeDescTxt" }),
      },
    },
    ui.Row { Spacing = space.XL, Align = "Center",
      level("CurrentLevel", "mCurLevelTxt"),
      ui.Row { "mNextLevelBox", Spacing = space.XL, ui.Icon("Arrow", 28, { VAlign = "Center" }), level("NextLevel", "mNextLevelTxt") },
    },
    ui.Column { "EffectUpgradeDescBox", Spacing = space.S },
    ui.Row { Align = "Center", ui.Widget("/Game/UI/Components/PriceTag", "mPriceTag") },
    Buttons = {
      ui.Button { "CancelButton", Kind = "Neutral", Text = text "Cancel", OnClicked = "OnCancelClick" },
      ui.Widget("/Game/UI/Components/PriceButton", {
        "mUpgradeBtn", mButtonText = text "Upgrade", mButtonColor = "Orange",
      }),
    },
  },
  Events = {
    Construct = function(self)
      self.mUpgradeBtn.OnClickedCallback:Add(self, function(self) self:OnPurchaseClick() end)
    end,
  },
}

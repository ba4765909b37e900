-- What a purchase gave: the chest opens in the scene behind, each new fighter steps out beside its card, and a panel
-- shows the rest.
local ui = require "UI.Theme"

local space = ui.Space
-- The height that the buttons at the bottom take, with a gap above them.
local BUTTON_ROOM = 104

local function text(key) return ui.L("Store", key) end

local function button(name, key, kind, tutorial)
  return ui.Widget("/Game/UI/Components/Button",
    { name, mButtonText = text(key), Kind = kind or "Secondary", Width = 220, TutorialButtonType = tutorial })
end

return {
  Extends = "URewardMenu",
  Tree = ui.Screen {
    ui.Switcher { "mPanelSwitcher", Fill = 1,
      ui.Overlay { "mChestOpeningPanel" },
      ui.Overlay { "mCharacterPanel",
        ui.Widget("/Game/UI/Cards/RewardInfoPanel", { "mCharcterInfo", Align = "MiddleRight", Position = { 0, -40 } }),
      },
      ui.Overlay { "mRewardPanel",
        -- Kept above the buttons; many rewards, as ten chests give, scroll within it.
        ui.Panel { Align = "Center", Padding = space.L, Margin = { 0, space.L, 0, BUTTON_ROOM },
          ui.Column { Spacing = space.M,
            ui.Section(ui.Title { Text = text "YouGot" }),
            ui.Scroll { "mRewardScroll", Fill = 1,
              ui.Grid { "mSingleRowRewardBox", Spacing = space.M, Align = "Center" },
              ui.Grid { "mDoubleRowRewardBox", Spacing = space.M, Align = "Center" },
            },
          },
        },
      },
    },
    ui.Switcher { "mButtonPanelSwitcher", Align = "BottomRight",
      ui.Row { "mSkipButtonPanel", button("mSkipBtn", "Skip", "Neutral") },
      ui.Row { "mContinueButtonPanel", button("mContinueBtn", "Continue", "Primary", "Store_RewardsMenu_Continue") },
      ui.Row { "mFinishButtonPanel", Spacing = space.M,
        ui.Widget("/Game/UI/Components/PriceButton", { "mBuyAgainBtn", mButtonText = text "BuyAgain", Width = 260 }),
        button("mFinishBtn", "Finish", "Primary", "Store_RewardsMenu_Finish"),
      },
    },
  },
  Events = {
    SetRewardsAreFromSimluatedBattle = function() end,
  },
}

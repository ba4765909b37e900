-- The daily login menu's pieces: a day of the calendar, and what a time-based pack pays today.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local day = {
  Extends = "UCalendarDateItem",
  Tree = ui.Overlay {
    Margin = ui.Space.XS,
    ui.Well { Padding = ui.Space.XS, ui.ScaleBox { ui.Widget("/Game/UI/Items/RewardItem", { "mRewardContainer" }) } },
    ui.Highlight { "mHighlightImage", Opacity = 0 },
    ui.Well { "Done", Opacity = 0, ui.Image { "CheckMarkImage", Icon = "Check", Size = 56, Align = "Center", Color = ui.Color.Good } },
  },
  Animations = {
    ui.Anim { "mClaimedAnim", ui.FadeIn("Done", 0.01) },
    ui.Anim { "mDayCompleteAnim", ui.FadeIn "Done", ui.Slam("CheckMarkImage", 0.6) },
  },
}

--- What one time-based pack pays today.
local pack = {
  Extends = "UTimeBasedCurrencyPackRewardItem",
  mActiveCoolDownText = ui.L("Missions", "DaysLeft"),
  Tree = ui.Frame { Tint = color.Gold, Width = 260, Padding = space.M,
    ui.Column { Spacing = space.S,
      ui.TextWidget(ui.Heading { "mTimeBasedCurrencyPackTitleTxt", Justify = "Center" }),
      ui.Overlay { Height = 150,
        ui.Image { Icon = "Rays", Color = color.Gold, Opacity = 0.4 },
        ui.Image { "mCurrencyPackImg", Icon = "HardCurrency", Size = 120, Align = "Center" },
      },
      ui.Widget("/Game/UI/Components/CurrencyRewardTag", { "mCurrencyRewardTag", Align = "Center" }),
      ui.Pill { Align = "Center",
        ui.Row { Spacing = 4, ui.Icon("Clock", 16), ui.TextWidget(ui.Label { "mActiveDaysLeft", Color = color.Text }) },
      },
    },
  },
}

return { Day = day, Pack = pack }

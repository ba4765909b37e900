local ui = require "UI.Theme"

local day = {
  Extends = "UCalendarDateItem",
  Tree = ui.Overlay {
    Margin = ui.Space.XS,
    ui.Well { Padding = ui.Space.XS, ui.ScaleBox { ui.Widget("/Game/UI/Items/RewardItem", { "mRewardContainer" }) } },
    ui.Highlight { "mHighlightImage", Opacity = 0 },
    ui.Well { "Done", Opacity = 0, ui.Image { "Check", Icon = "Check", Size = 56, Align = "Center", Color = ui.Color.Good } },
  },
  Animations = {
    ui.Anim { "mClaimedAnim", ui.FadeIn("Done", 0.01) },
    ui.Anim { "mDayCompleteAnim", ui.FadeIn "Done", ui.Slam("Check", 0.6) },
  },
}

return {
  Extends = "UDailyLoginMenu",
  CalendarItemBluePrint = day,
  Tree = ui.Screen {
    ui.Panel {
      ui.Column {
        Spacing = ui.Space.M,
        ui.Section(ui.Title "MenuTitle"),
        ui.Grid { "CalendarGridPanel", Fill = 1 },
        ui.Button { "mClaimBtn", Kind = "Primary", Width = 280, Align = "Center", ui.ButtonText "Claim" },
      },
    },
  },
  Events = {
    FillOutDailyLoginText = function(self, title, claim)
      self.MenuTitle:SetText(title)
      self.Claim:SetText(claim)
    end,
  },
}

local ui = require "UI.Theme"

return {
  Extends = "UDailyLoginMenu",
  CalendarItemBluePrint = "/Game/UI/Menus/DailyLogin/Day",
  TimeBasedCurrencyPackRewardItemBluePrint = "/Game/UI/Menus/DailyLogin/Pack",
  mTimeBasedCurrencyPackRewardTitle = ui.L("Missions", "PacksTitle"),
  Tree = ui.Screen {
    ui.Panel {
      ui.Column {
        Spacing = ui.Space.M,
        ui.Section(ui.TextWidget(ui.Title "mTitleTxt")),
        ui.ScrollRow { "mScrollBox", Fill = 1, Spacing = 64, Padding = 0, Visibility = "HitTestInvisible",
          ThumbStyle = { Color = ui.Color.Clear },
          ui.SizeBox { "mPage0", Width = 1152, ui.Grid { "CalendarGridPanel" } },
          ui.SizeBox { "mPage1", Width = 1152, ui.Row { "mPage1Container", Align = "Center" } },
        },
        ui.Overlay { Width = 280, Align = "Center",
          ui.Button { "mClaimBtn", Kind = "Primary", ui.ButtonText "Claim" },
          ui.Call { "ClaimCall", Shown = false },
        },
      },
    },
  },
  Events = {
    FillOutDailyLoginText = function(self, title, claim)
      self.mTitleTxt:SetText(title)
      self.Claim:SetText(claim)
    end,
    SetClaimButtonTutorialCTAState = function(self, shown) self.ClaimCall:SetShown(shown) end,
  },
}

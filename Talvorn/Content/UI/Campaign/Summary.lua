local ui = require "UI.Theme"

local color = ui.Color

return {
  Extends = "UCampaignSummaryWindow",
  Visibility = "Visible",
  LockedTxt = ui.L("Campaign", "Locked"),
  mPaddingBetweenPreviewItems = ui.Space.S,
  Tree = ui.Panel { Width = 540,
    ui.Column { Spacing = ui.Space.M,
      ui.TextWidget(ui.Label { "mChapterText", Color = color.Accent }),
      ui.TextWidget(ui.Title "mTitleTxt"),
      ui.TextWidget(ui.Paragraph { "mDescriptionTxt", Color = color.Muted }),
      ui.Column { "Rewards", Spacing = ui.Space.S,
        ui.Section(ui.Label { Text = ui.L("Campaign", "PossibleRewards") }),
        -- A battle whose loot table may give any piece of gear lists hundreds: they scroll at their own size.
        ui.ScrollRow { "mRewardBox", Height = 124, Spacing = 0 },
      },
      ui.Row { "mHeroicRetriesRemainingBox", Spacing = ui.Space.S,
        ui.Label { Text = ui.L("Campaign", "Retries"), Align = "Middle" },
        ui.Times(3, function(index) return ui.Icon("Heart", 24, { "mHeroicRetriesRemainingIcon" .. index, Color = color.Bad }) end),
      },
      ui.Row { Spacing = ui.Space.M,
        ui.Amount("Bolt", ui.Number "EnergyCost"),
        ui.Spacer(),
        ui.Button { "SimButton", Text = ui.L("Campaign", "Simulate"), Icon = "FastForward" },
        ui.Overlay {
          ui.Button { "StartButton", Kind = "Primary", Icon = "Fist", Text = ui.L("Campaign", "Start"),
            OnClicked = function(self) self.Menu:OnSummaryWindowStartButtonClicked(self.mData.BattleName) end },
          ui.Call { "StartCall", Shown = false },
        },
      },
    },
  },
  Animations = { ui.Anim { "Beckon", ui.Pulse "StartButton" } },
  Events = {
    SetLockedVisualState = function(self, locked) self.StartButton:SetIsEnabled(not locked) end,
    SetEnergyAndSimValues = function(self, energy)
      self.EnergyCost:SetText(energy)
      self.Rewards:SetShown(self.mRewardBox:GetChildrenCount() > 0)
    end,
    SetSimButtonState = function(self, state)
      self.SimButton:SetShown(state ~= "Invisible")
      self.SimButton:SetIsEnabled(state == "Enabled")
    end,
    SetStartButtonTutorialCTAState = function(self, lit)
      self.StartCall:SetShown(lit)
      if lit then self:PlayLooping(self.Beckon) else self:StopAnimation(self.Beckon) end
    end,
  },
}

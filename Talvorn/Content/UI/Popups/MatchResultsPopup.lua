local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Battle", key) end

local function section(name, content)
  return ui.Column { name .. "Section", Spacing = 10, ui.Section(ui.Heading { Text = text(name) }), content }
end

return {
  Extends = "UMatchResultsPopup",
  bUsesLoadingWidget = false,
  DefeatMessages = { text "BlockTip", text "ClassTip", text "LevelTip" },
  Tree = ui.Overlay {
    ui.Scrim {},
    ui.Column { Align = "Center", Width = 900, Spacing = 12,
      ui.Overlay {
        ui.Icon("Rays", 520, { "Rays", Margin = -220, Position = { 0, 30 }, Color = color.Gold, Opacity = 0.3 }),
        ui.Banner { "Outcome", FontSize = 84 },
      },
      ui.Panel { "Sheet",
        ui.Column { Spacing = space.M,
          ui.Paragraph { "Advice", Justify = "Center", FontSize = 22 },
          ui.Row { "Standing", Align = "Center", Spacing = space.M,
            ui.Widget("/Game/UI/TopBar/Avatar", { "Portrait", Size = 44, Visibility = "HitTestInvisible" }),
            ui.Heading { "AccountLevel", Color = color.Gold, Align = "Middle" },
            ui.Heading { "Rating", Align = "Middle" },
          },
          section("Team", ui.Row { "Fighters", Align = "Center", Spacing = space.M }),
          section("Rewards", ui.ScaleBox { Height = 116, ui.Row { "Prizes", Align = "Center", Spacing = space.M } }),
        },
      },
      ui.Button { "ContinueButton", Kind = "Primary", Width = 280, Height = 60, Text = text "Continue",
        OnClicked = "OnContinue" },
    },
  },
  Animations = {
    ui.Anim { "Enter", ui.Slam("Outcome", 0.3), ui.SlideIn("Sheet", "Y", 40, 0.3, 0.1), ui.PopIn("Prizes", 0.3, 0.4) },
    ui.Anim { "Shine", ui.Spin("Rays", 24), Loop = true },
  },
  Events = {
    SetGameMode = function(self, mode, won)
      self.Outcome:SetText(text(won and "Victory" or "Defeat"))
      self.Outcome:SetColorAndOpacity(won and color.Gold or color.Bad)
      self.Rays:SetShown(won)
      -- The back end may say why it paid less than the fight earns, even after a loss (a raid's enemy can fall to
      -- the damage of others that came in meanwhile); that comes before a loss's advice.
      local note = self.Data.rewardsNote
      self.Advice:SetShown(not won or note ~= "")
      if note ~= "" then
        self.Advice:SetText(note)
      elseif not won and mode == "Tutorial" then
        -- A lesson lost is fought again at once, before the menus that the other advice speaks of are open.
        self.Advice:SetText(text "TutorialDefeatTip")
      elseif not won then
        self.Advice:SetText(self.DefeatMessages[math.random(#self.DefeatMessages)])
      end

      local level = self.Data.postMatchAccountLevel
      local rose = level > self.Data.preMatchAccountLevel
      self.AccountLevel:SetText(FormatText(text "AccountLevelUp", level))
      self.AccountLevel:SetShown(rose)
      self.Rating:SetShown(mode == "Arena")
      self.Standing:SetShown(rose or mode == "Arena")
      self:Play(self.Enter)
    end,
    SetBattleRating = function(self, before)
      local after = self:GetPostMatchArenaRating()
      self.Rating:SetText(("%s (%+d)"):format(FormatText(text "Rating", after), after - before))
    end,
    SetPlayerProfileAvatar = function(self, avatar) self.Portrait:SetIconFromStrAssetRef(avatar or "") end,
    SetRewards = function(self, widgets)
      self.RewardsSection:SetShown(#widgets > 0)
      self.Prizes:ClearChildren()
      for _, widget in ipairs(widgets) do self.Prizes:AddChild(widget) end
    end,
    SetCharacterXPAndLevelData = function(self, summaries)
      self.TeamSection:SetShown(#summaries > 0)
      self.Fighters:ClearChildren()
      for _, summary in ipairs(summaries) do
        local entry = self:CreateChild "/Game/UI/Battle/Experience"
        self.Fighters:AddChild(entry)
        entry:SetData(summary)
      end
    end,
  },
}

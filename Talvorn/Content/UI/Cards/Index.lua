-- The parts of character cards.
local ui = require "UI.Theme"

local max_stars = 7

local function named(self, prefix, count)
  return ui.Times(count, function(index) return self[prefix .. index] end)
end

local function star_row(icon)
  return ui.Row { Align = "Center", ui.Times(max_stars, function(index)
    return ui.Icon(icon, 18, { icon .. index, Shown = false })
  end) }
end

return {
  StarRating = {
    Extends = "UStarRating",
    bCollapseStars = true,
    Tree = ui.Overlay { Height = 18, star_row "Star", star_row "StarEmpty" },
    Events = {
      OnInitialized = function(self)
        self:SetReferences(named(self, "Star", max_stars), named(self, "StarEmpty", max_stars))
      end,
    },
  },

  -- One for each fight that the arena gives a character a day, so that every count looks different.
  Pips = {
    Extends = "UMPPips",
    Tree = ui.Row "PipRow",
    Events = {
      OnInitialized = function(self)
        local pips = ui.Times(self:GetMaxPips(), function(index)
          local pip = NewObject(self, ui.Icon("Bolt", 16, { "Pip" .. index, Color = ui.Color.Cyan }))
          self.PipRow:AddChild(pip)
          return pip
        end)
        self:SetReferences(pips)
      end,
    },
  },

  ShardMeter = {
    Extends = "UShardMeter",
    Tree = ui.Overlay {
      ui.Bar { "Meter", Height = 22 },
      ui.Row { Align = "Center",
        ui.TextWidget(ui.Strong { "ShardCountText", FontSize = 14 }),
        ui.Strong { Text = "/", FontSize = 14 },
        ui.TextWidget(ui.Strong { "ShardRequirementCountText", FontSize = 14 }),
      },
    },
    Events = { SetMeter = function(self, share) self.Meter:SetPercent(share) end },
  },
}

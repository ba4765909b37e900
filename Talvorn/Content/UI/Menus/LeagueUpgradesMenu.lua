-- The league's three upgrade tracks, a row each: the level reached, what it gives now and next, and the price.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function track(prefix, key, icon)
  return ui.Card { Padding = space.M, Height = 150, Fill = 1,
    ui.Row { Spacing = space.L,
      ui.Column { Width = 200, Spacing = space.S, Align = "Middle",
        ui.Row { Spacing = space.S, ui.Icon(icon, 32, { Align = "Middle" }), ui.Heading { Text = text(key), Align = "Middle" } },
        ui.Label { prefix .. "ProgressText" },
        ui.Bar { prefix .. "ProgressBar", Tint = color.Gold },
      },
      ui.Column { Fill = 1, Spacing = space.XS, Align = "Middle",
        ui.Label { Text = text "Current" }, ui.Row { "Current" .. prefix .. "Box", Spacing = space.S, Height = 72 } },
      ui.Icon("Forward", 32, { Align = "Middle", Color = color.Muted }),
      ui.Column { Fill = 1, Spacing = space.XS, Align = "Middle",
        ui.Label { Text = text "Next" }, ui.Row { "Next" .. prefix .. "Box", Spacing = space.S, Height = 72 } },
    },
  }
end

local function buy(prefix)
  return ui.Button { "Upgrade" .. prefix .. "Button", Kind = "Primary", Width = 220, Height = 150,
    ui.Row { "Upgrade" .. prefix .. "CostBox", Align = "Center", Spacing = space.S,
      ui.ButtonText { Text = text "Buy" } },
  }
end

return {
  Extends = "ULeagueUpgradesMenu",
  PriceTagBluePrint = "/Game/UI/Components/PriceTag",
  CurrencyRewardTagBluePrint = "/Game/UI/Components/CurrencyRewardTag",
  Tree = ui.Screen {
    ui.Panel {
      ui.Column { Spacing = space.M,
        ui.Row { Spacing = space.L,
          ui.Section(ui.Title { Text = text "Upgrades" }, { Fill = 1 }),
          -- Why the buttons are grey for a member, beside the coins that they cannot spend.
          ui.Caption { "UpgradeRankText", Text = text "UpgradesNeedRank", Align = "Middle", Shown = false },
          ui.TextWidget(ui.Heading { "AvailablePointsText", Align = "Middle", Color = color.Gold }),
        },
        ui.Row { Spacing = space.M, track("Armory", "Armory", "Shield"), buy "Armory" },
        ui.Row { Spacing = space.M, track("Mercenary", "Mercenaries", "Person"), buy "Mercenary" },
        ui.Row { Spacing = space.M, track("Perks", "Perks", "Spark"), buy "Perks" },
      },
    },
  },
}

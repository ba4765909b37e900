-- The gear, store, upgrade and league widgets on seven pages, for whoever changes them. A script fills the named boxes.
local ui = require "UI.Theme"

local space = ui.Space

local function panel(title, fill, children)
  return ui.Panel { Fill = fill, Padding = 18,
    ui.Column { Spacing = 12, ui.Section(ui.Heading { Text = title }), children },
  }
end

local function wrap(name) return ui.Wrap { name, Spacing = space.M } end
local function column(name) return ui.Column { name, Spacing = space.S } end

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Backdrop {},
    ui.Switcher { "Pages", Margin = 20,
      ui.Row { Spacing = 16,
        panel("Gear", 1, { wrap "GearTiles", column "GearRows" }),
        panel("Roster", 1, { wrap "Roster" }),
      },
      ui.Row { Spacing = 16,
        panel("Effects", 1, { column "GearEffects" }),
        panel("Chests", 1, { column "Contents" }),
      },
      panel("Chests and offers", 1, { wrap "Chests" }),
      panel("Currency", 1, { wrap "Packs" }),
      ui.Row { Spacing = 16,
        panel("Offers", 1, { wrap "Offers" }),
        panel("Rewards", 0.8, { wrap "Rewards", column "Payouts" }),
      },
      ui.Row { Spacing = 16,
        panel("Skills", 1.35, { column "Skills" }),
        panel("Talents", 1, { wrap "Talents" }),
      },
      ui.Row { Spacing = 16,
        panel("Experience", 1, { wrap "Experience" }),
        panel("League", 1.1, { wrap "League", column "Tactics" }),
      },
    },
  },
}

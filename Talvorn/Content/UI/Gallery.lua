-- The whole theme on one screen, for whoever changes it.

local ui = require "UI.Theme"
local glyphs = require "UI.Theme.Glyphs"

local function each(keyed, make)
  local list = {}
  for name, value in pairs(keyed) do list[#list + 1] = make(name, value) end
  return list
end

local function panel(title, fill, children)
  local heading = ui.Section(ui.Heading { Text = title })
  return ui.Panel { Fill = fill, Padding = 18, ui.Column { Spacing = 12, heading, children } }
end

local function card(tier, class)
  return ui.Overlay {
    Size = { 90, 120 },
    ui.Box { Box = ui.Merge(ui.Style.Frame(ui.TierColor[tier]), { OutlineWidth = 0 }), Margin = 4 },
    ui.Icon("Person", 56, { Opacity = 0.25 }),
    ui.Image { Icon = "Frame" .. tier, Fit = "Stretch" },
    ui.Icon("Class" .. class, 34, { Align = "TopRight", Position = { 6, -6 } }),
    ui.Stars(2, 3, 18, { Align = "BottomLeft", Margin = 8 }),
  }
end

local coloured = {
  "SoftCurrency", "HardCurrency", "LeagueCurrency", "ArenaCurrency", "SimKey", "ModMaterial", "AccountEnergy", "XP",
  "Shard", "Star", "Chest", "Logo",
}

local type_scale = panel("Type", 1, {
  ui.Hero { Text = "Victory", Color = ui.Color.Gold, Outline = true },
  ui.Title { Text = "The ashen road" },
  ui.Label { Text = "Recommended threat" },
  ui.Paragraph { Text = "Three fighters, one road. Tap to strike, swipe to dash and hold to block." },
  ui.Caption { Text = "Rewards arrive in your inbox." },
})

local controls = panel("Controls", 1.5, {
  ui.Row {
    Spacing = 6,
    ui.Button { Kind = "Primary", Icon = "Fist", Text = "Fight" },
    ui.Button { Text = "Team" },
    ui.Button { Kind = "Neutral", Text = "Back" },
    ui.Button { Text = "Off", bIsEnabled = false },
  },
  ui.Row {
    Spacing = 12,
    ui.Row { ui.Tab { Text = "Gear", Selected = true }, ui.Tab { Text = "Skills" }, Spacing = -6, Align = "Middle" },
    ui.IconButton { Icon = "Home" },
    ui.IconButton {
      Icon = "Mail", Round = true, Kind = "Secondary",
      ui.Badge { Position = { 6, -6 }, ui.Strong { Text = "3", FontSize = 15, Justify = "Center" } },
    },
    ui.CheckBox { bIsChecked = true },
    ui.CheckBox {},
  },
  ui.Row {
    Spacing = 12,
    ui.EditBox { Fill = 1, HintText = "Your name" },
    ui.Slider { Fill = 1, Percent = 0.6 },
  },
  ui.Row {
    Spacing = 12,
    ui.Bar { Fill = 1, Percent = 0.7 },
    ui.Bar { Fill = 1, Percent = 0.45, Height = 24, Slant = 12, Tint = ui.Color.Good },
    ui.Ring { Percent = 0.7, Size = 44 },
  },
})

local cards = panel("Cards", 1.15, {
  ui.Row {
    Spacing = 14,
    card("Silver", "Might"), card("Gold", "Agility"), card("Legendary", "Magic"),
    card("Diamond", "Tech"), card("Boss", "Ultrakin"),
  },
  ui.Row { Spacing = 6, ui.Times(#coloured, function(index) return ui.Icon(coloured[index], 40) end) },
  ui.Row {
    Spacing = 12,
    ui.Pill { ui.Amount("SoftCurrency", ui.Number { Text = "25,000" }) },
    ui.Plate { Tint = ui.Color.Bad, ui.Heading { Text = "Boss" } },
    ui.Card { Padding = { 16, 4 }, ui.Strong { Text = "Card" } },
    ui.Well { Padding = { 16, 4 }, ui.Strong { Text = "Well" } },
  },
})

local icons = panel("Glyphs", 1, { ui.Wrap { Spacing = 8, each(glyphs, function(name) return ui.Icon(name, 33) end) } })

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Backdrop {},
    ui.Column {
      Padding = 20, Spacing = 16,
      ui.Row { Fill = 1.08, Spacing = 16, type_scale, controls },
      ui.Row { Fill = 1, Spacing = 16, cards, icons },
    },
  },
}

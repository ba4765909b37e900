-- What things lie on, and the small ornaments. Upright, rounded shapes hold content; slanted ones shout.

local layout = require "UI.Theme.Layout"
local palette = require "UI.Theme.Palette"
local text = require "UI.Theme.Type"

local color, space, radius = palette.Color, palette.Space, palette.Radius
local alpha, darken, lighten, mix = palette.Alpha, palette.Darken, palette.Lighten, palette.Mix
local take = layout.Take

local M = {}

--- Box styles, for `ui.Box { Box = ... }` and for `SetBoxStyle` in scripts.
local style = {}
M.Style = style

style.Panel = {
  Color = alpha(color.Panel, 0.95), GradientColor = alpha(color.Night, 0.95), CornerRadius = radius.L,
  OutlineWidth = 1.5, OutlineColor = alpha(color.Line, 0.8),
  ShadowColor = alpha(color.Black, 0.4), ShadowOffset = { 0, 6 }, ShadowBlur = 14,
}
style.Card = {
  Color = color.Raised, GradientColor = color.Panel, CornerRadius = radius.M,
  OutlineWidth = 1.5, OutlineColor = color.Line,
}
style.Well = {
  Color = alpha(color.Ink, 0.6), CornerRadius = radius.M, OutlineWidth = 1, OutlineColor = alpha(color.Line, 0.45),
}
style.Pill = layout.Merge(style.Well, { Color = alpha(color.Ink, 0.75), CornerRadius = radius.Round })

--- A glowing outline, to lay over what is selected or wants attention.
function style.Highlight(tint)
  tint = tint or color.Gold
  return { CornerRadius = radius.M, OutlineWidth = 3, OutlineColor = tint, Color = alpha(tint, 0.08) }
end

--- A card in a class's, tier's or rarity's colour.
function style.Frame(tint)
  return {
    Color = mix(color.Panel, tint, 0.42), GradientColor = color.Night, CornerRadius = radius.M,
    OutlineWidth = 2.5, OutlineColor = tint,
  }
end

--- A slanted, solid plate.
function style.Plate(tint, slant)
  return { Color = lighten(tint, 0.12), GradientColor = darken(tint, 0.22), Slant = slant or 10 }
end

--- Runs from the colour on the left to nothing on the right.
function style.Streak(tint)
  return { Color = tint, GradientColor = alpha(tint, 0), GradientDirection = "Horizontal" }
end

local function surface(box, padding)
  return function(given) return layout.Box(given, { Box = box, Padding = padding }) end
end

M.Panel = surface(style.Panel, space.L)
M.Card = surface(style.Card, space.M)
M.Well = surface(style.Well, space.M)
M.Pill = surface(style.Pill, { space.M, space.XS })

--- A slanted plate in the colour Tint.
function M.Plate(given)
  local props = layout.Props(given, { Padding = { 20, 6 } })
  props.Box = style.Plate(take(props, "Tint", color.Raised), take(props, "Slant"))
  return layout.Box(props)
end

--- A card framed in the colour Tint: `ui.Frame { Tint = ui.TierColor.Gold, ... }`.
function M.Frame(given)
  local props = layout.Props(given, { Padding = space.S })
  props.Box = style.Frame(take(props, "Tint", color.Line))
  return layout.Box(props)
end

function M.Highlight(given)
  local props = layout.Props(given, { Margin = -3 })
  props.Box = style.Highlight(take(props, "Tint"))
  return layout.Image(props)
end

--- The highlight that a tutorial lights on the control it asks for. Its bubble never stands over one that is shown.
function M.Call(given)
  local mark = M.Highlight(given)
  mark.Class = "UTutorialCallMark"
  return mark
end

function M.Divider(given)
  return layout.Image(given, { Height = 1.5, Box = { Color = alpha(color.Line, 0.6) } })
end

--- Puts an amber tick before a text and a fading rule after it: `ui.Section(ui.Heading { Text = ... })`.
function M.Section(heading, given)
  return layout.Row(layout.Props(given, { Spacing = 10, Children = {
    layout.Image { Size = { 12, 20 }, Box = style.Plate(color.Accent, 6) },
    heading,
    layout.Image { Fill = 1, Height = 2, Box = style.Streak(color.Line) },
  } }))
end

--- A red counter around a text, or without children a dot.
function M.Badge(given)
  local props = layout.Props(given, { Size = 26, Padding = 3, Align = "TopRight" })
  local tint = take(props, "Tint", color.Bad)
  props.Box = {
    Color = lighten(tint, 0.15), GradientColor = darken(tint, 0.15), CornerRadius = radius.Round,
    OutlineWidth = 2, OutlineColor = color.Ink,
  }
  return layout.Box(props)
end

--- An icon and a text beside it: `ui.Amount("SoftCurrency", ui.Number "mCoins")`.
function M.Amount(icon, number, given)
  local props = layout.Props(given, { Spacing = 6 })
  props.Children = { layout.Icon(icon, take(props, "IconSize", 30)), number }
  return layout.Row(props)
end

--- A fixed row of stars.
function M.Stars(lit, count, size, given)
  return layout.Row(layout.Props(given, { Children = layout.Times(count, function(index)
    return layout.Icon(index <= lit and "Star" or "StarEmpty", size or 24)
  end) }))
end

--- The opaque background of a menu that does not show the scene.
function M.Backdrop(given)
  return layout.Image(given, { Icon = "Backdrop", Fit = "Stretch", bBlocksTouches = true })
end

--- Dims what lies behind, and stops its touches.
function M.Scrim(given)
  return layout.Image(given, { Box = { Color = alpha(color.Ink, 0.72) }, bBlocksTouches = true })
end

--- The area of a frontend menu: below the top bar, inside the screen's margins.
function M.Screen(given)
  return layout.Widget("UOverlay", given, { Padding = { 32, palette.TopBarHeight + space.M, 32, space.L } })
end

--- A dialog's frame, centred, around its children. Title is a text widget, and Corner (a close button, say) sits at the
--- right of it; the two lie in the band "TitleBand" with the rule under it, which a dialog without a title collapses.
--- The scrim is the caller's, so that the two can be animated apart.
function M.PopupFrame(given)
  local props = layout.Props(given, { Align = "Center" })
  local title = take(props, "Title", text.Title { "PopupTitle", Justify = "Center" })
  local corner = take(props, "Corner")
  if corner then corner = layout.Overlay { corner, Align = "MiddleRight", Margin = { 0, 0, 14, 0 } } end
  props.Box = layout.Merge(style.Panel, {
    Color = color.Panel, GradientColor = color.Night, OutlineWidth = 2, OutlineColor = color.Line, ShadowBlur = 28,
  })
  local rule = style.Streak(color.Accent)
  props.Children = {
    layout.Column {
      layout.Column { "TitleBand",
        layout.Overlay { Height = 72, layout.Overlay { title, Padding = { 72, 4, 72, 0 } }, corner or false },
        layout.Row {
          Height = 3, Margin = { space.L, 0 },
          layout.Image { Fill = 1, Box = layout.Merge(rule, { Color = rule.GradientColor, GradientColor = rule.Color }) },
          layout.Image { Fill = 1, Box = rule },
        },
      },
      layout.Overlay { Fill = 1, Padding = { 32, space.L, 32, 28 }, Children = props.Children },
    },
  }
  return layout.Box(props)
end

return M

-- What the player touches or reads a quantity from.

local layout = require "UI.Theme.Layout"
local palette = require "UI.Theme.Palette"
local surfaces = require "UI.Theme.Surfaces"
local text = require "UI.Theme.Type"

local color, space, radius, style = palette.Color, palette.Space, palette.Radius, surfaces.Style
local alpha, darken, lighten = palette.Alpha, palette.Darken, palette.Lighten
local merge, take = layout.Merge, layout.Take

local M = {}

--- The colours of the kinds of button. A screen has at most one Primary.
M.ButtonColor = {
  Primary = color.Accent, Secondary = color.Azure, Good = color.Good, Danger = color.Bad, Neutral = color.Line,
}

local lip = 4

--- A button that stands on a darker lip and sinks onto it. `shape` is a part of a box style. Scripts pass the result to
--- SetStyle to change a button's colour.
function M.ButtonStyle(kind, shape)
  local tint = M.ButtonColor[kind] or kind
  shape = shape or { Slant = 12, CornerRadius = 4 }
  local function face(fill, depth)
    return { Box = merge(shape, {
      Color = lighten(fill, 0.14), GradientColor = darken(fill, 0.2),
      OutlineWidth = 1.5, OutlineColor = lighten(fill, 0.38),
      ShadowColor = darken(fill, 0.6), ShadowOffset = { 0, depth },
    }) }
  end
  return {
    Normal = face(tint, lip),
    Hovered = face(lighten(tint, 0.12), lip),
    Pressed = face(darken(tint, 0.18), 1),
    PressedOffset = { 0, lip - 1 },
  }
end

--- The style with the click sound. A button that is given an OnClicked has it already; the game's own button classes
--- play their sounds themselves.
function M.Audible(button_style) return merge(button_style, { PressedSound = "/Game/Audio/Click" }) end

local function button(props)
  if props.OnClicked then props.Style = M.Audible(props.Style) end
  return layout.Widget("UButton", props)
end

--- The text on a button, for one that needs a name or a wrapper: `ui.Button { ui.TextWidget(ui.ButtonText "mText") }`.
function M.ButtonText(given)
  return text.Heading(layout.Props(given, {
    Justify = "Center", ShadowColor = alpha(color.Ink, 0.55), ShadowOffset = { 0, 2 },
  }))
end

--- A UButton of a Kind, showing an Icon, a Text, its children, or all of them in a row.
function M.Button(given)
  local props = layout.Props(given, { Height = 56, Padding = { 28, 0 } })
  local icon, label = take(props, "Icon"), take(props, "Text")
  local kind = take(props, "Kind", "Secondary")
  props.Style = props.Style or M.ButtonStyle(kind)
  props.Children = {
    layout.Row {
      Align = "Center", Spacing = 10,
      icon and layout.Icon(icon, 26) or false,
      label and M.ButtonText { Text = label, Fill = 1 } or false,
      props.Children or false,
    },
  }
  return button(props)
end

--- A square button with an Icon; Round makes it a disc. Children lie over the icon.
function M.IconButton(given)
  local props = layout.Props(given, { Size = 52 })
  local corner = take(props, "Round") and radius.Round or radius.M
  props.Style = M.ButtonStyle(take(props, "Kind", "Neutral"), { CornerRadius = corner })
  props.Children = { layout.Icon(take(props, "Icon"), props.Size * 0.56), table.unpack(props.Children or {}) }
  return button(props)
end

--- A button with no look of its own: its children shrink and darken under the finger.
function M.Touchable(given)
  return button(layout.Props(given, { Style = { PressedScale = 0.96 } }))
end

--- The box of a tab. Scripts pass it to SetBoxStyle when the selection changes.
function M.TabStyle(selected)
  if selected then
    return merge(style.Plate(color.Azure, 12), { OutlineWidth = 1.5, OutlineColor = color.Cyan, CornerRadius = 3 })
  end
  return {
    Color = alpha(color.Ink, 0.6), Slant = 12, CornerRadius = 3, OutlineWidth = 1.5,
    OutlineColor = alpha(color.Line, 0.7),
  }
end

--- A tab in a button bar, which shows the selected one by disabling it.
function M.Tab(given)
  local props = layout.Props(given, { Height = 46 })
  props.Style = { Normal = { Box = M.TabStyle(false) }, Disabled = { Box = M.TabStyle(true) } }
  if take(props, "Selected") then props.bIsEnabled = false end
  return M.Button(props)
end

function M.CheckBox(given)
  return layout.Widget("UCheckBox", given, {
    Size = 40,
    Style = {
      Normal = { Box = merge(style.Well, { OutlineWidth = 2, OutlineColor = color.Line }) },
      PressedScale = 0.92,
    },
    CheckedBrush = {
      Box = { Color = color.Azure, CornerRadius = radius.M, OutlineWidth = 2, OutlineColor = color.Cyan },
      Texture = layout.IconPath "Check",
    },
  })
end

local function fill(tint, shape)
  return merge(shape, { Color = lighten(tint, 0.3), GradientColor = darken(tint, 0.12) })
end

--- A progress bar in the colour Tint: a pill, or with a Slant a fighting meter. Track = false leaves the background
--- out, for a bar that lies over another.
function M.Bar(given)
  local props = layout.Props(given, { Height = 16, FillInset = 2 })
  local slant = take(props, "Slant")
  local shape = slant and { Slant = slant, CornerRadius = 0 } or { CornerRadius = radius.Round }
  if take(props, "Track", true) then
    props.BackgroundStyle = merge(style.Well, { Color = alpha(color.Ink, 0.85), OutlineColor = color.Line }, shape)
  end
  props.FillStyle = fill(take(props, "Tint", color.Azure), shape)
  return layout.Widget("UProgressBar", props)
end

--- A progress ring in the colour Tint.
function M.Ring(given)
  local props = layout.Props(given, { Size = 64, Thickness = 7, FillType = "Clockwise" })
  if take(props, "Track", true) then props.BackgroundStyle = { Color = alpha(color.Ink, 0.7) } end
  props.FillStyle = { Color = take(props, "Tint", color.Cyan) }
  return layout.Widget("UProgressBar", props)
end

M.Slider = layout.Constructor("USlider", {
  Height = 32, Thickness = 12, FillInset = 2,
  BackgroundStyle = merge(style.Pill, { OutlineColor = color.Line }),
  FillStyle = fill(color.Azure, { CornerRadius = radius.Round }),
  HandleStyle = {
    Color = color.White, GradientColor = color.Muted, CornerRadius = radius.Round,
    ShadowColor = alpha(color.Black, 0.5), ShadowOffset = { 0, 2 }, ShadowBlur = 4,
  },
})

M.EditBox = layout.Constructor("UEditableTextBox", {
  Height = 32, Margin = { space.M, space.S }, Font = { Face = "Body", Size = 20 },
  BackgroundStyle = merge(style.Well, { OutlineWidth = 1.5, OutlineColor = color.Line }),
  FocusedStyle = merge(style.Well, { OutlineWidth = 2, OutlineColor = color.Cyan }),
})

--- A UComboBoxString: a well that shows the selection, and opens its DefaultOptions in a list below.
function M.ComboBox(given)
  local row = { Normal = { Box = { Color = alpha(color.Ink, 0) } }, Hovered = { Box = { Color = alpha(color.Azure, 0.35) } } }
  return layout.Widget("UComboBoxString", given, {
    Height = 44, Font = { Face = "Body", Size = 20 }, TextColor = color.White, ItemHeight = 44,
    Style = {
      Normal = { Box = merge(style.Well, { OutlineWidth = 1.5, OutlineColor = color.Line }) },
      Pressed = { Box = merge(style.Well, { OutlineWidth = 2, OutlineColor = color.Cyan }) },
    },
    ListStyle = merge(style.Well, { Color = color.Panel, OutlineWidth = 1.5, OutlineColor = color.Cyan }),
    ItemStyle = row,
    SelectedItemStyle = { Color = alpha(color.Azure, 0.6), CornerRadius = radius.M },
  })
end

local thumb = { Color = alpha(color.Muted, 0.55), CornerRadius = radius.Round }

M.Scroll = layout.Constructor("UScrollBox", { Spacing = space.S, Padding = { 0, 0, 12, 0 }, ThumbStyle = thumb })
M.ScrollRow = layout.Constructor("UScrollBox", {
  Orientation = "Horizontal", Spacing = space.M, Padding = { 0, 0, 0, 12 }, ThumbStyle = thumb,
})

return M

-- The constructors' shared grammar, and the panels and pictures that have no look of their own.
--
--   ui.Row "mRow"                                   a name alone
--   ui.Row { "mRow", Spacing = 8, child, child }    a name, fields of the class, and children
--
-- A child may be false (left out) or a list of children. Beside the class's own fields there are:
--   Size = 64 or { 200, 40 }     Width and Height
--   Align = "TopLeft"            HAlign and VAlign; one word leaves the other axis filling, "Center" centres both
--   Color, Opacity               ColorAndOpacity
--   Shown = false                collapsed at first

local palette = require "UI.Theme.Palette"

local M = {}

--- A new table with the members of all those given; the later win.
function M.Merge(...)
  local merged = {}
  for index = 1, select("#", ...) do
    for key, value in pairs(select(index, ...) or {}) do merged[key] = value end
  end
  return merged
end

--- Appends the tables in `items` that pass `is_item` to `list`, looking inside those that do not.
function M.Flatten(items, is_item, list)
  list = list or {}
  for _, item in ipairs(items) do
    if type(item) == "table" then
      if is_item(item) then list[#list + 1] = item else M.Flatten(item, is_item, list) end
    end
  end
  return list
end

--- `make(index)` for 1 to count, as a list of children.
function M.Times(count, make)
  local list = {}
  for index = 1, count do list[index] = make(index) end
  return list
end

--- What a constructor was given, as a table of fields that may be changed, with Name and Children filled in.
function M.Props(given, defaults)
  if type(given) ~= "table" then given = { given } end
  local props = M.Merge(defaults)
  for key, value in pairs(given) do
    if type(key) == "string" then props[key] = value end
  end
  if type(given[1]) == "string" then props.Name = given[1] end
  local children = M.Flatten(given, function(item) return item.Class or item.Extends end)
  if #children > 0 then props.Children = children end
  return props
end

--- Removes a field that is the constructor's own business, and returns it.
function M.Take(props, key, default)
  local value = props[key]
  props[key] = nil
  if value == nil then return default end
  return value
end

local function align(props, where)
  if where == "Center" then where = "CenterMiddle" end
  local vertical = where:match "Top" or where:match "Bottom" or where:match "Middle"
  props.HAlign = where:match "Left" or where:match "Right" or where:match "Center" or props.HAlign
  props.VAlign = vertical == "Middle" and "Center" or vertical or props.VAlign
end

--- A widget of a native class ("UImage") or of a script class ("/Game/UI/Tile").
function M.Widget(class, given, defaults)
  local props = M.Props(given, defaults)
  props.Class = class

  local size = M.Take(props, "Size")
  if type(size) == "number" then size = { size, size } end
  if size then props.Width, props.Height = size[1], size[2] end
  if props.Align then align(props, M.Take(props, "Align")) end
  props.ColorAndOpacity = M.Take(props, "Color", props.ColorAndOpacity)
  if props.Opacity then
    props.ColorAndOpacity = palette.Alpha(props.ColorAndOpacity or palette.Color.White, M.Take(props, "Opacity"))
  end
  if M.Take(props, "Shown") == false then props.Visibility = "Collapsed" end
  return props
end

--- Makes a constructor for a class: `local Tile = ui.Constructor "/Game/UI/Tile"`.
function M.Constructor(class, defaults)
  return function(given) return M.Widget(class, given, defaults) end
end

M.Row = M.Constructor "UHorizontalBox"
M.Column = M.Constructor "UVerticalBox"
M.Overlay = M.Constructor "UOverlay"
M.Canvas = M.Constructor "UCanvasPanel"
M.Wrap = M.Constructor("UWrapBox", { Spacing = palette.Space.M })
M.Grid = M.Constructor("UUniformGridPanel", { Spacing = palette.Space.M })
M.Switcher = M.Constructor "UWidgetSwitcher"
M.SizeBox = M.Constructor "USizeBox"
M.ScaleBox = M.Constructor "UScaleBox"
M.Slot = M.Constructor "UNamedSlot"

--- A gap of that size in a row or column; without one, a gap that takes all the room that is left.
function M.Spacer(size)
  return M.Widget("USpacer", size and { Size = size } or { Fill = 1 })
end

--- The asset path of one of the pictures in UI/Icons. A path, or a texture's own table, stays as it is.
function M.IconPath(icon)
  if type(icon) ~= "string" or icon:sub(1, 1) == "/" then return icon end
  return "/Game/UI/Icons/" .. icon
end

--- A picture: Icon (a name or path) or Material, with Fit, on an optional Box style.
function M.Image(given, defaults)
  local props = M.Props(given, defaults)
  props.Brush = props.Brush or {
    Texture = M.IconPath(M.Take(props, "Icon")),
    Material = M.Take(props, "Material"),
    Fit = M.Take(props, "Fit"),
    Box = M.Take(props, "Box"),
  }
  return M.Widget("UImage", props)
end

--- `ui.Icon("Lock", 32)`, or with a third argument of further fields.
function M.Icon(icon, size, given)
  return M.Image(given, { Icon = icon, Size = size or 32 })
end

--- An overlay on a Box style.
function M.Box(given, defaults)
  local props = M.Props(given, defaults)
  props.Brush = props.Brush or { Box = M.Take(props, "Box") }
  props.Box = nil
  return M.Widget("UBorder", props)
end

return M

-- The type scale. Each constructor makes a UTextBlock, and also takes
--   FontSize, Face     to leave the scale, which should be rare
--   Justify            "Left", "Center" or "Right"
--   Outline = true     for text that stands on the scene or on a picture

local layout = require "UI.Theme.Layout"
local palette = require "UI.Theme.Palette"

local color, take = palette.Color, layout.Take

local M = {}

local function style(defaults)
  return function(given)
    local props = layout.Props(given, layout.Merge({ Color = color.Text }, defaults))
    local size = take(props, "FontSize")
    props.Font = { Face = take(props, "Face"), Size = size }
    if take(props, "Outline") then
      props.Font.OutlineSize = math.max(2, size // 20)
      props.Font.OutlineColor = color.Ink
      props.ShadowColor = palette.Alpha(color.Ink, 0.6)
      props.ShadowOffset = { 0, math.max(1, size // 16) }
    end
    props.Justification = take(props, "Justify")
    return layout.Widget("UTextBlock", props)
  end
end

M.Banner = style { Face = "Display", FontSize = 120, Outline = true, Justify = "Center" }
M.Hero = style { Face = "Display", FontSize = 56 }
M.Number = style { Face = "Display", FontSize = 30 }
M.Title = style { Face = "Heading", FontSize = 30, bUpperCase = true }
M.Heading = style { Face = "Heading", FontSize = 21, bUpperCase = true }
M.Label = style { Face = "Bold", FontSize = 14, bUpperCase = true, Color = color.Muted }
M.Strong = style { Face = "Bold", FontSize = 19 }
M.Text = style { Face = "Body", FontSize = 19 }
M.Paragraph = style { Face = "Body", FontSize = 19, bAutoWrap = true }
M.Caption = style { Face = "Body", FontSize = 16, bAutoWrap = true, Color = color.Muted }

--- A text of the text database. A missing one fails the asset that asks for it.
function M.L(table_name, key)
  local row = require("UI.Text.Tables." .. table_name).Rows[key]
  assert(row, ("the text table %s has no %s"):format(table_name, key))
  return type(row) == "table" and row.Text or row
end

local placement = {
  "Name", "Visibility", "Margin", "HAlign", "VAlign", "Width", "Height", "Fill", "Position", "Anchor", "Row", "Column",
}

--- Wraps a text for a member that is a UQuorlTextWidget: `ui.TextWidget(ui.Title "mTitle")`.
function M.TextWidget(text)
  local wrapper = { Class = "UQuorlTextWidget", Tree = text }
  for _, field in ipairs(placement) do wrapper[field] = take(text, field) end
  text.Name = "MyTextBlock"
  return wrapper
end

return M

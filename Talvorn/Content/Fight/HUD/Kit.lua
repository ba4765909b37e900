-- What the parts of the HUD share.

local ui = require "UI.Theme"

local M = {}

function M.Path(name) return "/Game/UI/HUD/" .. name end
function M.Part(name, given) return ui.Widget(M.Path(name), given) end
function M.Text(key) return ui.L("HUD", key) end

M.ClassIcons = {}
for index, class in ipairs { "Agility", "Magic", "Ultrakin", "Might", "Tech" } do
  M.ClassIcons[index] = ui.IconPath("Class" .. class)
end

--- A dark disc with a rim, as the round buttons have.
function M.Disc(fill, rim, rim_width)
  return {
    Color = ui.Lighten(fill, 0.1), GradientColor = ui.Darken(fill, 0.3), CornerRadius = ui.Radius.Round,
    OutlineColor = rim, OutlineWidth = rim_width or 2,
    ShadowColor = ui.Alpha(ui.Color.Black, 0.45), ShadowOffset = { 0, 3 }, ShadowBlur = 6,
  }
end

return M

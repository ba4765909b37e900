-- Widget animations.
--
--   Animations = {
--     ui.Anim { "Intro", ui.PopIn "Frame", ui.FadeIn "Scrim", OnFinished = "IntroFinished" },
--     ui.Anim { "Idle", ui.Spin "Rays", Loop = true },
--   }
--
-- Every move takes the name of a widget (nil for the whole user widget), and then its seconds and a delay.

local layout = require "UI.Theme.Layout"

local M = {}

local quick, normal = 0.14, 0.24

--- An animation of the tracks given. Loop plays it whenever the widget is live; OnFinished is a function or its name.
function M.Anim(given)
  local props = layout.Props(given, { Class = "UWidgetAnimation" })
  props.Tracks = layout.Flatten(given, function(item) return item.Property end)
  props.bAutoLoop = layout.Take(props, "Loop")
  props.OnAnimationFinished = layout.Take(props, "OnFinished")
  return props
end

--- `ui.Track("Frame", "Scale", { 0, 0.8 }, { 0.2, 1, "Back" })`: each key is a time, a value and the ease towards it.
function M.Track(widget, property, ...)
  local keys = {}
  for index, key in ipairs { ... } do keys[index] = { Time = key[1], Value = key[2], Ease = key[3] } end
  return { Widget = widget, Property = property, Keys = keys }
end

function M.Tween(widget, property, from, to, seconds, delay, ease)
  delay = delay or 0
  return M.Track(widget, property, { delay, from }, { delay + (seconds or normal), to, ease or "Out" })
end

function M.FadeIn(widget, seconds, delay) return M.Tween(widget, "Opacity", 0, 1, seconds, delay) end
function M.FadeOut(widget, seconds, delay) return M.Tween(widget, "Opacity", 1, 0, seconds or quick, delay, "In") end

function M.PopIn(widget, seconds, delay)
  return { M.FadeIn(widget, (seconds or normal) / 2, delay), M.Tween(widget, "Scale", 0.8, 1, seconds, delay, "Back") }
end

function M.PopOut(widget, seconds, delay)
  return { M.FadeOut(widget, seconds, delay), M.Tween(widget, "Scale", 1, 0.9, seconds or quick, delay, "In") }
end

--- Comes down from large, as a banner does.
function M.Slam(widget, seconds, delay)
  return { M.FadeIn(widget, (seconds or normal) / 2, delay), M.Tween(widget, "Scale", 2.4, 1, seconds, delay, "In") }
end

--- Arrives from an offset along the axis "X" or "Y".
function M.SlideIn(widget, axis, offset, seconds, delay)
  return { M.FadeIn(widget, seconds, delay), M.Tween(widget, axis, offset, 0, seconds, delay) }
end

function M.SlideOut(widget, axis, offset, seconds, delay)
  return { M.FadeOut(widget, seconds, delay), M.Tween(widget, axis, 0, offset, seconds or quick, delay, "In") }
end

--- A short swell, for a number that has changed or a button that was clicked.
function M.Bump(widget, scale, seconds)
  seconds = seconds or quick
  return M.Track(widget, "Scale", { 0, 1 }, { seconds * 0.35, scale or 1.2, "Out" }, { seconds, 1, "InOut" })
end

--- Says no.
function M.Shake(widget)
  return M.Track(widget, "X", { 0, 0 }, { 0.05, -8 }, { 0.12, 7 }, { 0.19, -4 }, { 0.26, 0 })
end

-- These end where they begin, for looping.

local function swing(widget, property, rest, peak, seconds)
  return M.Track(widget, property, { 0, rest }, { seconds / 2, peak, "InOut" }, { seconds, rest, "InOut" })
end

function M.Pulse(widget, seconds) return swing(widget, "Scale", 1, 1.07, seconds or 1) end
function M.Glow(widget, seconds) return swing(widget, "Opacity", 1, 0.35, seconds or 1) end
function M.Bob(widget, seconds) return swing(widget, "Y", 0, -8, seconds or 1) end
function M.Spin(widget, seconds) return M.Tween(widget, "Angle", 0, 360, seconds or 1, 0, "Linear") end

return M

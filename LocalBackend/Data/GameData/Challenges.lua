-- The challenge events: a fortnight each, one after the other from Monday to Monday, each a template of
-- ChallengeTemplates. The running one comes first, which the game features, then the next; each is an event of its
-- own, entered anew.

local cycles = require "GameData.Cycles"
local modes = require "GameData.Modes"

local length = 14
local number, from, to = cycles.Run(length)

local function event(run, starts)
  return modes.Event(("MorvathTrial%d"):format(run), starts, starts + length,
    { challenge_template_unique_key = "MorvathTrial" })
end

return { event(number, from), event(number + 1, to) }

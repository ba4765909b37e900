-- The challenge events: a fortnight each, one after the other from Monday to Monday (GameData.Cycles), each a template
-- of ChallengeTemplates. The running one comes first, then the next; each is an event of its own, entered anew. The one
-- just over comes last, so that a fight begun before its end still finds it when it is reported.

local modes = require "GameData.Modes"

return modes.Runs("MorvathTrial", 14, { 0, 1, -1 }, { challenge_template_unique_key = "MorvathTrial" })

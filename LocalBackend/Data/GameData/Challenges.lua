-- The challenge events: one running now, and one that is over. Each plays a template of ChallengeTemplates.

local modes = require "GameData.Modes"

return {
  modes.Event("EmberTrial", -2, 12, { challenge_template_unique_key = "MorvathTrial" }),
  modes.Event("FrostTrial", -30, -16, { challenge_template_unique_key = "MorvathTrial" }),
}

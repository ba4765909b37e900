-- The looks of the remote missions that the game data names. One for now: the default.
local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color, alpha, mix = palette.Color, palette.Alpha, palette.Mix

return {
  DefaultRemoteMission_Data = {
    Class = "URemoteMissionDataAsset",
    Title = "Scout the Old Road",
    Image = "/Game/UI/Assets/RemoteMissions/OldRoad",
  },

  -- Dusk over hills, and a road that winds into them.
  OldRoad = art.Texture(420, 260,
    art.Gradient("sky", mix(color.Violet, color.Accent, 0.55), color.Night, 260),
    art.Path("M0 0h420v260H0z", "url(#sky)"),
    art.Path("M300 70a26 26 0 1 0 52 0a26 26 0 1 0-52 0z", alpha(color.Gold, 0.85)),
    art.Path("M0 150l70-40 60 26 80-56 90 60 60-30 60 36v114H0z", mix(color.Raised, color.Violet, 0.3)),
    art.Path("M0 190l90-34 100 30 110-42 120 40v116H0z", color.Panel),
    art.Path("M196 260c10-40 40-54 24-76-10-14 0-22 18-28", "none", alpha(color.Gold, 0.5), 10)),
}

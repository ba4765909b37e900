-- The looks of the remote missions that the game data names, and the default for one it does not.
local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color, alpha, mix = palette.Color, palette.Alpha, palette.Mix

return {
  -- Names no operation of its own, so that it never passes for one.
  DefaultRemoteMission_Data = {
    Class = "URemoteMissionDataAsset",
    Title = "Operation",
    Image = "/Game/UI/Assets/RemoteMissions/OldRoad",
  },

  Patrol_Data = { Class = "URemoteMissionDataAsset", Title = "Walk the Border", Image = "/Game/UI/Assets/RemoteMissions/Border" },
  Escort_Data = { Class = "URemoteMissionDataAsset", Title = "Escort the Caravan",
                  Image = "/Game/UI/Assets/RemoteMissions/Caravan" },
  Recon_Data = { Class = "URemoteMissionDataAsset", Title = "Scout the Old Road",
                 Image = "/Game/UI/Assets/RemoteMissions/OldRoad" },
  Siege_Data = { Class = "URemoteMissionDataAsset", Title = "Break the Siege", Image = "/Game/UI/Assets/RemoteMissions/Siege" },

  -- A morning sky over a low wall with its watchtowers.
  Border = art.Texture(420, 260,
    art.Gradient("sky", mix(color.Azure, color.Cyan, 0.35), color.Night, 260),
    art.Path("M0 0h420v260H0z", "url(#sky)"),
    art.Path("M0 170l80-30 90 20 100-36 150 30v106H0z", mix(color.Raised, color.Azure, 0.3)),
    art.Path("M0 200h420v60H0z", color.Panel),
    art.Path("M230 200v-64h26v64zM340 200v-78h26v78zM226 136h34l-17-16zM336 122h34l-17-16z", alpha(color.Text, 0.4)),
    art.Path("M0 200h420", "none", alpha(color.Gold, 0.45), 6)),

  -- Wagons under a violet dusk on a long straight track.
  Caravan = art.Texture(420, 260,
    art.Gradient("sky", mix(color.Violet, color.Azure, 0.4), color.Night, 260),
    art.Path("M0 0h420v260H0z", "url(#sky)"),
    art.Path("M300 90a18 18 0 1 0 36 0a18 18 0 1 0-36 0z", alpha(color.Text, 0.7)),
    art.Path("M0 180l120-26 110 16 190-30v120H0z", mix(color.Raised, color.Violet, 0.35)),
    art.Path("M0 214h420v46H0z", color.Panel),
    art.Path("M230 212v-34q30-22 60 0v34zM310 212v-30q26-20 52 0v30z", alpha(color.Gold, 0.6))),

  -- Dusk over hills, and a road that winds into them.
  OldRoad = art.Texture(420, 260,
    art.Gradient("sky", mix(color.Violet, color.Accent, 0.55), color.Night, 260),
    art.Path("M0 0h420v260H0z", "url(#sky)"),
    art.Path("M300 70a26 26 0 1 0 52 0a26 26 0 1 0-52 0z", alpha(color.Gold, 0.85)),
    art.Path("M0 150l70-40 60 26 80-56 90 60 60-30 60 36v114H0z", mix(color.Raised, color.Violet, 0.3)),
    art.Path("M0 190l90-34 100 30 110-42 120 40v116H0z", color.Panel),
    art.Path("M196 260c10-40 40-54 24-76-10-14 0-22 18-28", "none", alpha(color.Gold, 0.5), 10)),

  -- A burning red sky behind a fortress on its hill.
  Siege = art.Texture(420, 260,
    art.Gradient("sky", mix(color.Accent, color.Violet, 0.3), color.Night, 260),
    art.Path("M0 0h420v260H0z", "url(#sky)"),
    art.Path("M0 190l140-60 140 50 140-40v120H0z", mix(color.Raised, color.Accent, 0.2)),
    art.Path("M170 150v-60h20v-14h16v14h24v-14h16v14h20v60z", alpha(color.Night, 0.85)),
    art.Path("M0 220h420v40H0z", color.Panel)),
}

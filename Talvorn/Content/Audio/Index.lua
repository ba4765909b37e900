-- The sound classes and the cues. The fight's are named after ECombatSoundTypes and ELevelSpecificSoundType.
local S = require "Art.Sounds"

local function lazy(recipe, ...)
  local arguments = { ... }
  return function() return recipe(table.unpack(arguments)) end
end

local Am, F, C, G, Dm, E = { 0, 3, 7 }, { -4, 0, 3 }, { 3, 7, 10 }, { -2, 2, 5 }, { 5, 8, 12 }, { -5, -1, 2 }

return {
  Effects = { Class = "USoundClass" },
  Music = { Class = "USoundClass" },
  Voices = { Class = "USoundClass" },

  Hit_face_medium = S.Hit(1, 4200),
  Hit_face_large = S.Hit(1.4, 4600),
  Hit_face_xlarge = S.Hit(2, 5000),
  Hit_face_blasted = S.Blast(0.5),
  Hit_body_medium = S.Hit(1.2, 1500),
  Hit_body_large = S.Hit(1.6, 1700),
  Hit_body_xlarge = S.Hit(2.3, 1900),
  Kick_face_large = S.Hit(1.5, 3200),
  Kick_face_xlarge = S.Hit(2.1, 3500),
  Hit_grab = S.Hit(0.8, 1100),
  Hit_block_small = S.Block(0.8),
  Hit_block_medium = S.Block(1.1),
  Hit_block_large = S.Block(1.5),
  Whoosh_short = S.Whoosh(0.14, 1500),
  Whoosh_medium = S.Whoosh(0.22, 1200),
  Whoosh_long = S.Whoosh(0.36, 1000),
  Whoosh_low_short = S.Whoosh(0.16, 600),
  Whoosh_low_long = S.Whoosh(0.38, 500),
  Whoosh_dash = S.Whoosh(0.3, 800),
  Whoosh_jump = S.Whoosh(0.26, 1800),
  Whoosh_spin = S.Whoosh(0.42, 1400),

  GroundSoundSmall = S.Hit(0.9, 600),
  GroundSoundMed = S.Hit(1.7, 700),
  GroundSoundLarge = S.Hit(2.8, 800),
  SoundDash = S.Whoosh(0.12, 2600),
  SoundJump = S.Whoosh(0.1, 900),
  SoundCrouch = S.Whoosh(0.1, 500),

  Bolt = S.Energy(900, 220, 0.28),
  Charge = S.Energy(140, 720, 0.6, 0.45),
  Beam = S.Energy(190, 150, 0.9, 0.05),
  Explosion = S.Blast(0.9),
  KnockOut = S.Blast(1.5),
  GruntHigh = S.Grunt(270, 0.16),
  GruntLow = S.Grunt(115, 0.18),
  CryHigh = S.Grunt(330, 0.4),
  CryLow = S.Grunt(140, 0.45),

  Click = S.Chime({ 19 }, 0, 0.07, 0.22),
  ["SND_UI_InGame/sfx_ui_cursor_Cue"] = S.Chime({ 19 }, 0, 0.07, 0.22),
  ["SND_UI_InGame/sfx_ui_accept_Cue"] = S.Chime({ 19, 24 }, 0.04, 0.09, 0.22),
  Back = S.Chime({ 14, 10 }, 0.04, 0.08, 0.2),
  Denied = S.Chime({ -2, -3 }, 0.09, 0.14),
  Coins = S.Chime({ 26, 31, 26, 31 }, 0.05, 0.2, 0.18),
  Buff = S.Chime({ 12, 16, 19 }, 0.05, 0.35, 0.2),
  Reward = S.Chime({ 3, 7, 10, 15, 19, 22 }, 0.07, 0.7),
  FightStart = S.Chime({ -12, -5, 0, 7 }, 0.02, 1.1, 0.35),
  Victory = S.Chime({ 3, 7, 10, 15, 10, 15, 19 }, 0.13, 0.9),
  Defeat = S.Chime({ 7, 3, 2, -5 }, 0.28, 1),

  MenuMusic = lazy(S.Music, { Tempo = 84, Chords = { Am, F, C, G, Am, F, Dm, E }, Figure = { 1, 2, 3, 4, 0, 3, 5, 0 } }),
  FightMusic = lazy(S.Music, {
    Tempo = 138, bDrums = true, Chords = { Am, Am, F, G, Am, Am, F, E },
    Figure = { 4, 0, 3, 4, 0, 3, 2, 3, 1, 0, 2, 3, 0, 5, 4, 3 },
  }),
}

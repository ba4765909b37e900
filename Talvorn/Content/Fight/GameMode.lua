-- The game mode of every fight map: its HUD, and the effects and sounds that all fighters share.
local function named(folder, names)
  local assets = {}
  for name in names:gmatch("%S+") do assets[name] = folder .. name end
  return assets
end

return {
  Extends = "ACombatGameMode",
  UMGHUDClass = "/Game/UI/HUD/Thumb",
  UMGHUDClass_Thumb = "/Game/UI/HUD/Thumb",
  UMGHUDClass_Grip = "/Game/UI/HUD/Grip",
  GlobalMaterialParameterCollection = { Scalars = { SuperFogValue = 0, SuperFogBrightness = 0.03, FXLightDiffuseMin = 0.4 } },
  CharacterMaterials = {
    Effect_Fire = { Class = "UMaterial", Vectors = { Flash = "#ff7a3070" } },
    Effect_Ice = { Class = "UMaterial", Vectors = { Flash = "#bfefff90" } },
    Effect_Energy = { Class = "UMaterial", Vectors = { Flash = "#a974ff70" } },
  },
  CombatFX = named("/Game/Effects/", [[
    Impact_01_FX Impact_02_FX Impact_03_FX Impact_Block_01_FX Impact_Block_02_FX Impact_Block_03_FX Impact_Armored_FX
    Impact_ArmorPierce_FX Impact_BlockBreak_FX Impact_Crit_FX Impact_Lethal_FX Impact_Fury_FX Impact_PowerDrain_FX
    Impact_Scratch_FX]]),
  CombatSounds = named("/Game/Audio/", [[
    Hit_face_medium Hit_face_large Hit_face_xlarge Hit_face_blasted Hit_body_medium Hit_body_large Hit_body_xlarge
    Kick_face_large Kick_face_xlarge Hit_grab Hit_block_small Hit_block_medium Hit_block_large Whoosh_short Whoosh_medium
    Whoosh_long Whoosh_low_short Whoosh_low_long Whoosh_dash Whoosh_jump Whoosh_spin]]),
  LevelSpecificEffects = named("/Game/Effects/",
    "GroundEffectSmall GroundEffectMed GroundEffectLarge EffectDash EffectJump EffectCrouch"),
  LevelSpecificSounds = named("/Game/Audio/", "GroundSoundSmall GroundSoundMed GroundSoundLarge SoundDash SoundJump SoundCrouch"),
}

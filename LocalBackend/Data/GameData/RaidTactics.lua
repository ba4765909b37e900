-- What a raid's fighters learn of its enemies: a character that fights them the better for it.
return {
  { uniqueKey = "FlankingTactic", CharacterKey = "Amarael_A", DataAssetRef = "/Game/UI/Assets/RaidTactics/FlankingTactic",
    TacticModifiers = {} },
}

return require "UI.Text.TextTable" {
  -- Conditions. Each brings its leading space, since a description may hold any of them or none.
  ForAttacks = " for {attack}",
  WhileAttacking = " while performing {attack}",
  AboveHealth = " above {min} health",
  AtHealth = " between {min} and {max} health",
  BelowHealth = " below {max} health",
  InMode = " in {mode}",
  -- Whom an effect is for. Each brings its trailing space.
  Team = "Team: ",
  Opponent = "Opponent: ",
  OpposingTeam = "Opposing team: ",
  Or = "or",
  Attacks = "attacks",
  ChanceUpgrade = "{oldVal} → {newVal} chance",
  ChanceNoUpgrade = "{val} chance",
}

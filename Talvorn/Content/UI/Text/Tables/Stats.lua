return require "UI.Text.TextTable" {
  Health = "Health",
  Attack = "Attack",
  Defense = "Defense",
  CritChance = "Critical Hit Chance",
  FastAttackChance = "Fast Attack Chance",
  LethalAttackChance = "Lethal Attack Chance",
  CritDamage = "Critical Damage",
  StunChance = "Stun Chance",
  LethalMult = "Lethal Damage",
  PowerGen = "Power Generation",
  StunResistance = "Stun Resistance",
}

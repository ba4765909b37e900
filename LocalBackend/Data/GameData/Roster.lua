-- The sample characters in short; their stats, skills and gear are made from this.
-- Attack and Health are shares of an average fighter's, and Passive is the stat that the passive skill raises.
return {
  { Type = "Amarael", Class = "Might", Tier = "Silver", Attack = 1.0, Health = 1.1, Passive = "Defense" },
  { Type = "Pirouel", Class = "Agility", Tier = "Silver", Attack = 1.05, Health = 0.9, Passive = "FastAttackChance" },
  { Type = "Tarnex", Class = "Tech", Tier = "Silver", Attack = 1.0, Health = 1.0, Passive = "Attack" },
  { Type = "Solenne", Class = "Magic", Tier = "Gold", Attack = 1.15, Health = 1.0, Passive = "Health" },
  { Type = "Drummok", Class = "Might", Tier = "Gold", Attack = 1.0, Health = 1.3, Passive = "Defense" },
  { Type = "Morvath", Class = "Ultrakin", Tier = "Legendary", Attack = 1.25, Health = 1.15, Passive = "Attack" },
  { Type = "BanditThug", Class = "None", Tier = "Silver", Attack = 0.7, Health = 0.55, Passive = "CriticalHitChance" },
  { Type = "BruteThug", Class = "None", Tier = "Silver", Attack = 0.8, Health = 0.8, Passive = "Health" },
}

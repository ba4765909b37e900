-- The sample characters in short; their stats, skills and gear are made from this.
-- Attack and Health are shares of what an average fighter of the card's tier has, and Passive is the stat that the
-- passive skill raises. Variant is the card's letter, A when left out.
return {
  { Type = "Morvath", Class = "Ultrakin", Tier = "Legendary", Attack = 1.04, Health = 0.96, Passive = "Attack" },
  { Type = "Zelkor", Class = "Magic", Tier = "Boss", Attack = 1.1, Health = 0.95, Passive = "Attack" },
  { Type = "Drummok", Class = "Might", Tier = "Gold", Attack = 0.91, Health = 1.18, Passive = "Defense" },
  { Type = "Veyric", Class = "Tech", Tier = "Silver", Attack = 1.05, Health = 0.95, Passive = "CriticalHitChance" },
  { Type = "Silvane", Class = "Agility", Tier = "Gold", Attack = 1.05, Health = 0.92, Passive = "FastAttackChance" },
  { Type = "Prelle", Class = "Magic", Tier = "Silver", Attack = 1.1, Health = 0.9, Passive = "Attack" },
  { Type = "Tarnex", Class = "Tech", Tier = "Silver", Attack = 1.0, Health = 1.0, Passive = "Attack" },
  { Type = "Cobrin", Class = "Agility", Tier = "Platinum", Attack = 1.1, Health = 0.88, Passive = "CriticalHitChance" },
  { Type = "Halvek", Class = "Might", Tier = "Boss", Attack = 0.95, Health = 1.15, Passive = "Defense" },
  { Type = "Omberic", Class = "Ultrakin", Tier = "Gold", Attack = 0.9, Health = 1.2, Passive = "Health" },
  { Type = "Brakkus", Class = "Might", Tier = "Silver", Attack = 1.05, Health = 1.05, Passive = "Attack" },
  { Type = "Lorrin", Class = "Magic", Tier = "Gold", Attack = 0.95, Health = 1.0, Passive = "Health" },
  { Type = "Quessa", Class = "Tech", Tier = "Legendary", Attack = 1.05, Health = 0.98, Passive = "Attack" },
  { Type = "Pirouel", Class = "Agility", Tier = "Silver", Attack = 1.05, Health = 0.9, Passive = "FastAttackChance" },
  { Type = "Solenne", Class = "Magic", Tier = "Gold", Attack = 1.045, Health = 0.91, Passive = "Health" },
  { Type = "Amarael", Class = "Might", Tier = "Silver", Attack = 1.0, Health = 1.1, Passive = "Defense" },
  { Type = "BruteThug", Class = "None", Tier = "Silver", Attack = 0.8, Health = 0.8, Passive = "Health" },
  { Type = "BanditThug", Class = "None", Tier = "Silver", Attack = 0.7, Health = 0.55, Passive = "CriticalHitChance" },
}

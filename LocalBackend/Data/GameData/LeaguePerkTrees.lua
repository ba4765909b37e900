-- The three perk trees of a league, with the perks of LeaguePerks.lua.
local function tree(key, title, first, second, final)
  return {
    uniqueKey = key,
    Title = title,
    Tiers = {
      { PerkUniqueKeys = { first, second }, MinimumPointsUsedToUnlock = 0 },
      { PerkUniqueKeys = { final }, MinimumPointsUsedToUnlock = 3 },
    },
  }
end

return {
  tree("AttackPerkTree", "Attack", "LeagueSharpness", "LeagueCritical", "LeagueFury"),
  tree("DefensePerkTree", "Defense", "LeagueToughness", "LeagueGuard", "LeagueBulwark"),
  tree("UtilityPerkTree", "Utility", "LeagueSwiftness", "LeagueFocus", "LeagueMastery"),
}

-- The leagues that are there before anyone founds one: made-up players with characters and mercenaries to lend, each
-- of them in one league.

local fighters = { "Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A", "Drummok_A", "Morvath_A" }

local function member(number, role)
  local characters = Map {}
  for place = 1, 3 do
    local id = fighters[(number + place) % #fighters + 1]
    characters[id] = { id = id, level = 4 + number, starRating = 1 + number % 3, ascensionLevel = 0 }
  end
  local first = fighters[(number + 1) % #fighters + 1]
  return {
    id = ("%024x"):format(0x1ea9e0000 + number),
    account_id = ("%024x"):format(0x1ea9e1000 + number),
    role = role,
    status = "ACTIVE",
    is_idle = true,
    created_at = Today(-30),
    updated_at = Today(-1),
    status_changed_at = Today(-30),
    joined_at = Today(-30),
    profile = {
      -- A moment of the day, as a person signs in: hours into one of the last three days.
      last_login = Today(-(number % 3) - 1 + (7 + number * 1.5) / 24),
      data = { displayName = ({ "Harrow", "Ysolde", "Kettrick", "Marn", "Ossifa", "Brenn", "Tullia", "Varro", "Quenby" })[number] },
      server_data = { accountLevel = 5 + number, localUTCHourOffset = 0, collection = { characterArr = characters } },
    },
    server_data = {
      LastCheckIn = Today(-1),
      PerkUpgradeRecords = {},
      MercenarySlots = { { CharacterType = first:gsub("_A$", ""), UsedCount = 0 } },
    },
  }
end

-- A league that admits by application has its made-up leader settle each one at the player's next login: they take
-- a player who reaches MinimumAccountLevel, while the league has room.
local function league(id, name, tag, visibility, admission, recruitment, first, coins, icon, minimumLevel)
  return {
    id = id,
    MinimumAccountLevel = minimumLevel or 1,
    name = name,
    tag = tag,
    recruitment_state = recruitment,
    created_at = Today(-30),
    server_data = {
      Visibility = visibility, Icon = icon, Language = "English", AdmissionType = admission,
      IntroMessage = ("Welcome to %s."):format(name),
    },
    members = { member(first, "leader"), member(first + 1, "officer"), member(first + 2, "user") },
    progression = {
      LeagueCoins = coins, PerkUpgradeLevel = 0, ArmoryUpgradeLevel = 0, MercenaryUpgradeLevel = 0,
      CurrentRaidInstanceKey = "", PreviousRaidInstanceKey = "",
    },
  }
end

return {
  league("1ea9e00000000000000000a1", "Iron Vanguard", "IRNVGD", "ELV_Public", "ELJ_Open", "free", 1, 300, "veyric_icon"),
  league("1ea9e00000000000000000a2", "Ember Court", "EMBCRT", "ELV_Public", "ELJ_Application", "open", 4, 150, "auridan_icon", 10),
  league("1ea9e00000000000000000a3", "Hidden Lantern", "HDNLTN", "ELV_Private", "ELJ_Open", "closed", 7, 0, "grinnet_icon"),
}

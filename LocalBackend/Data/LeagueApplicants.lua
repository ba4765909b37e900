-- Made-up players who belong to no league and apply to each league that a player founds, as it is founded: its
-- leader or an officer admits or turns each away from the roster.

local fighters = { "Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A", "Drummok_A", "Morvath_A" }

local function applicant(number, name)
  local characters = Map {}
  for place = 1, 3 do
    local id = fighters[(number + place) % #fighters + 1]
    characters[id] = { id = id, level = 3 + number, starRating = 1 + number % 3, ascensionLevel = 0 }
  end
  return {
    role = "user",
    status = "APPLIED",
    is_idle = true,
    profile = {
      data = { displayName = name },
      server_data = { accountLevel = 4 + number, localUTCHourOffset = 0, collection = { characterArr = characters } },
    },
    server_data = { PerkUpgradeRecords = {}, MercenarySlots = {} },
  }
end

return { applicant(1, "Dessa"), applicant(2, "Orrin"), applicant(3, "Wynne") }

-- The other teams in the arena: made-up players, each with a team, a rating and the threat level of that team.

local fighters = { "Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A", "Drummok_A", "Morvath_A" }
-- The first few are street crews, about as strong as a new player's team, so that one has someone to meet.
local crews = { { "BanditThug_A", "NoxulonThug_A", "GuardThug_A" }, { "VexilThug_A", "BanditThug_A", "BruteThug_A" },
                { "BruteThug_A", "GuardThug_A", "VexilThug_A" } }
local crew_levels = { 1, 4, 8 }

local names = {
  "Vexlin", "Corra Dusk", "Brannoch", "Ilsewyn", "Tamsk the Red", "Oruvai",
  "Feldra", "Quillon", "Mags Harrow", "Zeth Amber", "Noctyss", "Gravik",
}

local bots = {}
for number, name in ipairs(names) do
  local team = {}
  for place = 1, 3 do
    local crew = crews[number]
    local id = crew and crew[place] or fighters[(number + place * 2 - 3) % #fighters + 1]
    team[place] = {
      ID = id,
      level = crew and crew_levels[number] or 3 * number - 6,
      starRating = math.min(1 + number // 4, 5),
      specialLevels = { 1 + number // 3, 1 + number // 4, number // 5, number // 6, 1 },
    }
  end
  bots[number] = {
    AccountID = ("%024x"):format(0xa7e4a0000 + number),
    DisplayName = name,
    AvatarName = ("/Game/Characters/Portraits/%s_Head_Basic"):format(team[1].ID),
    Characters = team,
    TeamThreatLevel = 300 * number + 150,
    Rating = 870 + 40 * number,
  }
end
return bots

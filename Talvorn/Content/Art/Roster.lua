-- The sample fighters. Roster.Get(name) gives a fighter's Style (see Art/Moves), Glow colour, Build and how it is dressed.
local Roster = {
  Names = { "Amarael", "Pirouel", "Tarnex", "Solenne", "Morvath", "Drummok", "BanditThug", "BruteThug" },
  Grades = { "Basic", "Upgraded", "Elite" },
}

function Roster.Get(name) return require("Art.Fighters." .. name) end

return Roster

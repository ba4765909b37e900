-- The sample fighters, by their character keys.
local Roster = {
  Keys = { "Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A", "Morvath_A", "Drummok_A", "BanditThug_A", "BruteThug_A" },
  Grades = { "Basic", "Upgraded", "Elite" },
}

-- A fighter's Style (see Art/Moves), Glow colour, Build, and how it is dressed.
function Roster.Get(key) return require("Art.Fighters." .. key:match("^%a+")) end

function Roster.MeshPath(key, grade) return ("/Game/Characters/Meshes/%s_%s"):format(key, grade or "Basic") end

return Roster

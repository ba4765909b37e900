-- The sample fighters, by their character keys.
local Roster = {
  Keys = { "Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A", "Morvath_A", "Drummok_A", "BanditThug_A", "BruteThug_A" },
  Grades = { "Basic", "Upgraded", "Elite" },
}

-- A fighter's Style (see Art/Moves), Glow colour, Build, and how it is dressed.
function Roster.Get(key) return require("Art.Fighters." .. key:match("^%a+")) end

function Roster.MeshPath(key, grade) return ("/Game/Characters/Meshes/%s_%s"):format(key, grade or "Basic") end

-- A fighter's props, shown throughout, as its visual template lists them.
function Roster.PropTemplates(key)
  local templates = {}
  for name, prop in pairs(Roster.Get(key).Props or {}) do
    local mesh = ("/Game/Characters/Meshes/Prop_%s_%s"):format(key, name)
    table.insert(templates, {
      Class = "UCharacterPropTemplate", PropName = name, PropAttachmentName = prop.Socket,
      SkeletalMeshes = { mesh, mesh, mesh },
      InitiallyHidden = false, HideOnHitReact = false, HideOnSpecial = false, HideInSuperWhenAttacking = false,
      HideInSuperWhenVictim = false, HideWhenIsIntroChar = false, HideWhenIsntIntroChar = false, HideInVictory = false,
    })
  end
  table.sort(templates, function(a, b) return a.PropName < b.PropName end)
  return templates
end

return Roster

-- The fighters, by their character keys: every card of the roster in its order, then the thugs.
local Roster = {
  Keys = {
    "Morvath_A", "Zelkor_A", "Drummok_A", "Veyric_A", "Veyric_B", "Silvane_A", "Prelle_A", "Tarnex_A", "Tarnex_B",
    "Cobrin_A", "Halvek_A", "Omberic_A", "Brakkus_A", "Brakkus_B", "Lorrin_A", "Quessa_A", "Quessa_B", "Pirouel_A",
    "Pirouel_B", "Verdaine_A", "Kitrel_A", "Gaunwick_A", "Solenne_A", "Auridan_A", "Bogrin_A", "Velmarr_A", "Grinnet_A",
    "Amarael_A", "Amarael_B",
    "NoxulonThug_A", "BruteThug_A", "BanditThug_A", "GuardThug_A", "VexilThug_A",
  },
  Grades = { "Basic", "Upgraded", "Elite" },
}

-- The first card of a character is described under the character's name, any other under its own key.
local function figureName(key)
  local character, variant = key:match("^(%a+)_(%a+)$")
  return variant == "A" and character or key
end

-- A fighter's Style (see Art/Moves), Glow colour, Build, and how it is dressed.
function Roster.Get(key) return require("Art.Looks." .. figureName(key)) end

function Roster.IsThug(key) return key:match("Thug_") ~= nil end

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

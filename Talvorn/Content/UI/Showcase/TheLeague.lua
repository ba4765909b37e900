-- The league's rows and controls: a search result, a member, an applicant and a lent mercenary, a raid enemy and its
-- log line, the crest picker's tiles and the language box.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

local function rows(name) return ui.Column { name, Spacing = ui.Space.S } end

return require "UI.Showcase.Page" {
  Title = "League",
  Body = ui.Column { Spacing = ui.Space.S,
    rows "Listed",
    ui.Row { Spacing = ui.Space.L,
      ui.Column { Fill = 1.4, Spacing = ui.Space.S, rows "Members" },
      ui.Column { Fill = 1, Spacing = ui.Space.S,
        ui.Row { "Crests", Spacing = ui.Space.S },
        ui.ComboBox { "Language", DefaultOptions = { "English", "Japanese", "French", "Korean" },
          SelectedOption = "French" },
        rows "Raid",
      },
    },
  },
  Fill = function(self)
    local function add(box, path)
      local shown = NewObject(self, { Class = "/Game/UI/Leagues/" .. path })
      self[box]:AddChild(shown)
      return shown
    end
    local function say(widget, text) widget:SetText(text) end

    local league = add("Listed", "SearchEntry")
    say(league.NameText, "Iron Vanguard")
    say(league.IDText, "IRNVGD")
    say(league.DescriptionText, "Welcome to Iron Vanguard.")
    say(league.LeaderText, "Harrow")
    say(league.ThreatValueText, "TV: 12,500")
    say(league.MemberCountText, "Members: 3 / 30")
    say(league.LanguageText, "English")
    say(league.TypeText, "TYPE: OPEN")
    league.Icon:SetBrushFromTexture(LoadAsset "/Game/UI/Assets/TempLeagueIcons/veyric_icon")
    league.ArmoryLevelText:SetText "2"
    league.PerksLevelText:SetText "1"

    local member = add("Members", "RosterEntry")
    say(member.ProfileNameText, "Harrow: Leader")
    say(member.LastOnlineText, "Dec 28, 2026, 9:00:00 PM")
    member.CheckedInCheckbox:SetIsChecked(true)
    say(add("Members", "PendingEntry").ProfileNameText, "Quenby")
    S.Add(self, "Members", "/Game/UI/Leagues/MercenaryEntry", NewObject(self, { Class = "UCharacterCardData",
      Name = "Solenne_A", BaseCharacterName = "Solenne", CharacterClass = "Magic", CharacterTier = "Gold",
      ThreatValue = 1450 }))

    for _, crest in ipairs { "veyric_icon", "auridan_icon", "grinnet_icon" } do
      add("Crests", "IconContainer"):SetIconName(crest)
    end
    self.Crests:GetChildAt(1):SetHighlighted(true)

    local enemy = add("Raid", "RaidEnemySetupEntry")
    say(enemy.StartOrLogButtonText, "Starborn Morvath")
    say(enemy.CharStatsText, "Level 5\n1 star")
    local line = add("Raid", "RaidLogEntry")
    say(line.RankText, "1")
    say(line.ProfileNameText, "Challenger")
    say(line.DamageText, "922")
    say(line.TacticsText, "0")
  end,
}

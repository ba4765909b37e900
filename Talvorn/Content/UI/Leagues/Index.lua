-- The rows and tiles of the league screens.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local M = {}

--- A league's crest on a dark disc; the image is the icon that the league chose.
local function crest(name, size)
  return ui.Overlay { Size = size, Align = "Middle",
    ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.Round, OutlineWidth = 2, OutlineColor = color.Line } },
    ui.Image { name, Icon = "Shield", Size = size * 0.78, Align = "Center", Color = color.White },
  }
end

M.SearchEntry = {
  Extends = "ULeagueSearchEntry",
  Tree = ui.Card { Height = 132, Padding = space.M,
    ui.Row { Spacing = space.M,
      crest("Icon", 96),
      ui.Column { Fill = 1, Spacing = space.XS,
        ui.Row { Spacing = space.S,
          ui.Heading { "NameText", Fill = 1 },
          ui.Label { "IDText", Align = "Middle", Color = color.Cyan },
        },
        ui.Caption { "DescriptionText", Fill = 1 },
        ui.Row { Spacing = space.L,
          ui.Label { "LeaderText", Color = color.Gold },
          ui.Label "ThreatValueText",
          ui.Label "MemberCountText",
          ui.Label "LanguageText",
          ui.Label "TypeText",
          ui.Label { "RatingText", Shown = false },
        },
      },
      ui.Column { Spacing = space.XS, Align = "Middle", Width = 150,
        ui.Row { Spacing = space.S, ui.Label { Text = text "Armory", Fill = 1 },
          ui.TextWidget(ui.Strong { "ArmoryLevelText", Align = "Middle" }) },
        ui.Row { Spacing = space.S, ui.Label { Text = text "Perks", Fill = 1 },
          ui.TextWidget(ui.Strong { "PerksLevelText", Align = "Middle" }) },
        ui.Button { "ApplyButton", Kind = "Primary", Text = text "Join", Height = 48 },
      },
    },
  },
}

M.RosterEntry = {
  Extends = "ULeagueRosterEntry",
  Tree = ui.Card { Height = 72, Padding = { space.M, space.S },
    ui.Row { Spacing = space.M,
      ui.Image { "RankImage", Box = { Color = color.White, CornerRadius = 3 }, Size = { 8, 48 }, Align = "Middle" },
      ui.Image { "ProfileIconImage", Icon = "Person", Size = 44, Align = "Middle", Color = color.Muted },
      ui.Column { Fill = 1, Align = "Middle", Spacing = 2,
        ui.Strong "ProfileNameText",
        ui.Caption "LastOnlineText",
      },
      ui.CheckBox { "CheckedInCheckbox", Visibility = "HitTestInvisible", Align = "Middle", Size = 32 },
      ui.IconButton { "EditButton", Icon = "Edit", Kind = "Secondary", Size = 48, Align = "Middle" },
    },
  },
}

M.PendingEntry = {
  Extends = "ULeaguePendingEntry",
  Tree = ui.Card { Height = 64, Padding = { space.M, space.S },
    ui.Row { Spacing = space.M,
      ui.Image { "ProfileIconImage", Icon = "Person", Size = 40, Align = "Middle", Color = color.Muted },
      ui.Strong { "ProfileNameText", Fill = 1, Align = "Middle" },
      ui.IconButton { "AcceptButton", Icon = "Check", Kind = "Good", Size = 44, Align = "Middle" },
      ui.IconButton { "RejectButton", Icon = "Close", Kind = "Danger", Size = 44, Align = "Middle" },
    },
  },
}

local function manage(name, key, kind)
  return ui.Button { name, Kind = kind or "Secondary", Text = text(key), Height = 48 }
end

M.RosterEntryButtons = {
  Extends = "ULeagueRosterEntryButtons",
  Tree = ui.Panel { Width = 260, Padding = space.M,
    ui.Column { "ManageButtonBox", Spacing = space.S,
      manage("PromoteButton", "Promote", "Good"),
      manage("DemoteButton", "Demote", "Neutral"),
      manage("ViewRosterButton", "ViewProfile", "Neutral"),
      manage("TransferOwnerButton", "TransferOwner", "Primary"),
      manage("KickButton", "Kick", "Danger"),
    },
  },
}

M.IconContainer = {
  Extends = "ULeagueIconPopupIconContainer",
  Tree = ui.Touchable { "mBtn", Size = 112,
    ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.M } },
    ui.Image { "mHighlight", Visibility = "Hidden",
      Box = { Color = ui.Alpha(color.Cyan, 0.25), CornerRadius = ui.Radius.M, OutlineWidth = 3, OutlineColor = color.Cyan } },
    ui.Image { "mLeagueIcon", Size = 88, Align = "Center" },
  },
}

M.PerkEntry = {
  Extends = "UPerkEntry",
  Tree = ui.Card { Width = 300, Padding = space.M,
    ui.Column { Spacing = space.XS,
      ui.Row { Spacing = space.S,
        ui.Image { "PerkImage", Icon = "Spark", Size = 40, Align = "Middle", Color = color.Gold },
        ui.Strong { "PerkNameText", Fill = 1, Align = "Middle" },
      },
      ui.Caption { "PerkDescriptionText", Height = 44 },
      ui.Row { Spacing = space.S,
        ui.Bar { "PerkProgressBar", Fill = 1, Align = "Middle", Tint = color.Gold },
        ui.Label { "PerkProgressText", Align = "Middle" },
      },
      ui.Button { "PerkButton", Kind = "Primary", Height = 44, ui.ButtonText { "PerkButtonText", Text = text "Spend", Fill = 1 } },
    },
  },
}

M.PerkTier = {
  Extends = "UPerkTier",
  PerkEntryBlueprint = "/Game/UI/Leagues/PerkEntry",
  -- A locked tier says what unlocks it above its dimmed perks, clear of their texts.
  Tree = ui.Column { Spacing = space.S,
    ui.Heading { "LockedText", HAlign = "Center", Outline = true },
    ui.Overlay {
      ui.Row { "PerkBox", Spacing = space.M, HAlign = "Center" },
      ui.Image { "LockedOverImage", Box = { Color = color.Ink, CornerRadius = ui.Radius.M }, bBlocksTouches = true },
    },
  },
}

M.PerkTree = {
  Extends = "UPerkTree",
  PerkTierBlueprint = "/Game/UI/Leagues/PerkTier",
  Tree = ui.Column { "TierBox", Spacing = space.L },
}

local function enemy(class, width, height)
  return {
    Extends = class,
    Tree = ui.Button { "StartOrLogButton", Style = ui.Audible(ui.ButtonStyle("Neutral", { CornerRadius = ui.Radius.M })),
      Width = width, Height = height, Padding = space.S,
      ui.Row { Spacing = space.M,
        ui.Overlay { Size = height - 24, Align = "Middle",
          ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.M } },
          ui.Image { "EnemyImage", Icon = "Skull", Fit = "Cover", Color = color.White },
          ui.Image { "DefeatedImage", Icon = "Close", Color = color.Bad, Visibility = "Collapsed" },
        },
        ui.Column { Fill = 1, Align = "Middle", Spacing = space.XS,
          -- A name of two words may take two lines.
          ui.ButtonText { "StartOrLogButtonText", Justify = "Left", FontSize = 20, bAutoWrap = true },
          ui.Caption { "CharStatsText", Color = color.White },
        },
      },
    },
  }
end

M.RaidEnemySetupEntry = enemy("URaidEnemySetupEntry", 0, 120)
M.RaidBossSetupEntry = enemy("URaidEnemySetupEntry", 340, 200)

M.RaidLogEntry = {
  Extends = "URaidLogEntry",
  Tree = ui.Card { Height = 56, Padding = { space.M, space.XS },
    ui.Row { Spacing = space.M,
      ui.Number { "RankText", Width = 48, FontSize = 26, Align = "Middle", Color = color.Gold },
      ui.Image { "ProfileImage", Icon = "Person", Size = 36, Align = "Middle", Color = color.Muted },
      ui.Strong { "ProfileNameText", Fill = 1, Align = "Middle", Width = 120 },
      ui.Icon("Burst", 22, { Align = "Middle", Color = color.Bad }),
      ui.Strong { "DamageText", Width = 80, Justify = "Right", Align = "Middle" },
      ui.Icon("Flag", 22, { Align = "Middle", Color = color.Cyan }),
      ui.Strong { "TacticsText", Width = 32, Justify = "Right", Align = "Middle" },
    },
  },
}

--- A character lent to the league: its card, class, threat value, and what lending it has brought.
M.MercenaryEntry = {
  Extends = "UMercenaryEntry",
  Tree = ui.Card { Height = 60, Padding = { space.M, space.XS },
    ui.Row { Spacing = space.M,
      ui.Image { "mCardImage", Size = { 36, 48 }, Align = "Middle" },
      ui.Image { "mBGImage", Size = 28, Align = "Middle" },
      ui.Strong { "mNameText", Fill = 1, Align = "Middle" },
      ui.Label { "mTVText", Width = 110, Align = "Middle", Color = color.Gold },
      ui.Label { "mEarnedText", Width = 130, Align = "Middle" },
      ui.Label { "mHiredText", Width = 100, Align = "Middle" },
    },
  },
  Events = {
    OnInitialized = function(self)
      self:SetReferences(self.mCardImage, self.mBGImage, self.mNameText, self.mTVText, self.mEarnedText, self.mHiredText)
    end,
  },
}

return M

local ui = require "UI.Theme"

local function tile(name, menu, face)
  return ui.Widget("/Game/UI/Menus/MainMenuTile", {
    ("m%sButton"):format(name), MenuType = "EMT_" .. menu, Fill = 1, SlotContents = { Face = face },
  })
end

local function title(name, style) return style { Text = ui.L("Menus", name), Justify = "Center" } end

--- A game mode.
local function mode(name, menu, icon, tint)
  return tile(name, menu, ui.Frame {
    Tint = tint,
    ui.Column {
      Align = "BottomCenter", Spacing = ui.Space.XS,
      ui.Image { Icon = icon, Size = 56, Align = "Center" }, title(name, ui.Heading),
    },
  })
end

--- An entry of the bottom row.
local function shortcut(name, menu, icon)
  return tile(name, menu, ui.Card {
    -- The name takes the room left beside the icon, and is set smaller where a tile is narrow.
    ui.Row { Align = "Bottom", Spacing = ui.Space.S, ui.Icon(icon, 28),
      ui.Heading { Text = ui.L("Menus", name), Fill = 1 } },
  })
end

--- A place of the team, which the menu fills with its member's figure: the starting team's until then.
local function hero(index, key, align, height)
  return ui.Image { "mTeamHero" .. index,
    Brush = { Texture = ("/Game/Characters/Portraits/%s_Body_Basic"):format(key) },
    Size = { height * 0.6, height }, Align = align, Margin = { 20, 0, 20, 40 },
  }
end

local campaign = tile("Campaign", "CampaignMenu", ui.Frame {
  Tint = ui.Color.Accent,
  ui.Overlay {
    ui.Image { Icon = "Glow", Color = ui.Color.Accent, Opacity = 0.5 },
    hero(1, "Pirouel_A", "BottomLeft", 360), hero(2, "Tarnex_A", "BottomRight", 360),
    hero(0, "Amarael_A", "BottomCenter", 420),
    ui.Plate {
      Tint = ui.Color.Accent, Align = "BottomCenter", Margin = ui.Space.M, Padding = { 48, 6 },
      title("Campaign", ui.Hero),
    },
  },
})

local function counter(button)
  return function(self, count) self[button]:ShowCount(count) end
end

local gap = ui.Space.M
return {
  Extends = "UMainMenu",
  Tree = ui.Screen {
    ui.Column {
      Spacing = gap,
      ui.Row {
        Fill = 1, Spacing = gap,
        campaign,
        ui.Column {
          Fill = 1, Spacing = gap,
          ui.Row {
            Fill = 1, Spacing = gap,
            mode("Story", "StoryMenu", "Book", ui.Color.Azure), mode("Arena", "MPHubMenu", "Trophy", ui.Color.Bad),
          },
          ui.Row {
            Fill = 1, Spacing = gap,
            mode("Challenges", "ChallengeEventMenu", "Crown", ui.Color.Gold),
            mode("League", "LeagueHubMenu", "Shield", ui.Color.Accent),
          },
          ui.Row {
            Fill = 1, Spacing = gap,
            mode("RemoteMissions", "RemoteMissionsMenu", "Compass", ui.Color.Cyan),
            mode("ResourceMissions", "ResourceMissionsMenu", "Gift", ui.Color.Good),
          },
        },
      },
      ui.Row {
        Height = 84, Spacing = gap,
        shortcut("Roster", "CollectionMenu", "Cards"), shortcut("Store", "MainStoreMenu", "Store"),
        ui.Widget("/Game/UI/Menus/PromotionalTile", { "mStorePromotionButton", Fill = 1.6, Shown = false }),
        shortcut("Objectives", "ObjectivesMenu", "Objectives"), shortcut("Inbox", "InboxMenu", "Mail"),
        shortcut("Settings", "SettingsMenu", "Settings"),
      },
    },
  },
  Events = {
    SetNumNewObjectivesMenuItems = counter "mObjectivesButton",
    SetNumNewInboxMenuItems = counter "mInboxButton",
    SetNumCompletedRemoteMissionsPending = counter "mRemoteMissionsButton",
    SetNumCharacterShardActionsAvailable = counter "mRosterButton",
    SetNumStoreNotifications = counter "mStoreButton",
    SetButtonLockedState = function(self, _, state) self.mArenaButton:SetLockedState(state) end,
    SetPromotion = function(self, promotion)
      local promoted = self.mStorePromotionButton
      promoted:SetShown(promotion ~= nil)
      promoted:SetData(promotion)
      promoted.OnClickedCallback:Add(self, function(self)
        self:PromotionalTileClicked(promoted:GetMenuToOpen(), promoted:GetMenuCachedState())
      end)
    end,
  },
}

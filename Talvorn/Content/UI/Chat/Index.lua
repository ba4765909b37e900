-- The global chat: a preview of the latest line in the top bar, which opens the log and the entry below it.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Menus", key) end

--- The longest line that the entry keeps, in characters.
local MAX_LINE = 200

local function ago(seconds)
  if seconds < 60 then return text "JustNow" end
  return FormatText(text "MinutesAgo", math.floor(seconds / 60))
end

local assets = {}

assets.Lobby = {
  Extends = "UChatLobbySelection",
  Tree = ui.Touchable { ui.Card { Padding = space.S, ui.Strong { "LobbyName" } } },
  Events = { SetDisplayName = function(self, name) self.LobbyName:SetText(name) end },
}

assets.Line = {
  Extends = "UChatMessage",
  ProfilePopupBluePrint = "/Game/UI/Popups/ProfilePopup",
  Tree = ui.Column { Spacing = 2,
    -- The name has the row but for the time, so that a long one is set smaller and cut short within the log.
    ui.Row { Spacing = space.S,
      ui.Touchable { "SenderButton", Fill = 1, OnClicked = "SpawnProfilePopup",
        ui.Strong { "Sender", Color = color.Cyan, Align = "Left" } },
      ui.Label { "Time", Align = "Middle" },
      -- A line of the player's own that the chat did not pass on: only they see it, and not as said.
      ui.Label { "NotSent", Align = "Middle", Text = text "ChatNotSent", Color = color.Bad, Shown = false },
    },
    -- A long word breaks between letters rather than set the line small.
    ui.Paragraph { "Said", WrappingPolicy = "AllowPerCharacterWrapping", bShrinksToFit = false },
  },
  Events = {
    SetName = function(self, name) self.Sender:SetText(name) end,
    SetMessage = function(self, message) self.Said:SetText(message) end,
    SetTime = function(self, seconds) self.Time:SetText(ago(seconds)) end,
    MarkNotSent = function(self)
      self.Time:SetShown(false)
      self.NotSent:SetShown(true)
      self.Said:SetColorAndOpacity(color.Muted)
    end,
  },
}

local function toggle_log(self)
  self.Log:SetShown(not self.Log:IsVisible())
end

assets.Chat = {
  Extends = "UChatMenu",
  ChatLobbySelectorBlueprint = "/Game/UI/Chat/Lobby",
  -- It takes the top bar's free room, so that the pill shrinks rather than reach over the counters beside it, and
  -- the log drops from under the pill.
  Tree = ui.Overlay {
    ui.SizeBox { Align = "TopLeft", MinSize = { 400, 48 }, MaxSize = { 400, 48 },
      Margin = { 0, (ui.TopBarHeight - 48) / 2, 0, 0 },
      ui.Touchable { "PreviewButton", OnClicked = toggle_log,
        ui.Pill { Padding = { space.M, 0 },
          ui.Row { Spacing = space.S, Align = "Middle",
            ui.Icon("Chat", 24, { Color = color.Cyan }),
            -- A name may be as long as a line: it takes at most a third of the pill. Both keep their size, and are
            -- cut short where they do not fit.
            ui.Strong { "PreviewName", Fill = 1, Color = color.Cyan, bShrinksToFit = false },
            ui.Text { "PreviewText", Fill = 2, Text = text "ChatEmpty", Color = color.Muted, bShrinksToFit = false },
          },
        },
      },
    },
    -- A tap beside the log, the pill's included, or Escape puts it away, and does nothing else.
    ui.Panel { "Log", Align = "TopLeft", Width = 560, Height = 460, Shown = false,
      Margin = { 0, ui.TopBarHeight + space.S, 0, 0 },
      bClosesOnTapOutside = true, OnCloseRequested = function(self) self.Log:SetShown(false) end,
      ui.Column { Spacing = space.S,
        ui.Section(ui.Heading { "LobbyTitle", Text = text "Chat" }),
        ui.Scroll { "Lines", Fill = 1 },
        ui.EditBox { "Entry", Height = 44, HintText = text "ChatHint", bKeepFocusOnEnter = true,
          OnTextCommitted = "OnUserTextCommitted", MaxCharacters = MAX_LINE,
        },
      },
    },
  },
  Events = {
    AddMessage = function(self, message)
      local line = self:CreateChild "/Game/UI/Chat/Line"
      self.Lines:AddChild(line)
      line:SetData(message)
      self.Lines:ScrollToEnd()
    end,
    RemoveAllMessages = function(self) self.Lines:ClearChildren() end,
    SetCurrentLobbyName = function(self, name) self.LobbyTitle:SetText(name) end,
    SetPreviewMessageName = function(self, name) self.PreviewName:SetText(name) end,
    SetPreviewMessageText = function(self, message)
      local empty = tostring(message) == ""
      self.PreviewText:SetText(empty and text "ChatEmpty" or message)
    end,
    SetUserText = function(self, typed) self.Entry:SetText(typed) end,
    ShowChatLog = function(self) self.Log:SetShown(true) end,
    HideChatLog = function(self) self.Log:SetShown(false) end,
  },
}

return assets

-- The inbox: its rows, the body of a message with its paragraphs, and the pictures that the messages name.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local assets = {}

-- A paragraph's picture is a part of a texture; these take the whole of an icon.
for _, name in ipairs { "Gift", "Trophy", "Map", "Crown", "Sword", "Book" } do
  assets["Picture" .. name] = { Class = "USprite", Texture = ui.IconPath(name) }
end

assets.Row = {
  Extends = "UInboxListItem",
  Tree = ui.Overlay {
    ui.Touchable { "Button", OnClicked = function(self) if self.Picked then self.Picked() end end,
      ui.Card { Padding = { space.M, space.S },
        ui.Row { Spacing = space.S,
          ui.Icon("Mail", 26, { "Kind", Color = color.Cyan }),
          ui.Strong { "Subject", Fill = 1, Align = "Middle" },
          ui.Image { "Unread", Icon = "StarGlyph", Size = 18, Color = color.Gold, Align = "Middle" },
        },
      },
    },
  },
  Events = {
    SetType = function(self, kind) self.Kind:SetBrushFromTexture(LoadAsset(ui.IconPath(kind == "Reward" and "Gift" or "Mail"))) end,
    SetSubject = function(self, subject) self.Subject:SetText(subject) end,
    SetReadState = function(self, read) self.Unread:SetShown(not read) end,
  },
}

assets.Paragraph = {
  Extends = "UInboxParagraph",
  Tree = ui.Row { Spacing = space.M,
    ui.Image { "Picture", Size = 56, Align = "Top" },
    ui.Paragraph { "Body", Fill = 1 },
  },
  Events = {
    SetText = function(self, text) self.Body:SetText(text) end,
    SetImage = function(self, sprite)
      self.Picture:SetShown(sprite ~= nil)
      if sprite then self.Picture:SetBrushFromSprite(sprite) end
    end,
  },
}

assets.Message = {
  Extends = "UInboxMessage",
  Tree = ui.Column { Spacing = space.M,
    ui.Title { "Subject" },
    ui.Column { "Paragraphs", Spacing = space.M },
    ui.Row { "Rewards", Spacing = space.S },
  },
  Events = {
    SetSubject = function(self, subject) self.Subject:SetText(subject) end,
    SetParagraphData = function(self, paragraphs)
      self.Paragraphs:ClearChildren()
      for _, paragraph in ipairs(paragraphs) do
        local widget = self:CreateChild "/Game/UI/Inbox/Paragraph"
        self.Paragraphs:AddChild(widget)
        widget:SetData(paragraph)
      end
    end,
    SetRewards = function(self, rewards)
      self.Rewards:ClearChildren()
      for _, reward in ipairs(rewards) do
        local tile = self:CreateChild "/Game/UI/Items/RewardItem"
        self.Rewards:AddChild(tile)
        tile:SetData(reward)
      end
    end,
  },
}

return assets

-- The player's messages: a list on the left, the open one on the right with its gift.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Menus", key) end

local function rows(list)
  local found = {}
  for index = 0, list:GetChildrenCount() - 1 do found[#found + 1] = list:GetChildAt(index) end
  return found
end

local function show(self, data)
  self.Open = data and data.Type ~= "None" and data or nil
  local open = self.Open
  self.Body:SetShown(open ~= nil)
  self.Empty:SetShown(open == nil)
  self.ClaimButton:SetShown(false)
  self.DeleteButton:SetShown(false)
  if not open then return end
  self.Body:SetData(open)
  local unclaimed = open.Type == "Reward" and open.ClaimState == "Unclaimed"
  self.ClaimButton:SetShown(unclaimed)
  self.DeleteButton:SetShown(not unclaimed)
end

return {
  Extends = "UInboxMenu",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { Width = 420,
        ui.Column { Spacing = space.M,
          ui.Section(ui.Title { Text = text "Inbox" }),
          ui.Scroll { "List", Fill = 1 },
        },
      },
      ui.Panel { Fill = 1,
        ui.Column { Spacing = space.M,
          ui.Text { "Empty", Text = text "NoMessageOpen", Color = color.Muted },
          ui.Widget("/Game/UI/Inbox/Message", { "Body", Fill = 1, Shown = false }),
          ui.Row { Spacing = space.M, Align = "Right",
            ui.Button { "DeleteButton", Kind = "Neutral", Icon = "Close", Text = text "Delete", Shown = false,
              OnClicked = function(self) self:TryDeleteInboxMessage(self.Open.Id) end },
            ui.Button { "ClaimButton", Kind = "Primary", Icon = "Gift", Text = text "Claim", Shown = false,
              OnClicked = function(self) self:TryClaimInboxMessageItems(self.Open.Id) end },
          },
        },
      },
    },
  },
  Events = {
    AddInboxMessage = function(self, data)
      local row = self:CreateChild "/Game/UI/Inbox/Row"
      self.List:AddChild(row)
      row:SetData(data)
      row.Picked = function()
        show(self, data)
        self:TryMarkInboxMessageRead(data.Id)
      end
    end,
    -- Comes after each change of a message, with what it has become.
    SetMessageViewData = function(self, data)
      if not data then return end
      for _, row in ipairs(rows(self.List)) do
        if row:GetID() == data.Id then row:SetData(data) end
      end
      if self.Open and self.Open.Id == data.Id then show(self, data) end
    end,
    DeleteInboxMessage = function(self, id)
      for _, row in ipairs(rows(self.List)) do
        if row:GetID() == id then row:RemoveFromParent() end
      end
      if self.Open and self.Open.Id == id then show(self, nil) end
    end,
  },
}

-- The main menu's promotions, one at a time, turning by themselves every AutoScrollInterval seconds.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UWidgetCarousel",
  AutoScrollInterval = 5,
  Tree = ui.Card { Size = { 340, 190 }, Padding = 0,
    ui.Switcher "Pages",
    ui.Row { "Dots", Align = "BottomCenter", Margin = space.S, Spacing = space.XS },
  },
  Events = {
    SetPromotions = function(self, promotions)
      self.Pages:ClearChildren()
      self.Dots:ClearChildren()
      for _, promotion in ipairs(promotions) do
        local page = self:CreateChild "/Game/UI/Components/CarouselPage"
        page.Picture:SetBrushFromTexture(LoadAsset(promotion.TextureRef))
        page.Title:SetText(promotion.TitleText)
        self.Pages:AddChild(page)
        local dot = self:CreateChild "/Game/UI/Components/CarouselDot"
        self.Dots:AddChild(dot)
      end
      self.elapsed = 0
      self:Show(0)
    end,
    Tick = function(self, seconds)
      local count = self.Pages:GetChildrenCount()
      if count < 2 or self.AutoScrollInterval <= 0 then return end
      self.elapsed = (self.elapsed or 0) + seconds
      if self.elapsed < self.AutoScrollInterval then return end
      self.elapsed = 0
      self:Show((self.Pages:GetActiveWidgetIndex() + 1) % count)
    end,
  },
  Functions = {
    Show = function(self, index)
      self.Pages:SetActiveWidgetIndex(index)
      for dot = 0, self.Dots:GetChildrenCount() - 1 do
        self.Dots:GetChildAt(dot):SetOpacity(dot == index and 1 or 0.35)
      end
    end,
  },
}

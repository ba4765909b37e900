local ui = require "UI.Theme"

local CURRENCIES = { "SimKey", "ArenaCurrency", "LeagueCurrency", "ModMaterial", "SoftCurrency", "HardCurrency" }
local NOTIFICATION_WIDTH = 380
-- Below the bar: the chat's log and the gap above it.
local CHAT_LOG_ROOM = 460 + ui.Space.S

local function counter(currency)
  return ui.Pill {
    currency, Shown = false, Align = "Middle",
    ui.Amount(currency, ui.TextWidget(ui.Number { currency .. "Amount", FontSize = 26 })),
  }
end

local counters = {}
for index, currency in ipairs(CURRENCIES) do counters[index] = counter(currency) end

local function nav_button(name, icon, clicked, ...)
  return ui.Overlay {
    ui.IconButton { name, Icon = icon, Size = 46, OnClicked = clicked }, ui.Call { name .. "Hint", Shown = false }, ...
  }
end

-- Home on the main menu leaves the menu where it is, so it closes the chat's log that covers it.
local function close_chat(self) if self.mChatMenu then self.mChatMenu:HideChatLog() end end

return {
  Extends = "UPersistentMenu",
  bUsesLoadingWidget = false,
  ViewportZOrder = 2,
  ButtonSoundCue = "/Game/Audio/Click",
  Tree = ui.Overlay {
    ui.Box {
      Align = "Top", Height = ui.TopBarHeight, Padding = { 32, 0 }, bBlocksTouches = true,
      Box = { Color = ui.Alpha(ui.Color.Ink, 0.92), GradientColor = ui.Alpha(ui.Color.Night, 0.85) },
      ui.Row {
        Spacing = ui.Space.M,
        ui.Row {
          Align = "Middle", Spacing = ui.Space.S,
          nav_button("mHomeBtn", "Home", close_chat, ui.Widget("/Game/UI/TopBar/Badge", { "mHomeBtnNotificationIcon" })),
          nav_button("mBackBtn", "Back", nil),
        },
        ui.Widget("/Game/UI/TopBar/Player", { "PlayerModule", Align = "Middle" }),
        -- The chat keeps its room when hidden, and reaches down over the menu for its log.
        ui.Widget("/Game/UI/Chat/Chat", { "mChatMenu", Fill = 1, Visibility = "Hidden", Margin = { 0, 0, 0, -CHAT_LOG_ROOM } }),
        ui.Widget("/Game/UI/TopBar/Energy", { Align = "Middle" }),
        counters,
      },
    },
    ui.Widget("/Game/UI/TopBar/Notification", {
      "mPlayerNotification", Align = "TopRight", Width = NOTIFICATION_WIDTH,
      Margin = { 0, ui.TopBarHeight + ui.Space.S, -NOTIFICATION_WIDTH, 0 },
    }),
  },
  Animations = {
    ui.Anim { "mPlayerNotificationSlideOpen", ui.Tween("mPlayerNotification", "X", 0, -NOTIFICATION_WIDTH, 0.3) },
    ui.Anim { "mPlayerNotificationSlideClosed", ui.Tween("mPlayerNotification", "X", -NOTIFICATION_WIDTH, 0, 0.3) },
  },
  Events = {
    SetCurrencyVisibility = function(self, currency, shown) self[currency]:SetShown(shown) end,
    UpdateCurrency = function(self, currency, amount)
      local text = self[currency .. "Amount"]
      if text then text:SetText(FormatText("{0}", amount)) end
    end,
    SetBackButtonTutorialCTAState = function(self, shown) self.mBackBtnHint:SetShown(shown) end,
    SetHomeButtonTutorialCTAState = function(self, shown) self.mHomeBtnHint:SetShown(shown) end,
    -- Both may come before the layout is built.
    SetChatMenuVisibility = function(self, shown)
      if self.mChatMenu then self.mChatMenu:SetVisibility(shown and "SelfHitTestInvisible" or "Hidden") end
    end,
    LeaveAllChatLobbies = function(self) if self.mChatMenu then self.mChatMenu:LeaveAllLobbies() end end,
  },
}

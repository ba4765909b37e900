-- The tutorials as a player meets them: Pirouel's popups, the lessons of the two taught fights, and what the walks
-- through the menus light up.
local Fight = require "Lib.Fight"

local Tutorials = {}

-- ---- Pirouel's popup

--- The popup on screen, unless it is on its way out or hidden under another menu or popup than its own.
function Tutorials.Popup()
  local shown = game.m_MenuManager:GetTutorialPopup()
  return shown and shown:IsInViewport() and not shown:IsClosing() and not shown:IsCovered() and shown
end

local function box(widget)
  local x, y, width, height = screen_box(widget)
  return x and { x = x, y = y, width = width, height = height }
end

--- More than the rounding of an outline in common.
local function overlap(a, b)
  local across = math.min(a.x + a.width, b.x + b.width) - math.max(a.x, b.x)
  local down = math.min(a.y + a.height, b.y + b.height) - math.max(a.y, b.y)
  return across > 2 and down > 2
end

local SCREEN_AREA = 1280 * 720

--- What a player reads, looks at or touches: a button, taking a touch or greyed, a text with words, or a picture
--- smaller than the scenery.
local function seen(widget)
  if widget:IsA "UButton" then return "button" end
  if widget:IsA "UTextBlock" then return tostring(widget:GetText()):match "%S" and "text" end
  if widget:IsA "UImage" and (widget.Brush.Texture or widget.Brush.Material) then
    local shown = box(widget)
    return shown and shown.width * shown.height < SCREEN_AREA / 4 and "picture"
  end
end

--- What of the scene a bubble may hide: the figures' faces, the top quarter of their boxes, and the campaign's nodes.
local SCENE = {
  figure = { class = "ASkeletalMeshActor", share = 0.25 },
  node = { class = "ACampaignBattleNodeBase", share = 1 },
}

--- What of the menu or popup that the popup speaks over lies under its bubble, one line each: the marks of the
--- controls that the tutorial asks for ("target ..."), the buttons, the texts and the pictures, and what the scene
--- draws ("figure ..." for a face, "node ...").
function Tutorials.Hidden(popup)
  local bubble = box(popup.Bubble)
  local hidden = {}
  local function visit(widget)
    if not widget:IsOnScreen() then return end
    local what = widget:IsA "UTutorialCallMark" and "target" or seen(widget)
    local shown = what and box(widget)
    if shown and overlap(bubble, shown) then hidden[#hidden + 1] = what .. " " .. tostring(widget:GetName()) end
    if widget:IsA "UUserWidget" then
      local root = widget:GetRootWidget()
      if root then visit(root) end
    elseif widget:IsA "UPanelWidget" then
      for index = 0, widget:GetChildrenCount() - 1 do visit(widget:GetChildAt(index)) end
    end
  end
  local menu = bubble and game.m_MenuManager:GetMenuInFront()
  if menu then visit(menu) end
  for kind, sight in pairs(menu and SCENE or {}) do
    for _, actor in ipairs(actors(sight.class)) do
      local shown = box(actor)
      if shown then shown.height = shown.height * sight.share end
      if shown and overlap(bubble, shown) then hidden[#hidden + 1] = kind .. " " .. tostring(actor:GetName()) end
    end
  end
  return hidden
end

--- Reads the popup to its end by taps, and gives the number of pages. A tap within a second of a page does nothing,
--- which each page after the first proves. `on_page(number)` sees every page once it can be turned.
function Tutorials.ReadPopup(what, on_page)
  local popup = Tutorials.Popup
  wait_until(popup, 10, what)
  wait(1.1)
  if on_page then on_page(1) end
  local pages = 1
  tap "Card"
  while popup() do
    pages = pages + 1
    wait(0.4)
    local early = popup():GetPageIndex()
    tap "Card"
    assert(popup() and popup():GetPageIndex() == early, what .. ": a tap too soon turned the page")
    wait(0.7)
    if on_page then on_page(pages) end
    tap "Card"
  end
  return pages
end

-- ---- The taught fights

local PIROUEL = "mPlayerPortraits.mPortraitsBox.2"
local SPECIAL = "mPlayerSpecialMoveButton1.SpecialButton"

--- Whether the tutorial at hand is a fight, which the frontend sends the player into.
function Tutorials.FightAhead()
  local current = game:GetPlayerProfile().m_TutorialManager:GetCurrentTutorialType()
  return current == "FirstFight" or current == "SecondFight"
end

--- The running taught fight's game mode, while it takes touches.
function Tutorials.RunningFight()
  local mode = actors("ACombatGameMode")[1]
  local running = mode and mode.bCombatStarted and not mode:IsCombatOver()
  local covered = game.m_MenuManager:GetCurrentMenuType() ~= "EMT_None"
  return map_name():match "^Tutorial" and running and not covered and mode or nil
end

--- The lesson at hand, as the fighter's tutorial mode.
function Tutorials.Lesson()
  local hero = Fight.Hero()
  return hero and hero.TutorialMode
end

local function until_learnt(lesson, what, seconds, move)
  wait_until(function()
    if Tutorials.Lesson() ~= lesson then return true end
    move(Fight.Hero())
  end, seconds, what)
end

--- Attacks until the lesson has its hits.
function Tutorials.Attack()
  until_learnt("AttackCombo", "three hits", 30, function() Fight.Tap() end)
end

--- Holds the block button until the fighter blocks.
function Tutorials.Block()
  wait_until(function() return tap_point "mPlayerBlockButton" end, 10, "the block button")
  local x, y = tap_point "mPlayerBlockButton"
  touch(1, x, y, true)
  until_learnt("PreBlock", "the block", 10, function() wait() end)
  wait(0.3)
  touch(1, x, y, false)
end

--- Taps the glowing special whenever the fighter is free to make it.
function Tutorials.Special()
  until_learnt("Special", "a special", 20, function(hero)
    if hero:IsIdle() and tap_point(SPECIAL) then tap(SPECIAL) end
    wait(0.2)
  end)
end

--- Tags Pirouel in by her portrait, unless she is in already.
function Tutorials.Tag()
  until_learnt("Swap_PirouelText", "Pirouel to tag in", 15, function(hero)
    if hero.CharacterType ~= "Pirouel_A" and hero:IsIdle() and tap_point(PIROUEL) then tap(PIROUEL) end
    wait(0.2)
  end)
end

local LESSONS = {
  AttackCombo = Tutorials.Attack, PreBlock = Tutorials.Block, Special = Tutorials.Special,
  Swap_PirouelText = Tutorials.Tag,
}

--- Plays the running taught fight to its end from whatever lesson it has reached, attacking between lessons and
--- answering a super that was under way.
function Tutorials.PlayOut(mode)
  wait_until(function()
    local lesson, prompt = LESSONS[Tutorials.Lesson()], Fight.Prompt()
    if prompt then
      Fight.AnswerPrompt(prompt == "Swipe")
    elseif lesson then
      lesson()
    else
      Fight.Tap()
    end
    return mode:IsCombatOver()
  end, 180, "the end of the taught fight")
end

--- The results of the taught fight that has ended, while their Continue takes a tap: it leads on, or after a loss to
--- the same fight again.
function Tutorials.ResultsUp()
  local results = map_name():match "^Tutorial" and widget "UMatchResultsPopup"
  return results and results.Data and tap_point "ContinueButton" and results or nil
end

--- Waits for the taught fight's results, and gives them.
function Tutorials.Results()
  return wait_until(Tutorials.ResultsUp, 60, "the taught fight's results")
end

-- ---- The walks through the menus

--- Whether the widget's call to action is on screen: its own mark, or a highlight named "...Call".
function Tutorials.Lit(path)
  local marks = path:match "Call$" and { "" } or { ".Call", ".Mark", ".Hint" }
  for _, mark in ipairs(marks) do
    local found = widget(path .. mark)
    if found and found:IsOnScreen() then return true end
  end
  return false
end

--- Where the edit team lists the card that the slotting tutorial brings.
function Tutorials.NewCard()
  local edit_team = game.m_MenuManager:GetCurrentMenuType() == "EMT_EditTeamMenu" and game.m_MenuManager:GetCurrentMenu()
  for index, entry in ipairs(edit_team and edit_team.m_Roster or {}) do
    if entry:GetCard().Name == "Amarael_A" then return "mCharacterList." .. index end
  end
end

local function beckons()
  local summary = widget "CampaignSummaryWindow"
  return summary and summary:IsAnimationPlaying(summary.Beckon)
end

local function marked(name) return function() return Tutorials.Lit(name) end end
local function card_lit(path) return Tutorials.Lit(path .. ".mCard") end

--- The store's chests tab, which its tour lights.
local function chests_tab()
  local tabs = widget "mMainStoreTabBar"
  return tabs and tabs:IsOnScreen() and tabs:GetTabBtnByName "ChestsBtn"
end
local function tab_lit(button) return button.Call:IsOnScreen() end

-- What a player taps for each call, and what shows it when that is not the widget's own mark. They run against the
-- road, since an earlier mark may still be lit for a reason of its own: the selected place of a team has the look of
-- a call.
local CALLS = {
  { "mClaimBtn", marked "ClaimCall" },
  { "mFinishBtn" },
  { "mContinueBtn" },
  { "UStorePopup.mPurchaseBtn" },
  { "mPurchaseSingleBtn" },
  { "mStoreButton" },
  { chests_tab, tab_lit },
  { "FightButton", marked "FightCall" },
  { "mCloseBtn" },
  { Tutorials.NewCard, card_lit },
  { "mCard2" },
  { "Slot2Button", marked "Slot2Call" },
  { "StartButton", beckons },
  { "mCampaignButton" },
  { "mObjectivesButton" },
  { "mHomeBtn", function()
    local hint = widget "mHomeBtnHint"
    return hint and hint:IsOnScreen()
  end },
}

--- What a player taps for the call to action on screen, if there is one and it takes the tap.
function Tutorials.Call()
  for _, call in ipairs(CALLS) do
    local path = call[1]
    if type(path) == "function" then path = path() end
    if path and (call[2] or Tutorials.Lit)(path) and tap_point(path) then return path end
  end
end

--- Plays as a player who does what the tutorials say, until the condition holds: a taught fight is played out by its
--- lessons, a popup read, and the call to action on screen tapped.
function Tutorials.Follow(condition, what, seconds)
  return wait_until(function()
    local done = condition()
    if done then return done end
    local fight = Tutorials.RunningFight()
    if fight then
      Tutorials.PlayOut(fight)
    elseif Tutorials.ResultsUp() then
      tap "ContinueButton"
    elseif Tutorials.Popup() then
      Tutorials.ReadPopup(what .. ": the tutorial's popup")
    else
      local call = Tutorials.Call()
      if call then tap(call) wait(0.5) end
    end
  end, seconds or 300, what)
end

return Tutorials

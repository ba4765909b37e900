-- switches: -seed=3 -skiptutorials
-- The frontend's scene: sliding along the campaign map by drags, the characters behind the pre-fight menu, and a chest
-- from the store opening.
local Campaign = require "Lib.Campaign"
local Menus = require "Lib.Menus"

local function frontend() return actors("AFrontendGameMode")[1] end
local function map_camera_x() return frontend():GetCampaignLevelScriptActor().MainCamera:GetActorLocation().X end

local function open_pre_fight()
  Menus.WaitFor "CampaignMenu"
  wait(1)
  if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
  Menus.Tap "StartButton"
  return Menus.WaitFor "PreFightMenu"
end

Menus.Boot()
Menus.Tap "mCampaignButton"
wait(1)
screenshot("campaign_map_new")

-- The map slides once its first ladder is won, and no further than its first and last ladders.
for _ = 1, 3 do Campaign.WinNext() end
wait(1)
local ladders = #frontend():GetCampaignLevelScriptActor().BattleLadderGroup.BattleLadders
assert(ladders >= 2, "the first chapter has several ladders")
local ladder_xs = {}
for _, ladder in ipairs(frontend():GetCampaignLevelScriptActor().BattleLadderGroup.BattleLadders) do
  table.insert(ladder_xs, ladder:GetActorLocation().X)
end
local first, last = ladder_xs[1], ladder_xs[#ladder_xs]
-- The map slides in the chapter view; the summary that the campaign comes back to keeps its place.
if tap_point "StartButton" then Menus.Tap "mBackBtn" end
wait(1)
screenshot("campaign_map")
local before = map_camera_x()
Menus.Drag("mMapPad", -300)
local slid = map_camera_x()
assert(slid ~= before, "a drag slides the map")
screenshot("campaign_map_slid")
Menus.Drag("mMapPad", -20000)
assert(map_camera_x() == first, ("a long drag stops at the first ladder (%.1f, not %.1f)"):format(map_camera_x(), first))
Menus.Drag("mMapPad", -300)
assert(map_camera_x() == first, "and stays there")
Menus.Drag("mMapPad", 20000)
assert(map_camera_x() == last, ("the other way it stops at the last (%.1f, not %.1f)"):format(map_camera_x(), last))
Menus.Drag("mMapPad", -150)
assert(map_camera_x() > last and map_camera_x() < first, "and comes back between them")

-- With the summary of any ladder's battle up, as a swipe on the summary or a drag on the map brings it, no battle node
-- of any ladder lies under the summary's panel.
wait(1)
if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
local campaign = Menus.WaitFor "CampaignMenu"
local panel = widget "CampaignSummaryWindow"
local controller = game:GetFirstLocalPlayerController()
local all_ladders = frontend():GetCampaignLevelScriptActor().BattleLadderGroup.BattleLadders
local node_radius = 60
local function expect_nodes_clear_of_panel(shown)
  screenshot(("battle_summary_%s"):format(shown))
  local panel_x, panel_y = tap_point(panel)
  assert(panel_x, "the summary is not up")
  local panel_size = panel:GetDesiredSize()
  for number, ladder in ipairs(all_ladders) do
    for _, node in ipairs(ladder.BattleNodes) do
      local at = controller:ProjectWorldLocationToScreen(node:GetActorLocation())
      assert(not (at and math.abs(at.X - panel_x) < panel_size.X / 2 + node_radius
        and math.abs(at.Y - panel_y) < panel_size.Y / 2 + node_radius),
        ("with the summary %s up, a node of ladder %d lies under it, at %.0f, %.0f"):format(shown, number,
          at and at.X or 0, at and at.Y or 0))
    end
  end
end
for shown, focused in ipairs(all_ladders) do
  campaign:SetCurrentBattleLadderSpecificView(focused, true)
  wait(0.5)
  expect_nodes_clear_of_panel(("of ladder %d"):format(shown))
end
-- A drag on the map, short or long and either way, leaves no node under the summary.
campaign:SetCurrentBattleLadderSpecificView(all_ladders[1], true)
for _, pixels in ipairs { -40, -300, 300, 40 } do
  Menus.Drag("mMapPad", pixels)
  expect_nodes_clear_of_panel(("after a drag of %d"):format(pixels))
  assert(campaign:GetCurrentMenuState() == "ERET_BattleSummaryView", "a drag closes the summary")
end
Menus.Tap "mBackBtn"
wait(1)

-- The characters of both sides stand behind the pre-fight menu.
local pre_fight = open_pre_fight()
wait(1.5)
assert(pre_fight.PlayerMesh and pre_fight.OpponentMesh, "a side has nobody on the stage")
screenshot("character_viewer")
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
assert(#actors "AMenuCharacterViewer" == 0, "the viewers leave with their menu")

-- A chest drops onto the store's stage, and bursts open.
local store = frontend():GetStoreLevelScriptActor()
game.m_MenuManager:TransitionToMenu("EMT_None")
wait(0.5)
local opened = false
store.OnChestOpeningSequenceComplete:Add(function() opened = true end)
local chest = NewObject(game, { Class = "UChestData", DataAssetRef = "/Game/UI/Scene/StandardChest" })
store:MoveToChestViewerCamera(false, false)
store:BeginFullChestSequence(chest, false)
assert(store.Chest, "a chest came")
wait(0.9)
screenshot("chest")
wait(0.5)
screenshot("chest_opening")
wait_until(function() return opened end, 10, "the chest's opening")
wait(0.3)
screenshot("chest_opened")

-- The character that the chest held steps onto the stage.
local celebrated = false
store.OnCharacterRewardSequenceComplete:Add(function() celebrated = true end)
store:MoveToCharacterViewerCamera()
store:BeginCharacterRewardSequence(NewObject(game, { Class = "UCharacterCardData", Name = "Amarael_A" }))
assert(store.CharacterViewerReward, "the reward has no viewer")
wait(1)
screenshot("chest_reward")
wait_until(function() return celebrated end, 10, "the reward's celebration")
store:EndChestSequence()
store:MoveToDefaultCamera(true)
wait(1)
assert(not store.Chest and #actors "AMenuCharacterViewer" == 0, "the stage is cleared")
game.m_MenuManager:TransitionToMenu("EMT_MainMenu")
Menus.WaitFor "MainMenu"

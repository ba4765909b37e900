-- The first-time sequence, in order: two taught fights, each on a map of its own with the team of TutorialTeam.lua,
-- then a walk through the menus into the first campaign battle, and from there to the objectives. After it come the
-- dynamic tutorials, each met once when its moment comes. The pages are what Pirouel, the player's guide, says.

local locked = {
  Roster = false, Store = false, Inbox = false, Objectives = false, Campaign = false, Arena = false,
  RemoteMissions = false, ResourceMission = false, Profile = false, Currency = false, Story = false, Chat = false,
  Combat = false,
}

local function unlocked(features)
  local table = {}
  for feature, value in pairs(locked) do table[feature] = value end
  for _, feature in ipairs(features) do table[feature] = true end
  return table
end

local function fight(type, map, foe, level, reward)
  return {
    Type = type,
    Battle = {
      BattleName = type,
      AI = { {
        AICharacterID = foe,
        AILevelsPerDifficulty = { { CharacterLevel = level, StarRating = 1, AIDifficulty = "VeryEasy" } },
      } },
      BattleData = {
        MapName = map,
        BattleType = "Tutorial",
        BattleDataPerDifficulty = { { FirstTimeRewardTableID = reward } },
      },
    },
    UnlockedFeatures = unlocked { "Combat" },
  }
end

--- What Pirouel says: one text per page. Only taps turn them.
local function says(...)
  return { Type = "Pirouel", TextPages = { ... }, PositionType = "BottomLeft", Lifetime = 0 }
end

local function on(menu, popup) return { MenuType = menu, PopupData = popup } end

local function step(button, popup, wait)
  return { __type = "MenuTutorialStep", Button = button, PopupData = popup, bWaitForPopupDismissalBeforeNextStep = wait }
end

local function menus(type, class, starting_menu, features, tutorial)
  tutorial.__type, tutorial.StartingMenu = class, starting_menu
  return { Type = type, MenuTutorial = tutorial, UnlockedFeatures = unlocked(features) }
end

return {
  OrderedTutorials = {
    fight("FirstFight", "TutorialFirstFight", "BanditThug_A", 1, "TutorialFirstFight"),
    fight("SecondFight", "TutorialSecondFight", "BruteThug_A", 2, "TutorialSecondFight"),

    -- The store opens straight onto the tutorial's chest, and the top bar waits until its rewards are seen.
    menus("UnlockCharacterFromChest", "MenuTutorialPurchaseChest", "EMT_ChestPurchaseMenu", { "Store" }, {
      StartingPopup = says(
        "Two fights, two wins. The road ahead is longer, and a team of three goes further.",
        "Someone is waiting for us in the store. Open it, and the chest there is ours."),
      Popups = {
        on("EMT_ChestPurchaseMenu", says "This one is on the house. Open it!"),
      },
      Steps = {
        step "Store_PurchaseChest",
        step "Store_ConfirmPurchaseChest",
        step("Store_RewardsMenu_Continue", says "Amarael! She walks straight in and lets her gauntlets do the talking."),
        step "Store_RewardsMenu_Finish",
      },
    }),

    -- Back in the store after the chest, a first look round it: the tour ends when the player opens the chests.
    menus("ViewStore", "MenuTutorialBase", "EMT_MainStoreMenu", { "Store" }, {
      Popups = {
        on("EMT_MainStoreMenu", says(
          "This is the store. Offers come and go, credits and shards wait on their own tabs.",
          "Chests are where new fighters come from. Open the chests, and see what else is there.")),
      },
      Steps = { step "Store_ChestTab" },
    }),

    menus("SlotThirdCharacter", "MenuTutorialBase", "EMT_EditTeamMenu", { "Campaign" }, {
      StartingPopup = says(
        "Amarael has come to join us, and a team of three goes further.",
        "Open the campaign from home, and we will find her a place."),
      Popups = {
        on("EMT_CampaignMenu", says "Start the first battle of the campaign. We will ready the team before it begins."),
        on("EMT_PreFightMenu", says "Our third place is empty. Tap it to choose who stands there."),
      },
      Steps = {
        step "EditTeam_3rdCharacterSlot",
        step("EditTeam_NewCharacterCard", says "There she is. Welcome to the team, Amarael.", true),
        step "EditTeam_Close",
      },
    }),

    menus("StartCheckListFight", "MenuTutorialStartChecklistFight", "EMT_PreFightMenu", { "Campaign", "Combat" }, {
      Popups = {
        on("EMT_MainMenu", says "The campaign waits. Open it when you are ready."),
        on("EMT_CampaignMenu", says "Tap Start to ready the first battle."),
        on("EMT_PreFightMenu", says "Three of us now. Press Fight, and show them what you have learned."),
      },
      Steps = { step "PreFight_StartFight" },
    }),

    -- Only popups: it is over as soon as the objectives open. It begins as the frontend comes back from the battle,
    -- before the campaign's menu, so the campaign says the first word.
    menus("ViewObjectivesMenu", "MenuTutorialBase", "EMT_ObjectivesMenu", { "Campaign", "Combat", "Objectives" }, {
      Popups = {
        on("EMT_CampaignMenu", says(
          "Well fought! Every battle counts towards something more.",
          "Go home and open Objectives: there the day's missions and your achievements wait to be claimed.")),
        on("EMT_MainMenu", says "Here: Objectives. Tap it to see what you have earned."),
        on("EMT_ObjectivesMenu", says "Daily missions renew every day, and achievements grow with you. Claim what is done."),
      },
    }),
  },

  -- The first that can begin does, when the main menu, the upgrade menu or the daily login opens, or at a press
  -- while none runs; so one may begin on the menu where the last has ended, and their popups say where to go.
  DynamicTutorials = {
    menus("ViewDailyLoginMenu", "MenuTutorialViewDailyLoginMenu", "EMT_DailyLoginMenu", {}, {
      StartingPopup = says "A new day, a new gift. Come back each day, and the gifts grow.",
      Steps = { step "DailyLogin_Claim" },
    }),

    menus("UnlockCharacterFromShards", "MenuTutorialUnlockCharacter", "EMT_CollectionMenu", {}, {
      StartingPopup = says(
        "You hold every shard a new fighter needs. They are waiting for your word.",
        "Open the roster and tap the card that glows. Unlock spends the shards, and they join us for good."),
      Steps = { step "Collection_CharacterCardFullShard", step "Upgrade_PromoteStarLevel" },
    }),

    menus("PromoteCharacterStarRating", "MenuTutorialPromoteCharacter", "EMT_CollectionMenu", {}, {
      StartingPopup = says(
        "One of our fighters has gathered the shards for another star.",
        "Find their glowing card in the roster, and promote them: every star raises the stats."),
      Steps = { step "Collection_CharacterCardFullShard", step "Upgrade_PromoteStarLevel" },
    }),

    menus("EquipGear", "MenuTutorialEquipGear", "EMT_UpgradeMenu", {}, {
      StartingPopup = says(
        "New gear has come in, made for one of our fighters.",
        "Open their glowing card in the roster, tap the glowing slot, then the piece to wear it."),
      Steps = {
        step("Upgrade_GearPiece", says "A good fit. Every piece adds to the stats, and a whole set gives more."),
      },
    }),

    menus("ViewUpgradeMenu", "MenuTutorialViewUpgradeMenu", "EMT_UpgradeMenu", {}, {
      StartingPopup = says "This is where a fighter grows: levels, stars, gear, skills and talents.",
      Steps = {
        step("Upgrade_Abilities", says "Skills rise for coins, up to the fighter's level. A stronger special ends fights."),
        step("Upgrade_Talents", says "A star opens a talent slot. Roll a talent once a day for free."),
      },
    }),
  },
}

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("General", key) end

local function stat(table, caption, name)
  return ui.Row { Spacing = space.S,
    ui.Label { Text = ui.L(table, caption), Fill = 1 },
    ui.Strong { name },
  }
end

local function percent(value) return ("%d%%"):format(math.floor(value + 0.5)) end

--- The list takes the place of the character's details.
local function show_gear_list(self, shown)
  self.GearListPanel:SetShown(shown)
  self.InfoPanel:SetShown(not shown)
end

local slots = { "mHeadGearSlot", "mTorsoGearSlot", "mLegsGearSlot", "mArmsGearSlot", "mEquipmentGearSlot" }
local slot_types = { "Head", "Torso", "Legs", "Arms", "Equipment" }

-- The character's names, level and shards on the left, its figure in the scene behind the middle, its gear, stats,
-- skills and talents on the right. The gear list of the chosen slot covers the left while it is open.
return {
  Extends = "UUpgradeMenu",
  GearListItemBluePrint = "/Game/UI/Gear/ListItem",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { "InfoPanel", Width = 360,
        ui.Column { Spacing = space.S,
          ui.Title { "BaseName" },
          ui.Strong { "VariantName", Color = color.Gold },
          ui.Row { Spacing = space.S,
            ui.Image { "mClassImg", Size = 28 }, ui.Label { "ClassName" }, ui.Spacer(), ui.Caption { "TierText" },
          },
          ui.Widget("/Game/UI/Cards/StarRating", { "mStarRating", Align = "Left" }),
          ui.Paragraph { "VariantSummary", FontSize = 16 },
          ui.Switcher { "mLevelXPSwitcher",
            ui.Column { "mLevelDataBox", Spacing = space.XS,
              ui.Row { ui.Label { "LevelText", Fill = 1 }, ui.Caption { "XPText" } },
              ui.Bar { "mXPProgressBar" },
              ui.Button { "XPButton", Kind = "Secondary", Icon = "Plus", Text = text "AddXP",
                OnClicked = "OnXPConsumableBtnClick" },
            },
            ui.Paragraph { "UnlockHint", Text = text "CollectShardsToUnlock", FontSize = 16 },
          },
          ui.Column { "ShardCountBox", Spacing = space.XS,
            ui.Row { ui.Label { Text = ui.L("Cards", "ShardsFound"), Fill = 1 }, ui.Strong { "ShardText" } },
            ui.Bar { "ShardBar", Tint = color.Gold },
          },
          ui.Spacer(),
          ui.Touchable { "PromoteButton", OnClicked = "OnStarIncreaseClick",
            ui.Widget("/Game/UI/Entries/PromoteButton", { "mPromoteStarLevelButton", Visibility = "HitTestInvisible",
              TutorialButtonType = "Upgrade_PromoteStarLevel" }),
          },
        },
      },
      ui.Overlay { Fill = 1,
        ui.Widget("/Game/UI/Components/DragPad", { "mDragPad", Fill = 1 }),
      },
      ui.Panel { Width = 470,
        ui.Column { Spacing = space.S,
          ui.Widget("/Game/UI/Components/TabBar", { "mTabBar", Align = "Center", mButtonArr = {
            { ID = "StatsTab", Text = text "StatsTab" },
            { ID = "SkillsTab", Text = text "SkillsTab", TutorialButtonType = "Upgrade_Abilities" },
            { ID = "TalentsTab", Text = text "TalentsTab", TutorialButtonType = "Upgrade_Talents" },
          } }),
          ui.Switcher { "mWidgetSwitcher", Fill = 1,
            ui.Column { Spacing = space.M,
              ui.Row { Spacing = space.S, Align = "Center",
                ui.Widget("/Game/UI/Gear/Slot", slots[1]), ui.Widget("/Game/UI/Gear/Slot", slots[2]),
                ui.Widget("/Game/UI/Gear/Slot", slots[3]),
              },
              ui.Row { Spacing = space.S, Align = "Center",
                ui.Widget("/Game/UI/Gear/Slot", slots[4]), ui.Widget("/Game/UI/Gear/Slot", slots[5]),
              },
              ui.Row { ui.Strong { Text = text "GearSetBonus", Fill = 1 }, ui.Caption { "GearCountText" } },
              ui.Widget("/Game/UI/Gear/SetEffect", "mBonusEntry0"),
              ui.Widget("/Game/UI/Gear/SetEffect", "mBonusEntry1"),
              ui.Widget("/Game/UI/Gear/SetEffect", "mBonusEntry2"),
            },
            ui.Column { Spacing = space.S,
              stat("Cards", "Threat", "Threat"),
              stat("Stats", "Health", "Health"),
              stat("Stats", "Attack", "Damage"),
              stat("Stats", "CritChance", "CritChance"),
              stat("Stats", "CritDamage", "CritDamage"),
              stat("Stats", "Defense", "Defense"),
              stat("Stats", "StunChance", "StunChance"),
              stat("Stats", "LethalAttackChance", "LethalChance"),
              stat("Stats", "LethalMult", "LethalMult"),
              stat("Stats", "PowerGen", "PowerGen"),
              stat("Stats", "StunResistance", "StunResistance"),
              ui.Spacer(),
              ui.Button { "CloseStats", Kind = "Neutral", Text = text "Close", OnClicked = "OnPanelDismissed" },
            },
            ui.Column { Spacing = space.S,
              ui.Scroll { Fill = 1,
                ui.Widget("/Game/UI/Entries/SkillEntry", "mSkillEntry0"),
                ui.Widget("/Game/UI/Entries/SkillEntry", "mSkillEntry1"),
                ui.Widget("/Game/UI/Entries/SkillEntry", "mSkillEntry2"),
                ui.Widget("/Game/UI/Entries/SkillEntry", "mSkillEntry3"),
              },
              ui.Button { "CloseSkills", Kind = "Neutral", Text = text "Close", OnClicked = "OnPanelDismissed" },
            },
            ui.Column { Spacing = space.S,
              ui.Scroll { Fill = 1,
                ui.Widget("/Game/UI/Entries/TalentEntry", "mTalentEntry0"),
                ui.Widget("/Game/UI/Entries/TalentEntry", "mTalentEntry1"),
                ui.Widget("/Game/UI/Entries/TalentEntry", "mTalentEntry2"),
                ui.Widget("/Game/UI/Entries/TalentEntry", "mTalentEntry3"),
                ui.Widget("/Game/UI/Entries/TalentEntry", "mTalentEntry4"),
              },
              ui.Button { "CloseTalents", Kind = "Neutral", Text = text "Close", OnClicked = "OnPanelDismissed" },
            },
          },
        },
      },
    },
    ui.Panel { "GearListPanel", Width = 430, Align = "Left", Shown = false,
      ui.Column { Spacing = space.S,
        ui.Row { Spacing = space.M,
          ui.Title { Text = text "GearList", Fill = 1 },
          ui.Widget("/Game/UI/Components/SortOrderToggle", { "mAscendingSortToggleBtn" }),
          ui.TextWidget(ui.Caption { "mSortOrderText", VAlign = "Center" }),
          ui.Button { "CloseGearList", Kind = "Neutral", Icon = "Close", OnClicked = "DismissGearList" },
        },
        ui.Caption { "mNoGearText", Shown = false },
        -- Room above the first row for the badges that stand out of its pieces' corners.
        ui.Scroll { "mGearSlotList", Fill = 1, Padding = { 0, 12, 12, 0 } },
      },
    },
  },
  Animations = {
    ui.Anim { "GearListIn", ui.SlideIn("GearListPanel", "X", -60) },
    -- The new stars come down onto the old ones, while the menu asks for what the promotion brought.
    ui.Anim { "StarsIn", ui.Slam("mStarRating", 0.45) },
  },
  Events = {
    OnInitialized = function(self)
      for index, name in ipairs(slots) do self[name]:SetSlotType(slot_types[index]) end
    end,
    SetCharacterText = function(self, base, variant, class, summary, tier)
      self.BaseName:SetText(base)
      self.VariantName:SetText(variant)
      self.ClassName:SetText(class)
      self.VariantSummary:SetText(summary)
      self.TierText:SetText(tier)
    end,
    SetLevelNumbers = function(self, level, xp, needed, show_button)
      self.LevelText:SetText(FormatText(ui.L("Battle", "Level"), level))
      self.XPText:SetText(("%d / %d"):format(xp, needed))
      self.XPButton:SetShown(show_button)
    end,
    SetShardNumbers = function(self, count, needed, can_promote)
      self.ShardText:SetText(needed >= 0 and ("%d / %d"):format(count, needed) or tostring(count))
      self.ShardBar:SetPercent(needed > 0 and math.min(count / needed, 1) or 1)
      self.PromoteButton:SetIsEnabled(can_promote)
      -- A locked card asks for shards only while it lacks them.
      self.UnlockHint:SetText(text(can_promote and "ShardsReadyToUnlock" or "CollectShardsToUnlock"))
    end,
    SetStatNumbers = function(self, threat, health, damage, crit, crit_damage, defense, stun, lethal, lethal_mult,
                              power, stun_resist)
      self.Threat:SetText(tostring(threat))
      self.Health:SetText(tostring(health))
      self.Damage:SetText(tostring(damage))
      self.CritChance:SetText(percent(crit))
      self.CritDamage:SetText(("x%d"):format(crit_damage))
      self.Defense:SetText(percent(defense))
      self.StunChance:SetText(percent(stun * 100))
      self.LethalChance:SetText(percent(lethal))
      self.LethalMult:SetText(percent(lethal_mult))
      self.PowerGen:SetText(("%.2f"):format(power))
      self.StunResistance:SetText(percent(stun_resist))
    end,
    SetGearCount = function(self, count) self.GearCountText:SetText(("%d / 5"):format(count)) end,
    AnimateStarRating = function(self, stars)
      self.mStarRating:SetStarInfo(stars[#stars] + 1, true)
      self:QueueAnimation(self.StarsIn)
      self:RefreshOnlineData()
    end,
    InitGearListOn = function(self) show_gear_list(self, true) end,
    InitGearListOff = function(self) show_gear_list(self, false) end,
    AnimateGearListOn = function(self)
      show_gear_list(self, true)
      self:QueueAnimation(self.GearListIn)
    end,
    AnimateGearListOff = function(self) show_gear_list(self, false) end,
    TabSelectedEvent = function(self, index)
      self.mWidgetSwitcher:SetActiveWidgetIndex(index + 1)
      self:OnTabSelected(index)
    end,
  },
}

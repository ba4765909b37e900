-- The legends of the UI asset catalogue. Their lists follow the order of the game's enumerations.

local ICONS, MATERIALS = "/Game/UI/Icons/", "/Game/UI/Materials/"

local tiers = { "Silver", "Gold", "Legendary", "Platinum", "Diamond", "Unobtainium", "Boss" }

local function map(list, convert)
  local result = {}
  for index, value in ipairs(list) do result[index] = convert(value) end
  return result
end

local function paths(prefix, names) return map(names, function(name) return prefix .. name end) end

local function by_tier(prefix)
  return {
    Class = "UCharacterCardMaterialLegend",
    Materials = map(tiers, function(tier) return { Tier = tier, Material = MATERIALS .. prefix .. tier } end),
  }
end

local function class_images(classless)
  local names = { "ClassAgility", "ClassMagic", "ClassUltrakin", "ClassMight", "ClassTech", classless, "Question", "Question" }
  return { Class = "UCharacterClassImageLegend", Textures = paths(ICONS, names) }
end

local effect_glyphs = {
  { "None", "Spark" }, { "Attack", "Sword" }, { "Defense", "Shield" }, { "Damage", "Fist" }, { "CriticalHit", "Target" },
  { "FastAttack", "FastForward" }, { "LethalAttack", "Skull" }, { "Health", "Heart" }, { "Armored", "SlotTorso" },
  { "ArmorPierce", "ShieldBroken" }, { "Stun", "Burst" }, { "Fury", "Flame" }, { "DOT", "Drop" },
  { "PowerDrain", "Downgrade" }, { "PowerBoost", "Bolt" }, { "Area", "Team" }, { "Disarm", "Chain" },
  { "Hazard", "Warning" }, { "Block", "Shield" }, { "Immune", "Check" }, { "Resistance", "Shield" },
  { "DamageReflect", "Refresh" }, { "DisableBlock", "ShieldBroken" }, { "DisableSwap", "Lock" }, { "Shielded", "Shield" },
  { "Unblockable", "Arrow" }, { "XP", "Upgrade" }, { "CharacterPassive1", "StarGlyph" }, { "CharacterPassive2", "Crown" },
  { "StealOpponent", "Swap" }, { "SpecialCost", "Bolt" }, { "GearReward", "Gift" }, { "RemoteCredits", "Compass" },
  { "Surprise", "Question" },
}

local modifier_glyphs = {
  AutoSwap = "Swap", CountDown = "Clock", DOT = "Drop", HOT = "Heart", LifeSteal = "Heart", PowerGen = "Bolt",
  DamageReduction = "Shield", DisableSpecials = "Chain", DisallowMisc = "Lock", AttackBonus = "Sword",
  DefenseBonus = "Shield", CritChanceBonus = "Target", CritMultiplierBonus = "Target",
  FastAttackChanceBonus = "FastForward", LethalAttackChanceBonus = "Skull", LethalAttackMultiplierBonus = "Skull",
  HealthRegen = "Heart", ProjectileDamage = "Arrow", Damage = "Fist", DOTDamage = "Drop", StartingPower = "Bolt",
  NoTagging = "Lock", NegateUnderThreshold = "Shield", DOTResistance = "Shield", LethalAttackResistance = "Shield",
  CritResistance = "Shield", ApplyDotOnCrit = "Flame", IncreasedDamageToStunnedEnemy = "Burst",
  AddDOTToStunnedEnemy = "Flame", CritStunnedEnemy = "Target", StunChanceIncrease = "Burst",
  StunDurationIncrease = "Burst", DisableAttacksOnStunnedEnemy = "Chain", SplashDamage = "Team",
}
local modifier_rows = {}
for type, glyph in pairs(modifier_glyphs) do modifier_rows[type] = { FightModifierType = type, Icon = ICONS .. glyph } end

local currencies = {
  { "SoftCurrency", "Credits" }, { "HardCurrency", "Gems" }, { "LeagueCurrency", "League Crests" },
  { "ArenaCurrency", "Arena Medals" }, { "SimKey", "Sim Keys" }, { "ModMaterial", "Reforge Flux" },
  { "AccountEnergy", "Energy" },
}

local arena_tiers = {
  { "Champion", "Crown" }, { "Master", "Trophy" }, { "Elite", "Star" }, { "Veteran", "Sword" },
  { "Contender", "Shield" }, { "Challenger", "Fist" }, { "Recruit", "Flag" },
}

return {
  ClassImages = class_images "ClassNone",
  XPClassImages = class_images "XP",
  EffectImages = {
    Class = "UCharacterEffectImageLegend",
    Textures = map(effect_glyphs, function(entry) return ICONS .. entry[2] end),
  },
  GearSlotImages = {
    Class = "UGearTypeDefaultTextureLegend",
    Textures = paths(ICONS .. "Slot", { "Head", "Torso", "Legs", "Arms", "Equipment" }),
  },
  FightModifierIcons = { Class = "UDataTable", RowStruct = "FFightModifierIconTableRow", Rows = modifier_rows },

  ClassMaterials = { Class = "UCharacterClassMaterialLegend", Materials = paths(MATERIALS .. "Class", tiers) },
  CardMaterials = by_tier "Card",
  LockedCardMaterials = by_tier "LockedCard",
  ShardMaterials = by_tier "Shard",
  GearMaterials = {
    Class = "UGearCardMaterialLegend",
    Materials = paths(MATERIALS .. "Gear", { "Common", "Rare", "Epic", "Legendary" }),
  },
  XPMaterials = {
    Class = "UXPCardMaterialLegend",
    Materials = paths(MATERIALS .. "XP", { "ExtraSmall", "Small", "Medium", "Large", "ExtraLarge", "ExtraExtraLarge" }),
  },

  Currencies = {
    Class = "UCurrencyIconLegend",
    CurrencyTextures = map(currencies, function(entry)
      return { Type = entry[1], Icon = ICONS .. entry[1], NameTxt = entry[2] }
    end),
  },
  ArenaTiers = {
    Class = "UMPTierAssetLegend",
    TierAssets = map(arena_tiers, function(entry) return { Name = entry[1], Icon = ICONS .. entry[2] } end),
  },
  ViewerMenus = { Class = "UViewerMenuLegend", MenuMap = { EMT_PreFightMenu = { idleType = "FaceOff" } } },
}

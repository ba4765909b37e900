-- The event records that the ingestion stand-in decodes: each type's fields in the order of their encoding, and the
-- schema id that the records carry, which is the fingerprint of those fields. Moving or renaming a field changes it.
local function Fields(...)
  local List = {}
  for _, Group in ipairs({ ... }) do
    for _, Field in ipairs(Group) do List[#List + 1] = Field end
  end
  return List
end

local HeaderA = {
  { "session_id", "string" }, { "platform_account_id", "string" }, { "user_id", "string" }, { "device_id", "string" },
  { "session_time_sec", "int" }, { "event_time_utc", "timestamp" }, { "loc_id", "string" }, { "platform_id", "int" },
}
local HeaderB = {
  { "session_id", "string" }, { "platform_account_id", "string" }, { "device_id", "string" }, { "user_id", "string" },
  { "session_time_sec", "int" }, { "event_time_utc", "timestamp" }, { "loc_id", "string" }, { "platform_id", "int" },
}
local Game = {
  { "energy_balance", "int" }, { "payer", "int" }, { "currency_amount_soft", "int" }, { "currency_amount_hard", "int" },
  { "profile_level", "int" }, { "first_install", "string" },
}
local Campaign = {
  { "campaign_id", "string" }, { "campaign_chapter", "string" }, { "campaign_battle", "string" },
  { "battle_heroic", "string" },
}
local Training = { { "attempt", "int" }, { "level", "int" }, { "max_level_unlock", "int" }, { "buy_count", "int" } }
local Battle = { { "simulated", "int" }, { "enemy_threat_value", "int" }, { "team_threat_value", "int" } }
local End = {}
for _, Name in ipairs({ "won", "count_tag", "count_clash", "auto_on", "auto_off", "match_duration", "count_special1",
                        "count_special2", "count_supermove", "count_block", "count_attack_low", "count_attack_jump",
                        "count_attack_dash", "count_dash_back", "count_attack_projectile" }) do
  End[#End + 1] = { Name, "int" }
end
local Team = {}
for Slot = 0, 2 do
  local Prefix = "character_" .. Slot .. "_"
  Team[#Team + 1] = { Prefix .. "id", "string" }
  Team[#Team + 1] = { Prefix .. "rank", "string" }
  Team[#Team + 1] = { Prefix .. "star", "int" }
  Team[#Team + 1] = { Prefix .. "level", "int" }
end
local Mission = {
  { "operation_id", "string" }, { "num_slot", "int" }, { "min_to_complete", "int" }, { "mission_threat_val", "int" },
}
local Rush = { { "rushed", "int" }, { "rush_currency", "string" }, { "rush_amount", "int" }, { "rush_left", "int" } }
local Character = {
  { "character_id", "string" }, { "character_rank", "string" }, { "character_star", "int" },
  { "character_level", "int" },
}

return {
  { name = "heartbeat", id = "7110156779889862759", fields = Fields(HeaderB, {
      { "game_state", "int" }, { "avg_fps", "int" }, { "max_fps", "int" }, { "min_fps", "int" },
      { "extra_string_0", "string" }, { "extra_string_1", "string" } }) },
  { name = "session_start", id = "-734195335053227620", fields = Fields(HeaderA, {
      { "country", "string" }, { "language_code", "string" }, { "game_language", "string" },
      { "build_version", "string" } }) },
  { name = "processor_error", id = "5961290916785853467", fields = Fields(HeaderB, {
      { "error_string", "string" }, { "failed_events", "string" }, { "error_reason", "int" },
      { "build_version", "string" } }) },
  { name = "fps", id = "-76946318368116350", fields = Fields(HeaderA, Game, {
      { "frametime", "float" }, { "fps", "float" }, { "fps_type", "string" },
      { "percent_time_below_50_fps", "float" }, { "percent_time_below_30_fps", "float" },
      { "percent_time_below_20_fps", "float" }, { "device", "string" } }) },
  { name = "timespan", id = "-4500896109111186252", fields = Fields(HeaderA, Game, {
      { "timespan_type", "string" }, { "timespan_length", "float" }, { "device", "string" } }) },
  { name = "wallet_change", id = "-6391152734956088241", fields = Fields(HeaderA, Game, {
      { "curr_type", "string" }, { "curr_change", "int" }, { "curr_val", "int" }, { "last_menu", "string" },
      { "last_popup", "string" } }) },
  { name = "level_up", id = "7223789248351364253", fields = Fields(HeaderA, Game, {
      { "profile_levelup", "int" }, { "character_levelup", "string" }, { "new_level", "int" } }) },
  { name = "out_of_energy", id = "-4562231669312074172", fields = Fields(HeaderA, Game) },
  { name = "arena_battle_start", id = "7777589279869232177", fields = Fields(HeaderA, Game, Battle, Team) },
  { name = "arena_battle_end", id = "-5338673159728953958", fields = Fields(HeaderA, Game, Battle, End, Team) },
  { name = "campaign_battle_start", id = "-8306321331375338813",
    fields = Fields(HeaderA, Game, Campaign, Battle, Team) },
  { name = "campaign_battle_end", id = "-3727909380765261553",
    fields = Fields(HeaderA, Game, Campaign, Battle, End, Team) },
  { name = "tutorial_battle_start", id = "-8833098278947886086", fields = Fields(HeaderA, Game) },
  { name = "tutorial_battle_end", id = "4363342774387989107", fields = Fields(HeaderA, Game) },
  { name = "challenge_battle_start", id = "-3352731798725280033", fields = Fields(HeaderA, Game) },
  { name = "challenge_battle_end", id = "6067365640193203487", fields = Fields(HeaderA, Game) },
  { name = "operation_start", id = "-3379207073013879104", fields = Fields(HeaderA, Game, Mission, Character) },
  { name = "operation_end", id = "-6656075271005287055", fields = Fields(HeaderA, Game, Mission, Rush, Character) },
  { name = "training_battle_start", id = "-3054952886442738216",
    fields = Fields(HeaderA, Game, Training, Battle, Team) },
  { name = "training_battle_end", id = "8876275765796145215",
    fields = Fields(HeaderA, Game, Training, Battle, End, Team) },
  { name = "upgrade", id = "3642928162441295335", fields = Fields(HeaderA, Game, {
      { "upgrade_category", "string" }, { "upgrade_type", "string" }, { "upgrade_level", "int" },
      { "upgrade_character", "string" }, { "upgrade_cost", "int" }, { "cost_type", "string" } }) },
  { name = "tutorial_step_complete", id = "-1526281237988408377", fields = Fields(HeaderA, Game, {
      { "step", "string" } }) },
}

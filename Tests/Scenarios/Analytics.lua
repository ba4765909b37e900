-- switches: -seed=1 -skiptutorials
-- keeps secrets
-- The campaign's road, and what the event service hears of it: the session, heartbeats, the wallet, each fight.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local function fail(text, event)
  local fields = {}
  for key, value in pairs(event and event.fields or {}) do fields[#fields + 1] = key .. "=" .. tostring(value) end
  table.sort(fields)
  error(text .. (event and (" in " .. event.type .. " {" .. table.concat(fields, " ") .. "}") or ""), 2)
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
local profile = game:GetPlayerProfile()
local account = game.m_PlayerAccountManager:GetPlayerAccount()
-- The run's log must hold none of these.
print("secret " .. account:GetUUID())
local wallet = {
  SoftCurrency = profile:GetCurrencyAmount "SoftCurrency",
  HardCurrency = profile:GetCurrencyAmount "HardCurrency",
  AccountEnergy = profile.m_EnergyManager:GetEnergy(),
  level = profile:GetAccountLevel(),
}
Menus.Boot()
Menus.Tap "mCampaignButton"

-- What the pre-fight menu showed at each start.
local starts = {}
local function note_start(menu)
  local team = {}
  for index = 1, 3 do
    local card = menu.Data.PlayerCharacterData[index]
    team[index] = { id = card.Name, rank = card.CharacterTier, star = card.StarRating, level = card.Level }
  end
  starts[#starts + 1] = { team = team, threat = menu.PlayerThreatValue, enemy = menu.OpponentThreatValue }
end

local menu = Campaign.OpenPreFight()
Campaign.PutFirst(menu.Data.PlayerCharacterData[2].Name)
Menus.Tap "mCloseBtn"
note_start(Menus.WaitFor "PreFightMenu")
Menus.Tap "FightButton"
Fight.Start()
Campaign.Quit()

note_start(Campaign.OpenPreFight())
Campaign.Lose()
Menus.Tap "ContinueButton"

-- A fight won on auto-play, to its results. The first win of a new account raises neither it nor a fighter a level; the
-- second raises both, so the level-ups are told of.
local function win()
  local level = profile:GetAccountLevel()
  note_start(Campaign.OpenPreFight())
  local start = starts[#starts]
  local results = Campaign.PlayOnAuto(2)
  start.won = results.Data.bWin and 1 or 0
  -- Each fighter that gained a level is told of, with the level reached, once the fill has played out the first.
  start.fighters = {}
  for index = 0, results.Fighters:GetChildrenCount() - 1 do
    local summary = results.Fighters:GetChildAt(index)
    local data = summary.Data
    if data.PostMatchLevel > data.PreMatchLevel then
      start.fighters[#start.fighters + 1] = { summary = summary, name = data.CharacterName, from = data.PreMatchLevel,
                                              level = data.PostMatchLevel }
    end
  end
  wait_until(function()
    for _, fighter in ipairs(start.fighters) do
      if fighter.summary.CurrentLevel <= fighter.from then return false end
    end
    return true
  end, 30, "the fills")
  wait(1)
  start.level_from, start.level = level, profile:GetAccountLevel()
  Menus.Tap "ContinueButton"
  Menus.WaitFor "CampaignMenu"
end
win()
win()
local second = starts[#starts]
if second.won ~= 1 or #second.fighters == 0 or second.level <= second.level_from then
  error("the second win raised no level")
end

-- An upload under way now is answered at once, so a heartbeat that arrives later was made after the last event, and
-- came with everything made before it.
wait(0.5)
local function heartbeats()
  local count = 0
  for _, event in ipairs(received_events()) do
    if event.type == "heartbeat" then count = count + 1 end
  end
  return count
end
local before = heartbeats()
wait_until(function() return heartbeats() > before end, 15, "an upload after the last event")
local events = received_events()

-- Every record: one session, this player and device, in order of time.
local session_id, device_id = events[1].fields.session_id, events[1].fields.device_id
if not session_id:match "^%x+0$" or #session_id ~= 33 then fail("a bad session id", events[1]) end
local last_time, last_session_time = 0, 0
for _, event in ipairs(events) do
  local f = event.fields
  if event.type == "processor_error" then fail("the processor reported trouble", event) end
  if f.session_id ~= session_id or f.device_id ~= device_id or f.platform_account_id ~= account:GetId()
    or f.user_id ~= account:GetUsername() or f.loc_id ~= "global" or f.platform_id ~= 10 then
    fail("a record of another player or session", event)
  end
  if f.event_time_utc < last_time or f.session_time_sec < last_session_time then fail("time went back", event) end
  last_time, last_session_time = f.event_time_utc, f.session_time_sec
end
if device_id ~= account:GetUUID() then fail("another device", events[1]) end

if events[1].type ~= "session_start" then fail("the session did not start first", events[1]) end
if events[1].fields.build_version ~= "1.0.0" or events[1].fields.game_language == "" then
  fail("the session start lacks the build or the language", events[1])
end

-- A heartbeat every ten seconds, the first before any second was counted; a headless frame is 1/60 s, a window's
-- whatever the machine manages.
local beats = {}
for _, event in ipairs(events) do
  if event.type == "heartbeat" then beats[#beats + 1] = event end
end
local first = beats[1].fields
if first.session_time_sec ~= 0 or first.avg_fps ~= 0 or first.min_fps ~= 255 or first.max_fps ~= 0 then
  fail("the first heartbeat", beats[1])
end
for index = 2, #beats do
  local f = beats[index].fields
  if math.abs(f.session_time_sec - beats[index - 1].fields.session_time_sec - 10) > 1 then
    fail("a heartbeat out of time", beats[index])
  end
  for _, rate in ipairs { f.avg_fps, f.min_fps, f.max_fps } do
    if rate < (switch "headless" and 59 or 1) or rate > (switch "headless" and 61 or 255) then
      fail("a frame rate of " .. rate, beats[index])
    end
  end
end

-- The game's own records, in the order of the road. Each carries the wallet of its moment: the changes that one
-- profile brings are told one after another, each with the wallet they make together, so a change may show a wallet
-- that the changes or the account's level-up told right after it (in the same second) complete. An energy point that
-- recharged is told whenever the profile next arrives, so such changes may come anywhere, and the live balance that
-- every record carries may be a point ahead.
local others = {}
local balances = { SoftCurrency = wallet.SoftCurrency, HardCurrency = wallet.HardCurrency,
                   AccountEnergy = wallet.AccountEnergy, level = wallet.level }
local after = {}
for index, event in ipairs(events) do
  local f = event.fields
  if event.type == "wallet_change" then
    if f.curr_val - f.curr_change ~= balances[f.curr_type] then fail("a change from another balance", event) end
    balances[f.curr_type] = f.curr_val
  end
  if event.type == "level_up" and f.profile_levelup == 1 then balances.level = f.new_level end
  after[index] = { SoftCurrency = balances.SoftCurrency, HardCurrency = balances.HardCurrency,
                   AccountEnergy = balances.AccountEnergy, level = balances.level }
end
local function own(event) return event.type ~= "session_start" and event.type ~= "heartbeat" end
local function shows(f, expected)
  return f.currency_amount_soft == expected.SoftCurrency and f.currency_amount_hard == expected.HardCurrency
    and f.profile_level == expected.level and f.energy_balance >= expected.AccountEnergy
    and f.energy_balance <= expected.AccountEnergy + 1
end
for index, event in ipairs(events) do
  local f = event.fields
  if own(event) then
    local moments = { index }
    local next = index + 1
    while event.type == "wallet_change" and events[next] and (not own(events[next])
      or (events[next].type == "wallet_change"
        or events[next].type == "level_up" and events[next].fields.profile_levelup == 1)
        and events[next].fields.session_time_sec == f.session_time_sec) do
      if own(events[next]) then moments[#moments + 1] = next end
      next = next + 1
    end
    local shown = false
    for _, moment in ipairs(moments) do shown = shown or shows(f, after[moment]) end
    if not shown then fail("a record with another wallet", event) end
    local recharge = event.type == "wallet_change" and f.curr_type == "AccountEnergy" and f.curr_change > 0
    -- A window's slow frames are reported; a headless frame is never slow.
    local slow = event.type == "fps" and not switch "headless"
    if not recharge and not slow then others[#others + 1] = event end
  end
end
balances.level = nil
for kind, balance in pairs(balances) do
  local now = kind == "AccountEnergy" and profile.m_EnergyManager:GetEnergy() or profile:GetCurrencyAmount(kind)
  if kind ~= "AccountEnergy" and balance ~= now then fail(kind .. " ends at " .. balance .. ", not " .. now) end
end

local at = 1
local function take(kind, what)
  local event = others[at]
  if not event or event.type ~= kind then fail("wanted " .. what .. " at record " .. at, event) end
  at = at + 1
  return event
end
local function is(kind, test)
  local event = others[at]
  return event and event.type == kind and (not test or test(event.fields))
end

take("wallet_change", "the daily claim")
while is("wallet_change", function(f) return f.last_menu == "EMT_DailyLoginMenu" end) do at = at + 1 end
if others[1].fields.last_menu ~= "EMT_DailyLoginMenu" then fail("the claim names another menu", others[1]) end

local counts = { "count_tag", "count_clash", "count_special1", "count_special2", "count_supermove", "count_block",
                 "count_attack_low", "count_attack_jump", "count_attack_dash", "count_dash_back",
                 "count_attack_projectile" }
local last_currency
local order = { SoftCurrency = 1, HardCurrency = 2, LeagueCurrency = 3, ArenaCurrency = 4, SimKey = 5, ModMaterial = 6,
                AccountEnergy = 7 }
for index, start in ipairs(starts) do
  if is("wallet_change", function(f) return f.curr_type == "AccountEnergy" end) then at = at + 1 end
  local f = take("campaign_battle_start", "fight " .. index .. "'s start").fields
  local battle = f.campaign_battle
  if f.campaign_id == "" or f.campaign_chapter ~= f.campaign_id or battle == ""
    or f.battle_heroic ~= "Normal" or f.simulated ~= 0 or f.team_threat_value ~= start.threat
    or f.enemy_threat_value ~= start.enemy then
    fail("fight " .. index .. "'s start", others[at - 1])
  end
  for slot, card in ipairs(start.team) do
    local prefix = "character_" .. (slot - 1) .. "_"
    if f[prefix .. "id"] ~= card.id or f[prefix .. "rank"] ~= card.rank or f[prefix .. "star"] ~= card.star
      or f[prefix .. "level"] ~= card.level then
      fail("fight " .. index .. "'s team slot " .. slot, others[at - 1])
    end
  end
  local load = take("timespan", "fight " .. index .. "'s load").fields
  if load.timespan_type ~= "combat_load" or load.timespan_length <= 0 then fail("the load", others[at - 1]) end
  if index >= 2 then
    local ending = take("campaign_battle_end", "fight " .. index .. "'s end")
    local e = ending.fields
    if e.campaign_battle ~= battle or e.won ~= (start.won or 0) or e.auto_off ~= 0
      or (index == 2) ~= (e.auto_on == 0) or e.match_duration <= 0 then
      fail("fight " .. index .. "'s end", ending)
    end
    if index == 2 then
      for _, count in ipairs(counts) do
        if count ~= "count_tag" and count ~= "count_clash" and e[count] ~= 0 then fail("a move in the defeat", ending) end
      end
    end
    if start.won == 1 then
      -- The rewards in ascending currency order; a spent energy point belongs to the next start.
      last_currency = 0
      while is("wallet_change", function(fields) return fields.curr_change > 0 end) do
        local event = take("wallet_change", "a reward")
        if order[event.fields.curr_type] <= last_currency then fail("rewards out of currency order", event) end
        last_currency = order[event.fields.curr_type]
      end
      if start.level > start.level_from then
        local up = take("level_up", "the profile's level").fields
        if up.profile_levelup ~= 1 or up.new_level ~= start.level then fail("the profile's level", others[at - 1]) end
      end
      for _, fighter in ipairs(start.fighters) do
        local up = take("level_up", fighter.name .. "'s level").fields
        if up.profile_levelup ~= 0 or up.character_levelup ~= fighter.name or up.new_level ~= fighter.level then
          fail(fighter.name .. "'s level", others[at - 1])
        end
      end
    end
  end
end

if others[at] then fail("a record too many", others[at]) end

print("analytics events=" .. #events)

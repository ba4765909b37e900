#include "Frame/SampleData.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Core/Strings.h"
#include "Script/Lua.h"

namespace {

constexpr const char* MapMarker = "Backend.Map";

/// require(name): what that file returns, running it the first time. Upvalues: the folder and the files read so far.
int RequireFile(lua_State* L) {
    constexpr int Directory = lua_upvalueindex(1), Loaded = lua_upvalueindex(2);
    const char* Name = luaL_checkstring(L, 1);
    if (lua_getfield(L, Loaded, Name) != LUA_TNIL) return 1;

    const FString Path = fmt::format("{}/{}.lua", lua_tostring(L, Directory), Replace(Name, ".", "/"));
    if (luaL_loadfilex(L, Path.c_str(), "t") != LUA_OK) return lua_error(L);
    lua_call(L, 0, 1);
    lua_pushvalue(L, -1);
    lua_setfield(L, Loaded, Name);
    return 1;
}

/// Today(days): midnight UTC, that many days from now, as ISO 8601 text. Upvalue: today's ticks.
int Today(lua_State* L) {
    const FDateTime Midnight(lua_tointeger(L, lua_upvalueindex(1)));
    lua_pushstring(L, (Midnight + FTimespan::FromDays(luaL_optnumber(L, 1, 0))).ToIso8601().c_str());
    return 1;
}

/// DaysSince(date): the days from the midnight UTC of an ISO 8601 date to today's, below 0 before it. Upvalue: today's
/// ticks.
int DaysSince(lua_State* L) {
    const FDateTime Midnight(lua_tointeger(L, lua_upvalueindex(1)));
    const std::optional<FDateTime> Origin = FDateTime::ParseIso8601(luaL_checkstring(L, 1));
    if (!Origin) return luaL_argerror(L, 1, "not an ISO 8601 date");
    // Two midnights lie whole days apart.
    lua_pushinteger(L, (Midnight - Origin->GetDate()).GetTicks() / FTimespan::TicksPerDay);
    return 1;
}

/// Map(table): marks it as a map, which an empty table or one with numbers for keys would not be taken for.
int MarkAsMap(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 1);
    luaL_setmetatable(L, MapMarker);
    return 1;
}

FJsonValue TakeValue(lua_State* L, int32 Depth);

FJsonValue TableToJson(lua_State* L, int32 Depth) {
    if (Depth >= MaxJsonDepth) throw std::runtime_error("a table contains itself");
    const FLuaStackGuard Guard(L);
    const int Table = lua_gettop(L);
    const bool bIsMarked = luaL_getmetafield(L, Table, "__name") != LUA_TNIL;
    PushSortedKeys(L, Table);
    const int Keys = lua_gettop(L);
    const bool bIsList = !bIsMarked && lua_rawlen(L, Keys) == lua_rawlen(L, Table);

    FJsonArray Elements;
    FJsonObject Members;
    for (lua_Integer Position = 1; lua_rawgeti(L, Keys, Position) != LUA_TNIL; ++Position) {
        FString Key = luaL_tolstring(L, -1, nullptr);
        lua_pop(L, 1);
        lua_rawget(L, Table);
        FJsonValue Value = TakeValue(L, Depth + 1);
        bIsList ? Elements.push_back(std::move(Value)) : Members.Append(std::move(Key), std::move(Value));
    }
    return bIsList ? FJsonValue(std::move(Elements)) : FJsonValue(std::move(Members));
}

/// Pops the top of the stack. The engine's own conversion is not for this state: it makes classes and handles.
FJsonValue TakeValue(lua_State* L, int32 Depth) {
    FJsonValue Value;
    switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN: Value = lua_toboolean(L, -1) != 0; break;
        case LUA_TSTRING: Value = lua_tostring(L, -1); break;
        case LUA_TTABLE: Value = TableToJson(L, Depth); break;
        case LUA_TNUMBER:
            Value = lua_isinteger(L, -1) ? FJsonValue(int64(lua_tointeger(L, -1))) : FJsonValue(lua_tonumber(L, -1));
            break;
        default: throw std::runtime_error(fmt::format("a {} is not data", luaL_typename(L, -1)));
    }
    lua_pop(L, 1);
    return Value;
}

}  // namespace

void FSampleData::FCloser::operator()(lua_State* L) const {
    lua_close(L);
}

void FSampleData::SetToday(FDateTime Today) {
    if (Today == m_Today) return;
    m_Today = Today;
    // What was read ahead has yesterday's dates.
    if (m_ReadAhead) m_ReadAhead->Tables.wait();
    m_ReadAhead.reset();
    m_Tables.clear();
    m_Lua.reset();
    ++m_Generation;
}

const FJsonValue& FSampleData::Get(std::string_view Name) {
    if (const auto Found = m_Tables.find(Name); Found != m_Tables.end()) return Found->second;
    if (m_ReadAhead && m_ReadAhead->Names.contains(Name)) {
        TakeReadAhead();
        if (const auto Found = m_Tables.find(Name); Found != m_Tables.end()) return Found->second;
    }
    return Keep(Name, Read(Name));
}

FJsonValue& FSampleData::Keep(std::string_view Name, FJsonValue Table) {
    for (auto [Edit, End] = m_Edits.equal_range(Name); Edit != End; ++Edit) Edit->second(Table);
    return m_Tables.insert_or_assign(FString(Name), std::move(Table)).first->second;
}

void FSampleData::ReadAhead(std::string_view Index) {
    FReadAhead Ahead;
    const FJsonValue* Names = nullptr;
    try {
        Names = &Get(Index);
    } catch (const std::runtime_error&) {
        // Without an index there is nothing to read ahead, and the first call that needs it says so.
        return;
    }
    for (const auto& [Key, Name] : Names->AsObject()) {
        if (Name.IsString() && !m_Tables.contains(Name.AsString())) Ahead.Names.insert(Name.AsString());
    }
    Ahead.Tables = std::async(std::launch::async, [Directory = m_Directory, Today = m_Today, Names = Ahead.Names] {
        FSampleData Reader(Directory);
        Reader.m_Today = Today;
        FTables Tables;
        for (const FString& Name : Names) {
            try {
                Tables.emplace(Name, Reader.Read(Name));
            } catch (const std::runtime_error&) {
            }
        }
        return Tables;
    });
    m_ReadAhead = std::move(Ahead);
}

void FSampleData::TakeReadAhead() {
    FTables Tables = m_ReadAhead->Tables.get();
    m_ReadAhead.reset();
    for (auto& [Name, Table] : Tables) {
        if (!m_Tables.contains(Name)) Keep(Name, std::move(Table));
    }
}

void FSampleData::AddEdit(std::string_view Name, std::function<void(FJsonValue&)> Edit) {
    m_Edits.emplace(Name, std::move(Edit));
    m_Tables.erase(FString(Name));
    ++m_Generation;
}

void FSampleData::OpenLua() {
    m_Lua.reset(luaL_newstate());
    lua_State* L = m_Lua.get();
    OpenSandbox(L);

    lua_pushstring(L, m_Directory.c_str());
    lua_newtable(L);
    lua_pushcclosure(L, RequireFile, 2);
    lua_setglobal(L, "require");

    lua_pushinteger(L, m_Today.GetTicks());
    lua_pushcclosure(L, Today, 1);
    lua_setglobal(L, "Today");

    lua_pushinteger(L, m_Today.GetTicks());
    lua_pushcclosure(L, DaysSince, 1);
    lua_setglobal(L, "DaysSince");

    luaL_newmetatable(L, MapMarker);
    lua_pop(L, 1);
    lua_register(L, "Map", MarkAsMap);
}

FJsonValue FSampleData::Read(std::string_view Name) try {
    if (!m_Lua) OpenLua();
    lua_State* L = m_Lua.get();
    const FLuaStackGuard Guard(L);

    lua_getglobal(L, "require");
    lua_pushlstring(L, Name.data(), Name.size());
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) throw std::runtime_error(luaL_tolstring(L, -1, nullptr));
    return TakeValue(L, 0);
} catch (const std::runtime_error& Error) {
    throw std::runtime_error(fmt::format("Sample data {}: {}", Name, Error.what()));
}

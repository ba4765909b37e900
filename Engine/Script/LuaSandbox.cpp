/*
 * Sets up Lua for content scripts: a chosen set of standard libraries, with `pairs` and `print`
 * replaced and three loading functions removed. ForEachSortedKey orders a table's keys on the Lua
 * stack, PushSortedKeys collects them into a list, and the new `pairs` walks that list.
 * CallProtected runs a function for C++ and reports an error with its traceback.
 */
#include <algorithm>
#include <functional>
#include <tuple>

#include "Core/Log.h"
#include "Script/Lua.h"

namespace {

// Progress is kept in the third upvalue, so the arguments that the `for` passes are ignored. The
// key list is fixed when the loop begins: keys added later are not visited, and with keys 1, 2 and
// "a", clearing 2 makes "a" follow 1.
int NextSortedPair(lua_State* L) {
    constexpr int Table = lua_upvalueindex(1), Keys = lua_upvalueindex(2), Position = lua_upvalueindex(3);
    for (lua_Integer Index = lua_tointeger(L, Position) + 1; lua_rawgeti(L, Keys, Index) != LUA_TNIL; ++Index) {
        lua_pushvalue(L, -1);
        if (lua_rawget(L, Table) == LUA_TNIL) {  // Removed since the loop began.
            lua_pop(L, 2);
            continue;
        }
        lua_pushinteger(L, Index);
        lua_replace(L, Position);
        return 2;
    }
    return 1;
}

/// Lua's own order changes from run to run, and a seeded game must not.
int SortedPairs(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 1);
    PushSortedKeys(L, 1);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, NextSortedPair, 3);
    return 1;
}

int Print(lua_State* L) {
    FString Line;
    for (int Index = 1, Count = lua_gettop(L); Index <= Count; ++Index) {
        Line += fmt::format("{}{}", Index > 1 ? " " : "", luaL_tolstring(L, Index, nullptr));
        lua_pop(L, 1);
    }
    LogInfo("{}", Line);
    return 0;
}

int AddTraceback(lua_State* L) {
    luaL_traceback(L, L, luaL_tolstring(L, 1, nullptr), 1);
    return 1;
}

}  // namespace

void OpenSandbox(lua_State* L) {
    const luaL_Reg Libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                  {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const auto& [Name, Open] : Libraries) {
        luaL_requiref(L, Name, Open, true);
        lua_pop(L, 1);
    }
    for (const char* Name : {"load", "loadfile", "dofile"}) {
        lua_pushnil(L);
        lua_setglobal(L, Name);
    }
    lua_register(L, "pairs", SortedPairs);
    lua_register(L, "print", Print);
}

bool CallProtected(lua_State* L, int ArgumentCount, int ResultCount) {
    // The handler must lie below the function: with two arguments and a top of 5 the function is
    // at 3, so the handler takes 3 and the function moves to 4.
    const int Handler = lua_gettop(L) - ArgumentCount;
    lua_pushcfunction(L, AddTraceback);
    lua_insert(L, Handler);
    const bool bSucceeded = lua_pcall(L, ArgumentCount, ResultCount, Handler) == LUA_OK;
    if (!bSucceeded) {
        ReportContentError("Script error", lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_remove(L, Handler);
    return bSucceeded;
}

void ForEachSortedKey(lua_State* L, int Table, const std::function<void()>& Visit) {
    enum EKind { Number, String, Other };
    std::vector<std::tuple<EKind, double, std::string_view, int>> Order;

    // Each key is kept on the stack, in the order that the table gives them, and then visited in order.
    Table = lua_absindex(L, Table);
    const int Base = lua_gettop(L);
    for (lua_pushnil(L); lua_next(L, Table);) {
        // Only the value goes. The key stays in its slot, which also keeps the string that `Order`
        // views alive while `Visit` runs.
        lua_pop(L, 1);
        luaL_checkstack(L, 3, "too many keys");
        const int Slot = lua_gettop(L);
        const int Type = lua_type(L, Slot);
        if (Type == LUA_TSTRING) {
            Order.emplace_back(String, 0, lua_tostring(L, Slot), Slot);
        } else {
            Order.emplace_back(Type == LUA_TNUMBER ? Number : Other, lua_tonumber(L, Slot), "", Slot);
        }
        lua_pushvalue(L, Slot);
    }
    std::ranges::sort(Order);

    const int Kept = lua_gettop(L);
    for (const auto& Key : Order) {
        lua_pushvalue(L, std::get<3>(Key));
        Visit();
        // Drops the key and whatever `Visit` left above the kept keys.
        lua_settop(L, Kept);
    }
    lua_settop(L, Base);
}

void PushSortedKeys(lua_State* L, int Table) {
    Table = lua_absindex(L, Table);
    lua_newtable(L);
    const int Keys = lua_gettop(L);
    lua_Integer Position = 0;
    ForEachSortedKey(L, Table, [&] { lua_rawseti(L, Keys, ++Position); });
}

#pragma once

// For the few files that speak to Lua directly. Everything else reaches scripts through reflection.

#include <functional>
#include <lua.hpp>

#include "Object/Type.h"

/// The state in which all content runs. Game thread only.
lua_State* GetContentLua();

/// Opens the libraries that cannot reach outside the process, and makes `pairs` visit keys in sorted order.
void OpenSandbox(lua_State* L);
/// Calls the function below the arguments. An error is reported as a content error, and leaves no results.
bool CallProtected(lua_State* L, int ArgumentCount, int ResultCount);
/// Pushes what a content file returns, running it the first time; nil when it is missing or broken.
void PushContentFile(lua_State* L, const FString& Path);
/// Pushes a new list of the keys of a table: numbers, then strings, each in order, then the rest.
void PushSortedKeys(lua_State* L, int Table);
/// Calls `Visit` for each key in that order, with the key on top of the stack, which it may leave as it likes.
void ForEachSortedKey(lua_State* L, int Table, const std::function<void()>& Visit);

void PushValue(lua_State* L, const FJsonValue& Value);
/// A table with the keys 1 to n becomes a list, one with `Extends` a class, and any other an object with sorted keys.
/// `Origin` names the classes and the mistakes.
FJsonValue ToValue(lua_State* L, int Index, const FString& Origin = "script");
/// The values from `First` to the top of the stack.
FJsonArray ToValues(lua_State* L, int First);

/// Registers `SolvePose(pose, humanoid[, key before])`, which turns a pose into the joint angles of an animation key.
void OpenPosingLibrary(lua_State* L);

/// Registers how objects, classes and delegates behave in scripts, and the global functions that give them.
void OpenObjectLibrary(lua_State* L);
/// An object is always the same Lua value, which does not keep it alive.
void PushObject(lua_State* L, const UObject* Object);
void PushClass(lua_State* L, const UClass* Class);
/// Null for any other value, and for an object that is gone.
UObject* ToObject(lua_State* L, int Index);
UClass* ToClass(lua_State* L, int Index);

/// Keeps a value of the content state alive.
class FLuaReference {
public:
    FLuaReference(lua_State* L, int Index);
    ~FLuaReference();
    FLuaReference(const FLuaReference&) = delete;
    FLuaReference& operator=(const FLuaReference&) = delete;

    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, m_Slot); }

private:
    int m_Slot;
};

/// Puts the top of the stack back where it was.
class FLuaStackGuard {
public:
    explicit FLuaStackGuard(lua_State* L) : m_State(L), m_Top(lua_gettop(L)) { lua_checkstack(L, LUA_MINSTACK); }
    ~FLuaStackGuard() { lua_settop(m_State, m_Top); }

private:
    lua_State* m_State;
    int m_Top;
};

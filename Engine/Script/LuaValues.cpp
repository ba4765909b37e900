// Lua values to and from the trees that reflection fills from and writes.

#include <algorithm>
#include <optional>
#include <tuple>

#include "Object/Object.h"
#include "Script/Lua.h"

namespace {

/// In the registry: the class that each table with `Extends` became.
constexpr const char* ClassesKey = "ScriptClasses";

// A Lua function held as a script value. The reference keeps the function from being collected, so
// its address, used as the identity, cannot pass to another function while this lives. Two
// wrappers of one function have equal identities.
class FLuaFunction final : public FScriptFunction {
public:
    FLuaFunction(lua_State* L, int Index)
        : Reference(L, Index), m_Identity(reinterpret_cast<uintptr_t>(lua_topointer(L, Index))) {}

    FJsonValue Call(const UObject* Self, FArguments Arguments) const override {
        lua_State* L = GetContentLua();
        const FLuaStackGuard Guard(L);
        Reference.Push(L);
        if (Self) PushObject(L, Self);
        for (const FJsonValue& Argument : Arguments) PushValue(L, Argument);
        // `Self` counts as one more argument, so two arguments and an object make 3. A failed call
        // leaves no result on the stack, hence the null value.
        return CallProtected(L, int(Arguments.size()) + (Self ? 1 : 0), 1) ? ToValue(L, -1) : FJsonValue();
    }

    uintptr_t GetIdentity() const override { return m_Identity; }

    FLuaReference Reference;

private:
    uintptr_t m_Identity;
};

class FValueReader {
public:
    FValueReader(lua_State* State, const FString& Origin) : L(State), m_Origin(Origin) {}

    FJsonValue Read(int Index) {
        switch (lua_type(L, Index)) {
            case LUA_TBOOLEAN: return bool(lua_toboolean(L, Index));
            case LUA_TNUMBER:
                return lua_isinteger(L, Index) ? FJsonValue(int64(lua_tointeger(L, Index))) : lua_tonumber(L, Index);
            // The length is passed along so that a string with zero bytes in it is not cut short.
            case LUA_TSTRING: return FString(lua_tostring(L, Index), lua_rawlen(L, Index));
            case LUA_TFUNCTION: return FJsonValue(std::make_shared<FLuaFunction>(L, Index));
            case LUA_TUSERDATA:
                return ToClass(L, Index) ? MakeHandle(ToClass(L, Index)) : MakeHandle(ToObject(L, Index));
            case LUA_TTABLE: return ReadTable(lua_absindex(L, Index));
            default: return {};
        }
    }

private:
    FJsonValue ReadTable(int Table) {
        // `m_Open` holds the tables on the path to this one, not all that were read. A table that
        // contains itself is reported and read as null, while one that two neighbours share is
        // simply read twice.
        if (std::ssize(m_Open) >= MaxJsonDepth || std::ranges::count(m_Open, lua_topointer(L, Table)) > 0) {
            ReportContentError(m_Origin, "a table is nested without end");
            return {};
        }
        const FLuaStackGuard Guard(L);
        m_Open.push_back(lua_topointer(L, Table));
        lua_pushliteral(L, "Extends");
        FJsonValue Value = lua_rawget(L, Table) != LUA_TNIL ? MakeHandle(ReadClass(Table))
                           : IsList(Table)                  ? FJsonValue(ReadList(Table))
                                                            : FJsonValue(ReadMembers(Table));
        m_Open.pop_back();
        return Value;
    }

    // A list has no key outside 1 to its length. `{10, 20, x = 1}` has length 2, but "x" counts as
    // 0, so it is read as members. An empty table passes and becomes an empty array.
    bool IsList(int Table) {
        const FLuaStackGuard Guard(L);
        const lua_Integer Length = lua_Integer(lua_rawlen(L, Table));
        for (lua_pushnil(L); lua_next(L, Table); lua_pop(L, 1)) {
            const lua_Integer Key = lua_isinteger(L, -2) ? lua_tointeger(L, -2) : 0;
            if (Key < 1 || Key > Length) return false;
        }
        return true;
    }

    FJsonArray ReadList(int Table) {
        FJsonArray Items(lua_rawlen(L, Table));
        for (lua_Integer Position = 0; FJsonValue & Item : Items) {
            lua_rawgeti(L, Table, ++Position);
            Item = Read(-1);
            lua_pop(L, 1);
        }
        return Items;
    }

    /// Numbers first, then names, each in order, as `pairs` visits them. Other keys name no member.
    FJsonObject ReadMembers(int Table) {
        FJsonObject Members;
        ForEachSortedKey(L, Table, [&] {
            lua_pushvalue(L, -1);
            lua_rawget(L, Table);
            // A number counts as a string here, so key 5 becomes the name "5". The conversion
            // changes the stack slot in place, which is harmless to the traversal because `Visit`
            // gets a copy of the key.
            if (lua_isstring(L, -2)) Members.Append(lua_tostring(L, -2), Read(-1));
        });
        return Members;
    }

    /// One table is one class, however often it is mentioned.
    UClass* ReadClass(int Table) {
        luaL_getsubtable(L, LUA_REGISTRYINDEX, ClassesKey);
        const int Classes = lua_gettop(L);
        lua_pushvalue(L, Table);
        if (lua_rawget(L, Classes) != LUA_TNIL) return static_cast<UClass*>(lua_touserdata(L, -1));

        static int32 NestedClassCount = 0;
        // ReadTable has already opened this table, so a size of 1 means the outermost one. That
        // table takes the origin itself as its path if it starts with a slash; others get a
        // number, as in "/A#1", from a count shared by all origins.
        const bool bNested = m_Open.size() > 1 || !m_Origin.starts_with('/');
        const FString Path = bNested ? fmt::format("{}#{}", m_Origin, ++NestedClassCount) : m_Origin;
        // The class is recorded only after its members are read, so a mention of the table inside
        // itself is caught by the nesting check and not found here.
        UClass* Class = MakeScriptClass(Path, ReadMembers(Table));
        lua_pushvalue(L, Table);
        lua_pushlightuserdata(L, Class);
        lua_rawset(L, Classes);
        return Class;
    }

    lua_State* L;
    // Not a copy: the origin must outlive the reader.
    const FString& m_Origin;
    std::vector<const void*> m_Open;
};

void PushHandle(lua_State* L, const FJsonValue& Value) {
    if (const auto* Object = Value.AsHandle<FObjectHandle>()) return PushObject(L, Object->Object);
    if (const auto* Class = Value.AsHandle<FClassHandle>()) return PushClass(L, Class->Class);
    if (const auto* Function = Value.AsHandle<FLuaFunction>()) return Function->Reference.Push(L);
    lua_pushnil(L);
}

}  // namespace

FLuaReference::FLuaReference(lua_State* L, int Index) {
    lua_pushvalue(L, Index);
    // luaL_ref pops what it stores, so it is given a copy and the caller's stack stays as it was.
    m_Slot = luaL_ref(L, LUA_REGISTRYINDEX);
}

FLuaReference::~FLuaReference() {
    // The slot is released through the content state, so that state must still be open, and the
    // reference must have been made in it or in one of its coroutines.
    lua_State* L = GetContentLua();
    const FLuaStackGuard Guard(L);
    luaL_unref(L, LUA_REGISTRYINDEX, m_Slot);
}

void PushValue(lua_State* L, const FJsonValue& Value) {
    // Asked for again at each level, since a nested value is built while the tables around it are
    // still on the stack.
    lua_checkstack(L, 4);
    switch (Value.GetType()) {
        case EJson::Null: lua_pushnil(L); break;
        case EJson::Boolean: lua_pushboolean(L, Value.AsBool()); break;
        case EJson::Integer: lua_pushinteger(L, Value.AsInteger()); break;
        case EJson::Double: lua_pushnumber(L, Value.AsNumber()); break;
        case EJson::String: lua_pushlstring(L, Value.AsString().data(), Value.AsString().size()); break;
        case EJson::Handle: PushHandle(L, Value); break;
        case EJson::Array:
            lua_createtable(L, int(Value.AsArray().size()), 0);
            for (lua_Integer Position = 0; const FJsonValue& Item : Value.AsArray()) {
                PushValue(L, Item);
                lua_rawseti(L, -2, ++Position);
            }
            break;
        case EJson::Object:
            lua_createtable(L, 0, int(Value.AsObject().Num()));
            for (const auto& [Key, Member] : Value.AsObject()) {
                PushValue(L, Member);
                // Names go back as strings: a key 5 that was read as "5" does not become a number
                // again. A null member leaves no key at all.
                lua_setfield(L, -2, Key.c_str());
            }
            break;
    }
}

FJsonValue ToValue(lua_State* L, int Index, const FString& Origin) {
    return FValueReader(L, Origin).Read(Index);
}

FJsonArray ToValues(lua_State* L, int First) {
    FJsonArray Values;
    // The top is read anew each time, so this relies on ToValue leaving the stack as it found it.
    // If `First` is above the top, the result is empty.
    for (int Index = First; Index <= lua_gettop(L); ++Index) Values.push_back(ToValue(L, Index));
    return Values;
}

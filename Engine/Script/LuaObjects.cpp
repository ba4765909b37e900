// How objects, classes and delegates behave in scripts.

#include <array>
#include <cctype>
#include <new>
#include <unordered_map>

#include "Core/Immortal.h"
#include "Core/KeyedHash.h"
#include "Core/Strings.h"
#include "Object/Assets.h"
#include "Object/Object.h"
#include "Script/Lua.h"
#include "Script/ScriptAssets.h"

namespace {

// Each kind of userdata is known by the name of its metatable.

struct FLuaObject {
    static constexpr const char* TypeName = "object";
    TWeakObjectPtr<UObject> Object;
};

struct FLuaClass {
    static constexpr const char* TypeName = "class";
    UClass* Class;
};

struct FLuaDelegate {
    static constexpr const char* TypeName = "delegate";
    TWeakObjectPtr<UObject> Owner;
    const FField* Field;

    const FDelegateType& GetType() const { return static_cast<const FDelegateType&>(Field->Type()); }
};

template <class T>
void PushUserdata(lua_State* L, T Value) {
    new (lua_newuserdatauv(L, sizeof(T), 1)) T(std::move(Value));
    luaL_setmetatable(L, T::TypeName);
}

template <class T>
T* TestUserdata(lua_State* L, int Index) {
    return static_cast<T*>(luaL_testudata(L, Index, T::TypeName));
}

template <class T>
T& CheckUserdata(lua_State* L, int Index) {
    return *static_cast<T*>(luaL_checkudata(L, Index, T::TypeName));
}

/// The functions are its metamethods and, unless one of them is `__index`, its methods too.
template <class T>
void RegisterUserdata(lua_State* L, std::initializer_list<luaL_Reg> Functions) {
    luaL_newmetatable(L, T::TypeName);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_pushcfunction(L, [](lua_State* State) {
        CheckUserdata<T>(State, 1) = T();
        return 0;
    });
    lua_setfield(L, -2, "__gc");
    for (const auto& [Name, Function] : Functions) {
        lua_pushcfunction(L, Function);
        lua_setfield(L, -2, Name);
    }
    lua_pop(L, 1);
}

void RaiseProblems(lua_State* L, const FFillContext& Context, std::string_view Subject) {
    if (Context.Problems.empty()) return;
    luaL_error(L, "%s", fmt::format("{}: {}", Subject, Join(Context.Problems, "; ")).c_str());
}

int Return(lua_State* L, const FJsonValue& Value) {
    PushValue(L, Value);
    return 1;
}

// ---- Objects

UObject& CheckObject(lua_State* L, int Index) {
    UObject* Object = CheckUserdata<FLuaObject>(L, Index).Object;
    if (!Object) luaL_error(L, "the object is gone; ask IsValid first");
    return *Object;
}

/// Scripts spell fields exactly, which leaves every other name to their own state.
const FField* FindExactField(const UClass& Class, std::string_view Name) {
    const FField* Field = Class.FindField(Name);
    return Field && Field->Name == Name ? Field : nullptr;
}

/// What a name means in a class, apart from an object's own state, which comes before all but a field.
struct FMember {
    FName Name;
    const FField* Field = nullptr;
    bool bDelegate = false;
    const FJsonValue* Variable = nullptr;
    const FJsonValue* ScriptFunction = nullptr;
    /// With the native class that it was found in.
    const FFunction* NativeFunction = nullptr;
    const UClass* NativeClass = nullptr;
    /// An event that nobody defined.
    bool bEvent = false;
};

/// Scripts read members by name many times a frame, so what each name means in each class is found once. Classes
/// never change once made, nor go away.
const FMember& LookUpMember(const UClass& Class, std::string_view Name) {
    using FClassMembers = std::unordered_map<FString, FMember, FKeyedHash, std::equal_to<>>;
    static TImmortal<std::unordered_map<const UClass*, FClassMembers>> Classes;

    FClassMembers& Members = (*Classes)[&Class];
    if (const auto Found = Members.find(Name); Found != Members.end()) return Found->second;

    FMember Member{.Name = FName(Name), .Field = FindExactField(Class, Name)};
    if (Member.Field) {
        Member.bDelegate = dynamic_cast<const FDelegateType*>(&Member.Field->Type()) != nullptr;
    } else if (!(Member.Variable = Class.FindScriptVariable(Name))) {
        Member.ScriptFunction = Class.FindScriptFunctionValue(Member.Name);
        const FFunction* Native = Member.ScriptFunction ? nullptr : Class.FindNativeFunction(Member.Name);
        if (Native && Native->Name.ToString() == Name) {
            Member.NativeFunction = Native;
            Member.NativeClass = &Class;
            while (Member.NativeClass->IsScriptClass()) Member.NativeClass = Member.NativeClass->GetSuperClass();
        }
        Member.bEvent = !Member.ScriptFunction && !Member.NativeFunction &&
                        std::isupper(Name.empty() ? 0 : uint8(Name.front())) && Class.DeclaresEvent(Member.Name);
    }
    return Members.emplace(FString(Name), std::move(Member)).first->second;
}

/// The same few members are read over and over, by the same strings of the script's: the latest of them for each
/// of a few slots is kept, and taken when class and spelling match.
const FMember& FindMember(const UClass& Class, std::string_view Name) {
    struct FRecent {
        const UClass* Class = nullptr;
        const FMember* Member = nullptr;
    };
    static std::array<FRecent, 64> Recent;
    const uintptr_t Mixed =
        (reinterpret_cast<uintptr_t>(&Class) >> 4) ^ (reinterpret_cast<uintptr_t>(Name.data()) >> 3);
    FRecent& Entry = Recent[Mixed % Recent.size()];
    if (Entry.Class != &Class || Entry.Member->Name.ToString() != Name) Entry = {&Class, &LookUpMember(Class, Name)};
    return *Entry.Member;
}

/// The upvalues are the function and the class that it was found in. Called on a class, it runs on the default object.
int CallNative(lua_State* L) {
    const auto& Function = *static_cast<const FFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    const auto* Class = static_cast<const UClass*>(lua_touserdata(L, lua_upvalueindex(2)));
    UObject& Self = ToClass(L, 1) ? *ToClass(L, 1)->GetDefaultObject() : CheckObject(L, 1);
    if (!Self.IsA(Class)) return luaL_error(L, "call %s with a colon", Function.Name.ToString().c_str());

    FFillContext Context(EFillSource::Script, &Self);
    const FJsonValue Result = Function.Invoke(&Self, ToValues(L, 2), Context);
    RaiseProblems(L, Context, Function.Name.ToString());
    return Return(L, Result);
}

/// Pushes the function that a member is: a script's, a native one, or an event that nobody defined.
bool PushFunction(lua_State* L, const FMember& Member) {
    if (Member.ScriptFunction) {
        PushValue(L, *Member.ScriptFunction);
    } else if (Member.NativeFunction) {
        // One closure for each, kept by the registry.
        if (lua_rawgetp(L, LUA_REGISTRYINDEX, &Member) == LUA_TNIL) {
            lua_pop(L, 1);
            lua_pushlightuserdata(L, const_cast<FFunction*>(Member.NativeFunction));
            lua_pushlightuserdata(L, const_cast<UClass*>(Member.NativeClass));
            lua_pushcclosure(L, CallNative, 2);
            lua_pushvalue(L, -1);
            lua_rawsetp(L, LUA_REGISTRYINDEX, &Member);
        }
    } else if (Member.bEvent) {
        lua_pushcfunction(L, [](lua_State*) { return 0; });
    } else {
        return false;
    }
    return true;
}

FString& StrictReadSource() {
    static TImmortal<FString> Prefix;
    return *Prefix;
}

/// Whether the code that reads the member was loaded from a strict source. Asked only of names that mean nothing.
bool IsReadStrictly(lua_State* L) {
    if (StrictReadSource().empty()) return false;
    lua_Debug Caller;
    if (!lua_getstack(L, 1, &Caller) || !lua_getinfo(L, "S", &Caller)) return false;
    return std::string_view(Caller.source).starts_with(StrictReadSource());
}

int GetMember(lua_State* L) {
    UObject& Object = CheckObject(L, 1);
    const std::string_view Name = luaL_checkstring(L, 2);
    const FMember& Member = FindMember(*Object.GetClass(), Name);

    if (Member.Field) {
        if (!Member.bDelegate)
            return Return(L, Member.Field->Type().Write(Member.Field->In(&Object), EWriteTarget::Script));
        PushUserdata(L, FLuaDelegate{&Object, Member.Field});
        return 1;
    }

    lua_getiuservalue(L, 1, 1);
    const int State = lua_gettop(L);
    lua_pushvalue(L, 2);
    if (lua_rawget(L, State) != LUA_TNIL) return 1;

    if (Member.Variable) {
        const FJsonValue* Given = Object.GetScriptState().Variables.Find(Name);
        PushValue(L, Given ? *Given : *Member.Variable);
        lua_pushvalue(L, 2);
        lua_pushvalue(L, -2);
        lua_rawset(L, State);
    } else if (!PushFunction(L, Member)) {
        const UObject* Named = Object.FindScriptMember(Member.Name);
        if (!Named && IsReadStrictly(L)) {
            return luaL_error(L, "%s (%s) exposes no member '%s'", Object.GetName().c_str(),
                              Object.GetClass()->GetName().c_str(), FString(Name).c_str());
        }
        PushObject(L, Named);
    }
    return 1;
}

int SetMember(lua_State* L) {
    UObject& Object = CheckObject(L, 1);
    const char* Name = luaL_checkstring(L, 2);

    if (const FField* Field = FindMember(*Object.GetClass(), Name).Field) {
        FFillContext Context(EFillSource::Script, &Object);
        Field->Type().Fill(Field->In(&Object), ToValue(L, 3), Context);
        RaiseProblems(L, Context, Name);
        return 0;
    }
    // A variable that is set to nil must not fall back to its default.
    if (lua_isnil(L, 3) && Object.GetClass()->FindScriptVariable(Name)) Object.GetScriptState().Variables.Set(Name, {});
    lua_getiuservalue(L, 1, 1);
    lua_pushvalue(L, 3);
    lua_setfield(L, -2, Name);
    return 0;
}

int ObjectToString(lua_State* L) {
    const UObject* Object = ToObject(L, 1);
    return Return(L, Object ? Object->GetName() : "(gone)");
}

// ---- Classes

int GetClassMember(lua_State* L) {
    if (!PushFunction(L, FindMember(*CheckUserdata<FLuaClass>(L, 1).Class, luaL_checkstring(L, 2)))) lua_pushnil(L);
    return 1;
}

int ClassesAreEqual(lua_State* L) {
    return Return(L, ToClass(L, 1) == ToClass(L, 2));
}

int ClassToString(lua_State* L) {
    return Return(L, CheckUserdata<FLuaClass>(L, 1).Class->GetFullName());
}

// ---- Delegates

/// The delegate that the first argument stands for, and where it is.
std::pair<const FDelegateType&, void*> CheckDelegate(lua_State* L) {
    const FLuaDelegate& Delegate = CheckUserdata<FLuaDelegate>(L, 1);
    if (!Delegate.Owner) luaL_error(L, "the delegate's object is gone");
    return {Delegate.GetType(), Delegate.Field->In(Delegate.Owner.Get())};
}

/// `Add(self, function(self, ...) end)`, `Add(self, "FunctionName")` or `Add(function(...) end)`.
int AddListener(lua_State* L) {
    const auto [Type, Delegate] = CheckDelegate(L);
    if (lua_isfunction(L, 2)) {
        Type.Bind(Delegate, {nullptr, ToValue(L, 2)});
    } else {
        luaL_argexpected(L, lua_isfunction(L, 3) || lua_type(L, 3) == LUA_TSTRING, 3, "function or name");
        Type.Bind(Delegate, {&CheckObject(L, 2), ToValue(L, 3)});
    }
    return 0;
}

int RemoveListeners(lua_State* L) {
    const auto [Type, Delegate] = CheckDelegate(L);
    Type.Unbind(Delegate, &CheckObject(L, 2));
    return 0;
}

int ClearListeners(lua_State* L) {
    const auto [Type, Delegate] = CheckDelegate(L);
    Type.Unbind(Delegate, nullptr);
    return 0;
}

int HasListeners(lua_State* L) {
    const auto [Type, Delegate] = CheckDelegate(L);
    return Return(L, Type.IsBound(Delegate));
}

int Broadcast(lua_State* L) {
    const auto [Type, Delegate] = CheckDelegate(L);
    FFillContext Context(EFillSource::Script);
    const FJsonValue Result = Type.Call(Delegate, ToValues(L, 2), Context);
    RaiseProblems(L, Context, CheckUserdata<FLuaDelegate>(L, 1).Field->Name);
    return Return(L, Result);
}

// ---- Globals

int IsValidObject(lua_State* L) {
    return Return(L, ToObject(L, 1) != nullptr);
}

int LoadAssetByPath(lua_State* L) {
    PushObject(L, LoadAsset<UObject>(luaL_checkstring(L, 1)));
    return 1;
}

int LoadClassByPath(lua_State* L) {
    PushClass(L, LoadClass(luaL_checkstring(L, 1)));
    return 1;
}

int ListAssetsInFolder(lua_State* L) {
    return Return(L, ToJson(ListAssets(luaL_checkstring(L, 1))));
}

/// `NewObject(outer, { Class = "UFoo", Field = 1 })`, or with just the class. Like all objects, it lasts beyond the
/// frame only if a field comes to hold it.
int CreateScriptObject(lua_State* L) {
    FJsonValue Description = ToValue(L, 2);
    if (Description.IsString()) Description = FJsonObject{{"Class", Description}};

    FFillContext Context(EFillSource::Content, ToObject(L, 1));
    const UObject* Object = CreateObject(UObject::StaticClass(), Description, Context);
    RaiseProblems(L, Context, "NewObject");
    PushObject(L, Object);
    return 1;
}

}  // namespace

void SetStrictReadSource(const FString& ChunkNamePrefix) {
    StrictReadSource() = ChunkNamePrefix;
}

void OpenObjectLibrary(lua_State* L) {
    RegisterUserdata<FLuaObject>(L,
                                 {{"__index", GetMember}, {"__newindex", SetMember}, {"__tostring", ObjectToString}});
    RegisterUserdata<FLuaClass>(
        L, {{"__index", GetClassMember}, {"__eq", ClassesAreEqual}, {"__tostring", ClassToString}});
    RegisterUserdata<FLuaDelegate>(L, {{"Add", AddListener},
                                       {"Remove", RemoveListeners},
                                       {"Clear", ClearListeners},
                                       {"IsBound", HasListeners},
                                       {"Broadcast", Broadcast}});

    lua_register(L, "IsValid", IsValidObject);
    lua_register(L, "LoadAsset", LoadAssetByPath);
    lua_register(L, "LoadClass", LoadClassByPath);
    lua_register(L, "ListAssets", ListAssetsInFolder);
    lua_register(L, "NewObject", CreateScriptObject);
}

void PushObject(lua_State* L, const UObject* Object) {
    if (!IsValid(Object)) return lua_pushnil(L);

    std::shared_ptr<void>& Counterpart = Object->GetScriptState().Counterpart;
    if (Counterpart) return static_cast<const FLuaReference*>(Counterpart.get())->Push(L);

    PushUserdata(L, FLuaObject{const_cast<UObject*>(Object)});
    lua_newtable(L);
    lua_setiuservalue(L, -2, 1);
    Counterpart = std::make_shared<FLuaReference>(L, -1);
}

void PushClass(lua_State* L, const UClass* Class) {
    Class ? PushUserdata(L, FLuaClass{const_cast<UClass*>(Class)}) : lua_pushnil(L);
}

UObject* ToObject(lua_State* L, int Index) {
    const FLuaObject* Userdata = TestUserdata<FLuaObject>(L, Index);
    return Userdata ? Userdata->Object.Get() : nullptr;
}

UClass* ToClass(lua_State* L, int Index) {
    const FLuaClass* Userdata = TestUserdata<FLuaClass>(L, Index);
    return Userdata ? Userdata->Class : nullptr;
}

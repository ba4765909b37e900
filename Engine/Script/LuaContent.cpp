// The content state: its files, its modules, and the assets that they describe.

#include <set>

#include "Core/Files.h"
#include "Core/Immortal.h"
#include "Core/Random.h"
#include "Core/Strings.h"
#include "Core/Text.h"
#include "Object/Assets.h"
#include "Script/Lua.h"
#include "Script/ScriptAssets.h"
#include "Script/ScriptFormats.h"

namespace {

/// In the registry: what each file returned, or false while it runs and when it gave nothing.
constexpr const char* FilesKey = "ContentFiles";

/// What the content state knows of the files it ran, so that it can forget those which changed since.
struct FFileRecords {
    /// As each file was when it ran.
    std::unordered_map<FString, std::optional<FFileStamp>> Stamps;
    /// The files that required each one, and so hold what it returned.
    std::unordered_map<FString, std::set<FString>> RequiredBy;
    /// The files running now, or whose entries are being generated, innermost last.
    std::vector<FString> Reading;
};

FFileRecords& GetFileRecords() {
    static TImmortal<FFileRecords> Records;
    return *Records;
}

/// Counts as reading a file for as long as it lives: whatever is required meanwhile is what the file depends on.
class FReadingFile {
public:
    explicit FReadingFile(const FString& Path) { GetFileRecords().Reading.push_back(Path); }
    ~FReadingFile() { GetFileRecords().Reading.pop_back(); }
    FReadingFile(const FReadingFile&) = delete;
    FReadingFile& operator=(const FReadingFile&) = delete;
};

/// `require "UI.Theme"` is "/Game/UI/Theme"; an asset path will do as well.
int Require(lua_State* L) {
    const FString Name = luaL_checkstring(L, 1);
    PushContentFile(L, Name.starts_with('/') ? Name : "/Game/" + Replace(Name, ".", "/"));
    if (lua_isnil(L, -1)) return luaL_error(L, "module '%s' is missing, broken or requires itself", Name.c_str());
    return 1;
}

int Random(lua_State* L) {
    const int Count = lua_gettop(L);
    if (Count == 0) {
        lua_pushnumber(L, FRand());
    } else {
        lua_pushinteger(L,
                        RandRange(Count == 1 ? 1 : int32(luaL_checkinteger(L, 1)), int32(luaL_checkinteger(L, Count))));
    }
    return 1;
}

FFormatArgument ToFormatArgument(const FJsonValue& Value) {
    return Value.IsNumber() ? FFormatArgument(Value.AsNumber()) : FFormatArgument(Value.AsString());
}

/// `FormatText("{0} of {1}", 3, 1200)` or `FormatText("{done} left", { done = 3 })`. Numbers are grouped.
int FormatText(lua_State* L) {
    const FText Pattern = FText::FromString(luaL_checkstring(L, 1));
    FFormatOrderedArguments Ordered;
    FFormatNamedArguments Named;
    for (const FJsonValue& Argument : ToValues(L, 2)) {
        Ordered.push_back(ToFormatArgument(Argument));
        for (const auto& [Name, Value] : Argument.AsObject()) Named.emplace(Name, ToFormatArgument(Value));
    }
    PushValue(L, (Named.empty() ? FText::Format(Pattern, Ordered) : FText::Format(Pattern, Named)).ToString());
    return 1;
}

std::function<FText(FTimespan)>& GetTimespanFormat() {
    static TImmortal<std::function<FText(FTimespan)>> Format;
    return *Format;
}

/// `FormatTimespan(90)` is "1:30", or what the game writes for a minute and a half.
int FormatTimespan(lua_State* L) {
    const FTimespan Span = FTimespan::FromSeconds(luaL_checknumber(L, 1));
    const std::function<FText(FTimespan)>& Format = GetTimespanFormat();
    PushValue(L, (Format ? Format(Span) : FText::AsTimespan(Span)).ToString());
    return 1;
}

lua_State* CreateContentLua() {
    lua_State* L = luaL_newstate();
    OpenSandbox(L);
    OpenObjectLibrary(L);
    OpenPosingLibrary(L);
    lua_register(L, "require", Require);
    lua_register(L, "FormatText", FormatText);
    lua_register(L, "FormatTimespan", FormatTimespan);

    lua_getglobal(L, "math");
    lua_pushcfunction(L, Random);
    lua_setfield(L, -2, "random");
    lua_pushnil(L);
    lua_setfield(L, -2, "randomseed");
    lua_pop(L, 1);
    return L;
}

/// Pushes the file's result, unless it fails.
bool RunFile(lua_State* L, const FString& Path) {
    std::optional<std::filesystem::path> File = ResolveContentPath(Path);
    if (File) File->concat(".lua");
    // Taken before the read, so that a write that comes while it runs still counts as a change.
    GetFileRecords().Stamps[Path] = File ? GetFileStamp(*File) : std::nullopt;
    const std::optional<FString> Text = File ? ReadFile(*File) : std::nullopt;
    if (!Text) return false;
    const FReadingFile Reading(Path);

    if (luaL_loadbufferx(L, Text->data(), Text->size(), ("@" + Path + ".lua").c_str(), "t") != LUA_OK) {
        ReportContentError("Script error", lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    return CallProtected(L, 0, 1);
}

bool HasMember(lua_State* L, int Table, const char* Key) {
    const FLuaStackGuard Guard(L);
    Table = lua_absindex(L, Table);
    lua_pushstring(L, Key);
    const int Type = lua_rawget(L, Table);
    return Type == LUA_TTABLE ? HasMember(L, -1, "Extends") : Type == LUA_TSTRING || Type == LUA_TUSERDATA;
}

}  // namespace

void SetScriptTimespanFormat(std::function<FText(FTimespan)> Format) {
    GetTimespanFormat() = std::move(Format);
}

lua_State* GetContentLua() {
    static lua_State* const L = CreateContentLua();
    return L;
}

void PushContentFile(lua_State* L, const FString& Path) {
    if (const std::vector<FString>& Reading = GetFileRecords().Reading; !Reading.empty() && Reading.back() != Path) {
        GetFileRecords().RequiredBy[Path].insert(Reading.back());
    }
    luaL_getsubtable(L, LUA_REGISTRYINDEX, FilesKey);
    const int Files = lua_gettop(L);
    if (lua_getfield(L, Files, Path.c_str()) == LUA_TNIL) {
        lua_pushboolean(L, false);
        lua_setfield(L, Files, Path.c_str());
        if (RunFile(L, Path)) lua_setfield(L, Files, Path.c_str());
        lua_getfield(L, Files, Path.c_str());
    }
    if (!lua_toboolean(L, -1)) lua_pushnil(L);
    lua_replace(L, Files);
    lua_settop(L, Files);
}

FJsonValue ReadScriptAsset(const FString& File, const FString& Entry, const FString& AssetPath) {
    lua_State* L = GetContentLua();
    const FLuaStackGuard Guard(L);

    PushContentFile(L, File);
    if (!Entry.empty() && lua_istable(L, -1)) {
        lua_pushstring(L, Entry.c_str());
        // An entry may be a function, so that a large family is generated only as far as it is used.
        const FReadingFile Reading(File);
        if (lua_rawget(L, -2) == LUA_TFUNCTION && !CallProtected(L, 0, 1)) return {};
    }
    if (!lua_istable(L, -1) || !(HasMember(L, -1, "Class") || HasMember(L, -1, "Extends"))) return {};
    return ToValue(L, -1, AssetPath);
}

std::vector<FString> ListScriptIndex(const FString& File) {
    lua_State* L = GetContentLua();
    const FLuaStackGuard Guard(L);

    std::vector<FString> Names;
    PushContentFile(L, File);
    if (!lua_istable(L, -1)) return Names;
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (lua_type(L, -2) == LUA_TSTRING) Names.emplace_back(lua_tostring(L, -2));
    }
    return Names;
}

std::set<FString> ForgetChangedScripts(const std::set<FString>& AlsoForget) {
    FFileRecords& Records = GetFileRecords();
    std::vector<FString> Changed(AlsoForget.begin(), AlsoForget.end());
    for (const auto& [Path, Stamp] : Records.Stamps) {
        std::optional<std::filesystem::path> File = ResolveContentPath(Path);
        if ((File ? GetFileStamp(File->concat(".lua")) : std::nullopt) != Stamp) Changed.push_back(Path);
    }

    std::set<FString> Forgotten;
    while (!Changed.empty()) {
        const FString Path = std::move(Changed.back());
        Changed.pop_back();
        if (!Forgotten.insert(Path).second) continue;
        if (const auto Requirers = Records.RequiredBy.find(Path); Requirers != Records.RequiredBy.end()) {
            Changed.insert(Changed.end(), Requirers->second.begin(), Requirers->second.end());
        }
    }
    if (Forgotten.empty()) return Forgotten;

    lua_State* L = GetContentLua();
    const FLuaStackGuard Guard(L);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, FilesKey);
    for (const FString& Path : Forgotten) {
        lua_pushnil(L);
        lua_setfield(L, -2, Path.c_str());
        Records.Stamps.erase(Path);
    }
    return Forgotten;
}

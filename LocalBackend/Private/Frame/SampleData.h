#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "Core/DateTime.h"
#include "Core/Json.h"

struct lua_State;

/// The Lua tables of game data, as JSON trees. They are read on first use, and anew on each new day, because their
/// dates are written relative to today.
class FSampleData {
public:
    explicit FSampleData(std::filesystem::path Directory) : m_Directory(std::move(Directory)) {}

    /// Ends the life of what `Get` gave, if it is another day than before.
    void SetToday(FDateTime Today);

    /// Throws `std::runtime_error` for a file that is missing or broken.
    const FJsonValue& Get(std::string_view Name);

    void AddEdit(std::string_view Name, std::function<void(FJsonValue&)> Edit);

private:
    struct FCloser {
        void operator()(lua_State* L) const;
    };

    void OpenLua();
    FJsonValue Read(std::string_view Name);

    std::filesystem::path m_Directory;
    FDateTime m_Today;
    std::unique_ptr<lua_State, FCloser> m_Lua;
    std::map<FString, FJsonValue, std::less<>> m_Tables;
    std::multimap<FString, std::function<void(FJsonValue&)>, std::less<>> m_Edits;
};

#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>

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
    /// Moves whenever what `Get` gave may have changed: on a new day, and with each edit.
    uint64 GetGeneration() const { return m_Generation; }

    /// Reads the tables that the index names on a thread of its own, so that the first `Get` of one finds it read, or
    /// waits only for the rest. The index is a table of names; what is not a name in it is left out.
    void ReadAhead(std::string_view Index);

private:
    using FTables = std::map<FString, FJsonValue, std::less<>>;

    struct FReadAhead {
        std::set<FString, std::less<>> Names;
        /// Without the tables that failed: `Get` reads those again, and reports what is wrong with them.
        std::future<FTables> Tables;
    };

    struct FCloser {
        void operator()(lua_State* L) const;
    };

    void OpenLua();
    FJsonValue Read(std::string_view Name);
    /// Waits for the tables read ahead, and keeps them.
    void TakeReadAhead();
    FJsonValue& Keep(std::string_view Name, FJsonValue Table);

    std::filesystem::path m_Directory;
    FDateTime m_Today;
    std::unique_ptr<lua_State, FCloser> m_Lua;
    FTables m_Tables;
    std::optional<FReadAhead> m_ReadAhead;
    std::multimap<FString, std::function<void(FJsonValue&)>, std::less<>> m_Edits;
    uint64 m_Generation = 0;
};

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Core/CoreTypes.h"
#include "Core/FolderLock.h"

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite file. One thread at a time; every failure throws `std::runtime_error`.
class FDatabase {
public:
    using FParameter = std::variant<std::string_view, int64>;

    /// Makes the folder and the file, for their owner alone, when they are missing. In memory for an empty path.
    explicit FDatabase(const std::filesystem::path& Directory);

    /// Runs one statement, prepared once, and gives the first column of its rows.
    std::vector<FString> Run(const char* Statement, std::initializer_list<FParameter> Parameters = {});

    /// Undoes the open transaction, if there is one.
    void RollBack() noexcept;

private:
    struct FCloser {
        void operator()(sqlite3* Connection) const;
        void operator()(sqlite3_stmt* Statement) const;
    };

    sqlite3_stmt* Prepare(const char* Statement);
    void Check(bool bSucceeded) const;

    /// Taken before the database is opened: two back ends on one folder would serve two games from one state.
    std::optional<FFolderLock> m_FolderLock;
    std::unique_ptr<sqlite3, FCloser> m_Connection;
    std::map<FString, std::unique_ptr<sqlite3_stmt, FCloser>> m_Prepared;
};

/*
 * Keeps one SQLite connection and runs statements on it as texts with bound values. Opening goes
 * in a fixed order: folder, lock, private file, connection, busy timeout, schema. Run prepares a
 * statement on its first use, binds the values, steps through the rows and resets it for the next
 * call. A failed prepare, bind or step goes through Check, which throws SQLite's message.
 */
#include "Frame/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace {

/// How long to wait for another process that has the same folder open.
constexpr int BusyTimeoutMilliseconds = 5000;

// Runs at every opening, so each statement has to bear repeating. IF NOT EXISTS leaves an older
// file's table as it is: a column added here does not reach it. FCredentials::Add inserts without
// naming columns and so depends on their order.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;

    -- JSON texts. The owner is an account's id, or empty for what is shared.
    CREATE TABLE IF NOT EXISTS documents (
        owner TEXT NOT NULL,
        name  TEXT NOT NULL,
        body  TEXT NOT NULL,
        PRIMARY KEY (owner, name)
    );

    -- Whatever proves a claim to an account: logins, tokens and short codes.
    CREATE TABLE IF NOT EXISTS credentials (
        kind       TEXT NOT NULL,
        hash       TEXT NOT NULL,
        account    TEXT NOT NULL,
        expires_at INTEGER NOT NULL,
        PRIMARY KEY (kind, hash)
    );

    -- What is looked up of each account's identity: its user name's likeness (`NameLikeness`) and its e-mail address
    -- in small letters, so that a name or an address that is taken is found without reading every account. Written
    -- with the account; `PRAGMA user_version` is the version of the likeness that it holds.
    CREATE TABLE IF NOT EXISTS accounts (
        id       TEXT PRIMARY KEY,
        likeness TEXT NOT NULL,
        email    TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS accounts_by_likeness ON accounts (likeness);
    CREATE INDEX IF NOT EXISTS accounts_by_email ON accounts (email);

    -- The lobbies that players have made, a row each, so that making, listing or joining one reads no other.
    -- `position` counts the lobbies of a template from 1, in the order they were made, so that a page of a listing
    -- is found by it; lobbies stay as long as the back end, so the count has no gaps. `places` is the template's
    -- `max_occupants` when it was made, and `body` the lobby's record as JSON.
    CREATE TABLE IF NOT EXISTS lobbies (
        id            TEXT PRIMARY KEY,
        template_slug TEXT NOT NULL,
        position      INTEGER NOT NULL,
        places        INTEGER NOT NULL,
        body          TEXT NOT NULL,
        UNIQUE (template_slug, position)
    );
)";

/// SQLite would let everyone read a file that it made itself, and its journals copy the database's mode. Device ids in
/// it sign in, so the folder and the files are made private at every start, whatever an older run or the umask left.
FString MakePrivateFile(const std::filesystem::path& Directory) {
    namespace fs = std::filesystem;
    const FString Path = Directory / "backend.sqlite";
    fs::create_directories(Directory);
    fs::permissions(Directory, fs::perms::owner_all);
    // O_EXCL makes the file only when there is none, with mode 0600 from its first moment; SQLite
    // takes an empty file for an empty database. For a file that exists, open fails and the loop
    // below sets the mode.
    if (const int File = ::open(Path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); File >= 0) ::close(File);
    for (const char* Suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code Missing;
        fs::permissions(Path + Suffix, fs::perms::owner_read | fs::perms::owner_write, Missing);
    }
    return Path;
}

int Bind(sqlite3_stmt* Statement, int Position, const FDatabase::FParameter& Parameter) {
    if (const int64* Number = std::get_if<int64>(&Parameter)) return sqlite3_bind_int64(Statement, Position, *Number);
    const std::string_view Text = std::get<std::string_view>(Parameter);
    // An empty view may hold a null pointer, which SQLite would bind as NULL: that breaks NOT NULL
    // and equals nothing in a WHERE. SQLITE_TRANSIENT has SQLite copy the text.
    return sqlite3_bind_text(Statement, Position, Text.empty() ? "" : Text.data(), int(Text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// sqlite3_close refuses while prepared statements are left. m_Prepared is declared after
// m_Connection and so is destroyed before it; the folder lock goes last.
void FDatabase::FCloser::operator()(sqlite3* Connection) const {
    sqlite3_close(Connection);
}

void FDatabase::FCloser::operator()(sqlite3_stmt* Statement) const {
    sqlite3_finalize(Statement);
}

FDatabase::FDatabase(const std::filesystem::path& Directory) {
    if (!Directory.empty()) {
        std::filesystem::create_directories(Directory);
        m_FolderLock.emplace(Directory, "backend.lock");
    }
    const FString Path = Directory.empty() ? ":memory:" : MakePrivateFile(Directory);
    sqlite3* Connection = nullptr;
    const int Result = sqlite3_open_v2(Path.c_str(), &Connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a connection even when opening fails. Owned at once, it is closed when
    // the constructor throws.
    m_Connection.reset(Connection);

    const bool bIsUsable = Result == SQLITE_OK &&
                           sqlite3_busy_timeout(Connection, BusyTimeoutMilliseconds) == SQLITE_OK &&
                           sqlite3_exec(Connection, Schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!bIsUsable) throw std::runtime_error(fmt::format("Cannot use {}: {}", Path, sqlite3_errmsg(Connection)));
}

std::vector<FString> FDatabase::Run(const char* Statement, std::initializer_list<FParameter> Parameters) {
    // Resets the statement on every way out, also when a check throws. Bindings outlast a reset,
    // so a call that gave fewer values would run with old ones.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> Running(Prepare(Statement), &sqlite3_reset);
    for (int Position = 0; const FParameter& Parameter : Parameters) {
        Check(Bind(Running.get(), ++Position, Parameter) == SQLITE_OK);
    }

    std::vector<FString> Column;
    int Result = SQLITE_OK;
    while ((Result = sqlite3_step(Running.get())) == SQLITE_ROW) {
        // The text is asked for before its length, as SQLite may convert the value first. Numbers
        // arrive as decimal text.
        const unsigned char* Text = sqlite3_column_text(Running.get(), 0);
        Column.emplace_back(Text, Text + sqlite3_column_bytes(Running.get(), 0));
    }
    Check(Result == SQLITE_DONE);
    return Column;
}

void FDatabase::RollBack() noexcept {
    // Autocommit is off only inside a transaction. SQLite ends some by itself after an error, and
    // a ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(m_Connection.get()))
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* FDatabase::Prepare(const char* Statement) {
    // The text is the key and its entry stays, so values belong in parameters: texts with values
    // written into them would each add an entry.
    auto& Prepared = m_Prepared[Statement];
    if (!Prepared) {
        sqlite3_stmt* Fresh = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), Statement, -1, &Fresh, nullptr) == SQLITE_OK);
        Prepared.reset(Fresh);
    }
    return Prepared.get();
}

// The message is that of the connection's latest call, so no other call may come between a failure
// and this check.
void FDatabase::Check(bool bSucceeded) const {
    if (!bSucceeded) throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(m_Connection.get())));
}

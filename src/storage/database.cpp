/*
 * Opens SQLite files and runs statements on them, with failures thrown as StorageError. Memory is
 * configured before a connection opens, since SQLite takes such settings only before it starts. A
 * statement is reset and bound by with or run, stepped by next, then read column by column. An
 * exception inside a transaction ends in rollBack.
 */
#include "storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <vector>

#include "storage/sqlite_memory.h"

namespace crumple {
namespace {

// The message is copied into the exception before a connection that failed to open is closed. Only
// the two codes for bad contents count as damage, so a full disk does not.
[[noreturn]] void fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    throw StorageError(sqlite3_errmsg(database), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void check(int result, sqlite3_stmt* statement) {
    if (result != SQLITE_OK) fail(sqlite3_db_handle(statement));
}

/// Pages that SQLite keeps here rather than asking for memory for each one that it reads or writes, and the rest of
/// its memory from the game's own blocks. Past these pages it asks for blocks as usual.
void setAsideMemory() {
    static const bool done = [] {
        sqliteMemory::install();
        constexpr int kPages = 128;
        constexpr int kPageBytes = 4096;
        int header = 0;
        if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) return false;
        // Rounds up to a multiple of 8: a header of 250 bytes needs 4346 and gets a slot of 4352.
        // SQLite works directly in this memory, so the vector is static.
        const int slot = (kPageBytes + header + 7) / 8 * 8;
        static std::vector<std::uint64_t> pages(static_cast<std::size_t>(slot) / 8 * kPages);
        return sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), slot, kPages) == SQLITE_OK;
    }();
    (void)done;
}

}  // namespace

Statement::Statement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

bool Statement::next() {
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(sqlite3_db_handle(handle_.get()));
    return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(handle_.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(handle_.get(), column);
}

std::string Statement::text(int column) const {
    // Fetched before the byte count, because a conversion to text may change that count. NULL
    // gives an empty string.
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return characters ? std::string(characters, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

Statement::Cell Statement::cell(int column) const {
    // Asked before the value is read, since reading may convert it. A blob falls to the default
    // and becomes text.
    switch (sqlite3_column_type(handle_.get(), column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return integer(column);
        case SQLITE_FLOAT: return real(column);
        default: return text(column);
    }
}

void Statement::reset() {
    // The result would only repeat the last step's error, which next has already thrown. Bound
    // values survive a reset.
    sqlite3_reset(handle_.get());
}

void Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(handle_.get(), index, value), handle_.get());
}

void Statement::bind(int index, double value) {
    check(sqlite3_bind_double(handle_.get(), index, value), handle_.get());
}

void Statement::bind(int index, std::string_view value) {
    // An empty view may hold a null pointer, which would be bound as NULL.
    const char* characters = value.empty() ? "" : value.data();
    // run finishes while its arguments still live, so SQLite may read them in place; with returns
    // earlier, so SQLite must copy.
    const auto lifetime = texts_ == Texts::borrowed ? SQLITE_STATIC : SQLITE_TRANSIENT;
    check(sqlite3_bind_text64(handle_.get(), index, characters, value.size(), lifetime, SQLITE_UTF8), handle_.get());
}

Database::Database(const std::string& path) : Database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

Database::Database(const std::string& path, int flags) : handle_(nullptr, sqlite3_close_v2) {
    setAsideMemory();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // Owned before the check, since even a failed open usually leaves a connection to close.
    handle_.reset(opened);
    if (result != SQLITE_OK) fail(opened);
}

Database Database::readOnly(const std::string& path) {
    // Without the log's index, which it cannot make there, SQLite reads such a file only as one that never changes.
    std::string uri = "file:";
    for (const char character : path) {
        // The path a#1.db becomes a%231.db; a bare # would end the path there.
        uri += character == '%' || character == '?' || character == '#' ? fmt::format("%{:02x}", character)
                                                                        : std::string(1, character);
    }
    return Database(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(handle_.get());
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK) {
        fail(handle_.get());
    }
    return Statement(prepared);
}

Statement& Database::kept(std::string_view sql) {
    if (const auto found = kept_.find(sql); found != kept_.end()) return found->second;
    // A map never moves its elements, so the reference stays good as others are added. Callers
    // with the same SQL share one statement and its position.
    return kept_.emplace(std::string(sql), prepare(sql)).first->second;
}

void Database::verify() {
    Statement check = prepare("PRAGMA quick_check(1)");
    check.next();
    // A sound file gives the single row ok; the argument 1 ends the search at the first problem.
    if (const std::string verdict = check.text(0); verdict != "ok") {
        throw StorageError(fmt::format("the file is damaged: {}", verdict), true);
    }
}

void Database::rollBack() noexcept {
    // Some failures have rolled back already, and then this one is refused.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace crumple

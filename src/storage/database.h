#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace crumple {

/// A database could not be opened, read or written.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& message, bool damaged) : std::runtime_error(message), damaged_(damaged) {}

    /// The fault lies in the file's contents, rather than in the disk or the rights to it.
    bool damaged() const { return damaged_; }

private:
    bool damaged_;
};

/// One SQL statement with its `?` parameters. It must not outlive its database.
class Statement {
public:
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

    /// Starts afresh with these parameters; go through the rows with `next`.
    template <class... Values>
    Statement& with(const Values&... values) {
        bindAll(Texts::copied, values...);
        return *this;
    }
    /// Runs it to its end with these parameters, which outlive that, so that their texts need no copies.
    template <class... Values>
    void run(const Values&... values) {
        bindAll(Texts::borrowed, values...);
        while (next()) {
        }
    }

    /// Moves to the next row; false after the last.
    bool next();
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    /// A column as the type that it was stored with.
    Cell cell(int column) const;

private:
    friend class Database;

    enum class Texts { copied, borrowed };

    explicit Statement(sqlite3_stmt* handle);
    void reset();
    template <class... Values>
    void bindAll(Texts texts, const Values&... values) {
        reset();
        texts_ = texts;
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }
    void bind(int index, int value) { bind(index, std::int64_t{value}); }
    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    Texts texts_ = Texts::copied;
};

/// An SQLite file, made if it is missing. Every failure is a `StorageError`.
class Database {
public:
    /// ":memory:" is a database that is never written to disk.
    explicit Database(const std::string& path);
    /// For reading only, in a folder or on a disk where nothing can be written. It must not change while open.
    static Database readOnly(const std::string& path);

    /// Runs statements that take no parameters.
    void execute(const char* sql);
    Statement prepare(std::string_view sql);
    /// The same statement, prepared the first time and kept for the life of the database, for one that runs often:
    /// preparing costs SQLite many small allocations.
    Statement& kept(std::string_view sql);

    /// Everything that `write` does lasts, or, if it throws, none of it.
    template <class Write>
    void transaction(Write&& write) {
        kept("BEGIN IMMEDIATE").run();
        try {
            write();
            kept("COMMIT").run();
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// Reads the whole file, since a damaged one opens well and fails only later.
    void verify();

private:
    Database(const std::string& path, int flags);
    void rollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// After the handle, so that they are finalised before it closes.
    std::map<std::string, Statement, std::less<>> kept_;
};

}  // namespace crumple

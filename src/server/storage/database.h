#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Zentara::Storage {

class StatementCache;

// A prepared SQL statement. Values only ever reach it as bound parameters.
class Statement {
public:
    Statement(Statement&&) = default;
    Statement& operator=(Statement&&) = delete;
    // Hands it back to its connection's cache, reset, for the next use of the same text.
    ~Statement();

    // Starts the statement anew with these values for its "?" marks.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        Reset();
        (BindNext(values), ...);
        return *this;
    }
    template <class... Values>
    void Run(const Values&... values) {
        Bind(values...).Next();
    }

    void BindNext(int value) { BindNext(std::int64_t{value}); }
    void BindNext(std::int64_t value);
    void BindNext(double value) { BindNext(std::optional(value)); }
    void BindNext(std::optional<double> value);
    void BindNext(std::string_view value);

    // Moves to the next row; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    // Valid until the next row.
    std::string_view Text(int column) const;

    using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

private:
    friend class Database;
    Statement(StatementCache& cache, std::string sql, Prepared statement);
    void Reset();
    void Check(int status) const;

    StatementCache* cache_;
    std::string sql_;
    Prepared statement_;
    int bound_ = 0;
};

// A connection to an SQLite file, for one thread at a time. Failures throw std::runtime_error.
class Database {
public:
    enum class Mode { ReadOnly, Create };
    Database(const std::filesystem::path& path, Mode mode);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    void Execute(const char* sql);
    // The statement of this text that was used last, if it is kept, as compiling one takes longer than a simple
    // query runs.
    Statement Prepare(const std::string& sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    // Finalized before the connection closes.
    std::unique_ptr<StatementCache> cache_;
};

}  // namespace Zentara::Storage

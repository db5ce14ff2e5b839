/*
 * Wraps SQLite's C interface in objects that release what they hold and turn failures into
 * exceptions. Database::Prepare takes a statement out of the connection's cache or compiles one;
 * the caller binds, steps and reads it, and its destructor puts it back. As a statement in use is
 * not in the cache, two of the same text can be open at once, each with its own rows. Statements
 * point at the cache, so they must be gone before their Database is.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zentara::Storage {

// The statements of one connection that are not in use, the latest last.
class StatementCache {
public:
    // Gives an empty pointer when no statement of this text is kept, which tells Prepare to
    // compile one.
    Statement::Prepared Take(const std::string& sql) {
        const auto found =
            std::find_if(kept_.rbegin(), kept_.rend(), [&](const auto& kept) { return kept.first == sql; });
        if (found == kept_.rend()) return {nullptr, sqlite3_finalize};
        Statement::Prepared statement = std::move(found->second);
        // A reverse iterator's base() lies one element further on, so the base() of the next one
        // is the element found.
        kept_.erase(std::next(found).base());
        return statement;
    }

    void Keep(std::string sql, Statement::Prepared statement) {
        // Reset, it ends its read of the file and lets go of the values bound to it.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        // The first is the one handed back longest ago; erasing it finalizes it.
        if (kept_.size() == Most) kept_.erase(kept_.begin());
        kept_.emplace_back(std::move(sql), std::move(statement));
    }

private:
    // Enough for every fixed query and the shapes of search that clients use most.
    static constexpr std::size_t Most = 32;
    std::vector<std::pair<std::string, Statement::Prepared>> kept_;
};

Statement::Statement(StatementCache& cache, std::string sql, Prepared statement)
    : cache_(&cache), sql_(std::move(sql)), statement_(std::move(statement)) {}

Statement::~Statement() {
    // A moved-from statement holds null and has nothing to hand back.
    if (statement_) cache_->Keep(std::move(sql_), std::move(statement_));
}

void Statement::Reset() {
    // SQLite refuses to bind to a statement that is still among its rows, so this must come before
    // the new values.
    sqlite3_reset(statement_.get());
    bound_ = 0;
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

void Statement::BindNext(std::int64_t value) {
    // SQLite numbers parameters from 1, hence the increment before use.
    Check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Statement::BindNext(std::optional<double> value) {
    ++bound_;
    Check(value ? sqlite3_bind_double(statement_.get(), bound_, *value) : sqlite3_bind_null(statement_.get(), bound_));
}

void Statement::BindNext(std::string_view value) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the view need not last until the statement
    // runs.
    Check(sqlite3_bind_text64(statement_.get(), ++bound_, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::Next() {
    const int status = sqlite3_step(statement_.get());
    Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string_view Statement::Text(int column) const {
    // Must come before the call for the size, as it may convert the value to text. A null gives an
    // empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

// sqlite3_config works only before SQLite is initialised, which the first open does. As a static's
// initialiser it runs once, whichever thread comes first.
Database::Database(const std::filesystem::path& path, Mode mode)
    : connection_(nullptr, sqlite3_close_v2), cache_(std::make_unique<StatementCache>()) {
    // Counting the memory in use would take one lock for every allocation of every thread.
    [[maybe_unused]] static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, access | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the status is tested, as a failed open can still leave a handle to close.
    connection_.reset(connection);
    if (status != SQLITE_OK) throw std::runtime_error("Cannot open " + path.string() + ": " + sqlite3_errstr(status));
    if (mode == Mode::ReadOnly) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

// Defaulted here because the header knows StatementCache only by name and could not destroy it.
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

Statement Database::Prepare(const std::string& sql) {
    if (Statement::Prepared kept = cache_->Take(sql)) return Statement(*cache_, sql, std::move(kept));
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    return Statement(*cache_, sql, Statement::Prepared(statement, sqlite3_finalize));
}

}  // namespace Zentara::Storage

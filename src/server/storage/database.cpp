#include "server/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Zentara::Storage {

Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

void Statement::Reset() {
    sqlite3_reset(statement_.get());
    bound_ = 0;
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

void Statement::BindNext(std::int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Statement::BindNext(std::optional<double> value) {
    ++bound_;
    Check(value ? sqlite3_bind_double(statement_.get(), bound_, *value) : sqlite3_bind_null(statement_.get(), bound_));
}

void Statement::BindNext(std::string_view value) {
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

Database::Database(const std::filesystem::path& path, Mode mode) : connection_(nullptr, sqlite3_close_v2) {
    // Counting the memory in use would take one lock for every allocation of every thread.
    [[maybe_unused]] static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, access | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    if (status != SQLITE_OK) throw std::runtime_error("Cannot open " + path.string() + ": " + sqlite3_errstr(status));
}

void Database::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

Statement Database::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    return Statement(statement);
}

}  // namespace Zentara::Storage

#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/storage/database.h"

namespace Zentara::Storage {

// Open read-only connections to one file, each lent to one thread at a time, so that a request neither opens the file
// nor reads its schema anew. It holds as many as were ever lent at once.
class DatabasePool {
public:
    explicit DatabasePool(std::filesystem::path path) : path_(std::move(path)) {}

    // A connection until it goes out of scope; its statements must be gone by then.
    class Lease {
    public:
        Lease(DatabasePool& pool, std::unique_ptr<Database> database) : pool_(pool), database_(std::move(database)) {}
        ~Lease() { pool_.GiveBack(std::move(database_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Database& operator*() const { return *database_; }
        Database* operator->() const { return database_.get(); }

    private:
        DatabasePool& pool_;
        std::unique_ptr<Database> database_;
    };

    // Throws when the file cannot be opened.
    Lease Borrow();

private:
    void GiveBack(std::unique_ptr<Database> database);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace Zentara::Storage

/*
 * Tests prepared statements on a small SQLite file that is written anew for each test and then
 * opened read-only. The tests vary how statements follow or overlap one another: the same text
 * again, the same text nested, many texts in turn, and two readers of one file.
 */
#include "server/storage/database.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/files.h"

namespace Zentara {
namespace {

using Storage::Database;
using Storage::Statement;

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        Database writer(file, Database::Mode::Create);
        // The recursion starts at 1 and adds a row while n is below 100, so the table holds 1 to
        // 100.
        writer.Execute(
            "CREATE TABLE numbers (n INTEGER); WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c "
            "WHERE n < 100) INSERT INTO numbers SELECT n FROM c;");
    }

    // Reads the first column from where the statement stands to its last row, so the statement is
    // used up afterwards.
    static std::vector<std::int64_t> Rows(Statement& statement) {
        std::vector<std::int64_t> rows;
        while (statement.Next()) rows.push_back(statement.Integer(0));
        return rows;
    }

    // Must stand before `file`, which is built from its path, as members are initialised in the
    // order of their declaration.
    Engine::TemporaryDirectory folder;
    const std::filesystem::path file = folder.Path() / "numbers.sqlite";
    static constexpr const char* Between = "SELECT n FROM numbers WHERE n >= ? AND n <= ? ORDER BY n";
};

TEST_F(DatabaseTest, AStatementUsedAgainStartsAfreshWithItsNewValues) {
    Database database(file, Database::Mode::ReadOnly);
    {
        Statement first = database.Prepare(Between);
        first.Bind(1, 10);
        ASSERT_TRUE(first.Next());
        EXPECT_EQ(first.Integer(0), 1);
        // Handed back in the middle of its rows.
    }
    // Has the text of the statement above. Old values would give rows from 1 to 10, and an old
    // position would go on at 2.
    Statement again = database.Prepare(Between);
    EXPECT_EQ(Rows(again.Bind(5, 7)), (std::vector<std::int64_t>{5, 6, 7}));
    // Nothing of the earlier values stays bound.
    for (const bool bound : {true, false}) {
        // SQLite takes a parameter without a value as NULL. The bound round comes first, so that a
        // value left over from it would show as 0 in the second.
        Statement isNull = database.Prepare("SELECT ? IS NULL");
        if (bound) isNull.Bind(1);
        ASSERT_TRUE(isNull.Next());
        EXPECT_EQ(isNull.Integer(0), bound ? 0 : 1);
    }
}

TEST_F(DatabaseTest, StatementsOfOneTextInUseAtOnceReadTheirOwnRows) {
    Database database(file, Database::Mode::ReadOnly);
    Statement outer = database.Prepare(Between);
    std::vector<std::int64_t> pairs;
    for (outer.Bind(1, 3); outer.Next();) {
        // Prepared while the outer statement is between rows. Were both the same statement,
        // binding here would end the outer loop's own run through 1 to 3.
        Statement inner = database.Prepare(Between);
        for (const std::int64_t n : Rows(inner.Bind(outer.Integer(0) * 10, outer.Integer(0) * 10 + 1)))
            pairs.push_back(n);
    }
    EXPECT_EQ(pairs, (std::vector<std::int64_t>{10, 11, 20, 21, 30, 31}));
}

TEST_F(DatabaseTest, ManyTextsInTurnEachReadRight) {
    Database database(file, Database::Mode::ReadOnly);
    for (int round = 0; round < 2; ++round)
        for (int limit = 1; limit <= 80; ++limit) {
            // The limit is part of the text, which makes 80 different texts; the second round asks
            // for each again after all the others.
            Statement statement = database.Prepare(fmt::format("SELECT count(*) FROM numbers WHERE n <= {}", limit));
            ASSERT_TRUE(statement.Next());
            ASSERT_EQ(statement.Integer(0), limit);
        }
}

TEST_F(DatabaseTest, ReadersOfOneFileReadSideBySide) {
    // Each keeps its hold on the file between reads, and none keeps the others out.
    Database one(file, Database::Mode::ReadOnly);
    Database other(file, Database::Mode::ReadOnly);
    for (int round = 0; round < 3; ++round)
        for (Database* reader : {&one, &other}) {
            Statement statement = reader->Prepare("SELECT count(*) FROM numbers");
            ASSERT_TRUE(statement.Next());
            EXPECT_EQ(statement.Integer(0), 100);
        }
}

}  // namespace
}  // namespace Zentara

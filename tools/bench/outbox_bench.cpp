#include "bench/figures.h"
#include "measurement/qv_core.h"
#include "measurement/qv_event_queue.h"
#include "support/test_app.h"

#include <sqlite3.h>

namespace Vantor::Bench {
namespace {

/// The least that storing a text can cost: one prepared statement, as durable as the preference store.
class BareStore {
public:
    explicit BareStore(const std::filesystem::path& file) {
        Expect(SQLITE_OK, sqlite3_open(file.c_str(), &_database));
        Expect(SQLITE_OK, sqlite3_exec(_database,
                                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                                       nullptr, nullptr, nullptr));
        Expect(SQLITE_OK,
               sqlite3_prepare_v2(_database, "REPLACE INTO prefs VALUES('outbox', ?)", -1, &_write, nullptr));
    }
    ~BareStore() {
        sqlite3_finalize(_write);
        sqlite3_close(_database);
    }
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    void Write(const std::string& text) {
        sqlite3_bind_text(_write, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        Expect(SQLITE_DONE, sqlite3_step(_write));
        sqlite3_reset(_write);
    }

private:
    void Expect(int expected, int result) const {
        if (result != expected) throw std::runtime_error(sqlite3_errmsg(_database));
    }

    sqlite3* _database = nullptr;
    sqlite3_stmt* _write = nullptr;
};

/// Adding to a full outbox may cost twice a bare write of the same bytes. The two take turns, so that a
/// busy machine slows both alike.
void AddToFullOutbox(benchmark::State& state) {
    TestApp app;
    QV::QV_Core::LoggingEnabled(*app) = false;
    auto& outbox = QV_EventQueue::Instance(*app);
    int level = 0;
    const auto add = [&] {
        outbox.Enqueue(
            "level_progression",
            Json::Map{{"level_number", ++level}, {"state", "level_complete"}, {"session_count", 3}});
    };
    for (std::size_t i = 0; i < QV_EventQueue::MAX_QUEUE; ++i) add();

    BareStore bare(app.folder.Path() / "bare.sqlite");
    std::vector<double> adds, writes;
    for (auto _ : state) {
        adds.push_back(Milliseconds(add));
        const std::string stored = app->prefs.GetString(QV_EventQueue::PREFS_KEY);
        writes.push_back(Milliseconds([&] { bare.Write(stored); }));
    }
    ReportFigure(state, Percentile(adds, 0.5), 2 * Percentile(writes, 0.5), "ms, medians");
}
BENCHMARK(AddToFullOutbox)->Iterations(1000);

} // namespace
} // namespace Vantor::Bench

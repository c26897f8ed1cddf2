// The core commands a student runs most, timed on a drive C of their own.

#include "BenchDriveC.h"
#include "grading/Evaluations.h"
#include "settings/SystemList.h"
#include "success/SuccessGrade.h"
#include "success/SuccessSheet.h"
#include "success/SuccessTranscript.h"
#include "support/FakeRows.h"

#include "base/Notifier.h"
#include "state/ProgramState.h"

#include <benchmark/benchmark.h>

namespace {

// Drops messages and answers yes to every question, so a timed command neither waits for a person
// nor takes the refusing branch.
class SilentNotifier : public Notifier
{
public:
    void message(const QString &) override {}
    void error(const QString &) override {}
    bool askYesNo(const QString &) override { return true; }
};

BenchDriveC &drive()
{
    // Made on the first call and shared from then on; its constructor sets the environment
    // variable that names drive C and writes the files there.
    static BenchDriveC drive;
    return drive;
}

void readAndFillPool(benchmark::State &state)
{
    FakeRows rows;
    for (auto _ : state) {
        // A new state for each iteration, so no reading starts from what an earlier one left; the
        // rows are reused.
        ProgramState program;
        program.readPool(drive().poolPath());
        program.sheet.fill(rows, Semester::Second);
        benchmark::DoNotOptimize(rows.text(Column::Credit, 10));
    }
}
BENCHMARK(readAndFillPool);

void evaluateMidterms(benchmark::State &state)
{
    FakeRows rows;
    // Filled once outside the loop, so only the evaluation is timed; later iterations evaluate
    // rows that already carry results.
    BenchDriveC::fullSheet().fill(rows, Semester::First);
    for (auto _ : state) {
        Evaluations::evaluateMidterms(rows);
        benchmark::DoNotOptimize(rows.result(10));
    }
}
BENCHMARK(evaluateMidterms);

void evaluateMidtermFinals(benchmark::State &state)
{
    FakeRows rows;
    BenchDriveC::fullSheet().fill(rows, Semester::First);
    for (auto _ : state) {
        Evaluations::evaluateMidtermFinals(rows);
        benchmark::DoNotOptimize(rows.result(10));
    }
}
BENCHMARK(evaluateMidtermFinals);

void yearEndWithTranscript(benchmark::State &state)
{
    const CourseSheet courseSheet = BenchDriveC::fullSheet();
    SilentNotifier notifier;
    for (auto _ : state) {
        // Sheet and print text start empty each time, since computing appends lines that would
        // otherwise pile up. Mode, computation and transcript then work on the same sheet in that
        // order.
        SuccessSheet sheet;
        QStringList printText;
        SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
        SuccessGrade::compute(sheet, courseSheet, printText, notifier);
        SuccessTranscript::compose(sheet, printText, notifier);
        benchmark::DoNotOptimize(printText);
    }
}
BENCHMARK(yearEndWithTranscript);

// Every save is synced to the disk, so this is mostly the disk's time.
void writePool(benchmark::State &state)
{
    const ProgramState program;
    const CourseSheet sheet = BenchDriveC::fullSheet();
    // A name beside the pool, so the file readAndFillPool reads stays as it was. Calling drive()
    // here also keeps its set-up out of the timing.
    const QString path = drive().poolPath() + u"-written"_s;
    for (auto _ : state)
        program.writePool(sheet, path);
}
BENCHMARK(writePool)->Unit(benchmark::kMillisecond);

// The system file written in Base64 and read back, with the password already hashed.
void systemFileRoundTrip(benchmark::State &state)
{
    ProgramState program;
    // Hashing is slow, so it is done once before the loop.
    program.system.SetPassword(u"parola"_s);
    for (auto _ : state) {
        program.writeSystem();
        // Read into a second object, so the result comes from the file and not from what the
        // writer still holds in memory.
        ProgramState read;
        benchmark::DoNotOptimize(read.readSystem());
    }
}
BENCHMARK(systemFileRoundTrip)->Unit(benchmark::kMillisecond);

// Argon2id at its interactive cost: slow on purpose.
void passwordCheck(benchmark::State &state)
{
    SystemList system;
    system.SetPassword(u"parola"_s);
    // The password differs from the one set, so the refused case is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(system.CheckPassword(u"yanlış"_s));
}
BENCHMARK(passwordCheck)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main without a QApplication: everything timed here runs with no window and no event
// loop.
BENCHMARK_MAIN();

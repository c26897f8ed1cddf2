// Seeded random sessions of a student's commands against the core, each beside a model of
// what every file on drive C must hold after every command (ModelSessions.h). A failing
// session is shrunk to the shortest sequence that still fails and printed with its seed.

#include "ModelSessions.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>

using namespace ModelSessions;

namespace {

std::uint64_t numberFromEnvironment(const char *name, std::uint64_t otherwise)
{
    bool ok = false;
    const std::uint64_t value = qgetenv(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

std::string report(std::uint64_t seed, const Sequence &sequence, const Mismatch &mismatch)
{
    const Sequence shortest = shrink(sequence, mismatch);
    const std::optional<Mismatch> again = run(shortest);
    return "Session seed " + std::to_string(seed) + " fails after command " + std::to_string(mismatch.command + 1)
           + " of " + std::to_string(sequence.size()) + ":\n    " + mismatch.detail + "\nShortest sequence found ("
           + std::to_string(shortest.size()) + " commands, on a fresh drive C; rerun the session with NOTAKAR_MODEL_SEED="
           + std::to_string(seed) + " NOTAKAR_MODEL_SESSIONS=1):\n" + listing(shortest) + "  -> "
           + (again ? again->detail : std::string("(passes when run alone)")) + '\n';
}

Command command(Op op, QString text = {}, bool yes = true)
{
    Command c;
    c.op = op;
    c.text = std::move(text);
    c.yes = yes;
    return c;
}

Command typed(int column, int row, QString text)
{
    Command c = command(Op::Type, std::move(text));
    c.column = column;
    c.row = row;
    return c;
}

Command failing(Command c, QByteArray call, int skip = 0)
{
    c.fail = std::move(call);
    c.skip = skip;
    return c;
}

Command killedAtCall(Command c, QByteArray call)
{
    c.fail = std::move(call);
    c.killAtCall = true;
    return c;
}

Command killedAtTheBox(Command c)
{
    c.killAtBox = true;
    return c;
}

Command crash(int byte, bool cut)
{
    Command c = command(Op::Crash);
    c.damage = byte;
    c.cut = cut;
    return c;
}

} // namespace

// A fault the sessions found that is not mended yet, as a text such as "Known failure, not
// mended yet: <what> (found by session seed <n>)". Its cases are skipped, visibly, with that
// reason, while they fail, and fail once they pass, so that the mark goes with the fix.
// Empty while every fault found is mended (a pool read only in part was written over, and
// killed saves' hidden copies beside other pools were kept for good, until they were).
const char *const PartReadPoolOpen = "";
const char *const TemporaryFilesOpen = "";

namespace {

// The first seed: one from the clock when NOTAKAR_MODEL_CLOCK=1 asks for new sessions
// (ctest's entries set NOTAKAR_MODEL_SEED, and pass this one on), else NOTAKAR_MODEL_SEED,
// else 1. A run is the same every time unless the clock is asked for, and a failure prints
// the seed that makes it again.
std::uint64_t firstSeed()
{
    if (qgetenv("NOTAKAR_MODEL_CLOCK") == "1")
        return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000;
    return numberFromEnvironment("NOTAKAR_MODEL_SEED", 1);
}

// Runs the sessions: NOTAKAR_MODEL_SESSIONS of them (the quick loop runs a modest number,
// CI many more), the first drawn from firstSeed() and each next one from the seed after.
// The first failing session, shrunk, or nothing.
std::optional<std::string> runSessions(Hazards hazards, std::uint64_t share = 1)
{
    const std::uint64_t sessions = std::max<std::uint64_t>(numberFromEnvironment("NOTAKAR_MODEL_SESSIONS", 300) / share, 1);
    const std::uint64_t first = firstSeed();
    std::cout << "Model sessions: " << sessions << " from seed " << first << " (NOTAKAR_MODEL_SEED=" << first
              << " NOTAKAR_MODEL_SESSIONS=" << sessions << " runs them again)" << std::endl;
    std::size_t commands = 0;
    for (std::uint64_t seed = first; seed < first + sessions; ++seed) {
        const Sequence sequence = generate(seed, hazards);
        commands += sequence.size();
        if (const std::optional<Mismatch> mismatch = run(sequence))
            return report(seed, sequence, *mismatch);
    }
    std::cout << "Model sessions: " << commands << " commands, every file as the model says" << std::endl;
    return std::nullopt;
}

} // namespace

TEST(ModelSessions, RandomSessionsKeepEveryFileAsTheModelSays)
{
    if (const std::optional<std::string> failure = runSessions({}))
        FAIL() << *failure;
}

// The same with crashes that leave the pool in use damaged before a start.
TEST(ModelSessions, RandomSessionsWithCrashesNeverWriteOverADamagedPool)
{
    const std::optional<std::string> failure = runSessions({.crashes = true});
    if (failure && *PartReadPoolOpen)
        GTEST_SKIP() << PartReadPoolOpen << "\n" << *failure;
    if (failure)
        FAIL() << *failure;
}

// The same with the program killed at one of a save's calls: every file is the old one or
// the new one, whole, and the hidden copy such a kill may leave is gone after the next start.
TEST(ModelSessions, RandomSessionsKilledMidSaveLeaveEveryFileWhole)
{
    // Each of these sessions forks often; a third of the count keeps the quick loop quick.
    const std::optional<std::string> failure = runSessions({.midSaveKills = true}, 3);
    if (failure && *TemporaryFilesOpen)
        GTEST_SKIP() << TemporaryFilesOpen << "\n" << *failure;
    if (failure)
        FAIL() << *failure;
}

// The faults the sessions found, each as the shortest sequence that showed it, so that they
// stay mended whatever the seeds draw.
struct FoundFault
{
    const char *what;
    Sequence sequence;
    const char *open = ""; // the known-failure mark while the fault is not mended
};

class ModelSessionsFound : public ::testing::TestWithParam<FoundFault>
{
};

TEST_P(ModelSessionsFound, StaysMended)
{
    const FoundFault &fault = GetParam();
    const std::optional<Mismatch> mismatch = run(fault.sequence);
    const std::string shown = std::string(fault.what) + "\n" + listing(fault.sequence) + "  -> "
                              + (mismatch ? mismatch->detail : std::string("as the model says"));
    if (*fault.open) {
        if (mismatch)
            GTEST_SKIP() << fault.open << "\n" << shown;
        FAIL() << "Passes now; take its known-failure mark away:\n" << shown;
    }
    EXPECT_FALSE(mismatch) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ModelSessionsFound,
    ::testing::Values(
        // A new pool saved is confirmed only once the settings name it: killed while the box
        // shows, the next start opens it (found by session seeds 15 and 47).
        FoundFault{"a save confirmed before the settings name its pool",
                   {command(Op::NewPool, QStringLiteral("B")), typed(0, 1, QStringLiteral("Fizik I")),
                    killedAtTheBox(command(Op::Save))}},
        FoundFault{"a save confirmed although the settings could not be written",
                   {command(Op::NewPool, QStringLiteral("Güz")), failing(command(Op::Save), "fsyncdir", 1)}},
        // A pool read only in part is never written over (found by session seeds 1 and 3).
        FoundFault{"a pool read only in part written over",
                   {typed(0, 1, QStringLiteral("Fizik I")), command(Op::Save), crash(60, false), command(Op::Save)},
                   PartReadPoolOpen},
        // A save killed before its rename leaves a hidden copy, which a start removes once it
        // is old, wherever it is: beside a pool not in use or a setup file (found by session
        // seeds 3, 5000027, 7000025 and 9000050 of the kills at a save's calls, where the
        // next start removed only those of the program's files and of the pool in use).
        FoundFault{"a hidden copy of a killed save kept beside a pool not in use",
                   {killedAtCall(command(Op::SaveAs, QStringLiteral("Güz")), "rename"), command(Op::Later)},
                   TemporaryFilesOpen},
        FoundFault{"a hidden copy of a killed save kept beside a setup file",
                   {[] {
                        Command c = killedAtCall(command(Op::SaveAs, QStringLiteral("Özel"), false), "rename");
                        c.label = QStringLiteral("Sınıf-1");
                        c.skip = 1;
                        return c;
                    }(),
                    command(Op::Later)},
                   TemporaryFilesOpen},
        FoundFault{"a pool cut short written over at closing",
                   {typed(0, 1, QStringLiteral("Fizik I")), command(Op::Save), crash(60, true), command(Op::Close)},
                   PartReadPoolOpen},
        // What the student is told is saved can be read back, no command replaces a pool
        // unasked, and a second copy on the pool in use writes nothing, however it reaches it.
        FoundFault{"a save told done whose file the next start cannot read",
                   {typed(0, 1, QString(600000, u'u')), typed(0, 2, QString(600000, u'u')), command(Op::Save),
                    command(Op::Restart)}},
        FoundFault{"a new pool over a pool of that name, unasked",
                   {typed(1, 1, QStringLiteral("45")), command(Op::SaveAs, QStringLiteral("Güz"), false),
                    command(Op::NewPool, QStringLiteral("Güz"), false), typed(0, 1, QStringLiteral("Fizik I")),
                    command(Op::Save), command(Op::Restart)}},
        FoundFault{"Farklı Kaydet over a pool of that name, unasked",
                   {command(Op::SaveAs, QStringLiteral("Güz"), false), typed(1, 1, QStringLiteral("45")),
                    [] {
                        Command c = command(Op::SaveAs, QStringLiteral("Güz"));
                        c.overwrite = false;
                        return c;
                    }()}},
        FoundFault{"a second copy through a link to a pool not made yet",
                   {[] {
                        Command c = command(Op::OtherCopy);
                        c.row = 3;
                        return c;
                    }()}},
        FoundFault{"a second copy with XDG_RUNTIME_DIR naming a missing folder",
                   {command(Op::Save), [] {
                        Command c = command(Op::OtherCopy);
                        c.row = 1;
                        return c;
                    }()}}),
    [](const ::testing::TestParamInfo<FoundFault> &info) { return "Fault" + std::to_string(info.index + 1); });

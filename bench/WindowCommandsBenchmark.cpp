// The commands of the main window and of the success-grade window, timed as the student
// runs them: through the windows' own menu items and buttons, each followed by the frame
// that draws its result. A window a command opens is drawn once and closed at once; its
// first opening, when it is made, is timed apart from the openings after it. Message boxes
// are recorded instead of shown, so no box waits for a click.
//
// Run under a display (scripts/bench.sh uses xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include "BenchDriveC.h"
#include "app/GuardedApplication.h"
#include "app/MainActions.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "printing/PrintWindow.h"
#include "state/ProgramState.h"
#include "success/SuccessGradeWindow.h"
#include "windowkit/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The program as a student has it after the splash: a drive C with a pool of twenty courses.
struct StartedProgram
{
    BenchDriveC drive; // first: it names the drive C the program reads
    Program program;
    StartedProgram() { program.splashWindow().handOver(); }
};
StartedProgram *started = nullptr;

MainWindow &mainWindow()
{
    return started->program.mainWindow();
}

template <typename T>
T *child(QWidget *window, const char16_t *name)
{
    T *found = window->findChild<T *>(QString::fromUtf16(name));
    if (!found)
        qFatal("No %s in %s", qPrintable(QString::fromUtf16(name)), qPrintable(window->objectName()));
    return found;
}

// The menu item of a command of the main window.
QAction *command(const MainWindow &window, MainCommand id)
{
    QAction *found = MainActions::action(window, id);
    if (!found)
        qFatal("No %s in the main window", qPrintable(MainActions::name(id)));
    return found;
}

// Draws what the last command changed: the frame the student sees next.
void drawFrame()
{
    QCoreApplication::processEvents();
}

// The next modal window is drawn once and closed as soon as its event loop runs.
void closeNextModalWindow()
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->repaint();
            modal->close();
        }
    });
}

// --- the main window ---------------------------------------------------------------------

void mainWindowCommand(benchmark::State &state, MainCommand item)
{
    QAction *action = command(mainWindow(), item);
    for (auto _ : state) {
        action->trigger();
        drawFrame();
    }
    MessageBoxes::takeShown();
}
BENCHMARK_CAPTURE(mainWindowCommand, midterm_evaluation, MainCommand::EvaluateMidterms);
BENCHMARK_CAPTURE(mainWindowCommand, midterm_final_evaluation, MainCommand::EvaluateMidtermFinals);
BENCHMARK_CAPTURE(mainWindowCommand, clear_calculations, MainCommand::ClearCalculations);
BENCHMARK_CAPTURE(mainWindowCommand, copy_semester_I_names, MainCommand::CopyFirstSemester);
BENCHMARK_CAPTURE(mainWindowCommand, reload_pool, MainCommand::ReloadPool);
// The save is synced to the disk: mostly the disk's time.
BENCHMARK_CAPTURE(mainWindowCommand, save_to_working_pool, MainCommand::SaveToWorkingPool)->Unit(benchmark::kMillisecond);

// One iteration is two switches: to semester II and back.
void semesterSwitchThereAndBack(benchmark::State &state)
{
    auto *first = child<QAbstractButton>(&mainWindow(), u"RadioButton1");
    auto *second = child<QAbstractButton>(&mainWindow(), u"RadioButton2");
    for (auto _ : state) {
        second->click();
        drawFrame();
        first->click();
        drawFrame();
    }
}
BENCHMARK(semesterSwitchThereAndBack);

// A window opened from the main window again: it was made by an earlier opening.
void openAgain(benchmark::State &state, MainCommand item)
{
    QAction *action = command(mainWindow(), item);
    command(mainWindow(), MainCommand::EvaluateMidtermFinals)->trigger(); // results to print
    closeNextModalWindow();
    action->trigger();
    for (auto _ : state) {
        closeNextModalWindow();
        action->trigger();
        drawFrame();
    }
    MessageBoxes::takeShown();
}

// A window's first opening: made, drawn and closed, in a main window of its own each time.
void openFirstTime(benchmark::State &state, MainCommand item)
{
    ProgramState programState;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>(programState);
        window->startUp();
        window->show();
        command(*window, MainCommand::EvaluateMidtermFinals)->trigger(); // results to print
        drawFrame();
        QAction *action = command(*window, item);
        state.ResumeTiming();

        closeNextModalWindow();
        action->trigger();
        drawFrame();

        state.PauseTiming();
        window->hide();
        window.reset();
        MessageBoxes::takeShown();
        state.ResumeTiming();
    }
}

#define OPENING(name, item)                                                                   \
    BENCHMARK_CAPTURE(openFirstTime, name, item)->Unit(benchmark::kMillisecond);              \
    BENCHMARK_CAPTURE(openAgain, name, item)->Unit(benchmark::kMillisecond)
OPENING(new_pool, MainCommand::NewPool);
OPENING(save_as, MainCommand::SaveAs);
OPENING(print_results, MainCommand::PrintFromResults);
OPENING(timetable, MainCommand::Timetable);
OPENING(target_average, MainCommand::TargetAverage);
OPENING(success_grade, MainCommand::SuccessGrade);
OPENING(settings, MainCommand::Settings);
OPENING(usage_help, MainCommand::UsageHelp);
OPENING(about, MainCommand::About);
OPENING(credits, MainCommand::Credits);

// --- the success-grade window ------------------------------------------------------------

// Runs the body inside the success-grade window, opened from the main window as the student
// opens it, then closes the window.
void insideSuccessGradeWindow(const std::function<void(SuccessGradeWindow &)> &body)
{
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<SuccessGradeWindow *>(QApplication::activeModalWidget());
        if (!window)
            qFatal("The success-grade window did not open");
        body(*window);
        window->close();
    });
    command(mainWindow(), MainCommand::SuccessGrade)->trigger();
    MessageBoxes::takeShown();
}

// "Hesapla" for the shown semester, or for the year after choosing "Yıl Sonu". Each
// computation appends its lines to the print text, which is emptied between iterations.
void successCompute(benchmark::State &state, const char16_t *mode)
{
    insideSuccessGradeWindow([&](SuccessGradeWindow &window) {
        child<QAbstractButton>(&window, mode)->click();
        auto *calculate = child<QAbstractButton>(&window, u"BitBtn1");
        for (auto _ : state) {
            calculate->click();
            drawFrame();
            state.PauseTiming();
            mainWindow().windows().printWindow().setLines({});
            state.ResumeTiming();
        }
    });
}
BENCHMARK_CAPTURE(successCompute, semester, u"RadioButton1");
BENCHMARK_CAPTURE(successCompute, year_end, u"RadioButton3");

// A year-end computation, then "Transkript": the transcript composed and the print window
// shown with it (drawn once and closed).
void successTranscript(benchmark::State &state)
{
    insideSuccessGradeWindow([&](SuccessGradeWindow &window) {
        child<QAbstractButton>(&window, u"RadioButton3")->click();
        auto *calculate = child<QAbstractButton>(&window, u"BitBtn1");
        auto *transcript = child<QAbstractButton>(&window, u"BitBtn3");
        for (auto _ : state) {
            state.PauseTiming();
            mainWindow().windows().printWindow().setLines({});
            calculate->click();
            drawFrame();
            state.ResumeTiming();
            closeNextModalWindow();
            transcript->click();
            drawFrame();
        }
    });
}
BENCHMARK(successTranscript)->Unit(benchmark::kMillisecond);

// "Temizle" after a computation.
void successClear(benchmark::State &state)
{
    insideSuccessGradeWindow([&](SuccessGradeWindow &window) {
        auto *calculate = child<QAbstractButton>(&window, u"BitBtn1");
        for (auto _ : state) {
            state.PauseTiming();
            calculate->click();
            drawFrame();
            state.ResumeTiming();
            window.clearResults();
            drawFrame();
        }
    });
}
BENCHMARK(successClear);

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MessageBoxes::setRecording(true);
    started = new StartedProgram;
    // The benchmarks run inside the event loop, as the commands do.
    QTimer::singleShot(0, [] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        QCoreApplication::quit();
    });
    const int status = app.exec();
    delete started;
    return status;
}

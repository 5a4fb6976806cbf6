// The benchmark. docs/performance.md says what it measures and what it has found.
#include "bench/benchmark.h"
#include "platform/look.h"
#include "platform/saving.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

using namespace warehouse;
using namespace warehouse::bench;

namespace {

/// Only enough to show that every step still works.
constexpr Scale tiny{
    .fewLines = 100, .manyLines = 200, .largeNote = 20, .dailyRounds = 1, .largeRounds = 1};

/// Without a display, Qt says of every message box that it cannot pass on its size.
void printUnlessAboutSizeHints(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                               const QString& message)
{
    // An installed handler replaces Qt's own output, so whatever is not printed here is lost.
    if (!message.contains("propagateSizeHints"))
        std::cerr << message.toStdString() << '\n';
}

// Measures the kinds named in `kinds`, or every kind if the list is empty. The CSV is written only
// after the last of them, so a failure on the way leaves the bench.csv of an earlier run as it
// was.
void run(const QDir& folder, const Scale& scale, const QStringList& kinds, const QString& server)
{
    const QDir databases(folder.filePath("bench-databases"));
    databases.mkpath(".");
    QTextStream console(stdout);
    Benchmark benchmark(databases, scale, console, server);
    for (const test::KindCase& kind : test::kindCases()) {
        if (kinds.isEmpty() || kinds.contains(QString::fromStdString(kind.name)))
            benchmark.measure(kind);
    }

    QString text;
    QTextStream csv(&text);
    benchmark.results().writeCsv(csv);
    csv.flush();
    writeFile(folder.filePath("bench.csv"), text.toUtf8());
}

} // namespace

/// For the run under the sanitizers: the font libraries never free all that they take.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\n";
}

int main(int argc, char** argv)
{
    // Must come before the application is constructed, which picks its platform then. Programs
    // started by launch() inherit it with the rest of the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application, so that messages from its construction pass through it
    // as well.
    qInstallMessageHandler(printUnlessAboutSizeHints);
    const QApplication application(argc, argv);
    applyLook();

    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"folder", "Where bench.csv and the databases go.", "folder", "."},
                        {"lines", "The size of the larger database, if not a million.", "count"},
                        {"tiny", "Runs every step once, on a few rows."},
                        {"server",
                         "Works on copies on the server that bench/server has started in"
                         " this folder, whose odbc.ini ODBCINI names.",
                         "folder"}});
    options.addPositionalArgument("kinds", "Measures only these, such as receipts.", "[kinds...]");
    // Ends the program by itself after --help or on an unknown option.
    options.process(application);

    Scale scale = options.isSet("tiny") ? tiny : Scale();
    // Rounds down to whole notes of 20 lines: 12345 becomes 12340. Text that is not a number
    // counts as 0.
    if (options.isSet("lines"))
        scale.manyLines = options.value("lines").toInt() / noteLines * noteLines;
    try {
        // Checked after the rounding: with --tiny, 119 lines become 100 and are refused, while 120
        // pass. It is thrown inside the try block so that it is reported like any other failure.
        if (scale.manyLines <= scale.fewLines)
            throw Failure(QString("--lines must be above %1").arg(scale.fewLines));
        run(options.value("folder"), scale, options.positionalArguments(), options.value("server"));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

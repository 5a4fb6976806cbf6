// The program `warehouse`.
#include "data/schema.h"
#include "host/options.h"
#include "host/sample/sample.h"
#include "host/start_up.h"
#include "host/workstation.h"
#include "platform/look.h"

#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <iostream>

namespace warehouse {
namespace {

void print(const QString& text)
{
    std::cout << text.toStdString() << '\n' << std::flush;
}

void complain(const QString& text)
{
    std::cerr << "warehouse: " << text.toStdString() << '\n';
}

void printSchema(const Dialect& dialect)
{
    // Transact-SQL wants each view in a batch of its own.
    const QString end = &dialect == dialectNamed("tsql") ? ";\nGO\n" : ";\n";
    for (const QString& statement : schema::definition(dialect))
        print(statement + end);
}

/// Without a display Qt would print a page about its plug-ins, and abort.
void exitIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/)
{
    if (type != QtFatalMsg)
        return;
    complain(QString("无法连接图形显示（DISPLAY=%1）。请在桌面环境中启动本程序。")
                 .arg(qEnvironmentVariable("DISPLAY")));
    std::_Exit(EXIT_FAILURE);
}

/// A wrong user or window is found on the draft, so that a start that fails leaves no sample.
QString provideSample(const Settings& settings, const Options& options)
{
    const QString path = samplePath();
    if (!QFile::exists(path)) {
        makeSample(path, [&](Database& draft) {
            const Workstation trial(draft, settings);
            if (options.window)
                trial.windowNamed(*options.window);
        });
        print("已建立示例数据库：" + path);
    }
    return path;
}

int work(const Options& options, int& argc, char** argv)
{
    Settings settings = settingsFor(options);

    qInstallMessageHandler(exitIfFatal);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    applyLook();

    if (settings.database.isEmpty()) {
        settings.database = provideSample(settings, options);
        // The sample's administrator has no customers of his own to make a return for.
        settings.allCustomersUsers << settings.administrator;
    }
    const std::unique_ptr<Database> database =
        openDatabase(settings.database, settings.databaseUser);

    Workstation workstation(*database, settings);
    const WindowType* first = options.window ? &workstation.windowNamed(*options.window) : nullptr;
    refuseUnwritable(*database, settings.database);
    workstation.mainWindow().show();
    if (first)
        workstation.mainWindow().open(*first, options.parameter);
    return QApplication::exec();
}

int run(int argc, char** argv)
{
    const Options options = Options::parse(QStringList(argv, argv + argc));
    argc = 1; // the options are all ours, and none is for Qt
    switch (options.task) {
    case Options::Task::Work:
        return work(options, argc, argv);
    case Options::Task::Help:
        print(Options::help());
        break;
    case Options::Task::Version:
        print("warehouse " WAREHOUSE_VERSION);
        break;
    case Options::Task::PrintSchema:
        printSchema(*options.dialect);
        break;
    case Options::Task::CreateSchema: {
        const QCoreApplication application(argc, argv); // loads the database drivers
        const Settings settings = settingsFor(options);
        const QString& location = settings.database;
        createSchema(location, settings.databaseUser);
        print("已建立表和视图：" + location);
        break;
    }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace warehouse

int main(int argc, char** argv)
{
    try {
        return warehouse::run(argc, argv);
    } catch (const warehouse::Failure& failure) {
        warehouse::complain(failure.reason());
        return EXIT_FAILURE;
    }
}

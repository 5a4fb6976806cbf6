/*
 * Turns the command line into an Options in two steps. byName checks each argument against the
 * table `known` and gathers the values by name; parse then takes the task and the fields from them
 * and checks how they combine. The help is written from the same table, so an option added there
 * is accepted and listed, but does nothing until parse or taskOf looks for it. What is wrong
 * leaves through refuse, as a Failure.
 */
#include "host/options.h"

#include "data/failure.h"

#include <QHash>

namespace warehouse {
namespace {

using Given = QHash<QString, QString>;

struct Option {
    QString name;
    QString value; ///< what the help calls its value; empty if it takes none
    QString purpose;
};

const std::vector<Option> known{
    {"--database", "FILE", "数据库文件，或 odbc:DSN；不指定则使用示例数据库"},
    {"--user", "ID", "用户的员工编号"},
    {"--settings", "FILE", "设置文件；默认为 ~/.config/warehouse/settings.ini"},
    {"--open", "WINDOW", "启动后打开这个窗口，例如 w_cprk"},
    {"--parameter", "TEXT", "交给该窗口的参数；visit 表示只查看"},
    {"--create-schema", "", "在空的数据库中建立表和视图，然后退出"},
    {"--print-schema", "DIALECT", "输出建表语句：sqlite、postgresql 或 tsql"},
    {"--help", "", "显示本说明"},
    {"--version", "", "显示版本"},
};

[[noreturn]] void refuse(const QString& what)
{
    throw Failure(what + "。用法见 --help。");
}

/// Takes both "--name value" and "--name=value".
Given byName(QStringList arguments)
{
    Given given;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // Without a "=" the section is the whole argument, so the two differ only when a value is
        // attached. "--help=" counts as bringing one, and is refused.
        const QString name = argument.section('=', 0, 0);
        const bool bringsValue = argument != name;
        const auto option = std::ranges::find(known, name, &Option::name);
        if (option == known.end())
            refuse(QString("没有选项“%1”").arg(name));
        if (option->value.isEmpty() && bringsValue)
            refuse(QString("选项 %1 不带值").arg(name));

        // Everything after the first "=" belongs to the value: "--database=odbc:a=b" gives
        // "odbc:a=b". An option given twice keeps its last value.
        QString& value = given[name] = argument.section('=', 1);
        if (option->value.isEmpty())
            continue;
        // "--database= x" does not reach for the next argument, and is refused as empty.
        if (!bringsValue && !arguments.isEmpty())
            value = arguments.takeFirst();
        // An unset shell variable after --database must not lead a clerk into the sample.
        if (value.isEmpty() && name != u"--parameter")
            refuse(QString("选项 %1 缺少 %2").arg(name, option->value));
    }
    return given;
}

Options::Task taskOf(const Given& given)
{
    using enum Options::Task;
    // The first match in this order wins, not the first on the command line: "--create-schema
    // --help" only prints the help.
    for (const auto& [name, task] : {std::pair("--help", Help),
                                     {"--version", Version},
                                     {"--print-schema", PrintSchema},
                                     {"--create-schema", CreateSchema}}) {
        if (given.contains(name))
            return task;
    }
    return Work;
}

} // namespace

Options Options::parse(const QStringList& arguments)
{
    const Given given = byName(arguments.mid(1));
    // Keeps an option that was not given apart from one with an empty value.
    const auto valueOf = [&](const QString& name) {
        return given.contains(name) ? std::optional(given[name]) : std::nullopt;
    };
    // `given` is const, so looking up an absent name yields an empty string and adds no entry.
    const Options options{.task = taskOf(given),
                          .settingsFile = valueOf("--settings"),
                          .database = valueOf("--database"),
                          .user = valueOf("--user"),
                          .window = valueOf("--open"),
                          .parameter = given["--parameter"],
                          .dialect = dialectNamed(given["--print-schema"])};
    if (given.contains("--parameter") && !options.window)
        refuse("选项 --parameter 只能与 --open 同用");
    if (options.task == Task::PrintSchema && !options.dialect)
        refuse(QString("没有 SQL 方言“%1”").arg(given["--print-schema"]));
    return options;
}

QString Options::help()
{
    QStringList lines{"用法：warehouse [选项]", "成品仓库管理。命令行的选项优先于设置文件。", ""};
    // The longest entry, "--print-schema DIALECT", has 22 characters, which leaves two spaces
    // before its purpose.
    for (const auto& [name, value, purpose] : known)
        lines << "  " + QString(name + ' ' + value).leftJustified(24) + purpose;
    return lines.join('\n');
}

} // namespace warehouse

/*
 * Reads an INI file line by line into a Settings that starts with the defaults. `linesOf` fetches
 * and decodes the text, `read` tracks the current section, and `apply` stores each entry in the
 * member that its section and key name. The first line that cannot be placed ends the reading with
 * a Failure, so a caller never receives half-read settings.
 */
#include "core/settings.h"

#include "data/failure.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace warehouse {
namespace {

QStringList userIds(const QString& text)
{
    static const QRegularExpression separators("[,，\\s]+");
    return text.split(separators, Qt::SkipEmptyParts);
}

/// Gives false for an entry that does not exist: a misspelt right must not pass unnoticed.
bool apply(Settings& settings, const QString& section, const QString& key, const QString& value)
{
    static const QHash<QString, QString Settings::*> texts{
        {"workstation/database", &Settings::database},
        {"workstation/database_user", &Settings::databaseUser},
        {"workstation/user", &Settings::user},
        {"rights/administrator", &Settings::administrator},
        {"company/name", &Settings::gsmc},
        {"company/default_title", &Settings::companyTitle},
        {"company/english_trade_name", &Settings::englishTradeName},
        {"pictures/host", &Settings::localhost},
    };
    static const QHash<QString, QStringList Settings::*> lists{
        {"rights/all_customers", &Settings::allCustomersUsers},
        {"rights/supervisors", &Settings::supervisors},
        {"rights/see_all", &Settings::seeAllUsers},
        {"rights/all_regions", &Settings::allRegionsUsers},
    };

    // Under [rights], "supervisors = 0002, 0003" looks up "rights/supervisors" and stores the two
    // ids. An entry given twice keeps the later value. Under [delegations], the key is itself a
    // user id, so whatever stands there is accepted.
    const QString entry = section + '/' + key;
    if (texts.contains(entry))
        settings.*texts[entry] = value;
    else if (lists.contains(entry))
        settings.*lists[entry] = userIds(value);
    else if (section == u"delegations")
        settings.delegations[key] = userIds(value);
    else
        return false;
    return true;
}

/// Reading a pipe or a device could wait for ever.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    // Tested before opening, since opening a pipe can already block. A path that does not exist
    // passes on to `open`, whose error text then says why.
    if (const QFileInfo found(path); found.exists() && !found.isFile())
        throw Failure("不是普通文件");
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(file.readAll());
    // The decoder knows of an error only once the text has been converted, so this check has to
    // follow the assignment.
    if (decode.hasError())
        throw Failure("文件不是 UTF-8 文本");
    return text.split('\n');
}

} // namespace

// Not QSettings, which would cut "Garments Co., Ltd." at the comma and pass over a broken line.
Settings Settings::read(const QString& path)
{
    Settings settings;
    QString section;
    for (int number = 0; const QString& untrimmed : linesOf(path)) {
        // Counted before blank lines and comments are skipped, so the number in the message
        // matches what an editor shows.
        ++number;
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1).chopped(1);
            continue;
        }
        const QString key = line.section('=', 0, 0).trimmed();
        // The value is everything after the first "=", so "name = A=B" gives "A=B". An entry above
        // the first section is refused, as no table lists a key without one.
        if (!line.contains('=') || !apply(settings, section, key, line.section('=', 1).trimmed()))
            throw Failure(QString("第 %1 行无法识别：%2").arg(number).arg(key));
    }
    return settings;
}

} // namespace warehouse

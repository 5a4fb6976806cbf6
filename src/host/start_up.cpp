#include "host/start_up.h"

#include "data/schema.h"

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace warehouse {
namespace {

/// Puts `subject` before the reason why `work` fails.
auto concerning(const QString& subject, const auto& work)
{
    try {
        return work();
    } catch (const Failure& failure) {
        throw Failure(subject + "：" + failure.reason());
    }
}

/// Whoever puts a connection string after "odbc:" may have put a password into it.
QString nameOf(const QString& location)
{
    const bool maySpill = Database::isOnServer(location) && location.contains('=');
    return maySpill ? "odbc:…" : location;
}

Settings readSettings(const QString& path)
{
    Settings settings =
        concerning("无法读取设置文件 " + path, [&] { return Settings::read(path); });
    if (!settings.database.isEmpty() && !Database::isOnServer(settings.database))
        settings.database = QFileInfo(path).dir().absoluteFilePath(settings.database);
    return settings;
}

/// A folder that is append-only would keep the first save's journal, and with it every workstation
/// from reading the file until the folder is put right.
bool keepsEveryFile(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    int flags = 0;
    const bool keeps = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
    ::close(descriptor);
    return keeps;
}

/// Merely reading such a file would leave read-only journal files beside it, which keep it from
/// being written even after its own permissions are put right. Every save makes its journal beside
/// the file.
void refuseReadOnlyFile(const QString& location)
{
    const QFileInfo file(location);
    if (Database::isOnServer(location) || !file.exists())
        return;
    if (!file.isFile()) // a pipe would fail with no word of why, a device would be read as one
        throw Failure("不是普通文件");
    if (!file.isWritable())
        throw Failure("文件是只读的");
    if (!QFileInfo(file.absolutePath()).isWritable())
        throw Failure(QString("文件夹 %1 不能新建文件，无法保存").arg(file.absolutePath()));
    if (keepsEveryFile(file.absolutePath()))
        throw Failure(QString("文件夹 %1 不能删除文件，无法保存").arg(file.absolutePath()));
}

/// A program that another user ran, and that was killed, may have left its journal, log or index
/// beside the file. Another user's workstation also makes them for a moment, so they are looked
/// for only once the file could not be written.
void refuseReadOnlyCompanion(const QString& location)
{
    for (const QString companion : {"-journal", "-wal", "-shm"}) {
        if (const QFileInfo left(location + companion); left.exists() && !left.isWritable())
            throw Failure(QString("文件 %1 是只读的").arg(left.filePath()));
    }
}

/// Takes the lock and writes to no row, so that a clerk learns of it before keying a note.
void tryWriting(Database& database, const QString& location)
{
    try {
        Transaction neverCommitted(database);
        neverCommitted.execute(Sql("UPDATE cp_rk SET zt = zt WHERE 1 = 0"));
    } catch (const Failure&) {
        if (!Database::isOnServer(location))
            refuseReadOnlyCompanion(location);
        throw;
    }
}

} // namespace

Settings settingsFor(const Options& options)
{
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          "/warehouse/settings.ini";
    Settings settings;
    if (options.settingsFile || QFile::exists(usual))
        settings = readSettings(options.settingsFile.value_or(usual));
    settings.database = options.database.value_or(settings.database);
    settings.user = options.user.value_or(settings.user);
    return settings;
}

std::unique_ptr<Database> openDatabase(const QString& location, const QString& user)
{
    return concerning("无法使用数据库 " + nameOf(location), [&] {
        refuseReadOnlyFile(location);
        auto database = std::make_unique<Database>(location, Database::IfMissing::Fail, user);
        schema::verify(*database);
        return database;
    });
}

void refuseUnwritable(Database& database, const QString& location)
{
    concerning("无法使用数据库 " + nameOf(location),
               [&] { concerning("不能写入", [&] { tryWriting(database, location); }); });
}

void createSchema(const QString& location, const QString& user)
{
    if (location.isEmpty())
        throw Failure("选项 --create-schema 需要用 --database 或设置文件指定数据库。");
    concerning("无法在数据库 " + nameOf(location) + " 中建表", [&] {
        refuseReadOnlyFile(location);
        Database database(location, Database::IfMissing::Create, user);
        Transaction transaction(database);
        schema::create(transaction);
        transaction.commit();
    });
}

} // namespace warehouse

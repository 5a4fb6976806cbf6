#include "host/sample/sample.h"

#include "data/schema.h"
#include "host/sample/sample_books.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace warehouse {
namespace {

void writeDraft(const QString& path, const std::function<void(Database&)>& approve)
{
    Database draft(path, Database::IfMissing::Create);
    Transaction transaction(draft);
    schema::create(transaction);
    fillWithSample(transaction, draft.now());
    transaction.commit();
    approve(draft);
}

/// QFile::copy writes under a temporary name and then renames, so the file is whole or absent.
bool install(const QString& draft, const QString& path)
{
    QLockFile againstOtherStarts(path + ".lock");
    if (!QFileInfo(path).dir().mkpath(".") || !againstOtherStarts.lock())
        return false;
    if (QFile::exists(path))
        return true;
    // The journal or the log of a sample that was deleted would be played into the new one.
    for (const char* beside : {"-journal", "-wal", "-shm"})
        QFile::remove(path + beside);
    return QFile::copy(draft, path);
}

} // namespace

QString samplePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/warehouse/sample.db";
}

void makeSample(const QString& path, const std::function<void(Database& draft)>& approve)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure("无法建立临时文件夹：" + scratch.errorString());
    const QString draft = scratch.filePath("sample.db");
    writeDraft(draft, approve);
    if (!install(draft, path))
        throw Failure("无法写入示例数据库 " + path);
}

void fillWithSample(Transaction& transaction, const DateTime& now)
{
    sample::Books books(transaction, now);
    sample::addMasters(books);
    sample::addNotes(books, sample::addOrders(books));
}

} // namespace warehouse

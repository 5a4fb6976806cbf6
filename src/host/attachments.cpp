/*
 * Stores files as rows of the table sorder_file and reads, lists and deletes them there. The pair
 * of kind and lsh ties a row to its document, while id picks out a single attachment. add() reads
 * and checks the files before it opens a transaction, so a file that is missing, too large or
 * badly named stops it before anything is written. The list leaves the content out, and
 * contentOf() loads it for one attachment at a time.
 */
#include "host/attachments.h"

#include "core/drop_downs.h"
#include "data/format.h"
#include "data/schema.h"

#include <QFileInfo>

namespace warehouse {
namespace {

/// Every other workstation waits for the write lock while a file is being stored.
constexpr int mostMegabytes = 50;

QByteArray readFile(const QString& path)
{
    // 50 << 20 is 52,428,800 bytes. Reading one byte more than that is enough to tell: a file of
    // exactly this size passes, while a larger one yields 52,428,801 bytes and is refused without
    // being read to its end.
    constexpr qint64 mostBytes = qint64{mostMegabytes} << 20;
    if (const QFileInfo found(path); found.exists() && !found.isFile()) // a pipe could keep us
        throw Failure(QString("无法读取 %1：不是普通文件").arg(path));
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.read(mostBytes + 1) : "";
    // Covers a failed open as well as a failed read, so it must come before the content is used. A
    // path that does not exist passes the check above and ends here.
    if (file.error() != QFile::NoError)
        throw Failure(QString("无法读取 %1：%2").arg(path, file.errorString()));
    if (content.size() > mostBytes)
        throw Failure(QString("%1 太大：附件不能超过 %2 MB。").arg(path).arg(mostMegabytes));
    return content;
}

/// Refuses a text that is too long for the field.
Value fitting(const QString& field, const QString& text)
{
    return entered(text, schema::typeOf("sorder_file", field));
}

} // namespace

SheetDefinition Attachments::sheet()
{
    const auto column = [](const QString& field) { return stored(field, "sorder_file." + field); };
    // `id` has no heading, but it must stay among the columns: the attachment window reads it from
    // the selected row to save out or delete.
    return {.name = "d_sorder_file",
            .from = Sql("sorder_file"),
            .columns = {column("filename").headed("文件名"),
                        column("filesize").headed("大小（字节）").shownAs(format::pieces),
                        column("added_by").headed("上传人").choosing(drop_downs::d_emloyee),
                        column("added_at").headed("上传时间").shownAs(format::dateAndTime),
                        column("id")},
            .sortedBy = {"id"}};
}

QByteArray Attachments::contentOf(Database& database, const Value& id)
{
    const Values found =
        database.column(Sql("SELECT content FROM sorder_file WHERE id = {}", id), Type::bytes());
    // The row was there when the list was read, so an empty result means that it has been deleted
    // since.
    if (found.empty())
        throw Failure("这个附件已被其他用户删除。");
    return found.front().bytes();
}

void Attachments::remove(Database& database, const Value& id)
{
    Transaction transaction(database);
    transaction.execute(Sql("DELETE FROM sorder_file WHERE id = {}", id));
    transaction.commit();
}

Sql Attachments::rows() const
{
    return Sql("kind = {} AND lsh = {}", kind, lsh);
}

void Attachments::add(const Host& host, const QStringList& paths) const
{
    // Read first: a slow disk must not hold the lock.
    std::vector<Values> files;
    // The contents of all chosen files are in memory together until the commit: three files of 40
    // MB take 120 MB.
    for (const QString& path : paths) {
        const QByteArray content = readFile(path);
        // The values must stand in the order of the columns in the INSERT below, as nothing else
        // links the two.
        files.push_back({fitting("kind", kind), fitting("lsh", lsh),
                         fitting("filename", QFileInfo(path).fileName()), content.size(),
                         host.user().gs_userid, host.gf_gettime(), Value(content)});
    }

    Transaction transaction(host.database());
    // One commit after the loop covers the whole batch, so a failure at the third file does not
    // leave the first two stored.
    for (const Values& file : files) {
        transaction.execute(Sql("INSERT INTO sorder_file"
                                " (kind, lsh, filename, filesize, added_by, added_at, content)"
                                " VALUES ({})",
                                Sql::list(file)));
    }
    transaction.commit();
}

} // namespace warehouse

#include "inspection/pictures.h"

#include "data/format.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>

/// Q_INIT_RESOURCE works only outside a namespace.
static void linkPlaceholder()
{
    Q_INIT_RESOURCE(placeholder);
}

namespace warehouse::inspection {
namespace {

const QString placeholderPath = "PIC/Question.jpg";

/// Null for what is no picture, and for one that would exceed the reader's allocation limit: a
/// small file can declare any number of pixels.
QImage decode(QIODevice&& source)
{
    QImageReader reader(&source);
    reader.setAutoTransform(true); // a phone stores its photographs sideways
    return source.open(QIODevice::ReadOnly) ? reader.read() : QImage();
}

/// The installation's own, under the working folder, or else the one built in.
QImage placeholder()
{
    linkPlaceholder();
    const QImage installed = decode(QFile(placeholderPath));
    return installed.isNull() ? decode(QFile(":/" + placeholderPath)) : installed;
}

QByteArray readBytes(Database& database, const QString& table, const Value& id)
{
    try {
        return database
            .value(Sql("SELECT tp FROM {} WHERE id = {}", Sql::name(table), id), Type::bytes())
            .bytes();
    } catch (const Failure& failure) {
        qWarning().noquote() << failure.reason();
        return {};
    }
}

} // namespace

SheetDefinition uploadSheet(const PictureList& list)
{
    const auto column = [&](const QString& field) {
        return stored(field, list.table + '.' + field);
    };
    const auto position = [](const Row& row) { return Value(row.index() + 1); };
    return {.name = list.sheet,
            .from = Sql::name(list.table),
            .columns = {computed("compute_1", Type::number(), position).headed("序号"),
                        column("sj").headed("上传时间").shownAs(format::dateAndTime), column("id"),
                        column("lsh")},
            .sortedBy = {"id"}};
}

Sql uploadsOf(const QString& parameter)
{
    return Sql("lsh = {} AND lb = {}", parameter.section(',', 0, 0),
               parameter.section(',', 1).toInt());
}

QImage readPicture(Database& database, const PictureList& list, const Value& id)
{
    QByteArray bytes = readBytes(database, list.table, id);
    const QImage picture = decode(QBuffer(&bytes));
    return picture.isNull() ? placeholder() : picture;
}

} // namespace warehouse::inspection

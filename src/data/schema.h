// The tables and views, described once for every database. docs/glossary.md has the pinyin names.
#pragma once

#include "data/dialect.h"

#include <QStringList>

namespace warehouse {
class Database;
class Transaction;
} // namespace warehouse

namespace warehouse::schema {

struct Field {
    QString name; ///< a field called `id` is its table's key, numbered by the database
    Type type;
    Value byDefault;
    /// Added by this program for itself: a database that was there before may lack it, and the
    /// program neither reads nor writes it.
    bool isOurs = false;
};

struct Index {
    QStringList fields;
    bool onlyNulls = false; ///< holds just the rows whose one field is null, and so stays tiny
};

struct Table {
    QString name;
    std::vector<Field> fields;
    std::vector<Index> indexes;
};

struct View {
    struct Column {
        QString name;
        Type type;
        Sql source;
    };

    QString name;
    std::vector<Column> columns;
    Sql from;
};

const std::vector<Table>& tables();
const std::vector<View>& views();

/// An unknown name is a mistake in the program and throws std::out_of_range.
const Table& table(const QString& name);
Type typeOf(const QString& tableOrView, const QString& field);

/// The statements that set up an empty database.
QStringList definition(const Dialect& dialect);
/// Adds the tables, with their indexes, and the views that the database lacks; alters none that
/// it has.
void create(Transaction& transaction);
/// Throws Failure, naming all that is lacking, each table and view that the login may not read and
/// each text column that cannot hold Chinese, unless the database has every table and view with
/// each column that the program uses, and can keep what it writes there.
void verify(Database& database);

} // namespace warehouse::schema

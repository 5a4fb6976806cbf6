/*
 * Turns a note's number into the SQL that finds, selects or updates its lines, and draws the
 * number for a new one. `select` and `update` both rest on `lines`, so they agree on which rows
 * belong to the note. `drawNumber` uses the same condition to test whether a number is taken.
 */
#include "core/note.h"

#include <QLocale>

#include <algorithm>

namespace warehouse {
namespace {

constexpr int counterDigits = 4;
constexpr int lastCounter = 9999;

// "2403050012" gives 12. A text ending in anything but ASCII digits gives 0, and so does an empty
// one, so counting then starts at 1.
int counterOf(const QString& number)
{
    const QString digits = number.right(counterDigits);
    const bool isNumber = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
    return isNumber ? digits.toInt() : 0;
}

} // namespace

// Names are qualified by the table, so the condition also works where another joined table has an
// `lsh`.
Sql Note::lines() const
{
    return allOf({Sql("{}.lsh = {}", Sql::name(table), lsh),
                  khcode ? Sql("{}.khcode = {}", Sql::name(table), *khcode) : Sql(), part});
}

Sql Note::select(const QString& column) const
{
    return Sql("SELECT {} FROM {} WHERE {}", Sql::name(table + '.' + column), Sql::name(table),
               lines());
}

Sql Note::update(const Sql& assignments) const
{
    return Sql("UPDATE {} SET {} WHERE {}", Sql::name(table), assignments, lines());
}

QString drawNumber(Transaction& transaction, const QString& table, QDate day,
                   const FiledUnder& filed)
{
    Database& database = transaction.database();
    const Value greatest =
        database.text(Sql("SELECT MAX(lsh) FROM {} WHERE rkrq >= {} AND rkrq < {}",
                          Sql::name(table), DateTime{day}, DateTime{day.addDays(1)}));

    // The next one is nearly always free. It is not when the greatest was made by another rule, and
    // taking it then would run two notes together, or when a deleted note left things under it.
    for (int counter = counterOf(greatest.text()) + 1; counter <= lastCounter; ++counter) {
        const QString number = QLocale::c().toString(day, u"yyMMdd") +
                               QString::number(counter).rightJustified(counterDigits, '0');
        // This test looks at the whole table, whereas the greatest number came from one day's
        // `rkrq` only.
        if (!database.exists(Note{table, number}.select("id")) &&
            !(filed && database.exists(filed(number))))
            return number;
    }
    throw Failure(QString("%1 的单号已用完：一天最多 %2 张单据。")
                      .arg(day.toString(Qt::ISODate))
                      .arg(lastCounter));
}

Sql receiptsNumbered(const Sql& lsh)
{
    return Sql("SELECT 1 FROM cp_rk WHERE cp_rk.lsh = {}", lsh);
}

// The enclosing query must have `cp_ck` in scope under that very name.
Sql isGeneratedDispatchLine()
{
    return Sql(
        "EXISTS (SELECT 1 FROM cp_rk WHERE cp_rk.lsh = cp_ck.lsh AND cp_rk.id = cp_ck.rkid)");
}

} // namespace warehouse

// What is bound comes back as it was, on every database.
#include "support/test_database.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

#include <ctime>

namespace warehouse::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a database of its own, so that a value's row can be looked up without rows of
// other tests matching.
class RoundTrip : public testing::Test {
protected:
    /// Stores each value, reads it back, and finds its row by it.
    void check(const QString& table, const QString& field, const Values& values)
    {
        for (const Value& value : values) {
            const Value id = database.insert(table, {{field, value}});
            EXPECT_THAT(database.read(table, field, Sql("id = {}", id)), ElementsAre(value));
            const Sql name = Sql::name(field);
            // In SQL nothing equals NULL, so a null has to be looked up with IS NULL.
            const Sql isIt = value.isNull() ? Sql("{} IS NULL", name) : Sql("{} = {}", name, value);
            // Exactly one row may match while the earlier rows are still there. The values of one
            // call must therefore differ from each other, and null, empty and blank text must stay
            // distinct in the database.
            EXPECT_THAT(database.read(table, "id", isIt), ElementsAre(id));
        }
    }

    TestDatabase database;
};

TEST_F(RoundTrip, Numbers)
{
    // Fifteen significant digits are as many as a double is sure to carry, and the seven places
    // put the smallest step at 0.0000001.
    check("sorderdetail", "price",
          {{},
           0,
           Decimal(1, 7),
           Decimal(-1197, 3),
           Decimal(999'999'999'999'999, 7),
           Decimal(-999'999'999'999'998, 7)});
    check("rkmx", "sl", {{}, 0, -1, 999'999'999'999'999, -999'999'999'999'999});
}

TEST_F(RoundTrip, Texts)
{
    // Besides blanks and line ends, this tries characters outside the basic plane and text that
    // looks like quoting, escapes or placeholders. The last value has 254 characters but 508
    // UTF-16 units and 1016 UTF-8 bytes, so a length counted in the wrong unit would cut it.
    check("cp_rk", "bz",
          {{},
           "",
           " ",
           "尾随空格 ",
           "👕𠮷䶮\u00A0",
           "'; -- \\ \\x41 %s {fn now()} ? $1",
           "一\n二\r\n三\t",
           QString("👕").repeated(254)});
}

TEST_F(RoundTrip, TextsLongerThanAnyBuffer)
{
    // The leading character shifts the repeated pair, so that buffer ends fall inside characters:
    // 4096 bytes of UTF-8 end after the third byte of an emoji, and 2048 UTF-16 units end between
    // its two halves.
    const Value text = "衣" + QString("👕a").repeated(5000);
    EXPECT_EQ(database.otherConnection().text(Sql("SELECT CAST({} AS TEXT)", text)), text);
}

TEST_F(RoundTrip, ATextWithANulIsRefusedAndNotCut)
{
    // Taken as a C string this would end after "ab" and be stored or searched for in that short
    // form without any error.
    const Value text = QString("ab") + QChar::Null + "cd";
    EXPECT_THROW(database.insert("cp_rk", {{"bz", text}}), Failure);
    EXPECT_THROW(database.read("cp_rk", "id", contains("bz", text.text())), Failure);
    // The refused insert must leave no row behind, not even one with a shortened text.
    EXPECT_THAT(database.read("cp_rk", "id"), IsEmpty());
}

TEST_F(RoundTrip, DateTimesEvenWhereTheClocksChange)
{
    const QByteArray zone = qgetenv("TZ");
    // Set up before the zone changes, so it is put back even if a check throws. A null array means
    // that TZ was not set at all, which differs from being set to an empty text.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // A POSIX rule: summer time runs from the last Sunday of March at 2:00 to the last Sunday of
    // October at 3:00. tzset makes the C library take it up.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    // On this day the clocks jump from 2:00 to 3:00, so 2:30 does not exist; on the October day it
    // comes twice. A conversion through local time could shift either one.
    const DateTime skipped{QDate(2025, 3, 30), QTime(2, 30)};
    const DateTime repeated{QDate(2025, 10, 26), QTime(2, 30)};
    check(
        "cp_rk", "rkrq",
        {{}, skipped, repeated, DateTime{QDate(1900, 1, 1)}, DateTime::endOf(QDate(9999, 12, 31))});
}

TEST_F(RoundTrip, FractionsOfASecond)
{
    const QDate day(2025, 5, 19);
    // One millisecond needs its leading zeros: written as .1 instead of .001 it would come back as
    // 100.
    check("cp_rk", "rkrq",
          {DateTime{day, QTime(9, 0, 0, 250)}, DateTime{day, QTime(9, 0, 0, 1)},
           DateTime{day, QTime(23, 59, 59, 999)}});
}

TEST_F(RoundTrip, ACopiedTimeEqualsItsOriginalHoweverManyPlacesItWasStoredWith)
{
    for (const char* text : {"2025-05-19 09:00:00.25", "2025-05-19 09:00:00.250",
                             "2025-05-19 09:00:00.250000", "2025-05-19 09:00:00.000"}) {
        // Inserted as text, so that the time goes in with just as many places as written here.
        const Value original = database.insert("cp_rk", {{"rkrq", text}});
        const Value read = database.read("cp_rk", "rkrq", Sql("id = {}", original)).at(0);
        const Value copy = database.insert("cp_rk", {{"rkrq", read}});
        EXPECT_EQ(read,
                  (DateTime{QDate(2025, 5, 19), QTime::fromString(text + 11, Qt::ISODateWithMs)}))
            << text;
        // The database itself compares the two stored times here. If they are kept as text,
        // 09:00:00.25 and 09:00:00.250 differ unless both were brought to one form.
        EXPECT_THAT(database.read("cp_rk", "id",
                                  Sql("rkrq = (SELECT rkrq FROM cp_rk WHERE id = {})", original)),
                    ElementsAre(original, copy))
            << text;
        // Several of the texts mean the same moment, so rows left over from one would match in the
        // next pass.
        database.execute(Sql("DELETE FROM cp_rk"));
    }
}

/// A company's column may keep more than the milliseconds that the program's own do, or a zone.
TEST_F(RoundTrip, ATimeReadFindsItsRowAndItsCopyEqualsItWhateverPlacesTheColumnKeeps)
{
    const std::pair<const char*, Sql> types[]{
        {"six places", Sql("ALTER TABLE cp_rk ALTER COLUMN rkrq TYPE TIMESTAMP(6)")},
        {"with a zone", Sql("ALTER TABLE cp_rk ALTER COLUMN rkrq TYPE TIMESTAMPTZ")},
    };
    for (const auto& [type, change] : types) {
        // The column type is changed only on a server; elsewhere both passes run with the column
        // as it is.
        if (database.isOnServer())
            database.execute(change);
        const Value original = database.insert("cp_rk", {{"rkrq", "2025-05-19 09:00:00.123456"}});
        // A neighbour that differs only below the millisecond. If reading cut the original to
        // .123, the lookup would find this row instead.
        database.insert("cp_rk", {{"rkrq", "2025-05-19 09:00:00.123"}});
        const Value read = database.read("cp_rk", "rkrq", Sql("id = {}", original)).at(0);
        EXPECT_THAT(database.read("cp_rk", "id", Sql("rkrq = {}", read)), ElementsAre(original))
            << type;

        const Value copy = database.insert("cp_rk", {{"rkrq", read}});
        EXPECT_THAT(database.read("cp_rk", "id",
                                  Sql("rkrq = (SELECT rkrq FROM cp_rk WHERE id = {})", original)),
                    ElementsAre(original, copy))
            << type;
        database.execute(Sql("DELETE FROM cp_rk"));
    }
}

TEST_F(RoundTrip, Bytes)
{
    QByteArray large(8'000'003, Qt::Uninitialized);
    // The pattern repeats every 257 bytes, which does not divide evenly into blocks of a power of
    // two, so a block lost, repeated or swapped on the way changes the content.
    for (int at = 0; at < large.size(); ++at)
        large[at] = static_cast<char>(at % 257);
    // Null, no bytes and a single zero byte must remain three different values.
    check("sorder_file", "content",
          {{}, Value(QByteArray()), Value(QByteArray(1, '\0')), Value(large)});
}

TEST_F(RoundTrip, IdsCountOnFromOneThatWasGiven)
{
    EXPECT_EQ(database.insert("rkmx", {{"id", 40}}), 40);
    // A given id below the highest must not pull the counter back: the next row gets 41, not 8.
    EXPECT_EQ(database.insert("rkmx", {{"id", 7}}), 7);
    EXPECT_EQ(database.insert("rkmx", {{"sl", 1}}), 41);
}

} // namespace
} // namespace warehouse::test

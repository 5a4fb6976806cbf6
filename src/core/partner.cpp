/*
 * Describes the supplier and customer tables by their names and columns, so that the same queries
 * serve both. The two factories fill in the names, and the other methods put them into SQL.
 */
#include "core/partner.h"

namespace warehouse {

Partner Partner::supplier()
{
    return {"供应商", "supplier", "suppliercode", "suppname", "suppname_py", "d_gysb"};
}

Partner Partner::customer()
{
    return {"客户", "customer", "customerdode", "customername", "customername_py", "d_khb"};
}

// An unknown code counts 0 and a duplicated one 2 or more; both give false.
bool Partner::existsOnce(Database& database, const QString& partnerCode) const
{
    return database.count(Sql("SELECT COUNT(*) FROM {} WHERE {} = {}", Sql::name(table),
                              Sql::name(code), partnerCode)) == 1;
}

Value Partner::nameOf(Database& database, const QString& partnerCode) const
{
    return database
        .text(Sql("SELECT {} FROM {} WHERE {} = {}", Sql::name(name), Sql::name(table),
                  Sql::name(code), partnerCode))
        .orElse("");
}

Sql Partner::matching(const QString& typed) const
{
    const QString text = typed.trimmed();
    return anyOf(
        {contains(pinyin, text), contains(name, text), contains("jc", text), contains(code, text)});
}

QStringList Partner::filterItems(Database& database, const Sql& condition) const
{
    // Unlike `dropDown`, this puts the short name `jc` beside the code, so an item reads like
    // "0012:青禾".
    const DropDown withShortNames{dropDownName, table, code, code, "jc"};
    QStringList items;
    for (const Choice& partner : withShortNames.read(database, condition))
        items << partner.shown + ':' + partner.remark;
    return items;
}

// `khcode` belongs to the line table, while the partner's code is qualified and refers to the
// query around this one, which must select from the partner table.
Sql Partner::occursIn(const QString& lineTable) const
{
    return Sql("EXISTS (SELECT 1 FROM {} WHERE khcode = {})", Sql::name(lineTable),
               Sql::name(table + '.' + code));
}

} // namespace warehouse

#include "support/desk/kind_cases.h"

#include "dispatch/window.h"
#include "receipts/window.h"

namespace warehouse::test {

std::vector<KindCase> kindCases()
{
    return {
        {.name = "receipts",
         .kind = receipts::kind,
         .table = "cp_rk",
         .stampsCourier = true,
         .auditLog = "入库单编号：%1入库单%2。"},
        {.name = "dispatch",
         .kind = dispatch::kind,
         .table = "cp_ck",
         .sourceTable = "cp_rk",
         .isForCustomers = true,
         .saveLog = "出货单编号：%1出货单%2。",
         .deleteLog = "出库单编号：%1出库单%2。",
         .mailKind = "出库单"},
    };
}

std::vector<KindCase> kindCasesWhere(bool (*applies)(const KindCase&))
{
    std::vector<KindCase> cases;
    std::ranges::copy_if(kindCases(), std::back_inserter(cases), applies);
    return cases;
}

void KindDesk::addSources(int count)
{
    for (int added = 0; added < count; ++added) {
        const Order order = scene.addOrder();
        if (!kind().sourceTable.isEmpty())
            scene.addLine(kind().sourceTable, "2001010001", order);
    }
}

void KindDesk::addNote(const QString& number, int lineCount)
{
    for (int added = 0; added < lineCount; ++added)
        scene.addLine(kind().table, number, scene.addOrder());
}

void KindDesk::keyNote(const QStringList& amounts)
{
    startNote(partner());
    pickAll();
    for (int row = 0; const QString& amount : amounts)
        typeInto(lines(), {row++, kind().keyed}, amount);
}

} // namespace warehouse::test

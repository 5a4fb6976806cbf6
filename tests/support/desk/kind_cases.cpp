/*
 * Describes each kind of document as one row of data, so that a shared test can run once per kind
 * and look up the tables, texts and buttons to expect. `kindCasesWhere` narrows the table for
 * behaviour that only some kinds have. The `KindDesk` methods read the current row and prepare
 * matching data: `addSources` gives the picker something to offer, `addNote` stores a finished
 * note, and `keyNote` enters one through the window.
 */
#include "support/desk/kind_cases.h"

#include "clearance/window.h"
#include "customer_compensation/window.h"
#include "dispatch/window.h"
#include "inspection/window.h"
#include "receipts/window.h"
#include "returns/window.h"
#include "supplier_compensation/window.h"
#include "transfer_in/window.h"

namespace warehouse::test {

std::vector<KindCase> kindCases()
{
    // What a row leaves out keeps the default of `KindCase`, and that is a statement too: receipts
    // give no `sourceTable`, so their picker offers purchase-order lines, and no `saveLog`, so
    // saving is expected to log nothing. `name` becomes part of the test's name, for which
    // GoogleTest demands unique values of ASCII letters, digits and underscores.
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
        {.name = "returns",
         .kind = returns::kind,
         .table = "cp_tk",
         .sourceTable = "cp_ck",
         .isForCustomers = true,
         .stampsCourier = true,
         .saveLog = "退库单编号：%1退库单%2。",
         .deleteLog = "退库单编号：%1退库单%2。",
         .mailKind = "客户退库单",
         .yes = "是",
         .no = "否"},
        {.name = "supplier_compensation",
         .kind = supplier_compensation::kind,
         .table = "cp_pk",
         .sourceTable = "cp_rk",
         .keyed = "pkje",
         .dropsZeroLines = false,
         .saveLog = "供应商赔款单编号：%1供应商赔款单%2。",
         .deleteLog = "供应商赔款单编号：%1供应商赔款单%2。",
         .mailKind = "供应商赔款单"},
        {.name = "customer_compensation",
         .kind = customer_compensation::kind,
         .table = "cp_ckpk",
         .sourceTable = "cp_ck",
         .isForCustomers = true,
         .keyed = "pkje",
         .dropsZeroLines = false,
         .saveLog = "客户赔款单编号：%1客户赔款单%2。",
         .deleteLog = "客户赔款单编号：%1客户赔款单%2。",
         .mailKind = "客户赔款单"},
        {.name = "clearance",
         .kind = clearance::kind,
         .table = "cp_fp",
         .sourceTable = "cp_tk",
         .isForCustomers = true,
         .saveLog = "清废单编号：%1清废单%2。",
         .deleteLog = "清废单编号：%1清废单%2。",
         .auditLog = "清废单编号：%1清废单%2。",
         .mailKind = "清库单"},
        {.name = "inspection",
         .kind = inspection::kind,
         .table = "cp_rkdh",
         .stampsCourier = true,
         .saveLog = "大货样检查单编号：%1大货样检查单%2。",
         .auditLog = "大货样检查单编号：%1大货样检查单%2。",
         .exports = false},
        {.name = "transfer_in",
         .kind = transfer_in::kind,
         .table = "cp_rkzr",
         .stampsCourier = true,
         .saveLog = "库存转入单编号：%1库存转入%2。",
         .deleteLog = "库存转入单编号：%1库存转入%2。",
         .auditLog = "库存转入单编号：%1库存转入%2。"},
    };
}

// Keeps the order of the table. `applies` is a plain function pointer, so a lambda passed here
// cannot capture anything.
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
        // Without a source table the order is enough, since its purchase line is what the picker
        // offers. Otherwise the added lines share one number and so form a single note over
        // several orders.
        if (!kind().sourceTable.isEmpty())
            scene.addLine(kind().sourceTable, "2001010001", order);
    }
}

void KindDesk::addNote(const QString& number, int lineCount)
{
    // Goes straight to the database, so an open window shows the note only after its next search.
    for (int added = 0; added < lineCount; ++added)
        scene.addLine(kind().table, number, scene.addOrder());
}

void KindDesk::keyNote(const QStringList& amounts)
{
    // Needs an open window and sources already added. The partner is keyed before the picker
    // opens, because what is offered may depend on it.
    startNote(partner());
    pickAll();
    // Amounts go to the rows from the top: two amounts fill rows 0 and 1, and further lines keep
    // what the picker gave them.
    for (int row = 0; const QString& amount : amounts)
        typeInto(lines(), {row++, kind().keyed}, amount);
}

} // namespace warehouse::test

/*
 * Builds the list, the line sheet, the rules and the window description that the compensation
 * kinds have in common. The two sheet functions take the table-specific parts as arguments, while
 * the last two take a partly filled description, set the shared members and hand it back.
 */
#include "documents/sheets/compensation.h"

#include "data/format.h"
#include "documents/sheets/header_record.h"

namespace warehouse {

SheetDefinition compensationList(const QString& name, const QString& table, const Partner& partner)
{
    const HeaderRecord header(table, partner);
    // The state is shown through the choices of reconciliationStates().
    return header.sheet(name, {header("lsh").headed("赔款单号"), header("khcode").enterable(10),
                               header("khmc"), header("rkrq").headed("登记日期").enterable(20),
                               header("djr"), header("zt").choosing(reconciliationStates()),
                               header("a_b").hidden()});
}

SheetDefinition compensationLines(const QString& name, const LineRecord& line, Column styleNumber,
                                  Column quantity)
{
    // The quantity gets its heading and its format in pieces here, whichever column the caller
    // passes; the style number goes in as given. Of these columns, only the amount is totalled.
    const Columns claim{
        std::move(quantity).headed("产品数量").shownAs(format::pieces),
        line("pkje")
            .headed("赔款金额")
            .shownAs("###,###,###,###,###,##0.00")
            .enterable(20)
            .totalled(),
        line("xh").enterable(30),
    };
    return line.sheet(name, Columns{line("sbillno"), line("kh"), std::move(styleNumber)} +
                                line.each({"goodscode", "goodsname", "gg", "pz", "cc", "dw"}) +
                                claim + line.each({"jz", "mz", "tj", "xg", "bz"}) +
                                Columns{line("shgc").enterable(40)});
}

Rules compensationRules(Rules own, const QString& noteName)
{
    own.keepsZeroLines = true; // it is the amount that counts, not the quantity
    // Both wordings are overwritten, so a kind that needs its own must set it on the result and
    // not on the argument.
    own.saveLog = own.deleteLog = LogWording{noteName};
    return own;
}

Kind compensationKind(Kind own)
{
    own.frame = "赔款管理";
    own.filters = {{numberFilter("赔款单号：")}, "登记日期："};
    // Replaces the whole partner choice, as the lines above replace the frame and the filters.
    // Anything a kind put into these members beforehand is lost, so additions such as `offeredTo`
    // belong after this call; the other members pass through unchanged.
    own.partnerChoice = {.narrowsOnEntry = true};
    return own;
}

} // namespace warehouse

/*
 * Assembles the window's Kind from rules() and sheets(), leaving the rest to compensationKind;
 * settings affect only the sheets and the second text given to the buttons.
 */
#include "customer_compensation/window.h"

#include "customer_compensation/rules.h"
#include "customer_compensation/sheets.h"
#include "documents/sheets/compensation.h"

namespace warehouse::customer_compensation {

Kind kind(const Settings& settings)
{
    return compensationKind({
        .name = "w_cppkkh",
        .title = "客户赔款管理",
        .rules = rules(),
        .sheets = sheets(settings),
        .buttons = buttons::unauditedSet(noteName, settings.gsmc + "开票申请单"),
    });
}

} // namespace warehouse::customer_compensation

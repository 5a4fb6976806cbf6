/*
 * Fills the shared compensation window with the supplier's names, rules and sheets. `noteName`
 * also names the note to the buttons, which keeps it the same as in the rules.
 */
#include "supplier_compensation/window.h"

#include "documents/sheets/compensation.h"
#include "supplier_compensation/rules.h"
#include "supplier_compensation/sheets.h"

namespace warehouse::supplier_compensation {

Kind kind(const Settings& settings)
{
    return compensationKind({
        .name = "w_cppk",
        .title = "供应商赔款管理",
        .rules = rules(),
        .sheets = sheets(settings),
        .buttons = buttons::unauditedSet(noteName),
    });
}

} // namespace warehouse::supplier_compensation

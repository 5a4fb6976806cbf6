/*
 * Supplies the tick column and row colour that picker lists share, and turns ticked rows into
 * document lines. Column positions are looked up once, before the loop, and each ticked row is
 * then copied cell by cell into a newly appended line.
 */
#include "documents/sheets/picker_definition.h"

namespace warehouse {

Column tickColumn()
{
    return local("xz", Type::number(), 0).headed("选择").ticked().enterable(10).totalled();
}

std::optional<Rgb> oliveOnceBegun(const Row& row)
{
    return row["v_dd_cprk_sum_qty"] == 0 ? std::nullopt : std::optional(Rgb{100, 100, 0});
}

void appendTicked(Sheet& lines, const Sheet& list, const PickerView& view, const QString& user)
{
    std::vector<std::pair<int, int>> copies;
    for (const QString& field : view.copied)
        copies.emplace_back(lines.indexOf(field), list.indexOf(field));
    // These pairs come after the same-named fields, so if both name one target, the value copied
    // from here is the one that stays.
    for (const auto& [to, from] : view.copiedFrom)
        copies.emplace_back(lines.indexOf(to), list.indexOf(from));
    const int tick = list.indexOf("xz");
    const int keyedBy = lines.indexOf("quyu");

    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.value(row, tick) != 1)
            continue;
        const int line = lines.append();
        for (const auto& [to, from] : copies)
            lines.set(line, to, list.value(row, from));
        lines.set(line, keyedBy, user);
    }
}

} // namespace warehouse

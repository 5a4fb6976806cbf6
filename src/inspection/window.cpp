/*
 * Puts the inspection window together from its rules, sheets, filters, buttons and locks. One
 * table of picture buttons feeds both the second button column and the satellite windows, so the
 * window that a button opens by name is described by the same entry. The buttons and the rules
 * share one log wording.
 */
#include "inspection/window.h"

#include "inspection/picture_window.h"
#include "inspection/rules.h"
#include "inspection/sheets.h"

namespace warehouse::inspection {
namespace {

struct PictureButton {
    QString name;
    QString caption;
    PictureList list;
};

// The tables named last in each entry are also listed in attachmentsAndPictures, which looks up
// what is filed under a note's number. A new picture table has to be entered in both places.
const std::vector<PictureButton> pictureButtons{
    {"cb_7", "产品图片", {"w_rkcptp", "入库产品图片上传时间", "d_rkcptpscsj", "rkcptp"}},
    {"cb_8", "装箱图片", {"w_rkzxtp", "入库装箱图片上传时间", "d_rkzxtpscsj", "rkzxtp"}},
    {"cb_9", "送货单图片", {"w_rkshdtp", "入库送货单图片上传时间", "d_rkshdtpscsj", "rkshdtp"}},
    {"cb_10", "快递单图片", {"w_rkkddtp", "入库快递单图片上传时间", "d_rkkddtpscsj", "rkkddtp"}},
    {"cb_13", "回执单图片", {"w_rkhztp", "入库回执图片上传时间", "d_rkhztpscsj", "rkhztp"}},
};

std::vector<Button> noteButtons()
{
    return {buttons::newOrCancel("cb_3"),
            buttons::remove("cb_11"),
            buttons::save("cb_12"),
            buttons::print(),
            buttons::audit("cb_4", logWording, markAudited).notWhenViewing(),
            buttons::unaudit("cb_2", logWording, markWithdrawn).notWhenViewing()};
}

std::vector<Button> viewerButtons()
{
    std::vector<Button> column;
    for (const PictureButton& button : pictureButtons) {
        // The window name is copied into the function, which outlives the loop. Number and picture
        // kind travel as one text: note A12 opens its window with "A12,1".
        const auto open = [window = button.list.window](Host& host, const QString& number) {
            host.openWindow(window, number + ',' + pictureKind);
        };
        column.push_back(buttons::viewer(button.name, button.caption, logWording, {}, open));
    }
    column.push_back(buttons::attachments(logWording, attachmentTag));
    column.push_back(buttons::exit());
    return column;
}

// Kind gets this as a function and not as a finished list, because the windows need a host and
// kind() has none to give.
std::vector<WindowType> satellites(Host& host)
{
    std::vector<WindowType> windows;
    windows.reserve(pictureButtons.size());
    for (const PictureButton& button : pictureButtons)
        windows.push_back(pictureWindow(host, button.list));
    return windows;
}

} // namespace

Kind kind(const Settings& settings)
{
    return {
        .name = "w_cprksh",
        .title = "大货样检查管理",
        .frame = "大货样检查",
        .designSize = {3493, 2664},
        .rules = rules(),
        .sheets = sheets(settings),
        .filters = {{numberFilter("送样单号：")}, "送样日期："},
        .buttons = {noteButtons(), viewerButtons()},
        // An audit locks nothing here: the note stays editable and deletable.
        .locks = {.afterLoading = unlock, .isLineLocked = isClosedOrCancelledLine},
        .satellites = satellites,
    };
}

} // namespace warehouse::inspection

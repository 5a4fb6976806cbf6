// The description of one kind of stock document, from which the shared windows are made.
#pragma once

#include "documents/actions/rules.h"
#include "documents/sheets/picker_definition.h"
#include "documents/windows/buttons.h"
#include "documents/windows/locks.h"
#include "documents/windows/query_panel.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "platform/window_type.h"

#include <QSize>

namespace warehouse {

struct Sheets {
    SheetDefinition list;
    SheetDefinition lines;
    ReportLayout print;
    PickerDefinition picker;
};

/// What the partner cell of a new note offers.
struct PartnerChoice {
    /// A condition on the partner table; without one, every partner is offered.
    Sql (*offeredTo)(const User& user) = nullptr;
    /// Whether entering the cell narrows the list by the code in it, as typing that code would.
    bool narrowsOnEntry = false;
};

struct Kind {
    QString name; ///< of the document window
    QString title;
    QString frame; ///< the caption of the frame around filters, list and buttons
    QString menuEntry = title;
    QSize designSize{3502, 2664};

    Rules rules;
    Sheets sheets;

    Filters filters;
    PartnerChoice partnerChoice;
    std::vector<std::vector<Button>> buttons; ///< column by column
    Locks locks;
    /// How the questions before a deletion or a change of partner are answered.
    Question::Buttons answers = Question::Buttons::OkCancel;

    /// Whether a double-click on the lines opens the picker.
    bool offersPicker = true;
    /// For a click on a cell other than "×" of a line that is not locked.
    void (*lineClicked)(DocumentWindow& window, const Cell& cell) = nullptr;
    /// The kind's further windows.
    std::vector<WindowType> (*satellites)(Host& host) = nullptr;
};

} // namespace warehouse

#include "documents/windows/window_types.h"

#include "documents/windows/document_window.h"
#include "documents/windows/picker.h"

namespace warehouse {
namespace {

/// The line grid of the document window `name`, if that is open beside `parent` for normal use.
Grid* openLines(const QString& name, const QWidget* parent)
{
    if (!parent)
        return nullptr;
    // One for viewing only may be open beside it.
    for (DocumentWindow* window : parent->window()->findChildren<DocumentWindow*>(name)) {
        if (!window->isViewOnly())
            return &window->lines();
    }
    return nullptr;
}

} // namespace

std::vector<WindowType> windowTypesOf(Host& host, const Kind& kind)
{
    const auto shared = std::make_shared<const Kind>(kind);
    const auto makeDocumentWindow = [&host, shared](const QString& parameter, QWidget* parent) {
        return new DocumentWindow(host, *shared, parameter, parent);
    };
    const auto makePicker = [&host, shared](const QString& parameter, QWidget* parent) {
        return new Picker(host, shared->sheets.picker, parameter, openLines(shared->name, parent),
                          parent);
    };

    std::vector<WindowType> types{{kind.name, kind.menuEntry, makeDocumentWindow},
                                  {.name = kind.sheets.picker.name, .make = makePicker}};
    if (kind.satellites)
        std::ranges::move(kind.satellites(host), std::back_inserter(types));
    return types;
}

} // namespace warehouse

// The pictures that are stored for a note, without their window. They are uploaded elsewhere.
#pragma once

#include "data/sheet.h"

#include <QImage>

namespace warehouse::inspection {

/// The pictures of one subject, such as the packing.
struct PictureList {
    QString window;
    QString title;
    QString sheet;
    QString table;
};

/// Lists the uploads without their bytes, so that it costs the same however large those are.
SheetDefinition uploadSheet(const PictureList& list);
/// The uploads of the document that `parameter` names as "number,kind code".
Sql uploadsOf(const QString& parameter);

/// The picture of the upload `id`. The placeholder stands in if it cannot be read, is no picture,
/// or is too large to decode safely.
QImage readPicture(Database& database, const PictureList& list, const Value& id);

} // namespace warehouse::inspection

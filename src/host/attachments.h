// The files attached to a document, which are kept in the database.
#pragma once

#include "core/host.h"
#include "data/sheet.h"

namespace warehouse {

/// The attachments of the note `lsh` of one kind. Everything here throws Failure.
struct Attachments {
    /// Lists them without their content.
    static SheetDefinition sheet();
    static QByteArray contentOf(Database& database, const Value& id);
    static void remove(Database& database, const Value& id);

    /// The condition that picks them.
    Sql rows() const;
    /// Stores all of the files, or none.
    void add(const Host& host, const QStringList& paths) const;

    QString kind; ///< the tag of the document's kind
    QString lsh;
};

} // namespace warehouse

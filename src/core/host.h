// What the windows need of the application that opens them.
#pragma once

#include "core/partner.h"
#include "core/settings.h"
#include "core/user.h"
#include "core/worksheet.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace warehouse {

/// Handed to every window. It outlives them, and the database outlives it.
class Host {
public:
    /// Throws Failure if the user whom the settings name is no employee.
    Host(Database& database, Settings settings);
    virtual ~Host() = default;
    Q_DISABLE_COPY_MOVE(Host)

    Database& database() const { return m_database; }
    const Settings& settings() const { return m_settings; }
    const User& user() const { return m_user; }

    /// The database's clock, which all workstations share.
    DateTime gf_gettime() const { return m_database.now(); }
    /// The rows that a drop-down offers under `condition`.
    Choices uf_sql_free(const DropDown& dropDown, const Sql& condition) const;
    /// What the text typed into a partner filter may be completed to.
    QStringList uf_auto2a(const Partner& partner, const QString& typed) const;

    /// Asks where to save a spreadsheet, proposing a file name made from `name`, and writes it.
    virtual void uf_dw_to_excelmc(const Worksheet& worksheet, const QString& name) = 0;
    void uf_dw_to_excel(const Worksheet& worksheet) { uf_dw_to_excelmc(worksheet, {}); }

    /// Opens any window that takes a text, such as the attachments `w_sorder_file` or the mail
    /// window `w_emialfs`.
    virtual void openWindow(const QString& name, const QString& parameter) = 0;
    /// Asks for the print options: "mode&range&copies", or nothing when cancelled.
    virtual std::optional<QString> w_print_setup() = 0;
    /// Hands an address to the system's browser or mail program.
    virtual void openAddress(const QUrl& address) = 0;

    QString ckdh;              ///< the number of the note last loaded or saved
    QPointer<QObject> dw_test; ///< the list of the document window last activated

private:
    Database& m_database;
    Settings m_settings;
    User m_user;
};

} // namespace warehouse

// ODBC's handles, each freed with its scope, and the driver's refusals as exceptions.
#pragma once

#include "data/failure.h"
#include "data/value.h"

#include <QVariant>

#include <memory>

namespace warehouse::odbc {

/// What the driver or the server refused, with the SQLSTATE and the server's own number for it.
class Error : public Failure {
public:
    Error(QString state, int code, const QString& text)
        : Failure(text), m_state(std::move(state)), m_code(code)
    {
    }

    const QString& state() const { return m_state; }
    int code() const { return m_code; }

private:
    QString m_state;
    int m_code;
};

/// What the data source's entry in odbc.ini gives for `key`; empty if nothing.
QString entryOf(const QString& dataSource, const QString& key);

/// One handle of ODBC, freed last of all that were allocated from it.
class Handle {
public:
    ~Handle();
    Q_DISABLE_COPY_MOVE(Handle)

    void* get() const { return m_handle; }

protected:
    Handle(short type, const Handle* parent);
    /// Throws the handle's diagnostics unless `result` tells of success.
    void check(short result) const;

private:
    short m_type;
    void* m_handle = nullptr;
};

class Environment : public Handle {
public:
    Environment();
};

/// A connection to a data source, hung up when it goes.
class Link : public Handle {
public:
    /// An empty name or password leaves the data source's own.
    Link(const Environment& environment, const QString& dataSource, const QString& user,
         const QString& password, int loginPatienceSeconds);
    ~Link();
    Q_DISABLE_COPY_MOVE(Link)

    QString serverName() const;
    /// Off while a transaction is open; turning it on again commits.
    void setAutoCommit(bool on);
    void commit();
    void rollBack();
};

/// One statement: prepared once and sent many times, or sent as it is.
class Statement : public Handle {
public:
    explicit Statement(const Link& link);

    void prepare(const QString& text);
    /// The prepared statement, with these parameters bound as Dialect::parameter gives them.
    void execute(const std::vector<QVariant>& parameters);
    /// Sent as plain text, with no cursor and nothing prepared.
    void executeDirect(const QString& text);

    /// The rows changed by a statement that selects nothing.
    int rowsChanged() const;
    /// Moves to the next row of the first result that has columns; false after the last one.
    bool fetch();
    /// A field of the current row; they must be read from left to right.
    Value field(int column, Type type) const;
    void closeCursor();

private:
    void bind(int at, const QVariant& parameter);
    void checkExecuted(short result) const;
    QString textAt(int column) const;
    QByteArray bytesAt(int column) const;

    bool m_isOnResult = false;
    /// What the bound parameters point to, until the next execution.
    std::vector<QVariant> m_bound;
    std::vector<long> m_sizes;
};

} // namespace warehouse::odbc

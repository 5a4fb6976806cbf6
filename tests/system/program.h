// The fixture of the system tests: the real executable, in a home folder of its own.
#pragma once

#include "support/printers.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace warehouse::test {

class Program : public testing::Test {
protected:
    struct Outcome {
        int exitCode; ///< -1 after a crash
        QString output;
        QString errors;
    };

    Program();

    void start(const QStringList& arguments);
    Outcome finish();
    Outcome run(const QStringList& arguments);

    /// Makes a database with the employee 0001, and gives its path.
    QString addDatabase(const QString& name) const;
    void addFile(const QString& name, const QByteArray& content) const;
    /// The content of each file in the home folder; a folder has none.
    QMap<QString, QByteArray> homeContent() const;

    QTemporaryDir home; ///< also the working folder
    QProcessEnvironment environment;

private:
    QTemporaryDir m_caches;
    QProcess m_process;
};

} // namespace warehouse::test

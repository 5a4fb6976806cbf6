// The fixture of the host's tests: the real main window over the sample.
#pragma once

#include "documents/windows/document_window.h"
#include "host/sample/sample.h"
#include "host/workstation.h"
#include "support/dialogs.h"
#include "support/hands.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QFile>

#include <gmock/gmock.h>

namespace warehouse::test {

using testing::ElementsAre;
using testing::IsEmpty;

class Office : public testing::Test {
protected:
    void SetUp() override
    {
        {
            Transaction transaction(database.connection());
            fillWithSample(transaction, database.connection().now());
            transaction.commit();
        }
        host.emplace(database.connection(), Settings());
        show(host->mainWindow());
    }

    /// Throws if the window does not come up.
    template<class Window = QWidget>
    Window& open(const QString& name, const QString& parameter = {})
    {
        host->openWindow(name, parameter);
        settle();
        return control<Window>(host->mainWindow(), name);
    }

    /// Opens a document window and loads the first note that it lists.
    DocumentWindow& openFirstNote(const QString& name)
    {
        auto& window = open<DocumentWindow>(name);
        press(window, "检索");
        click(window.list(), {0, "lsh"});
        return window;
    }

    /// Makes a file in the test's folder and gives its path.
    QString fileWith(const QString& name, const QByteArray& content) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QByteArray contentOf(const QString& name) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    QTemporaryDir folder;
    TestDatabase database;
    MessageBoxes boxes;
    std::optional<Workstation> host;
};

} // namespace warehouse::test

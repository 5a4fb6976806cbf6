// A folder on a file system of its own that has no room left, seen by this process alone.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace warehouse::test {

class FullFolder {
public:
    /// Mounts a small file system over a new folder. Needs the right to mount.
    FullFolder();
    ~FullFolder();
    Q_DISABLE_COPY_MOVE(FullFolder)

    /// Empty if the folder is there; otherwise why not.
    QString whyNot() const { return m_whyNot; }

    /// Writes a file while there is room, and then fills the rest. Gives its path.
    QString fillWith(const QString& name, const QByteArray& content);
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    /// The names of the files in it, beside the one that fills it.
    QStringList files() const;
    QByteArray contentOf(const QString& name) const;

private:
    QTemporaryDir m_folder;
    QString m_whyNot;
};

} // namespace warehouse::test

#include "support/full_folder.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace warehouse::test {
namespace {

const QString filler = "filler";

/// The new mount namespace is this thread's alone, and so nothing outside sees what it mounts.
/// Gives why not, or nothing.
QString mountSmallFileSystem(const QString& folder)
{
    const auto because = [](const char* why) {
        const int error = errno;
        return QString(why).arg(std::strerror(error));
    };
    if (unshare(CLONE_NEWNS) != 0)
        return because("no mount namespace of its own could be made (%1): the test needs root");
    // In a chroot the root is no mount point, and so it cannot be made private.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return because("the mounts could not be made private to the test (%1), as in a chroot");
    if (mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=64k") != 0)
        return because("no small file system could be mounted to fill up (%1)");
    return {};
}

} // namespace

FullFolder::FullFolder() : m_whyNot(mountSmallFileSystem(m_folder.path())) {}

FullFolder::~FullFolder()
{
    if (m_whyNot.isEmpty())
        umount2(QFile::encodeName(m_folder.path()), MNT_DETACH);
}

QString FullFolder::fillWith(const QString& name, const QByteArray& content)
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(content) != content.size())
        qFatal("the small file system has no room for %s", qPrintable(name));
    file.close();

    QFile rest(filePath(filler));
    rest.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    while (rest.write(QByteArray(512, 'x')) > 0) {
    }
    return file.fileName();
}

QStringList FullFolder::files() const
{
    QStringList names = QDir(m_folder.path()).entryList(QDir::Files);
    names.removeOne(filler);
    return names;
}

QByteArray FullFolder::contentOf(const QString& name) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
}

} // namespace warehouse::test

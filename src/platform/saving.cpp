#include "platform/saving.h"

#include "data/database.h"
#include "data/failure.h"

#include <QSaveFile>

#include <unistd.h>

#include <system_error>

namespace warehouse {

// QSaveFile::commit takes no notice of a flush or a sync that fails, and would put what it has,
// perhaps nothing, in place of the earlier file. So both are done and checked before it.
void writeFile(const QString& path, const QByteArray& content)
{
    const auto failure = [&](const QString& reason) {
        return Failure(QString("无法写入 %1：%2").arg(path, reason));
    };
    if (Database::isInUse(path))
        throw failure("这是正在使用的数据库文件");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw failure(file.errorString());
    if (::fsync(file.handle()) != 0)
        throw failure(QString::fromStdString(std::generic_category().message(errno)));
    if (!file.commit())
        throw failure(file.errorString());
}

} // namespace warehouse

#include "platform/saving.h"

#include "data/failure.h"

#include <QSaveFile>

namespace warehouse {

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Failure(QString("无法写入 %1：%2").arg(path, file.errorString()));
}

} // namespace warehouse

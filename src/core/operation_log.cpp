/*
 * Composes one sentence for each action and inserts it with the user's name, id and the database's
 * time. With subject and noun "入库单", number "2403050001" and action "删除", the row reads
 * "入库单编号：2403050001入库单删除。"
 */
#include "core/operation_log.h"

namespace warehouse {

void writeLog(Host& host, const LogWording& wording, const QString& number,
              const QStringList& actions)
{
    tryQuietly(host.database(), [&](Transaction& transaction) {
        for (const QString& action : actions) {
            const QString sentence =
                wording.subject + "编号：" + number + wording.noun + action + "。";
            transaction.execute(
                Sql("INSERT INTO OptLog (actname, logid, begtime, nr) VALUES ({}, {}, {}, {})",
                    host.user().sys_user, host.user().gs_userid, host.gf_gettime(), sentence));
        }
    });
}

} // namespace warehouse

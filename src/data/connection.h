// The driver underneath Database: the embedded one or a server's.
#pragma once

#include "data/dialect.h"
#include "data/failure.h"

namespace warehouse {

/// Someone else has held a lock for longer than we wait.
struct Locked : Failure {
    Locked() : Failure("数据库正被其他用户锁定，请稍后再试。") {}
};

/// The connection is of no more use, and its transaction is gone.
struct ConnectionLost : Failure {
    ConnectionLost() : Failure("与数据库服务器的连接已中断，请稍后再试。") {}
};

/// A statement ran out of the time that the data source allows it, on a connection that still
/// answers. The server has cancelled it, and the transaction is rolled back.
struct TimedOut : Failure {
    TimedOut()
        : Failure("数据库服务器没有在数据源规定的时间（Timeout）内完成这项操作，操作已取消，"
                  "什么也没有保存。请稍后再试。")
    {
    }
};

/// The server does not let this login do it, such as read a table that is there. Its rights may
/// be taken away while the program runs, so any statement may meet this.
struct Forbidden : Failure {
    explicit Forbidden(const QString& reason)
        : Failure("这个登录名无权这样做，请数据库管理员为它授权。\n" + reason)
    {
    }
};

/// Sends statements, and keeps the recent ones prepared.
class Connection {
public:
    virtual ~Connection() = default;
    Q_DISABLE_COPY_MOVE(Connection)

    virtual const Dialect& dialect() const = 0;

    virtual std::vector<Values> select(const Sql& selection, const std::vector<Type>& types) = 0;
    virtual int execute(const Sql& statement) = 0;

    /// Opens a transaction that holds the write lock, or throws and leaves none open.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollBack() noexcept = 0;

protected:
    Connection() = default;

    /// How many statements stay prepared.
    static constexpr std::size_t mostPrepared = 200;

    /// Drivers and SQL functions take a NUL for the end of the text, and drop the rest without a
    /// word.
    static void refuseNul(const Sql& statement);
    /// Lines repeat their header, their order and much of their product. Keeping each such text
    /// once nearly halves the memory of a long list.
    static void shareEqualTexts(Values& row, const Values& above);
};

} // namespace warehouse

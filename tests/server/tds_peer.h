// A Transact-SQL server that only listens: it lets anyone log in unless told not to, answers every
// request with "done" or with the error that it was told to give, and records what arrived. It can
// also be slow to answer, or fall silent as a server behind a dead network does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace warehouse::test {

class TdsPeer {
public:
    /// A parameter of a remote procedure call, its value as it came over the wire.
    struct Parameter {
        QString name;
        int type = 0; ///< of TDS
        QByteArray value;
    };

    /// Listens on a free port of the loopback address.
    TdsPeer();
    ~TdsPeer();
    Q_DISABLE_COPY_MOVE(TdsPeer)

    int port() const { return m_port; }

    /// Answers the next remote procedure call with this error of the server's.
    void refuseNextCall(int number, const QString& text);
    /// Answers every login from now on as a wrong password.
    void refuseLogins();
    /// Answers each remote procedure call whose text holds `fragment` with these rows: their texts
    /// as NVARCHAR, their ints as INT.
    void answerCallsHolding(const QString& fragment, const std::vector<QVariantList>& rows);
    /// Answers the next remote procedure call after this long, unless the client cancels it first.
    void answerNextCallAfter(std::chrono::milliseconds delay);
    /// Reads all from now on and answers nothing, not even a cancel.
    void fallSilent();

    QString user() const;
    QString password() const;
    /// The SQL batches, as text.
    std::vector<QString> batches() const;
    /// The parameters of all remote procedure calls, one after another.
    std::vector<Parameter> parameters() const;

private:
    void serve();
    void converse(int socket);
    void readLogin(const QByteArray& login);
    /// Records the call's parameters, and gives the rows that answer it, if any.
    std::optional<std::vector<QVariantList>> readCall(const QByteArray& call);
    /// Waits as a slow statement does; false if the client cancelled it meanwhile.
    static bool runsToItsEnd(int socket, std::chrono::milliseconds delay);

    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    QString m_user;
    QString m_password;
    std::vector<QString> m_batches;
    std::vector<Parameter> m_parameters;
    std::optional<std::pair<int, QString>> m_refusal;
    std::optional<std::pair<QString, std::vector<QVariantList>>> m_answer;
    bool m_refusesLogins = false;
    std::chrono::milliseconds m_delay{0};
    bool m_isSilent = false;
    std::thread m_thread;
};

} // namespace warehouse::test

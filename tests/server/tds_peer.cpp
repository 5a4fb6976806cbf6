#include "server/tds_peer.h"

#include "data/failure.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <utility>

namespace warehouse::test {
namespace {

enum PacketType : char {
    Batch = 0x01,
    Call = 0x03,
    Reply = 0x04,
    Attention = 0x06, ///< the client cancels what it asked for
    Login = 0x10,
    PreLogin = 0x12
};
constexpr char endOfMessage = 0x01;
constexpr char cancelled = 0x20; ///< the status of the "done" that acknowledges a cancel
constexpr int headerSize = 8;

QString fromUtf16(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

/// Reads little-endian fields of a message, and tells when one runs past its end.
class Reader {
public:
    explicit Reader(const QByteArray& message, qsizetype at = 0) : m_message(message), m_at(at) {}

    bool atEnd() const { return m_at >= m_message.size(); }
    void skip(qsizetype count) { m_at += count; }

    unsigned number(int bytes)
    {
        unsigned value = 0;
        for (int at = 0; at < bytes; ++at)
            value |= unsigned(quint8(take(1).front())) << (8 * at);
        return value;
    }

    QByteArray take(qsizetype count)
    {
        if (count < 0 || m_at + count > m_message.size())
            throw Failure("A message ends too soon");
        m_at += count;
        return m_message.sliced(m_at - count, count);
    }

    QString text(qsizetype characters) { return fromUtf16(take(2 * characters)); }
    QByteArray rest() { return take(m_message.size() - m_at); }

    /// SQL batches and calls start with headers that say nothing of interest here.
    void skipHeaders() { skip(qsizetype(Reader(m_message, m_at).number(4))); }

private:
    const QByteArray& m_message;
    qsizetype m_at;
};

void appendNumber(QByteArray& to, unsigned value, int bytes)
{
    for (int at = 0; at < bytes; ++at)
        to.append(char(value >> (8 * at)));
}

QByteArray utf16(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

/// The end of an answer, with no rows; a call's answer ends with a procedure's.
QByteArray done(char token = char(0xFD), char status = 0)
{
    return QByteArray(1, token) + status + QByteArray(1 + 2 + 8, '\0'); // status, command, rows
}

/// An error of severity 16, and the end of the answer that it failed: a call's, or a login's.
QByteArray error(int number, const QString& text, char end = char(0xFE))
{
    QByteArray body;
    appendNumber(body, unsigned(number), 4);
    body.append("\x01\x10", 2); // state, severity
    appendNumber(body, unsigned(text.size()), 2);
    body.append(utf16(text)).append("\x00\x00", 2); // no server's or procedure's name
    appendNumber(body, 1, 4);                       // the line
    QByteArray token(1, char(0xAA));
    appendNumber(token, unsigned(body.size()), 2);
    return token + body + done(end, 0x02);
}

/// The columns, named c1, c2 and so on, take their types from the first row.
QByteArray rowsOf(const std::vector<QVariantList>& rows)
{
    QByteArray answer(1, char(0x81)); // the columns' description
    const QVariantList& first = rows.empty() ? QVariantList() : rows.front();
    appendNumber(answer, unsigned(first.size()), 2);
    for (int column = 0; column < first.size(); ++column) {
        answer.append("\x00\x00\x00\x00\x01\x00", 6); // no user type; nullable
        if (first[column].typeId() == QMetaType::Int)
            answer.append("\x26\x04", 2); // INTN of 4 bytes
        else
            answer.append("\xE7\x40\x1F\x09\x04\xD0\x00\x34", 8); // NVARCHAR(4000), a collation
        const QString name = QString("c%1").arg(column + 1);
        answer.append(char(name.size())).append(utf16(name));
    }
    for (const QVariantList& row : rows) {
        answer.append(char(0xD1));
        for (const QVariant& field : row) {
            if (field.typeId() == QMetaType::Int) {
                answer.append(char(4));
                appendNumber(answer, unsigned(field.toInt()), 4);
            } else {
                const QByteArray text = utf16(field.toString());
                appendNumber(answer, unsigned(text.size()), 2);
                answer.append(text);
            }
        }
    }
    return answer + done(char(0xFF), 0x01) + done(char(0xFE)); // more to come, and the call's end
}

QByteArray loginAcknowledged()
{
    const QString server = "Microsoft SQL Server";
    QByteArray body("\x01\x74\x00\x00\x04", 5); // the interface, and TDS 7.4
    body.append(char(server.size())).append(utf16(server)).append("\x10\x00\x00\x00", 4);
    QByteArray token(1, char(0xAD));
    appendNumber(token, unsigned(body.size()), 2);
    return token + body + done();
}

/// Version 16, and no encryption.
QByteArray preLoginAnswer()
{
    return {"\x00\x00\x0B\x00\x06\x01\x00\x11\x00\x01\xFF"
            "\x10\x00\x00\x00\x00\x00\x02",
            18};
}

bool readFully(int socket, char* into, qsizetype size)
{
    while (size > 0) {
        const ssize_t got = ::read(socket, into, size);
        if (got <= 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

/// A whole message, which may come in several packets; nothing once the client has gone.
std::optional<std::pair<char, QByteArray>> receive(int socket)
{
    QByteArray message;
    for (;;) {
        std::array<char, headerSize> header{};
        if (!readFully(socket, header.data(), headerSize))
            return std::nullopt;
        const int length = (quint8(header[2]) << 8) | quint8(header[3]);
        QByteArray body(length - headerSize, Qt::Uninitialized);
        if (!readFully(socket, body.data(), body.size()))
            return std::nullopt;
        message += body;
        if ((header[1] & endOfMessage) != 0)
            return std::pair(header[0], message);
    }
}

void send(int socket, const QByteArray& body)
{
    QByteArray packet;
    packet.append(Reply).append(endOfMessage);
    const int length = int(body.size()) + headerSize;
    packet.append(char(length >> 8)).append(char(length)).append("\x00\x00\x01\x00", 4);
    packet += body;
    if (::send(socket, packet.constData(), packet.size(), MSG_NOSIGNAL) != packet.size())
        throw Failure("The client does not listen");
}

/// The value of one parameter, for the types that text, numbers and bytes are sent as.
std::optional<QByteArray> valueOf(Reader& call, int type)
{
    switch (type) {
    case 0xE7: // NVARCHAR
    case 0xA7: // VARCHAR
    case 0xA5: // VARBINARY
    {
        const unsigned largest = call.number(2);
        if (type != 0xA5)
            call.skip(5);        // the collation
        if (largest == 0xFFFF) { // in chunks, after the whole length
            call.skip(8);
            QByteArray value;
            while (const unsigned chunk = call.number(4))
                value += call.take(chunk);
            return value;
        }
        const unsigned length = call.number(2);
        return length == 0xFFFF ? QByteArray() : call.take(length);
    }
    case 0x63: // NTEXT
    {
        call.skip(4 + 5); // the largest length, and the collation
        const unsigned length = call.number(4);
        return length == 0xFFFFFFFF ? QByteArray() : call.take(length);
    }
    case 0x26: // INTN
        call.skip(1);
        return call.take(call.number(1));
    default:
        return std::nullopt;
    }
}

} // namespace

TdsPeer::TdsPeer() : m_listener(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(m_listener, 4) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw Failure("The peer cannot listen");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

TdsPeer::~TdsPeer()
{
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

QString TdsPeer::user() const
{
    const std::lock_guard lock(m_mutex);
    return m_user;
}

QString TdsPeer::password() const
{
    const std::lock_guard lock(m_mutex);
    return m_password;
}

std::vector<QString> TdsPeer::batches() const
{
    const std::lock_guard lock(m_mutex);
    return m_batches;
}

std::vector<TdsPeer::Parameter> TdsPeer::parameters() const
{
    const std::lock_guard lock(m_mutex);
    return m_parameters;
}

void TdsPeer::refuseNextCall(int number, const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_refusal = {number, text};
}

void TdsPeer::refuseLogins()
{
    const std::lock_guard lock(m_mutex);
    m_refusesLogins = true;
}

void TdsPeer::answerCallsHolding(const QString& fragment, const std::vector<QVariantList>& rows)
{
    const std::lock_guard lock(m_mutex);
    m_answer = {fragment, rows};
}

void TdsPeer::answerNextCallAfter(std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_mutex);
    m_delay = delay;
}

void TdsPeer::fallSilent()
{
    const std::lock_guard lock(m_mutex);
    m_isSilent = true;
}

void TdsPeer::serve()
{
    for (int client; (client = ::accept(m_listener, nullptr, nullptr)) >= 0; ::close(client)) {
        try {
            converse(client);
        } catch (const Failure& failure) {
            qWarning("%s", failure.what());
        }
    }
}

void TdsPeer::converse(int socket)
{
    while (const auto message = receive(socket)) {
        const auto& [type, body] = *message;
        if (const std::lock_guard lock(m_mutex); m_isSilent)
            continue;
        if (type == PreLogin) {
            send(socket, preLoginAnswer());
            continue;
        }
        if (type == Login) {
            readLogin(body);
            const std::lock_guard lock(m_mutex);
            if (m_refusesLogins) {
                send(socket,
                     error(18456, QString("Login failed for user '%1'.").arg(m_user), char(0xFD)));
                return;
            }
            send(socket, loginAcknowledged());
            continue;
        }
        std::optional<std::vector<QVariantList>> rows;
        if (type == Call)
            rows = readCall(body);
        if (type == Batch) {
            Reader batch(body);
            batch.skipHeaders();
            const std::lock_guard lock(m_mutex);
            m_batches.push_back(fromUtf16(batch.rest()));
        }
        const auto delay = [&] {
            const std::lock_guard lock(m_mutex);
            return type == Call ? std::exchange(m_delay, {}) : std::chrono::milliseconds();
        }();
        if (type == Attention || !runsToItsEnd(socket, delay)) {
            send(socket, done(char(0xFD), cancelled));
            continue;
        }
        if (type == Call) {
            const std::lock_guard lock(m_mutex);
            if (const auto refusal = std::exchange(m_refusal, std::nullopt)) {
                send(socket, error(refusal->first, refusal->second));
                continue;
            }
        }
        if (rows) {
            send(socket, rowsOf(*rows));
            continue;
        }
        send(socket, done(type == Call ? char(0xFE) : char(0xFD)));
    }
}

/// A server stops a statement when it is cancelled, and acknowledges the cancel at once.
bool TdsPeer::runsToItsEnd(int socket, std::chrono::milliseconds delay)
{
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (delay.count() == 0 || ::poll(&waiting, 1, int(delay.count())) == 0)
        return true;
    receive(socket); // nothing but a cancel may come before the answer
    return false;
}

/// The name and the password, each at the offset and of the length that the fixed part gives.
/// A password's bytes have their halves swapped and are masked.
void TdsPeer::readLogin(const QByteArray& login)
{
    const auto field = [&](int at) {
        Reader lengths(login, at);
        const unsigned offset = lengths.number(2);
        return Reader(login, offset).take(2 * qsizetype(lengths.number(2)));
    };
    QByteArray password = field(44);
    for (char& byte : password) {
        const auto masked = quint8(byte ^ 0xA5);
        byte = char(quint8(masked << 4 | masked >> 4));
    }
    const QByteArray user = field(40);
    const std::lock_guard lock(m_mutex);
    m_user = fromUtf16(user);
    m_password = fromUtf16(password);
}

std::optional<std::vector<QVariantList>> TdsPeer::readCall(const QByteArray& call)
{
    Reader reader(call);
    reader.skipHeaders();
    if (const unsigned nameLength = reader.number(2); nameLength == 0xFFFF)
        reader.skip(2); // a procedure's number
    else
        reader.skip(2 * qsizetype(nameLength));
    reader.skip(2); // options
    std::optional<std::vector<QVariantList>> answer;
    while (!reader.atEnd()) {
        Parameter parameter;
        parameter.name = reader.text(reader.number(1));
        reader.skip(1); // status
        parameter.type = int(reader.number(1));
        const auto value = valueOf(reader, parameter.type);
        if (!value)
            break;
        parameter.value = *value;
        const std::lock_guard lock(m_mutex);
        m_parameters.push_back(parameter);
        if (m_answer && fromUtf16(parameter.value).contains(m_answer->first))
            answer = m_answer->second;
    }
    return answer;
}

} // namespace warehouse::test

#include "data/dead_network.h"

#include <QDir>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace warehouse::sockets {
namespace {

/// Probes after 5 s without a word, every 2 s, and hangs up when 10 s have gone unanswered: what
/// PostgreSQL's driver is told by keepalives_idle=5 keepalives_interval=2 tcp_user_timeout=10000.
constexpr int idleSeconds = 5;
constexpr int probeSeconds = 2;
constexpr int probes = 3;
constexpr unsigned patienceMilliseconds = 10'000;

bool isTcp(int descriptor)
{
    int type = 0;
    socklen_t length = sizeof(type);
    sockaddr_storage address{};
    socklen_t addressLength = sizeof(address);
    return getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) == 0 &&
           type == SOCK_STREAM &&
           getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &addressLength) == 0 &&
           (address.ss_family == AF_INET || address.ss_family == AF_INET6);
}

void set(int descriptor, int level, int option, auto value)
{
    // A socket that takes none of it is left as the driver made it.
    setsockopt(descriptor, level, option, &value, sizeof(value));
}

} // namespace

Open open()
{
    Open found;
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        bool isNumber = false;
        const int descriptor = name.toInt(&isNumber);
        struct stat status{};
        if (isNumber && fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode) &&
            isTcp(descriptor))
            found.emplace(descriptor, status.st_ino);
    }
    return found;
}

void giveUpOnSilence(const Open& before)
{
    for (const auto& socket : open()) {
        if (before.contains(socket))
            continue;
        const int descriptor = socket.first;
        set(descriptor, SOL_SOCKET, SO_KEEPALIVE, 1);
        set(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, idleSeconds);
        set(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, probeSeconds);
        set(descriptor, IPPROTO_TCP, TCP_KEEPCNT, probes);
        set(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, patienceMilliseconds);
    }
}

} // namespace warehouse::sockets

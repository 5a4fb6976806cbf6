// Lets the sockets that a database driver opened notice a network that has gone dead.
#pragma once

#include <set>
#include <utility>

namespace warehouse::sockets {

/// This process's TCP sockets, each as its descriptor and its inode.
using Open = std::set<std::pair<int, unsigned long>>;

Open open();

/// Has each TCP socket open now but not in `before` give up on a peer that answers nothing, not
/// even the system's probes, for about ten seconds, however long a statement may take on a peer
/// that still answers. FreeTDS can be told only how long a whole statement may take.
void giveUpOnSilence(const Open& before);

} // namespace warehouse::sockets

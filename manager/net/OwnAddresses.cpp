// Address choice for the own-address dialog (see OwnAddresses.h). The host name's own
// look-up is not used: on many Linux systems it yields 127.0.1.1, useless to a peer.
#include "net/OwnAddresses.h"

#include <algorithm>

namespace {

bool IsLoopback(std::uint32_t a) { return (a >> 24) == 127; }
bool IsLinkLocal(std::uint32_t a) { return (a >> 16) == 0xA9FE; }

std::string DottedIPv4(std::uint32_t a) {
  return std::to_string(a >> 24) + '.' + std::to_string((a >> 16) & 0xFF) + '.' +
         std::to_string((a >> 8) & 0xFF) + '.' + std::to_string(a & 0xFF);
}

}  // namespace

std::vector<std::string> PeerReachableAddresses(const std::vector<InterfaceAddress>& all) {
  std::vector<std::uint32_t> usable;
  for (const InterfaceAddress& entry : all)
    if (entry.interfaceUp && entry.ipv4 != 0 && !IsLoopback(entry.ipv4))
      usable.push_back(entry.ipv4);
  std::stable_partition(usable.begin(), usable.end(),
                        [](std::uint32_t a) { return !IsLinkLocal(a); });
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < usable.size() && i < OWN_ADDRESSES_SHOWN; ++i)
    shown.push_back(DottedIPv4(usable[i]));
  return shown;
}

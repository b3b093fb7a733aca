// Which of this computer's IPv4 addresses to tell a peer: the ones another machine can
// reach, up to three. Plain C++, no Qt; the dialog gathers the machine's addresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int OWN_ADDRESSES_SHOWN = 3;

struct InterfaceAddress {
  std::uint32_t ipv4;  // host byte order
  bool interfaceUp;    // the interface is up and running
};

// Drops addresses of interfaces that are down, loopback (127/8) and unspecified
// (0.0.0.0) addresses; link-local (169.254/16) ones come after the others; the system's
// order is kept otherwise. At most OWN_ADDRESSES_SHOWN dotted texts.
std::vector<std::string> PeerReachableAddresses(const std::vector<InterfaceAddress>& all);

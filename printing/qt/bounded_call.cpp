#include "printing/bounded_call.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace ostrana {

namespace {

using std::chrono::milliseconds;

// A name look-up is watched in slices of this length, for the deadline and the stop.
constexpr auto kLookUpSlice = milliseconds(20);
// A socket whose listener has no room for one more connection is tried again this often.
constexpr auto kRetryEvery = milliseconds(20);

milliseconds Left(Clock::time_point deadline) {
  return std::chrono::ceil<milliseconds>(deadline - Clock::now());
}

// One address of the server, as connect() takes it.
struct Endpoint {
  sockaddr_storage address{};
  socklen_t length = 0;
};

// The host without the brackets of an IPv6 address.
std::string Unbracketed(const std::string& host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    return host.substr(1, host.size() - 2);
  }
  return host;
}

// A numeric address, which needs no look-up.
bool NumericEndpoint(const std::string& host, int port, Endpoint& endpoint) {
  auto* v4 = reinterpret_cast<sockaddr_in*>(&endpoint.address);
  if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
    endpoint.length = sizeof(sockaddr_in);
    return true;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&endpoint.address);
  if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    endpoint.length = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

// A look-up in flight. When the deadline or the stop ends the wait first, the system may still
// write to it, so it is then left to the system rather than freed.
struct LookUpRequest {
  std::string name;
  std::string service;
  addrinfo hints{};
  gaicb request{};
};

// The addresses of `host`, looked up within the deadline; empty when there are none, with
// `failure` saying why the wait ended early.
std::vector<Endpoint> LookUp(const std::string& host, int port, Clock::time_point deadline,
                             const CallStop* stop, Broken& failure) {
  auto pending = std::make_unique<LookUpRequest>();
  pending->name = host;
  pending->service = std::to_string(port);
  pending->hints.ai_family = AF_UNSPEC;
  pending->hints.ai_socktype = SOCK_STREAM;
  pending->hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
  pending->request.ar_name = pending->name.c_str();
  pending->request.ar_service = pending->service.c_str();
  pending->request.ar_request = &pending->hints;
  gaicb* list[] = {&pending->request};
  if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    failure = Broken::NoServer;
    return {};
  }
  int status = EAI_INPROGRESS;
  while ((status = ::gai_error(&pending->request)) == EAI_INPROGRESS) {
    if (stop != nullptr && stop->Pulled()) {
      failure = Broken::Stopped;
    } else if (Left(deadline) <= milliseconds::zero()) {
      failure = Broken::NoAnswer;
    }
    if (failure != Broken::None) {
      if (::gai_cancel(&pending->request) == EAI_NOTCANCELED) {
        (void)pending.release();  // still the system's
        return {};
      }
      break;
    }
    const auto slice = std::min(kLookUpSlice, Left(deadline));
    const timespec wait{0, static_cast<long>(std::max<long long>(slice.count(), 1)) * 1000000L};
    ::gai_suspend(list, 1, &wait);
  }
  std::vector<Endpoint> endpoints;
  if (failure == Broken::None && status == 0) {
    for (const addrinfo* a = pending->request.ar_result; a != nullptr; a = a->ai_next) {
      Endpoint endpoint;
      std::memcpy(&endpoint.address, a->ai_addr, a->ai_addrlen);
      endpoint.length = a->ai_addrlen;
      endpoints.push_back(endpoint);
    }
  }
  if (pending->request.ar_result != nullptr) {
    ::freeaddrinfo(pending->request.ar_result);
  }
  if (failure == Broken::None && endpoints.empty()) {
    failure = Broken::NoServer;  // no such host
  }
  return endpoints;
}

// Errors that mean nothing takes connections there.
bool NoServerThere(int error) {
  switch (error) {
    case ECONNREFUSED:
    case ENOENT:
    case ENOTDIR:
    case ENOTSOCK:
    case EACCES:
    case EPERM:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EADDRNOTAVAIL:
    case EAFNOSUPPORT:
    case EPROTOTYPE:
      return true;
    default:
      return false;
  }
}

}  // namespace

CallStop::CallStop() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CallStop::~CallStop() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

void CallStop::Pull() {
  pulled_ = true;
  const std::uint64_t one = 1;
  (void)!::write(fd_, &one, sizeof(one));
}

QString ServerAddress::Shown() const {
  return QString::fromLocal8Bit(ForLibcups().c_str());
}

std::string ServerAddress::ForLibcups() const {
  if (IsSocket()) {
    return server;
  }
  const bool ipv6 = server.find(':') != std::string::npos && server.front() != '[';
  return (ipv6 ? "[" + server + "]" : server) + ":" + std::to_string(port);  // "[::1]:631"
}

ServerConnection::ServerConnection(ServerAddress address, Clock::time_point deadline,
                                   const CallStop* stop)
    : address_(std::move(address)), deadline_(deadline), stop_(stop) {}

ServerConnection::~ServerConnection() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool ServerConnection::Fail(Broken failure) {
  if (failure_ == Broken::None) {
    failure_ = failure;
  }
  return false;
}

bool ServerConnection::WaitFor(short events) {
  for (;;) {
    if (stop_ != nullptr && stop_->Pulled()) {
      return Fail(Broken::Stopped);
    }
    const milliseconds left = Left(deadline_);
    if (left <= milliseconds::zero()) {
      return Fail(Broken::NoAnswer);
    }
    pollfd fds[2] = {{fd_, events, 0}, {stop_ != nullptr ? stop_->Fd() : -1, POLLIN, 0}};
    const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), INT_MAX)));
    if (ready < 0 && errno != EINTR) {
      return Fail(Broken::Closed);
    }
    if (fds[1].revents != 0) {
      return Fail(Broken::Stopped);
    }
    if (ready > 0 && fds[0].revents != 0) {
      return true;  // ready, or broken: the operation that follows finds out which
    }
  }
}

bool ServerConnection::ConnectTo(int family, const void* address, unsigned length) {
  const auto* socketAddress = static_cast<const sockaddr*>(address);
  for (;;) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) {
      return Fail(Broken::NoServer);
    }
    if (::connect(fd_, socketAddress, length) == 0) {
      return true;
    }
    const int error = errno;
    if (error == EAGAIN && family == AF_UNIX) {
      // The listener has no room for one more connection now: a server too busy to answer.
      if (Left(deadline_) <= milliseconds::zero()) {
        return Fail(Broken::NoAnswer);
      }
      if (stop_ != nullptr && stop_->Pulled()) {
        return Fail(Broken::Stopped);
      }
      pollfd none{stop_ != nullptr ? stop_->Fd() : -1, POLLIN, 0};
      ::poll(&none, 1, static_cast<int>(std::min(kRetryEvery, Left(deadline_)).count()));
      continue;
    }
    if (error != EINPROGRESS) {
      return Fail(NoServerThere(error) ? Broken::NoServer : Broken::Closed);
    }
    if (!WaitFor(POLLOUT)) {
      return false;
    }
    int result = 0;
    socklen_t resultLength = sizeof(result);
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &result, &resultLength) != 0) {
      result = errno;
    }
    if (result == 0) {
      return true;
    }
    return Fail(NoServerThere(result) ? Broken::NoServer : Broken::Closed);
  }
}

bool ServerConnection::Open() {
  if (stop_ != nullptr && stop_->Pulled()) {
    return Fail(Broken::Stopped);
  }
  if (Left(deadline_) <= milliseconds::zero()) {
    return Fail(Broken::NoAnswer);
  }
  if (address_.IsSocket()) {
    sockaddr_un socketAddress{};
    if (address_.server.size() >= sizeof(socketAddress.sun_path)) {
      return Fail(Broken::NoServer);
    }
    socketAddress.sun_family = AF_UNIX;
    std::memcpy(socketAddress.sun_path, address_.server.data(), address_.server.size());
    return ConnectTo(AF_UNIX, &socketAddress, sizeof(socketAddress));
  }
  const std::string host = Unbracketed(address_.server);
  std::vector<Endpoint> endpoints(1);
  if (!NumericEndpoint(host, address_.port, endpoints[0])) {
    Broken failure = Broken::None;
    endpoints = LookUp(host, address_.port, deadline_, stop_, failure);
    if (endpoints.empty()) {
      return Fail(failure);
    }
  }
  // The first address that takes the connection; the last one's failure otherwise.
  for (const Endpoint& endpoint : endpoints) {
    failure_ = Broken::None;
    if (ConnectTo(endpoint.address.ss_family, &endpoint.address, endpoint.length)) {
      return true;
    }
    if (failure_ != Broken::NoServer) {
      return false;  // the deadline or the stop: no time for another address
    }
  }
  return false;
}

bool ServerConnection::Send(const char* data, std::size_t size) {
  while (size > 0) {
    if (failure_ != Broken::None || !WaitFor(POLLOUT)) {
      return false;
    }
    const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        continue;
      }
      return Fail(Broken::Closed);
    }
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return failure_ == Broken::None;
}

ssize_t ServerConnection::Receive(char* data, std::size_t size) {
  for (;;) {
    // The deadline is looked at before every read, so that a reply coming a byte at a time ends
    // with it too. A connection that the server broke off while it was sent to may still hold
    // its reply.
    if (failure_ == Broken::NoAnswer || failure_ == Broken::Stopped || !WaitFor(POLLIN)) {
      return -1;
    }
    const ssize_t got = ::recv(fd_, data, size, 0);
    if (got >= 0) {
      return got;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      Fail(Broken::Closed);
      return -1;
    }
  }
}

}  // namespace ostrana

#include "support/fake_print_server.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ostrana::testing {

namespace {

using Clock = std::chrono::steady_clock;

// How long the loop waits for anything before it looks at its stop flag again.
constexpr int kPollMilliseconds = 20;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

sockaddr_un UnixAddress(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
    throw std::runtime_error("socket path too long: " + path.toStdString());
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  return address;
}

// A relayed write that the peer does not take within this time is dropped with the connection.
void SetSendTimeout(int fd) {
  const timeval timeout{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
}

bool SendAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
    if (sent <= 0) {
      return false;
    }
    data += sent;
    size -= sent;
  }
  return true;
}

}  // namespace

// What a fake server does with each connection it takes.
enum class Behaviour { Silent, Relay, Close, Greet, Trickle, Answer };

// The secure-shell server's greeting: what answers when the address is some other server's.
constexpr char kGreeting[] = "SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n";
// The head of a print server's reply that promises far more than ever comes.
constexpr char kTrickledReply[] =
    "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 1000000\r\n\r\n"
    "\x02\x00\x00\x00\x00\x00\x00\x01\x01";

class FakePrintServer::Loop {
 public:
  Loop(Transport transport, Behaviour behaviour, QString relayTarget,
       std::chrono::milliseconds delay, int silentFrom, QByteArray answer = {})
      : behaviour_(behaviour),
        answer_(std::move(answer)),
        relayTarget_(std::move(relayTarget)),
        delay_(delay),
        silentFrom_(silentFrom) {
    if (transport == Transport::Tcp) {
      listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (listener_ < 0) {
        Fail("socket");
      }
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = 0;
      if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Fail("bind 127.0.0.1");
      }
      socklen_t length = sizeof(address);
      if (::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Fail("getsockname");
      }
      address_ = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
    } else {
      if (!folder_.isValid()) {
        throw std::runtime_error("cannot make a folder for the socket");
      }
      address_ = folder_.filePath(QStringLiteral("print.sock"));
      listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (listener_ < 0) {
        Fail("socket");
      }
      const sockaddr_un address = UnixAddress(address_);
      if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Fail("bind " + address_.toStdString());
      }
    }
    if (::listen(listener_, 64) != 0) {
      Fail("listen");
    }
    thread_ = std::thread([this] { Run(); });
  }

  ~Loop() {
    stop_ = true;
    thread_.join();
    for (const Link& link : links_) {
      CloseLink(link);
    }
    ::close(listener_);
  }

  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  const QString& Address() const { return address_; }
  // Set before the first connection is taken.
  void SilentFromRequest(int request) { silentFromRequest_ = request; }
  int Connections() const { return connections_; }
  long long BytesReceived() const { return bytes_; }
  int Requests() const { return requests_; }

  // Waits until `done` holds, looking again after each pass of the loop; false when `timeout`
  // passes first.
  template <typename Condition>
  bool WaitFor(std::chrono::milliseconds timeout, Condition done) const {
    std::unique_lock lock(mutex_);
    return passed_.wait_for(lock, timeout, done);
  }

  // Waits for a pass of the loop that began after this call and ended with no connection open
  // and none waiting to be taken.
  bool WaitUntilIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The pass under way may have looked at the sockets before this call.
    const long long after = passes_ + 1;
    return passed_.wait_for(lock, timeout, [&] { return idlePass_ > after; });
  }

 private:
  struct Link {
    int client = -1;
    int server = -1;  // -1: silent
    Clock::time_point release;
    std::size_t trickled = 0;  // the bytes of the trickled reply sent so far
    std::string head;          // the head of the client's request under way, as far as it came
    long long bodyLeft = -1;   // the bytes of its body still to come; -1: in the head
  };

  // Counts the whole requests in what a client sent: each an HTTP head, then as many bytes as
  // its Content-Length says.
  void CountRequests(Link& link, const char* data, std::size_t size) {
    while (size > 0) {
      if (link.bodyLeft < 0) {
        link.head.push_back(*data++);
        --size;
        if (link.head.size() >= 4 && link.head.compare(link.head.size() - 4, 4, "\r\n\r\n") == 0) {
          link.bodyLeft = ContentLength(link.head);
          link.head.clear();
        }
      } else {
        const auto taken = static_cast<std::size_t>(
            std::min<long long>(link.bodyLeft, static_cast<long long>(size)));
        link.bodyLeft -= static_cast<long long>(taken);
        data += taken;
        size -= taken;
      }
      if (link.bodyLeft == 0) {
        ++requests_;
        link.bodyLeft = -1;
      }
    }
  }

  // The Content-Length of an HTTP head; 0 without one.
  static long long ContentLength(std::string head) {
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string field = "\r\ncontent-length:";
    const std::size_t at = head.find(field);
    return at == std::string::npos ? 0 : std::atoll(head.c_str() + at + field.size());
  }

  static void CloseLink(const Link& link) {
    ::close(link.client);
    if (link.server >= 0) {
      ::close(link.server);
    }
  }

  void Accept() {
    for (;;) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) {
        return;
      }
      const int number = ++connections_;
      Link link;
      link.client = client;
      link.release = Clock::now() + delay_;
      switch (behaviour_) {
        case Behaviour::Close:
          ::close(client);
          continue;
        case Behaviour::Greet:
          SendAll(client, kGreeting, sizeof(kGreeting) - 1);
          break;
        case Behaviour::Relay:
          if (silentFrom_ == 0 || number < silentFrom_) {
            link.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un target = UnixAddress(relayTarget_);
            if (link.server < 0 ||
                ::connect(link.server, reinterpret_cast<const sockaddr*>(&target),
                          sizeof(target)) != 0) {
              CloseLink(link);
              continue;
            }
            SetSendTimeout(link.server);
            SetSendTimeout(link.client);
          }
          break;
        case Behaviour::Silent:
        case Behaviour::Trickle:
        case Behaviour::Answer:
          break;
      }
      links_.push_back(link);
    }
  }

  // The next byte of the trickled reply, once its time has come; the reply's head is followed by
  // the start of an IPP message that never ends.
  void Trickle(Link& link, Clock::time_point now) {
    if (now < link.release) {
      return;
    }
    const std::size_t length = sizeof(kTrickledReply) - 1;
    const char next = link.trickled < length ? kTrickledReply[link.trickled] : '\0';
    if (::send(link.client, &next, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
      ++link.trickled;
    }
    link.release = now + delay_;
  }

  // Moves what is waiting on `from` to `to` (dropped when `to` is -1); false when the
  // connection is over. What the client sends is counted.
  bool Pass(Link& link, int from, int to) {
    char buffer[65536];
    const ssize_t got = ::recv(from, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      return false;
    }
    if (got < 0) {
      return true;
    }
    if (from == link.client) {
      // A client sends its next request once the last is answered: no piece holds two.
      if (silentFromRequest_ > 0 && requests_ + 1 >= silentFromRequest_) {
        to = -1;
      }
      bytes_ += got;
      CountRequests(link, buffer, static_cast<std::size_t>(got));
    }
    return to < 0 || SendAll(to, buffer, got);
  }

  void Run() {
    while (!stop_) {
      const Clock::time_point now = Clock::now();
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      std::vector<Link*> owners{nullptr};
      for (Link& link : links_) {
        fds.push_back({link.client, POLLIN, 0});
        owners.push_back(&link);
        if (link.server >= 0 && now >= link.release) {
          fds.push_back({link.server, POLLIN, 0});
          owners.push_back(&link);
        }
      }
      if (::poll(fds.data(), fds.size(), kPollMilliseconds) < 0 && errno != EINTR) {
        return;
      }
      if (behaviour_ == Behaviour::Trickle) {
        for (Link& link : links_) {
          Trickle(link, Clock::now());
        }
      }
      std::vector<Link*> over;
      for (size_t i = 1; i < fds.size(); ++i) {
        if (fds[i].revents == 0) {
          continue;
        }
        Link& link = *owners[i];
        const bool fromClient = fds[i].fd == link.client;
        bool open = fromClient ? Pass(link, link.client, link.server)
                               : Pass(link, link.server, link.client);
        if (open && fromClient && behaviour_ == Behaviour::Answer) {
          // The canned answer to the first of the request, and the end of the connection.
          SendAll(link.client, answer_.constData(), answer_.size());
          open = false;
        }
        if (!open) {
          over.push_back(&link);
        }
      }
      links_.remove_if([&](const Link& link) {
        for (const Link* done : over) {
          if (done == &link) {
            CloseLink(link);
            return true;
          }
        }
        return false;
      });
      if (fds[0].revents != 0) {
        Accept();
      }
      {
        const std::lock_guard lock(mutex_);
        ++passes_;
        if (links_.empty() && fds[0].revents == 0) {
          idlePass_ = passes_;
        }
      }
      passed_.notify_all();
    }
  }

  QTemporaryDir folder_;
  QString address_;
  const Behaviour behaviour_;
  const QByteArray answer_;    // for an answering server
  const QString relayTarget_;  // for a relay
  const std::chrono::milliseconds delay_;
  const int silentFrom_;
  int silentFromRequest_ = 0;
  int listener_ = -1;
  std::list<Link> links_;  // only the loop's thread touches these
  std::atomic<int> connections_{0};
  std::atomic<long long> bytes_{0};
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable passed_;  // after each pass of the loop
  long long passes_ = 0;                    // the passes ended so far
  long long idlePass_ = 0;                  // the last of them that ended idle
  std::thread thread_;
};

std::unique_ptr<FakePrintServer> FakePrintServer::Silent(Transport transport) {
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(std::make_unique<Loop>(
      transport, Behaviour::Silent, QString(), std::chrono::milliseconds::zero(), 0)));
}

std::unique_ptr<FakePrintServer> FakePrintServer::Closing(Transport transport) {
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(std::make_unique<Loop>(
      transport, Behaviour::Close, QString(), std::chrono::milliseconds::zero(), 0)));
}

std::unique_ptr<FakePrintServer> FakePrintServer::Garbage(Transport transport) {
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(std::make_unique<Loop>(
      transport, Behaviour::Greet, QString(), std::chrono::milliseconds::zero(), 0)));
}

std::unique_ptr<FakePrintServer> FakePrintServer::Trickle(Transport transport,
                                                          std::chrono::milliseconds every) {
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(
      std::make_unique<Loop>(transport, Behaviour::Trickle, QString(), every, 0)));
}

std::unique_ptr<FakePrintServer> FakePrintServer::Answering(Transport transport,
                                                            QByteArray answer) {
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(
      std::make_unique<Loop>(transport, Behaviour::Answer, QString(),
                             std::chrono::milliseconds::zero(), 0, std::move(answer))));
}

std::unique_ptr<FakePrintServer> FakePrintServer::Relay(const QString& target,
                                                        std::chrono::milliseconds delay,
                                                        int silentFrom, int silentFromRequest) {
  auto loop = std::make_unique<Loop>(Transport::Tcp, Behaviour::Relay, target, delay, silentFrom);
  loop->SilentFromRequest(silentFromRequest);
  return std::unique_ptr<FakePrintServer>(new FakePrintServer(std::move(loop)));
}

FakePrintServer::FakePrintServer(std::unique_ptr<Loop> loop) : loop_(std::move(loop)) {}

FakePrintServer::~FakePrintServer() = default;

QString FakePrintServer::Address() const {
  return loop_->Address();
}

int FakePrintServer::Connections() const {
  return loop_->Connections();
}

long long FakePrintServer::BytesReceived() const {
  return loop_->BytesReceived();
}

int FakePrintServer::Requests() const {
  return loop_->Requests();
}

bool FakePrintServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
  return loop_->WaitFor(timeout, [&] { return loop_->Connections() >= count; });
}

bool FakePrintServer::WaitForRequests(int count, std::chrono::milliseconds timeout) const {
  return loop_->WaitFor(timeout, [&] { return loop_->Requests() >= count; });
}

bool FakePrintServer::WaitUntilIdle(std::chrono::milliseconds timeout) const {
  return loop_->WaitUntilIdle(timeout);
}

int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    Fail("socket");
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const bool bound =
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  const int error = errno;
  ::close(fd);
  if (!bound) {
    errno = error;
    Fail("bind on 127.0.0.1");
  }
  return ntohs(address.sin_port);
}

ScopedClientServer::ScopedClientServer(const QString& address) {
  cupsSetServer(nullptr);  // forgets a port that an earlier server named
  cupsSetServer(QFile::encodeName(address).constData());
}

ScopedClientServer::~ScopedClientServer() {
  cupsSetServer(nullptr);
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const QByteArray& value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
  if (value.isNull()) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  if (wasSet_) {
    qputenv(name_, was_);
  } else {
    qunsetenv(name_);
  }
}

NoLocalDefaultPrinter::NoLocalDefaultPrinter()
    : lpdest_("LPDEST", QByteArray()),
      printer_("PRINTER", QByteArray()),
      home_("HOME", QFile::encodeName(empty_.path())),
      serverRoot_("CUPS_SERVERROOT", QFile::encodeName(empty_.path())) {}

}  // namespace ostrana::testing

namespace ostrana::testing {

QByteArray IppAnswer::Reply() const {
  ipp_t* response = ippNew();
  ippSetVersion(response, 2, 0);
  ippSetStatusCode(response, static_cast<ipp_status_t>(status));
  ippSetRequestId(response, 1);
  ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr,
               "utf-8");
  ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language",
               nullptr, "en");
  if (!statusMessage.isNull()) {
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                 statusMessage.constData());
  }
  for (const QByteArray& name : printerNames) {
    ippAddSeparator(response);
    ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr,
                 name.constData());
    ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", printerState);
    if (!stateMessage.isNull()) {
      ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-state-message", nullptr,
                   stateMessage.constData());
    }
    if (!mediaDefault.isEmpty()) {
      ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                   mediaDefault.constData());
    }
  }
  QByteArray body;
  const auto append = [](void* context, ipp_uchar_t* buffer, size_t length) -> ssize_t {
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                              static_cast<qsizetype>(length));
    return static_cast<ssize_t>(length);
  };
  ipp_state_t state = IPP_STATE_IDLE;
  do {
    state = ippWriteIO(&body, append, 1, nullptr, response);
  } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
  ippDelete(response);
  if (state != IPP_STATE_DATA) {
    throw std::runtime_error("cannot encode the IPP answer");
  }
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace ostrana::testing

// Print servers that misbehave, for tests of the printing code's time limits and of how each
// failure is worded: one that takes connections and never answers (a hung scheduler, or one whose
// replies are lost); one that closes each connection as soon as it has taken it; one that answers
// as some other kind of server does; one that gives every request one answer of the test's own;
// one that answers like a print server but a byte at a time,
// never finishing; and a relay in front of the private scheduler that holds each connection's
// replies back for a while, and may fall silent from some connection on. Each runs on a thread of
// its own, listens only on the loopback address or a Unix socket in a private folder, and stops
// when destroyed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

namespace ostrana::testing {

class FakePrintServer {
 public:
  enum class Transport { Tcp, UnixSocket };

  // Takes every connection and reads what is sent, but never answers.
  static std::unique_ptr<FakePrintServer> Silent(Transport transport);
  // Takes every connection and closes it at once, unread.
  static std::unique_ptr<FakePrintServer> Closing(Transport transport);
  // Greets every connection as a secure-shell server does, and reads what is sent.
  static std::unique_ptr<FakePrintServer> Garbage(Transport transport);
  // Reads the start of every request, answers it with `answer` and closes the connection.
  static std::unique_ptr<FakePrintServer> Answering(Transport transport, QByteArray answer);
  // Reads what is sent and answers with the head of a print server's reply that announces a long
  // body, one byte every `every`, for as long as the connection lasts.
  static std::unique_ptr<FakePrintServer> Trickle(Transport transport,
                                                  std::chrono::milliseconds every);
  // Relays each connection on 127.0.0.1 to the Unix socket `target`, holding the replies back
  // for `delay` from the moment the connection is taken. From connection number `silentFrom` on
  // (the first is 1; 0: never) a connection is taken and read but neither relayed nor answered.
  // From whole request number `silentFromRequest` on (counted over all connections; 0: never),
  // what clients send is read but not relayed, so it is never answered.
  static std::unique_ptr<FakePrintServer> Relay(const QString& target,
                                                std::chrono::milliseconds delay, int silentFrom = 0,
                                                int silentFromRequest = 0);

  ~FakePrintServer();
  FakePrintServer(const FakePrintServer&) = delete;
  FakePrintServer& operator=(const FakePrintServer&) = delete;

  // Where clients reach it, as CUPS_SERVER and cupsSetServer take it: "127.0.0.1:PORT", or the
  // socket's path.
  QString Address() const;
  // The connections taken so far, and the bytes clients sent on them.
  int Connections() const;
  long long BytesReceived() const;
  // The whole requests clients sent on them: each an HTTP head and the body its Content-Length
  // announces.
  int Requests() const;

  // Each wait ends as soon as its condition holds; false when `timeout` passes first.
  // Until `count` connections have been taken.
  bool WaitForConnections(int count, std::chrono::milliseconds timeout = kWait) const;
  // Until clients have sent `count` whole requests.
  bool WaitForRequests(int count, std::chrono::milliseconds timeout = kWait) const;
  // Until every connection taken so far, and every one still waiting to be taken, is over, all
  // that its client sent read. Once the clients are done, Connections() and BytesReceived() then
  // say all they ever sent.
  bool WaitUntilIdle(std::chrono::milliseconds timeout = kWait) const;

  static constexpr std::chrono::milliseconds kWait{20000};

  class Loop;

 private:
  explicit FakePrintServer(std::unique_ptr<Loop> loop);

  std::unique_ptr<Loop> loop_;
};

// A print server's whole HTTP reply carrying one IPP response, for FakePrintServer::Answering: its
// status, its status message (none when null), and one printer group for each name with the
// queue's state, its state message (none when null) and its default paper. The texts go as
// bytes, whatever they hold.
struct IppAnswer {
  int status = 0x0000;  // successful-ok
  QByteArray statusMessage;
  QList<QByteArray> printerNames;
  int printerState = 3;  // idle
  QByteArray stateMessage;
  QByteArray mediaDefault;  // a PWG media name; none when empty

  QByteArray Reply() const;
};

// A port on 127.0.0.1 that nothing listens on, free again once this returns: a print server that
// refuses connections.
int ClosedPort();

// Points libcups on the calling thread at `address` (as cupsSetServer takes it) for this object's
// life; afterwards that thread's libcups reads its server afresh (CUPS_SERVER, client.conf).
class ScopedClientServer {
 public:
  explicit ScopedClientServer(const QString& address);
  ~ScopedClientServer();
  ScopedClientServer(const ScopedClientServer&) = delete;
  ScopedClientServer& operator=(const ScopedClientServer&) = delete;
};

// Sets an environment variable (or unsets it, for a null value) for this object's life.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const QByteArray& value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray was_;
};

// No default printer of the user's own for this object's life: no LPDEST or PRINTER, and no
// lpoptions file of the user's or of the system's, so that looking the default up asks the print
// server.
class NoLocalDefaultPrinter {
 public:
  NoLocalDefaultPrinter();

 private:
  QTemporaryDir empty_;
  ScopedEnvironmentVariable lpdest_;
  ScopedEnvironmentVariable printer_;
  ScopedEnvironmentVariable home_;
  ScopedEnvironmentVariable serverRoot_;
};

}  // namespace ostrana::testing

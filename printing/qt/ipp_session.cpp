#include "ipp_session.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace ostrana {

namespace {

// A reply whose head or body grows past these is no print server's.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 64 * 1024 * 1024;
// A document is sent in pieces of this size.
constexpr qint64 kDocumentPiece = 64 * 1024;

ServerStatus StatusOf(ServerOutcome outcome, QString said = {}) {
  return {outcome, std::move(said)};
}

// How a broken connection reads to the user.
ServerStatus FailureOf(Broken broken) {
  switch (broken) {
    case Broken::NoServer:
      return StatusOf(ServerOutcome::NotRunning);
    case Broken::Closed:
      return StatusOf(ServerOutcome::Closed);
    case Broken::None:
    case Broken::NoAnswer:
    case Broken::Stopped:
      break;
  }
  return StatusOf(ServerOutcome::NoAnswer);
}

// The IPP message as bytes, through libcups's encoder.
QByteArray Encoded(ipp_t* message) {
  QByteArray bytes;
  ippSetState(message, IPP_STATE_IDLE);
  const auto append = [](void* context, ipp_uchar_t* buffer, size_t length) -> ssize_t {
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                              static_cast<qsizetype>(length));
    return static_cast<ssize_t>(length);
  };
  ipp_state_t state = IPP_STATE_IDLE;
  do {
    state = ippWriteIO(&bytes, append, 1, nullptr, message);
  } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
  return state == IPP_STATE_DATA ? bytes : QByteArray();
}

// The IPP message in `bytes`, through libcups's decoder; null when they hold none.
IppMessage Decoded(const QByteArray& bytes) {
  struct Source {
    const QByteArray& bytes;
    qsizetype at = 0;
  } source{bytes};
  const auto take = [](void* context, ipp_uchar_t* buffer, size_t length) -> ssize_t {
    auto* from = static_cast<Source*>(context);
    const qsizetype n =
        std::min<qsizetype>(static_cast<qsizetype>(length), from->bytes.size() - from->at);
    std::memcpy(buffer, from->bytes.constData() + from->at, static_cast<size_t>(n));
    from->at += n;
    return n;
  };
  IppMessage message(ippNew(), &ippDelete);
  ipp_state_t state = IPP_STATE_IDLE;
  do {
    state = ippReadIO(&source, take, 1, nullptr, message.get());
  } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
  if (state != IPP_STATE_DATA) {
    return IppMessage(nullptr, &ippDelete);
  }
  return message;
}

// One HTTP reply read from the connection: its status line and headers, then its body.
class ReplyReader {
 public:
  explicit ReplyReader(ServerConnection& connection) : connection_(connection) {}

  // Reads the head of the final reply (any "100 Continue" before it is passed over). On failure
  // `failure` says how it went wrong.
  bool ReadHead() {
    for (;;) {
      if (!ReadHeadOnce()) {
        return false;
      }
      if (status_ != 100) {
        return true;
      }
    }
  }

  // Reads the body as the head frames it.
  bool ReadBody(QByteArray& body) {
    if (chunked_) {
      return ReadChunked(body);
    }
    if (length_) {
      if (*length_ > kMaxBodyBytes) {
        return NotHttp();
      }
      return ReadExactly(*length_, body);
    }
    // Neither: the body runs to the end of the connection.
    while (Fill(true)) {
      if (buffer_.size() > kMaxBodyBytes) {
        return NotHttp();
      }
    }
    if (failure.outcome != ServerOutcome::Ok) {
      return false;
    }
    body = std::exchange(buffer_, {});
    return true;
  }

  int Status() const { return status_; }
  const QByteArray& ContentType() const { return contentType_; }
  // Whether anything of a reply came at all.
  bool HeardAnything() const { return heard_; }
  // Whether the connection may carry the next request: the reply was framed and the server did
  // not close it.
  bool KeepsConnection() const { return (chunked_ || length_) && !closing_; }

  ServerStatus failure;

 private:
  bool NotHttp() {
    failure = StatusOf(ServerOutcome::NotAPrintServer);
    return false;
  }

  // Reads more into the buffer; false at the end of the connection (`endIsFine`: the end is the
  // end of the body) or on failure.
  bool Fill(bool endIsFine = false) {
    char piece[16 * 1024];
    const ssize_t got = connection_.Receive(piece, sizeof(piece));
    if (got > 0) {
      buffer_.append(piece, got);
      heard_ = true;
      return true;
    }
    if (got < 0) {
      failure = FailureOf(connection_.Failure());
    } else if (!endIsFine) {
      failure = StatusOf(ServerOutcome::Closed);
    }
    return false;
  }

  // One line of the head, without its line end.
  bool ReadLine(QByteArray& line) {
    for (;;) {
      const qsizetype end = buffer_.indexOf('\n');
      if (end >= 0) {
        line = buffer_.left(end);
        if (line.endsWith('\r')) {
          line.chop(1);
        }
        buffer_.remove(0, end + 1);
        return true;
      }
      if (buffer_.size() > kMaxHeadBytes) {
        return NotHttp();
      }
      // What has come must be able to begin an HTTP reply.
      if (atStatusLine_ && !QByteArrayLiteral("HTTP/").startsWith(buffer_.left(5))) {
        return NotHttp();
      }
      if (!Fill()) {
        return false;
      }
    }
  }

  bool ReadHeadOnce() {
    atStatusLine_ = true;
    QByteArray line;
    if (!ReadLine(line)) {
      return false;
    }
    atStatusLine_ = false;
    // "HTTP/1.1 200 OK"
    const QList<QByteArray> parts = line.split(' ');
    bool numeric = false;
    const int status = parts.size() >= 2 ? parts[1].toInt(&numeric) : 0;
    if (!line.startsWith("HTTP/1.") || !numeric || parts[1].size() != 3) {
      return NotHttp();
    }
    status_ = status;
    length_.reset();
    chunked_ = false;
    contentType_.clear();
    qsizetype headBytes = line.size();
    for (;;) {
      if (!ReadLine(line)) {
        return false;
      }
      headBytes += line.size();
      if (headBytes > kMaxHeadBytes) {
        return NotHttp();
      }
      if (line.isEmpty()) {
        return true;
      }
      const qsizetype colon = line.indexOf(':');
      if (colon <= 0) {
        return NotHttp();
      }
      const QByteArray name = line.left(colon).trimmed().toLower();
      const QByteArray value = line.mid(colon + 1).trimmed();
      if (name == "content-length") {
        bool ok = false;
        const qlonglong length = value.toLongLong(&ok);
        if (!ok || length < 0) {
          return NotHttp();
        }
        length_ = length;
      } else if (name == "transfer-encoding") {
        chunked_ = value.toLower().contains("chunked");
      } else if (name == "content-type") {
        contentType_ = value.toLower();
      } else if (name == "connection") {
        closing_ = value.toLower().contains("close");
      }
    }
  }

  bool ReadExactly(qint64 length, QByteArray& into) {
    while (buffer_.size() < length) {
      if (!Fill()) {
        return false;
      }
    }
    into.append(buffer_.left(length));
    buffer_.remove(0, length);
    return true;
  }

  bool ReadChunked(QByteArray& body) {
    for (;;) {
      QByteArray line;
      if (!ReadLine(line)) {
        return false;
      }
      bool ok = false;
      const qlonglong size = line.split(';').first().trimmed().toLongLong(&ok, 16);
      if (!ok || size < 0 || body.size() + size > kMaxBodyBytes) {
        return NotHttp();
      }
      if (size == 0) {
        // The trailer, to its empty line.
        do {
          if (!ReadLine(line)) {
            return false;
          }
        } while (!line.isEmpty());
        return true;
      }
      if (!ReadExactly(size, body) || !ReadLine(line)) {
        return false;
      }
    }
  }

  ServerConnection& connection_;
  QByteArray buffer_;
  bool atStatusLine_ = false;
  int status_ = 0;
  std::optional<qint64> length_;
  bool chunked_ = false;
  QByteArray contentType_;
  bool heard_ = false;
  bool closing_ = false;
};

// The request's head, as the server expects a client's.
QByteArray RequestHead(const ServerAddress& address, const QByteArray& resource, qint64 length) {
  const QByteArray host =
      address.IsSocket() ? QByteArrayLiteral("localhost") : address.Shown().toLocal8Bit();
  return "POST " + resource + " HTTP/1.1\r\nHost: " + host +
         "\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(length) +
         "\r\n\r\n";
}

}  // namespace

ServerStatus IppReply::Refusal() const {
  ServerStatus refusal{ServerOutcome::Refused, {}, static_cast<int>(Status()), 0};
  if (ipp_attribute_t* message = ippFindAttribute(response.get(), "status-message", IPP_TAG_TEXT)) {
    refusal.said = QString::fromUtf8(ippGetString(message, 0, nullptr));
  }
  return refusal;
}

QByteArray QueueOf(const QString& printerName) {
  return printerName.section(u'/', 0, 0).toUtf8();
}

IppSession::IppSession(ServerAddress address, std::string user, Clock::time_point deadline,
                       const CallStop* stop)
    : address_(std::move(address)), user_(std::move(user)), deadline_(deadline), stop_(stop) {}

bool IppSession::Over() const {
  return (stop_ != nullptr && stop_->Pulled()) || Clock::now() >= deadline_;
}

IppMessage IppSession::NewRequest(ipp_op_t operation, const QString& printerName) const {
  IppMessage request(ippNewRequest(operation), &ippDelete);
  if (!printerName.isEmpty()) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost",
                     address_.port, "/printers/%s", QueueOf(printerName).constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  }
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               user_.c_str());
  return request;
}

IppReply IppSession::Ask(IppMessage request, const QByteArray& resource, const QString& document) {
  // This client makes plain connections only.
  if (address_.encryptedOnly) {
    IppReply refused;
    refused.failure =
        StatusOf(ServerOutcome::Refused,
                 QCoreApplication::translate("Failure",
                                             "Printing is set up to use encrypted connections "
                                             "only, which this program cannot make"));
    return refused;
  }
  const QByteArray message = Encoded(request.get());
  const qint64 documentSize = document.isEmpty() ? 0 : QFile(document).size();
  const QByteArray head = RequestHead(address_, resource, message.size() + documentSize) + message;
  // A connection kept from the last reply may have been closed by the server since: the request
  // goes once more on a new one when the old one ends without a word of reply.
  const bool reused = connection_ != nullptr;
  IppReply reply = Exchange(head, document);
  // A document sent whole is never sent again: the server may have taken it.
  if (reused && reply.failure.outcome == ServerOutcome::Closed && connection_ == nullptr &&
      !heardOnLast_ && !(reply.sentWhole && !document.isEmpty())) {
    reply = Exchange(head, document);
  }
  return reply;
}

IppReply IppSession::Exchange(const QByteArray& head, const QString& document) {
  IppReply reply;
  heardOnLast_ = false;
  std::unique_ptr<ServerConnection> connection = std::move(connection_);
  if (connection == nullptr) {
    connection = std::make_unique<ServerConnection>(address_, deadline_, stop_);
    if (!connection->Open()) {
      reply.failure = FailureOf(connection->Failure());
      return reply;
    }
  }
  QFile file(document);
  if (!document.isEmpty() && !file.open(QIODevice::ReadOnly)) {
    reply.failure = StatusOf(ServerOutcome::Refused, file.errorString());
    return reply;
  }
  // A server that breaks off while the request is sent may still have answered why.
  bool sent = connection->Send(head.constData(), static_cast<std::size_t>(head.size()));
  while (sent && file.isOpen() && !file.atEnd()) {
    const QByteArray piece = file.read(kDocumentPiece);
    if (piece.isEmpty()) {
      reply.failure = StatusOf(ServerOutcome::Refused, file.errorString());
      return reply;
    }
    sent = connection->Send(piece.constData(), static_cast<std::size_t>(piece.size()));
  }
  if (!sent && connection->Failure() != Broken::Closed) {
    reply.failure = FailureOf(connection->Failure());
    return reply;
  }
  reply.sentWhole = sent;

  ReplyReader reader(*connection);
  const auto failed = [&](ServerStatus failure) {
    heardOnLast_ = reader.HeardAnything();
    reply.failure = std::move(failure);
    return std::move(reply);
  };
  if (!reader.ReadHead()) {
    return failed(reader.failure);
  }
  // A refusal of the whole request is told by its status alone; its body is not waited for.
  if (reader.Status() != 200) {
    return failed({ServerOutcome::Refused, {}, 0, reader.Status()});
  }
  if (!reader.ContentType().startsWith("application/ipp")) {
    return failed(StatusOf(ServerOutcome::NotAPrintServer));
  }
  QByteArray body;
  if (!reader.ReadBody(body)) {
    return failed(reader.failure);
  }
  reply.response = Decoded(body);
  if (!reply.response) {
    return failed(StatusOf(ServerOutcome::NotAPrintServer));
  }
  if (reader.KeepsConnection()) {
    connection_ = std::move(connection);
  }
  return reply;
}

}  // namespace ostrana

#include "support/cups_server.h"

#include <cerrno>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ostrana::testing {

namespace {

// The program named by the environment variable, else found under its plain name (the
// administration tools live in sbin, which a user's PATH may lack).
QString Program(const char* variable, const QString& name) {
  const QString configured = qEnvironmentVariable(variable);
  if (!configured.isEmpty() && !configured.endsWith(QStringLiteral("-NOTFOUND"))) {
    return configured;
  }
  QString found = QStandardPaths::findExecutable(name);
  if (found.isEmpty()) {
    found = QStandardPaths::findExecutable(name,
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  }
  return found.isEmpty() ? name : found;
}

// Who the scheduler runs as: `nobody` when the tests run as root (cupsd must not run as root
// here), else the current user.
struct RunAs {
  uid_t uid = 0;
  gid_t gid = 0;
  QString user;
  QString group;
};

RunAs SchedulerIdentity() {
  RunAs who;
  const passwd* pw = geteuid() == 0 ? getpwnam("nobody") : getpwuid(geteuid());
  if (pw == nullptr) {
    throw std::runtime_error("cannot find the user to run cupsd as");
  }
  who.uid = pw->pw_uid;
  who.gid = pw->pw_gid;
  who.user = QString::fromLocal8Bit(pw->pw_name);
  const group* gr = getgrgid(who.gid);
  who.group = gr != nullptr ? QString::fromLocal8Bit(gr->gr_name) : QString::number(who.gid);
  return who;
}

void WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

void ChownTree(const QString& root, const RunAs& who) {
  auto chownOne = [&](const QString& path) {
    if (::chown(QFile::encodeName(path).constData(), who.uid, who.gid) != 0) {
      throw std::runtime_error("cannot hand " + path.toStdString() + " to " +
                               who.user.toStdString() + ": " + std::strerror(errno));
    }
  };
  chownOne(root);
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    chownOne(it.next());
  }
}

// Whether something accepts connections on the Unix socket.
bool SocketAnswers(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return false;
  }
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return connected;
}

constexpr const char* kGetJobsTest = R"({
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs all
  ATTR keyword requested-attributes job-id,job-state,job-printer-uri,number-of-documents,job-name
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-state
  DISPLAY job-printer-uri
  DISPLAY number-of-documents
  DISPLAY job-name
}
)";

constexpr const char* kGetJobAttributesTest = R"({
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri job-uri $uri
  ATTR keyword requested-attributes all
  STATUS successful-ok
}
)";

// A printer model that takes PDF as it comes (the "-" filter copies it) and offers two-sided
// printing on either edge.
constexpr const char* kDuplexModel = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DUPLEX.PPD"
*Manufacturer: "Ostrana Tests"
*Product: "(Duplex Test Printer)"
*ModelName: "Duplex Test Printer"
*ShortNickName: "Duplex Test Printer"
*NickName: "Duplex Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *Duplex/Two-Sided Printing: PickOne
*OrderDependency: 20 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

}  // namespace

CupsServer::CupsServer() : root_(dir_.path()) {
  if (!dir_.isValid()) {
    throw std::runtime_error("cannot make a folder for cupsd: " + dir_.errorString().toStdString());
  }
}

CupsServer::~CupsServer() {
  Stop();
}

bool CupsServer::Installed() {
  return QFileInfo(Program("OSTRANA_CUPSD", QStringLiteral("cupsd"))).isExecutable();
}

QString CupsServer::SocketPath() const {
  return root_ + QStringLiteral("/cups.sock");
}

void CupsServer::PointClientsHere() const {
  qputenv("CUPS_SERVER", QFile::encodeName(SocketPath()));
  // These name a default destination ahead of the scheduler's own.
  qunsetenv("LPDEST");
  qunsetenv("PRINTER");
}

void CupsServer::WriteConfiguration() {
  const RunAs who = SchedulerIdentity();
  for (const char* sub : {"spool", "spool/tmp", "cache", "state", "tmp", "log", "ppd"}) {
    if (!QDir().mkpath(root_ + '/' + QLatin1String(sub))) {
      throw std::runtime_error("cannot make " + root_.toStdString() + "/" + sub);
    }
  }
  // Only the socket in this folder: no TCP port, no browsing, no DNS-SD, no web interface.
  // Anyone who can reach the socket may administer; the folder is private to its owner.
  WriteFile(root_ + QStringLiteral("/cupsd.conf"),
            QStringLiteral("Listen %1\n"
                           "Browsing No\n"
                           "BrowseLocalProtocols none\n"
                           "DefaultShared No\n"
                           "WebInterface No\n"
                           "DefaultAuthType None\n"
                           "LogLevel debug\n"
                           "MaxLogSize 0\n"
                           "PreserveJobFiles Yes\n"
                           "PreserveJobHistory Yes\n"
                           "<Location />\n"
                           "  Order allow,deny\n"
                           "  Allow all\n"
                           "</Location>\n"
                           "<Policy default>\n"
                           "  JobPrivateAccess all\n"
                           "  JobPrivateValues none\n"
                           "  SubscriptionPrivateAccess all\n"
                           "  SubscriptionPrivateValues none\n"
                           "  <Limit All>\n"
                           "    Order allow,deny\n"
                           "    Allow all\n"
                           "  </Limit>\n"
                           "</Policy>\n")
                .arg(SocketPath()));
  WriteFile(
      root_ + QStringLiteral("/cups-files.conf"),
      QStringLiteral("ServerRoot %1\n"
                     "RequestRoot %1/spool\n"
                     "CacheDir %1/cache\n"
                     "StateDir %1/state\n"
                     "TempDir %1/tmp\n"
                     "AccessLog %1/log/access_log\n"
                     "ErrorLog %1/log/error_log\n"
                     "PageLog %1/log/page_log\n"
                     "Printcap %1/printcap\n"
                     "FileDevice Yes\n"
                     "User %2\n"
                     "Group %3\n"
                     "SystemGroup %4\n")
          .arg(root_, who.user, who.group, geteuid() == 0 ? QStringLiteral("root") : who.group));
  WriteFile(root_ + QStringLiteral("/get-jobs.test"), QString::fromLatin1(kGetJobsTest));
  WriteFile(root_ + QStringLiteral("/get-job-attributes.test"),
            QString::fromLatin1(kGetJobAttributesTest));
  if (geteuid() == 0) {
    ChownTree(root_, who);
  }
  configured_ = true;
}

void CupsServer::Start() {
  if (Running()) {
    return;
  }
  if (!configured_) {
    WriteConfiguration();
  }
  QFile::remove(SocketPath());

  const RunAs who = SchedulerIdentity();
  const bool dropPrivileges = geteuid() == 0;
  const pid_t parent = getpid();
  cupsd_ = std::make_unique<QProcess>();
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  cupsd_->setProgram(Program("OSTRANA_CUPSD", QStringLiteral("cupsd")));
  cupsd_->setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root_ + "/cupsd.conf",
                        QStringLiteral("-s"), root_ + "/cups-files.conf"});
  cupsd_->setChildProcessModifier([who, dropPrivileges, parent] {
    // In the child, before cupsd starts: become the unprivileged user, then ask to be killed
    // with the test (the request must follow the change of user, which clears it).
    if (dropPrivileges &&
        (::setgroups(0, nullptr) != 0 || ::setgid(who.gid) != 0 || ::setuid(who.uid) != 0)) {
      ::_exit(126);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
      ::_exit(125);
    }
  });
  cupsd_->start();
  if (!cupsd_->waitForStarted(10000)) {
    const std::string why = cupsd_->errorString().toStdString();
    cupsd_.reset();
    throw std::runtime_error("cupsd did not start: " + why);
  }

  // Ready once the socket takes connections; cupsd makes it after reading its configuration.
  QDeadlineTimer deadline(15000);
  while (!SocketAnswers(SocketPath())) {
    if (cupsd_->state() == QProcess::NotRunning || deadline.hasExpired()) {
      const QString log = Log();
      Stop();
      throw std::runtime_error("cupsd did not come up:\n" + log.toStdString());
    }
    cupsd_->waitForFinished(10);
  }
}

void CupsServer::Stop() {
  if (!cupsd_) {
    return;
  }
  if (cupsd_->state() != QProcess::NotRunning) {
    cupsd_->terminate();
    if (!cupsd_->waitForFinished(10000)) {
      cupsd_->kill();
      cupsd_->waitForFinished(5000);
    }
  }
  cupsd_.reset();
}

void CupsServer::Reset() {
  Stop();
  QDir root(root_);
  for (const QFileInfo& entry :
       root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const bool removed = entry.isDir() && !entry.isSymLink()
                             ? QDir(entry.filePath()).removeRecursively()
                             : QFile::remove(entry.filePath());
    if (!removed) {
      throw std::runtime_error("cannot clear " + entry.filePath().toStdString());
    }
  }
  configured_ = false;
}

bool CupsServer::Running() const {
  return cupsd_ && cupsd_->state() == QProcess::Running;
}

QString CupsServer::RunTool(const QString& program, const QStringList& arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("CUPS_SERVER"), SocketPath());
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  const bool finished = process.waitForFinished(30000);
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    if (!finished) {
      process.kill();
      process.waitForFinished(5000);
    }
    throw std::runtime_error((program + ' ' + arguments.join(' ') +
                              " failed: " + process.errorString() + ' ' +
                              QString::fromLocal8Bit(process.readAllStandardError()) + ' ' +
                              QString::fromLocal8Bit(process.readAllStandardOutput()))
                                 .toStdString());
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void CupsServer::AddQueue(const QString& name) {
  // No model: a raw queue, so the spooled document is exactly what the client sent.
  RunTool(Program("OSTRANA_LPADMIN", QStringLiteral("lpadmin")),
          {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
           QStringLiteral("-E")});
}

void CupsServer::AddDuplexQueue(const QString& name) {
  const QString model = root_ + QStringLiteral("/duplex.ppd");
  WriteFile(model, QString::fromLatin1(kDuplexModel));
  RunTool(Program("OSTRANA_LPADMIN", QStringLiteral("lpadmin")),
          {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
           QStringLiteral("-P"), model, QStringLiteral("-E")});
}

void CupsServer::DeleteQueue(const QString& name) {
  RunTool(Program("OSTRANA_LPADMIN", QStringLiteral("lpadmin")), {QStringLiteral("-x"), name});
}

void CupsServer::SetDefault(const QString& name) {
  RunTool(Program("OSTRANA_LPADMIN", QStringLiteral("lpadmin")), {QStringLiteral("-d"), name});
}

void CupsServer::SetQueueDefault(const QString& name, const QString& option) {
  RunTool(Program("OSTRANA_LPADMIN", QStringLiteral("lpadmin")),
          {QStringLiteral("-p"), name, QStringLiteral("-o"), option});
}

void CupsServer::DisableQueue(const QString& name, const QString& reason) {
  QStringList arguments;
  if (!reason.isEmpty()) {
    arguments << QStringLiteral("-r") << reason;
  }
  RunTool(Program("OSTRANA_CUPSDISABLE", QStringLiteral("cupsdisable")), arguments << name);
}

void CupsServer::RejectJobs(const QString& name) {
  RunTool(Program("OSTRANA_CUPSREJECT", QStringLiteral("cupsreject")), {name});
}

std::vector<CupsJob> CupsServer::Jobs() const {
  const QString uri = QStringLiteral("ipp://") +
                      QString::fromLatin1(QUrl::toPercentEncoding(SocketPath())) +
                      QStringLiteral("/");
  const QString out = RunTool(Program("OSTRANA_IPPTOOL", QStringLiteral("ipptool")),
                              {QStringLiteral("-T"), QStringLiteral("10"), QStringLiteral("-c"),
                               uri, root_ + QStringLiteral("/get-jobs.test")});
  std::vector<CupsJob> jobs;
  const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line names the columns
    const QStringList fields = lines[i].split(',');
    if (fields.size() < 4) {
      continue;
    }
    CupsJob job;
    job.id = fields[0].toInt();
    job.state = fields[1];
    job.queue = fields[2].section('/', -1);
    job.documentCount = fields[3].toInt();
    job.name = fields.mid(4).join(',');
    for (int d = 1; d <= job.documentCount; ++d) {
      job.documents.append(QStringLiteral("%1/spool/d%2-%3")
                               .arg(root_)
                               .arg(job.id, 5, 10, QChar('0'))
                               .arg(d, 3, 10, QChar('0')));
    }
    jobs.push_back(job);
  }
  std::sort(jobs.begin(), jobs.end(),
            [](const CupsJob& a, const CupsJob& b) { return a.id < b.id; });
  return jobs;
}

QMap<QString, QString> CupsServer::JobAttributes(int id) const {
  const QString uri = QStringLiteral("ipp://") +
                      QString::fromLatin1(QUrl::toPercentEncoding(SocketPath())) +
                      QStringLiteral("/jobs/") + QString::number(id);
  const QString out =
      RunTool(Program("OSTRANA_IPPTOOL", QStringLiteral("ipptool")),
              {QStringLiteral("-T"), QStringLiteral("10"), QStringLiteral("-t"),
               QStringLiteral("-v"), uri, root_ + QStringLiteral("/get-job-attributes.test")});
  // The response's attributes, one to a line: "name (type) = value".
  static const QRegularExpression line(QStringLiteral("^\\s+(\\S+) \\(([^)]*)\\) = (.*)$"),
                                       QRegularExpression::MultilineOption);
  QMap<QString, QString> attributes;
  for (const QRegularExpressionMatch& m : line.globalMatch(out)) {
    attributes.insert(m.captured(1), m.captured(3).trimmed());
  }
  return attributes;
}

bool CupsServer::WaitUntilJobsSettle(std::chrono::milliseconds deadline) const {
  QDeadlineTimer timer(deadline);
  for (;;) {
    bool settled = true;
    for (const CupsJob& job : Jobs()) {
      settled = settled &&
                (job.state == QStringLiteral("completed") ||
                 job.state == QStringLiteral("canceled") || job.state == QStringLiteral("aborted"));
    }
    if (settled) {
      return true;
    }
    if (timer.hasExpired()) {
      return false;
    }
    QThread::msleep(20);
  }
}

QString CupsServer::Log() const {
  QString log;
  if (cupsd_) {
    log += QString::fromLocal8Bit(cupsd_->readAll());
  }
  QFile errors(root_ + QStringLiteral("/log/error_log"));
  if (errors.open(QIODevice::ReadOnly)) {
    log += QString::fromLocal8Bit(errors.readAll());
  }
  return log;
}

}  // namespace ostrana::testing

// The files of the command line, through the real program: names that are bytes and not UTF-8,
// an output that is the input, the outputs checked before the input is read, signals once the
// file is in place, and the owner of a file replaced.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace ostrana {
namespace {

struct Outcome {
  int status = -1;  // the exit status; -1 when a signal ended the program
  QByteArray out;
  QByteArray err;
};

// Reads both descriptors to their end, or until `deadline` (from a steady clock) has passed;
// false then.
bool ReadAll(int out, int err, Outcome& run, QDeadlineTimer deadline) {
  pollfd fds[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  QByteArray* into[] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    const int ready = ::poll(fds, 2, static_cast<int>(deadline.remainingTime()));
    if (ready == 0) {
      return false;
    }
    if (ready < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      char buffer[4096];
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, got);
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  return true;
}

// The program's environment (no display, no print server), as `environ` strings.
std::vector<std::string> Environment() {
  std::vector<std::string> env;
  const QProcessEnvironment given = testing::ProgramEnvironment();
  for (const QString& name : given.keys()) {
    env.push_back((name + '=' + given.value(name)).toStdString());
  }
  return env;
}

// A program run started with its arguments as bytes, in `folder`: what Qt's processes cannot
// give, a name that is not UTF-8. `inChild` runs in the child before the program starts.
class Started {
 public:
  // `fullOutput`: standard output is a pipe that is full when the program starts, so that the
  // program's first line there waits until Finished() reads it.
  Started(const QString& folder, const std::vector<QByteArray>& args,
          const std::function<void()>& inChild = {}, bool fullOutput = false) {
    int out[2];
    int err[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    if (fullOutput) {
      ::fcntl(out[1], F_SETFL, O_NONBLOCK);
      static const QByteArray kFill(4096, 'x');
      while (::write(out[1], kFill.constData(), kFill.size()) > 0) {
      }
      ::fcntl(out[1], F_SETFL, 0);
    }
    const QByteArray program = qEnvironmentVariable("OSTRANA_BIN").toLocal8Bit();
    const QByteArray where = folder.toLocal8Bit();
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& arg : args) {
      argv.push_back(const_cast<char*>(arg.constData()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> env = Environment();
    std::vector<char*> envp;
    for (std::string& entry : env) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      if (::chdir(where.constData()) != 0) {
        ::_exit(127);
      }
      if (inChild) {
        inChild();
      }
      ::execve(program.constData(), argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  pid_t Pid() const { return pid_; }

  // Waits for the program to end and takes what it wrote; `whileWaiting` is called when it has
  // not ended within `within` ms, to end it.
  Outcome Finished(int within = 120000, const std::function<void()>& whileWaiting = {}) {
    Outcome run;
    if (!ReadAll(out_, err_, run, QDeadlineTimer(within))) {
      ADD_FAILURE() << "the program did not end within " << within << " ms";
      if (whileWaiting) {
        whileWaiting();
      }
      ReadAll(out_, err_, run, QDeadlineTimer(QDeadlineTimer::Forever));
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
};

Outcome RunIn(const QString& folder, const std::vector<QByteArray>& args) {
  return Started(folder, args).Finished();
}

// The names in `folder`, as the bytes they are.
std::vector<QByteArray> NamesIn(const QString& folder) {
  std::vector<QByteArray> names;
  DIR* dir = ::opendir(folder.toLocal8Bit().constData());
  if (dir == nullptr) {
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

QByteArray Contents(const QString& folder, const QByteArray& name) {
  const QByteArray path = folder.toLocal8Bit() + '/' + name;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return {};
  }
  QByteArray bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, got);
  }
  ::close(fd);
  return bytes;
}

class CommandLineFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString Folder() const { return folder_.path(); }

  QTemporaryDir folder_;
};

// ---- Names that are bytes -------------------------------------------------------------------

// A name that is not UTF-8 is read and written as given, byte for byte, so that two such names
// are two files; a message shows its bytes escaped.
TEST_F(CommandLineFiles, ANameThatIsNotUtf8IsReadAndWrittenAsGiven) {
  const struct {
    std::vector<QByteArray> args;
    QByteArray written;  // the name of the file it writes; empty: none
    QByteArray out;
  } cases[] = {
      {{"howell", "3", "--pdf", "\xe9.pdf"}, "\xe9.pdf", "3 cards written to $'\\xE9.pdf'\n"},
      {{"howell", "3", "--pdf", "\xe8.pdf"}, "\xe8.pdf", "3 cards written to $'\\xE8.pdf'\n"},
      {{"howell", "3", "--movement", "\xe9t\xe9.csv"},
       "\xe9t\xe9.csv",
       "5 rounds of the movement for 3 tables written to $'" + Folder().toUtf8() +
           "/\\xE9t\\xE9.csv'\n"},
      {{"movement", "\xe9t\xe9.csv", "--guides", "--pdf", "\xff.pdf"},
       "\xff.pdf",
       "Guides written to $'\\xFF.pdf'\n"},
      {{"movement", "\xe9t\xe9.csv", "--movement", "copie \xe9.csv"},
       "copie \xe9.csv",
       "The movement of $'\\xE9t\\xE9.csv' written to $'" + Folder().toUtf8() +
           "/copie \\xE9.csv'\n"},
  };
  std::vector<QByteArray> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back().toStdString());
    const Outcome run = RunIn(Folder(), c.args);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    expected.push_back(c.written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(Folder()), expected);
  }
  EXPECT_TRUE(Contents(Folder(), "\xe9.pdf").startsWith("%PDF-"));
  EXPECT_TRUE(Contents(Folder(), "\xff.pdf").startsWith("%PDF-"));
  EXPECT_TRUE(Contents(Folder(), "\xe9t\xe9.csv").startsWith("round,table,"));
  EXPECT_EQ(Contents(Folder(), "copie \xe9.csv"), Contents(Folder(), "\xe9t\xe9.csv"));

  const Outcome check = RunIn(Folder(), {"movement", "\xe9t\xe9.csv", "--check"});
  EXPECT_EQ(check.status, 0) << check.err.toStdString();
  EXPECT_TRUE(check.out.startsWith("Section A: 6 pairs")) << check.out.toStdString();
}

TEST_F(CommandLineFiles, AMessageShowsTheBytesOfANameEscaped) {
  const struct {
    std::vector<QByteArray> args;
    QByteArray err;
  } cases[] = {
      {{"movement", "n\xe9.csv"}, "$'n\\xE9.csv': cannot read it: No such file or directory\n"},
      {{"howell", "3", "--pdf", "d\xe9/x.pdf"},
       "ostrana: cannot write $'d\\xE9/x.pdf': the folder $'" + Folder().toUtf8() +
           "/d\\xE9' does not exist\n"},
      {{"howell", "3", "--pdf", "\xc3"},  // the start of a character, cut; here a folder
       "ostrana: cannot write $'\\xC3': it is a folder; give the PDF a file name\n"},
  };
  ASSERT_EQ(::mkdir((Folder().toLocal8Bit() + "/\xc3").constData(), 0700), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back().toStdString());
    const Outcome run = RunIn(Folder(), c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(NamesIn(Folder()), std::vector<QByteArray>{"\xc3"});
}

// ---- An output that is the input -----------------------------------------------------------

// An output that is the movement file being read, by its name, through a symbolic link or a hard
// link, or as standard output, is refused in one line before anything is written: the movement
// file is left as it was.
TEST_F(CommandLineFiles, AnOutputThatIsTheInputIsRefused) {
  ASSERT_EQ(RunIn(Folder(), {"howell", "3", "--movement", "a.csv"}).status, 0);
  const QByteArray movement = Contents(Folder(), "a.csv");
  ASSERT_TRUE(movement.startsWith("round,table,"));
  ASSERT_EQ(::symlink("a.csv", (Folder() + "/link.csv").toLocal8Bit().constData()), 0);
  ASSERT_EQ(::link((Folder() + "/a.csv").toLocal8Bit().constData(),
                   (Folder() + "/hard.csv").toLocal8Bit().constData()),
            0);
  const QByteArray pdf = "; give the PDF another name\n";
  const QByteArray file = "; give the movement file another name\n";
  const struct {
    std::vector<QByteArray> args;
    QByteArray err;
    bool outputIsTheInput = false;  // standard output appends to a.csv
  } cases[] = {
      {{"movement", "a.csv", "--pdf", "a.csv"}, "a.csv" + pdf},
      {{"movement", "a.csv", "--guides", "--pdf", "a.csv"}, "a.csv" + pdf},
      {{"movement", "a.csv", "--paper", "Letter", "--pdf", "./a.csv"}, "./a.csv" + pdf},
      {{"movement", "a.csv", "--movement", "a.csv"}, "a.csv" + file},
      {{"movement", "link.csv", "--pdf", "a.csv"}, "a.csv" + pdf},
      {{"movement", "a.csv", "--pdf", "link.csv"}, "link.csv" + pdf},
      {{"movement", "hard.csv", "--movement", "a.csv"}, "a.csv" + file},
      {{"movement", "a.csv", "--movement", "-"}, {}, true},
      {{"movement", "link.csv", "--pdf", "/dev/stdout"}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back().toStdString());
    const QByteArray target = Folder().toLocal8Bit() + "/a.csv";
    Started started(Folder(), c.args, [&c, &target] {
      if (c.outputIsTheInput) {
        ::dup2(::open(target.constData(), O_WRONLY | O_APPEND), STDOUT_FILENO);
      }
    });
    const Outcome run = started.Finished();
    EXPECT_EQ(run.status, 2);
    const QByteArray content = c.args.back() == "-" ? "the movement" : "the PDF";
    EXPECT_EQ(run.err, c.outputIsTheInput
                           ? "ostrana: cannot write " + content +
                                 " to standard output: it is the movement file being read\n"
                           : "ostrana: cannot write " + c.err.left(c.err.indexOf(';')) +
                                 ": it is the movement file being read" +
                                 c.err.mid(c.err.indexOf(';')));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(Folder(), "a.csv"), movement);
    EXPECT_EQ(NamesIn(Folder()), (std::vector<QByteArray>{"a.csv", "hard.csv", "link.csv"}));
  }
  // Another file beside it is written.
  const Outcome other = RunIn(Folder(), {"movement", "link.csv", "--movement", "b.csv"});
  EXPECT_EQ(other.status, 0) << other.err.toStdString();
  EXPECT_EQ(Contents(Folder(), "b.csv"), movement);
}

// ---- Outputs checked first ------------------------------------------------------------------

// An output that cannot be written is refused before the movement file is opened: a pipe that
// nobody writes is not waited on.
TEST_F(CommandLineFiles, AnOutputIsCheckedBeforeTheInputIsRead) {
  const QByteArray fifo = Folder().toLocal8Bit() + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  ASSERT_EQ(::mkfifo((Folder().toLocal8Bit() + "/out").constData(), 0600), 0);
  const QByteArray folder = Folder().toUtf8();
  const struct {
    std::vector<QByteArray> args;
    QByteArray err;
  } cases[] = {
      {{"movement", "pipe", "--pdf", "none/x.pdf"},
       "ostrana: cannot write none/x.pdf: the folder " + folder + "/none does not exist\n"},
      {{"movement", "pipe", "--guides", "--pdf", "none/x.pdf"},
       "ostrana: cannot write none/x.pdf: the folder " + folder + "/none does not exist\n"},
      {{"movement", "pipe", "--movement", "none/x.csv"},
       "ostrana: cannot write none/x.csv: the folder " + folder + "/none does not exist\n"},
      {{"movement", "pipe", "--pdf", "."},
       "ostrana: cannot write .: it is a folder; give the PDF a file name\n"},
      {{"movement", "pipe", "--movement", "out"},
       "ostrana: cannot write out: it is not a regular file; give the movement file a file "
       "name\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back().toStdString());
    Started started(Folder(), c.args);
    // A program that waits on the pipe is let go: a writer that closes it at once.
    const Outcome run =
        started.Finished(30000, [&fifo] { ::close(::open(fifo.constData(), O_WRONLY)); });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// A pipe that never ends is read up to the bound of a movement file, and refused there.
TEST_F(CommandLineFiles, APipeIsReadUpToTheBoundOfAMovementFile) {
  Started started(Folder(), {"movement", "/dev/stdin", "--check"}, [] {
    int feed[2];
    if (::pipe(feed) != 0) {
      ::_exit(126);
    }
    if (::fork() == 0) {
      // Rows without end, until the reader is gone.
      ::close(feed[0]);
      static const char kRow[] = "1,1,1,2,1,2\n";
      while (::write(feed[1], kRow, sizeof kRow - 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(feed[1]);
    ::dup2(feed[0], STDIN_FILENO);
    ::close(feed[0]);
  });
  const Outcome run = started.Finished();
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "/dev/stdin: the file is larger than 1 MiB, the most a movement file can be\n");
  EXPECT_EQ(run.out, "");
}

// ---- Once the file is in place -------------------------------------------------------------

// Waits until a file named `name` takes its place in the folder that `watch` watches.
bool MovedInto(int watch, const QByteArray& name) {
  const QDeadlineTimer deadline(60000);
  alignas(inotify_event) char buffer[4096];
  while (!deadline.hasExpired()) {
    pollfd ready{watch, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(deadline.remainingTime())) <= 0) {
      continue;
    }
    const ssize_t got = ::read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && name == event->name) {
        return true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

// A signal that comes once the new file has taken the earlier file's place no longer changes
// the exit status: the program ends as it would have without it, and says what it wrote. The
// signal is sent when the file is seen in place, while the program waits to write its line to a
// full standard output.
TEST_F(CommandLineFiles, ASignalOnceTheFileIsInPlaceLeavesTheExitStatus) {
  const struct {
    const char* name;
    int signal;
  } kinds[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  const struct {
    std::vector<QByteArray> args;
    QByteArray written;  // the file's name
    QByteArray line;     // what the program says of it
    QByteArray begins;   // how the new file begins
  } jobs[] = {
      {{"howell", "7", "--pdf", "cards.pdf"},
       "cards.pdf",
       "7 cards written to cards.pdf\n",
       "%PDF-"},
      {{"mitchell", "5", "--guides", "--pdf", "cards.pdf"},
       "cards.pdf",
       "Guides written to cards.pdf\n",
       "%PDF-"},
      {{"howell", "7", "--movement", "club.csv"},
       "club.csv",
       "13 rounds of the movement for 7 tables written to " + Folder().toUtf8() + "/club.csv\n",
       "round,table,"},
  };
  for (const auto& job : jobs) {
    for (const auto& sent : kinds) {
      SCOPED_TRACE(job.args.back().toStdString() + ", " + sent.name);
      const QByteArray path = Folder().toLocal8Bit() + '/' + job.written;
      {
        const int earlier = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(::write(earlier, "earlier", 7), 7);
        ::close(earlier);
      }
      const int watch = ::inotify_init1(IN_CLOEXEC);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, Folder().toLocal8Bit().constData(), IN_MOVED_TO), 0);
      Started started(Folder(), job.args, {}, true);
      EXPECT_TRUE(MovedInto(watch, job.written));
      ::close(watch);
      ASSERT_EQ(::kill(started.Pid(), sent.signal), 0);
      const Outcome run = started.Finished();
      EXPECT_EQ(run.status, 0) << run.err.toStdString();
      EXPECT_TRUE(run.out.endsWith("x" + job.line)) << run.out.right(80).toStdString();
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(Contents(Folder(), job.written).startsWith(job.begins));
      EXPECT_EQ(NamesIn(Folder()), std::vector<QByteArray>{job.written});
      ::unlink(path.constData());
    }
  }
}

// ---- The owner of a file replaced -----------------------------------------------------------

// Root rewriting another user's file leaves it that user's, with its group and mode; the
// program's run as root, as the continuous build runs it.
TEST_F(CommandLineFiles, AFileThatRootReplacesKeepsItsOwnerGroupAndMode) {
  ASSERT_EQ(::geteuid(), 0u) << "this test replaces another user's file, which takes root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const uid_t owner = nobody->pw_uid;
  const gid_t group = nobody->pw_gid;
  ASSERT_NE(owner, 0u);
  const struct {
    std::vector<QByteArray> args;
    QByteArray name;
    mode_t mode;
  } cases[] = {
      {{"howell", "3", "--pdf", "cards.pdf"}, "cards.pdf", 0640},
      {{"howell", "3", "--movement", "club.csv"}, "club.csv", 0604},
      {{"movement", "club.csv", "--guides", "--pdf", "guides.pdf"}, "guides.pdf", 0660},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QByteArray path = Folder().toLocal8Bit() + '/' + c.name;
    const int earlier = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_EQ(::write(earlier, "earlier", 7), 7);
    ::close(earlier);
    ASSERT_EQ(::chown(path.constData(), owner, group), 0);
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    const Outcome run = RunIn(Folder(), c.args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_NE(Contents(Folder(), c.name), "earlier");
  }
}

}  // namespace
}  // namespace ostrana

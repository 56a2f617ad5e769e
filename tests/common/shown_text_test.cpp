// Values as messages show them: quoted the way a shell takes them as one word, so that a user
// can copy a name from a message back onto the command line.
#include "common/shown_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "common/file_name.h"

namespace ostrana {
namespace {

struct QuotingCase {
  const char* what;
  QString value;
  QString shown;
};

const QuotingCase kQuotingCases[] = {
    {"plain", "club.csv", "club.csv"},
    {"a path and signs a shell leaves alone", "/srv/club-2024/a_b+c@d=e:f,g%h^i",
     "/srv/club-2024/a_b+c@d=e:f,g%h^i"},
    {"letters of other scripts as they are", QString::fromUtf8("środa_wieczór.csv"),
     QString::fromUtf8("środa_wieczór.csv")},
    {"Greek and Cyrillic", QString::fromUtf8("Αθήνα-Клуб"), QString::fromUtf8("Αθήνα-Клуб")},
    {"empty", "", "''"},
    {"a blank", "club night.csv", "'club night.csv'"},
    {"a quote ends the quotes, is escaped and they start again", "Bridgeclub 's-Hertogenbosch",
     "'Bridgeclub '\\''s-Hertogenbosch'"},
    {"a quote alone", "'", "''\\'''"},
    {"a backslash is itself in quotes", "a\\b", "'a\\b'"},
    {"the signs a shell would expand", "$HOME*?[a]", "'$HOME*?[a]'"},
    {"a command a shell would run", "x;rm -rf ~`id`$(id)|&<>", "'x;rm -rf ~`id`$(id)|&<>'"},
    {"a double quote and a hash", "say \"hi\" #now", "'say \"hi\" #now'"},
    {"a no-break space is a blank", QString::fromUtf8("a\u00A0b"), QString::fromUtf8("'a\u00A0b'")},
    {"a tab is escaped, as a shell's $'' reads it", "a\tb", "$'a\\x09b'"},
    {"a line feed", "3\n--rounds", "$'3\\x0A--rounds'"},
    {"an escape sequence", "office\x1B[2J", "$'office\\x1B[2J'"},
    {"a mark that turns the text around", QString::fromUtf8("a\u202Eb"), "$'a\\u202Eb'"},
    {"a quote and a backslash inside $''", "it's\\\x07", "$'it\\'s\\\\\\x07'"},
    {"a byte of a file name that is not UTF-8", FileNameOf("caf\xE9.csv"), "$'caf\\xE9.csv'"},
};

TEST(ShownText, QuotesAValueTheWayAShellTakesItAsOneWord) {
  for (const QuotingCase& c : kQuotingCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(c.value), c.shown);
  }
}

// The same cases given to a real shell: each shown value is one word, and the shell gives back
// the value's own bytes.
TEST(ShownText, AShellReadsEveryShownValueBackAsItsBytes) {
  const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
  ASSERT_FALSE(bash.isEmpty()) << "bash is needed to read the values back";
  for (const QuotingCase& c : kQuotingCases) {
    SCOPED_TRACE(c.what);
    QProcess shell;
    // Two words would print two lines: printf repeats its format for each.
    shell.start(bash, {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + Shown(c.value)});
    ASSERT_TRUE(shell.waitForFinished(-1));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(shell.readAllStandardOutput(), FileNameBytes(c.value) + '\n');
  }
}

TEST(ShownText, ALongValueIsCutWithTheEllipsisOutsideItsQuotes) {
  EXPECT_EQ(Shown(QString(250, u'7')), QString(200, u'7') + QChar(0x2026));
  EXPECT_EQ(Shown(QString(250, u' ')), u'\'' + QString(200, u' ') + u'\'' + QChar(0x2026));
  EXPECT_EQ(Shown(QString(199, u'a') + QStringLiteral("\tb")),
            QStringLiteral("$'") + QString(199, u'a') + QStringLiteral("\\x09'") + QChar(0x2026));
}

}  // namespace
}  // namespace ostrana

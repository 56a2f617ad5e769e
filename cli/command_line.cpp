#include "cli/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "common/error_text.h"
#include "common/section_text.h"
#include "common/whole_number.h"
#include "movements/movement_tables.h"
#include "ostrana/program.h"
#include "printing/qt_printer.h"

namespace ostrana {
namespace {

constexpr int kMinBoards = 1;
constexpr int kMaxBoards = 10;

QString Prefixed(const QString& text) {
  return QStringLiteral("ostrana: ") + text;
}

CliParse Refuse(const QString& text) {
  CliParse parse;
  parse.action = CliAction::Error;
  parse.error = Prefixed(text);
  parse.status = kExitBadInput;
  return parse;
}

// A character that a message must not carry as it is: it would break the line, move the cursor
// or turn the text around on a terminal.
bool MustEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
}

// A value from the command line as a message shows it: on one line, cut after 200 characters,
// and quoted when it is empty or holds a blank, a quote or an escaped character.
QString Shown(const QString& value) {
  constexpr int kMaxShown = 200;
  QString out;
  bool quote = value.isEmpty();
  int count = 0;
  for (qsizetype i = 0; i < value.size(); ++i) {
    char32_t c = value[i].unicode();
    if (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(value[i], value[i + 1]);
      ++i;
    }
    if (++count > kMaxShown) {
      out += QChar(0x2026);  // an ellipsis
      break;
    }
    if (MustEscape(c)) {
      const int width = c <= 0xFF ? 2 : 4;
      out += (c <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
             QStringLiteral("%1").arg(static_cast<uint>(c), width, 16, QLatin1Char('0')).toUpper();
      quote = true;
    } else if (c == u'\'' || c == u'\\') {
      out += QLatin1Char('\\');
      out += QChar(c);
      quote = true;
    } else {
      if (QChar::isSpace(c)) {
        quote = true;
      }
      out += QString::fromUcs4(&c, 1);
    }
  }
  return quote ? QLatin1Char('\'') + out + QLatin1Char('\'') : out;
}

QString HowellLabel(int index) {
  return QString::fromLatin1(HowellTableLabelAt(index));
}

// "2, 2½ (or 2.5), 3, 3½, ... 6½ or 7".
QString HowellChoices() {
  QString text;
  for (int i = 0; i < kHowellConfigCount; ++i) {
    if (i > 0) {
      text += i + 1 == kHowellConfigCount ? QStringLiteral(" or ") : QStringLiteral(", ");
    }
    text += HowellLabel(i);
    if (i == 1) {
      text += QStringLiteral(" (or 2.5)");
    }
  }
  return text;
}

// The Howell configuration that TABLES names: its label, or the label with ".5" for "½".
std::optional<int> HowellIndexOf(const QString& tables) {
  for (int i = 0; i < kHowellConfigCount; ++i) {
    const QString label = HowellLabel(i);
    QString decimal = label;
    decimal.replace(QChar(0xBD), QStringLiteral(".5"));
    if (tables == label || tables == decimal) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> MitchellIndexOf(int tables) {
  for (int i = 0; i < kMitchellConfigCount; ++i) {
    if (MitchellTableCounts[static_cast<std::size_t>(i)] == tables) {
      return i;
    }
  }
  return std::nullopt;
}

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
};
constexpr Paper kPapers[] = {{"A4", QPageSize::A4},
                             {"Letter", QPageSize::Letter},
                             {"Legal", QPageSize::Legal},
                             {"A5", QPageSize::A5}};

QString PaperName(QPageSize::PageSizeId id) {
  for (const Paper& paper : kPapers) {
    if (paper.id == id) {
      return QString::fromLatin1(paper.name);
    }
  }
  return QPageSize::name(id);
}

// The option's name as the user wrote it, for a message about an unknown option.
QString WrittenOption(const QStringList& args, const QString& name) {
  for (const QString& arg : args) {
    for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
      const QString written = dashes + name;
      if (arg == written || arg.startsWith(written + QLatin1Char('='))) {
        return written;
      }
    }
  }
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// A number option within its bounds; `where` ends the message (" for 4½ tables").
std::optional<QString> CheckBounded(const QString& option, const QString& value, int low, int high,
                                    const QString& where, int& result) {
  const std::optional<int> number = ReadWholeNumber(value);
  const QString allowed = QStringLiteral("%1 to %2%3").arg(low).arg(high).arg(where);
  if (!number) {
    return option + QLatin1Char(' ') + Shown(value) +
           QStringLiteral(" is not a whole number: use ") + allowed;
  }
  if (*number < low || *number > high) {
    return option + QLatin1Char(' ') + Shown(value) + QStringLiteral(" is outside ") + allowed;
  }
  result = *number;
  return std::nullopt;
}

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

void WriteLine(std::FILE* stream, const QString& line) {
  Write(stream, line + QLatin1Char('\n'));
}

int BadInput(const QString& text) {
  WriteLine(stderr, Prefixed(text));
  return kExitBadInput;
}

int Failed(const QString& text) {
  WriteLine(stderr, Prefixed(text));
  return kExitPrinterFailure;
}

// Where a PDF goes: the final path, and the temporary file beside it that the job writes.
struct PdfTarget {
  QString path;  // the file renamed into place; a link's target rather than the link
  std::unique_ptr<QTemporaryFile> temp;
};

// Checks the PDF's path and creates the temporary file beside it; an error message on failure.
std::optional<QString> PreparePdf(const QString& given, PdfTarget& target) {
  QFileInfo info(given);
  target.path = info.absoluteFilePath();
  // The file a chain of links ends in is the one replaced, not a link on the way.
  for (int hops = 0; info.isSymLink() && !info.symLinkTarget().isEmpty() && hops < 40; ++hops) {
    target.path = info.symLinkTarget();
    info = QFileInfo(target.path);
  }
  const QString cannot = QStringLiteral("cannot write ") + Shown(given) + QStringLiteral(": ");
  if (info.isDir()) {
    return cannot + QStringLiteral("it is a folder; give the PDF a file name");
  }
  // A device, a pipe or a socket would be replaced by the renamed file, not written to.
  if (info.exists() && !info.isFile()) {
    return cannot + QStringLiteral("it is not a regular file; give the PDF a file name");
  }
  const QString folderPath = info.absolutePath();
  const QFileInfo folder(folderPath);
  if (!folder.exists()) {
    return cannot + QStringLiteral("the folder ") + Shown(folderPath) +
           QStringLiteral(" does not exist");
  }
  if (!folder.isDir()) {
    return cannot + Shown(folderPath) + QStringLiteral(" is not a folder");
  }
  if (info.exists() && !info.isWritable()) {
    return cannot + QStringLiteral("the file is read-only");
  }
  // Hidden, in the same folder, so that the final rename stays on one file system.
  target.temp = std::make_unique<QTemporaryFile>(folderPath + QStringLiteral("/.") +
                                                 info.fileName() + QStringLiteral(".XXXXXX"));
  if (!target.temp->open()) {
    target.temp.reset();
    return cannot + QStringLiteral("the folder ") + Shown(folderPath) +
           QStringLiteral(" is not writable");
  }
  target.temp->close();
  return std::nullopt;
}

// A finished PDF ends with its end-of-file marker; a job whose writes failed part way does not.
bool PdfIsComplete(QFile& file) {
  const qint64 size = file.size();
  if (size < 8 || !file.seek(size > 64 ? size - 64 : 0)) {
    return false;
  }
  return file.readAll().contains("%%EOF");
}

// The mode a new file gets: what the user's umask leaves of read and write for everyone.
QFileDevice::Permissions NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  QFileDevice::Permissions permissions;
  const mode_t mode = 0666 & ~mask;
  if (mode & S_IRUSR)
    permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR)
    permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP)
    permissions |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP)
    permissions |= QFileDevice::WriteGroup;
  if (mode & S_IROTH)
    permissions |= QFileDevice::ReadOther;
  if (mode & S_IWOTH)
    permissions |= QFileDevice::WriteOther;
  return permissions;
}

// Puts the finished temporary file in the place of the PDF; an error message on failure.
std::optional<QString> CommitPdf(const QString& given, PdfTarget& target) {
  const QString cannot = QStringLiteral("cannot write ") + Shown(given) + QStringLiteral(": ");
  const QString tempPath = target.temp->fileName();
  {
    QFile file(tempPath);
    if (!file.open(QIODevice::ReadOnly) || !PdfIsComplete(file)) {
      return cannot + QStringLiteral("the PDF could not be written completely");
    }
    if (::fsync(file.handle()) != 0) {
      return cannot + QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  const QFileInfo existing(target.path);
  QFile::setPermissions(tempPath,
                        existing.exists() ? existing.permissions() : NewFilePermissions());
  if (std::rename(QFile::encodeName(tempPath).constData(),
                  QFile::encodeName(target.path).constData()) != 0) {
    return cannot + QString::fromLocal8Bit(std::strerror(errno));
  }
  target.temp->setAutoRemove(false);
  return std::nullopt;
}

int CardCount(const CliRequest& request) {
  if (request.mode == OneMitchellCard) {
    return 1;
  }
  if (request.mode == MitchellSet) {
    return MitchellTableCountAt(request.values.mitchellIndex);
  }
  return HowellConfigAt(request.values.howellIndex).Cards;
}

QString Describe(const CliRequest& request) {
  const int cards = CardCount(request);
  QString what =
      QStringLiteral("%1 %2 card%3")
          .arg(cards)
          .arg(request.mode == HowellSet ? QStringLiteral("Howell") : QStringLiteral("Mitchell"),
               cards == 1 ? QString() : QStringLiteral("s"));
  if (request.mode == HowellSet) {
    what += QStringLiteral(" for ") + HowellLabel(request.values.howellIndex) +
            QStringLiteral(" tables");
  } else {
    const int tables = MitchellTableCountAt(request.values.mitchellIndex);
    what += request.mode == OneMitchellCard ? QStringLiteral(" (table %1)").arg(tables)
                                            : QStringLiteral(" for %1 tables").arg(tables);
  }
  return what;
}

}  // namespace

QString CommandLineHelp() {
  QString rounds;
  for (int i = 0; i < kHowellConfigCount; ++i) {
    const HowellConfig& config = HowellConfigs[static_cast<std::size_t>(i)];
    rounds += QStringLiteral("                      %1 tables: rounds %2 (1 to %3), boards %4\n")
                  .arg(HowellLabel(i), 3)
                  .arg(config.Rounds)
                  .arg(config.MaxRounds)
                  .arg(config.BoardsPerRound);
  }
  return QStringLiteral(
             "Usage:\n"
             "  ostrana\n"
             "  ostrana howell TABLES [--rounds N] [--boards N] [--pdf FILE | --printer NAME]\n"
             "                        [--paper SIZE]\n"
             "  ostrana mitchell TABLES [--section TEXT] [--single] [--pdf FILE | --printer "
             "NAME]\n"
             "                          [--paper SIZE]\n"
             "  ostrana --list-printers | --help | --version\n"
             "\n"
             "Without arguments, opens the window. With them, prints the table cards without a\n"
             "window or a display: one page per table, the same cards that the window prints\n"
             "for the same settings. In the window, Preview shows the set that the page in\n"
             "front prints (Howell or Mitchell), with the settings as they are when it is\n"
             "pressed, on the paper set up for printing; printing from the preview prints that\n"
             "set on the printer chosen there.\n"
             "\n"
             "Howell movement:\n"
             "  TABLES              ") +
         HowellChoices() +
         QStringLiteral(
             "\n"
             "  --rounds N          rounds to play, from 1 to the movement's most\n"
             "  --boards N          boards per round, from 1 to 10\n"
             "                      Without them, the movement's own numbers:\n") +
         rounds +
         QStringLiteral(
             "\n"
             "Mitchell movement:\n"
             "  TABLES              2 to 18\n"
             "  --section TEXT      the section letters: at most 3 printable Latin-1 characters,\n"
             "                      printed in capitals; default A; may be empty\n"
             "  --single            print the card of the last table alone\n"
             "\n"
             "Output:\n"
             "  --pdf FILE          write the cards to a PDF file; the file is replaced only\n"
             "                      once the whole job has been written\n"
             "  --printer NAME      print on this printer (see --list-printers)\n"
             "                      Without either, the default printer.\n"
             "  --paper SIZE        A4, Letter, Legal or A5 (any case); without it, the\n"
             "                      printer's default\n"
             "\n"
             "Other:\n"
             "  --list-printers     list the printers, the default one marked\n"
             "  --help              show this text\n"
             "  --version           show the program's version\n"
             "\n"
             "Exit status:\n"
             "  0  printed\n"
             "  1  the printer failed, or the PDF could not be written\n"
             "  2  bad input: nothing is printed and no file is created or changed\n"
             "\n"
             "Fonts: the cards are set in Arial and Times New Roman. Where those are missing,\n"
             "install fonts-liberation2: its Liberation Sans and Liberation Serif have the same\n"
             "metrics, so the cards keep their layout.\n");
}

CliParse ParseCommandLine(const QStringList& given) {
  QStringList args = given;
  if (args.isEmpty()) {
    args.append(QStringLiteral("ostrana"));
  }

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption rounds(QStringLiteral("rounds"), {}, QStringLiteral("N"));
  const QCommandLineOption boards(QStringLiteral("boards"), {}, QStringLiteral("N"));
  const QCommandLineOption section(QStringLiteral("section"), {}, QStringLiteral("TEXT"));
  const QCommandLineOption single(QStringLiteral("single"));
  const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("FILE"));
  const QCommandLineOption printer(QStringLiteral("printer"), {}, QStringLiteral("NAME"));
  const QCommandLineOption paper(QStringLiteral("paper"), {}, QStringLiteral("SIZE"));
  const QCommandLineOption listPrinters(QStringLiteral("list-printers"));
  const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QList<QCommandLineOption> options{rounds,  boards, section,      single, pdf,
                                          printer, paper,  listPrinters, help,   version};
  parser.addOptions(options);

  if (!parser.parse(args)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return Refuse(QStringLiteral("unknown option ") +
                    Shown(WrittenOption(args, unknown.first())) +
                    QStringLiteral(" (see ostrana --help)"));
    }
    // A missing or an unexpected value: Qt's own sentence names the option.
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.'))) {
      text.chop(1);
    }
    if (!text.isEmpty()) {
      text[0] = text[0].toLower();
    }
    QString oneLine;
    for (const QChar c : text) {
      oneLine += MustEscape(c.unicode()) ? QChar(u' ') : c;
    }
    return Refuse(oneLine + QStringLiteral(" (see ostrana --help)"));
  }

  if (parser.isSet(help) || parser.isSet(version)) {
    CliParse parse;
    parse.action = parser.isSet(help) ? CliAction::Help : CliAction::Version;
    parse.status = kExitPrinted;
    return parse;
  }

  const QStringList names = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    qsizetype count = 0;
    for (const QString& name : option.names()) {
      count += names.count(name);
    }
    if (count > 1) {
      return Refuse(QStringLiteral("--") + option.names().first() +
                    QStringLiteral(" is given more than once"));
    }
  }

  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(listPrinters)) {
    if (!positional.isEmpty() || names.size() > 1) {
      return Refuse(QStringLiteral("--list-printers takes no other arguments"));
    }
    CliParse parse;
    parse.action = CliAction::ListPrinters;
    parse.status = kExitPrinted;
    return parse;
  }

  if (positional.isEmpty()) {
    return Refuse(
        QStringLiteral("nothing to print: give howell TABLES or mitchell TABLES (see ostrana "
                       "--help)"));
  }
  const QString movement = positional[0].toLower();
  const bool howell = movement == QStringLiteral("howell");
  if (!howell && movement != QStringLiteral("mitchell")) {
    return Refuse(QStringLiteral("unknown movement ") + Shown(positional[0]) +
                  QStringLiteral(": use howell or mitchell"));
  }
  const QString tablesAllowed = howell ? HowellChoices() : QStringLiteral("2 to 18");
  if (positional.size() < 2) {
    return Refuse(movement + QStringLiteral(" needs the number of tables: ") + tablesAllowed);
  }
  const QString tables = positional[1];
  if (positional.size() > 2) {
    return Refuse(QStringLiteral("unexpected argument ") + Shown(positional[2]) +
                  QStringLiteral(" after ") + movement + QLatin1Char(' ') + Shown(tables));
  }
  const std::array<const QCommandLineOption*, 2> howellOnly{&rounds, &boards};
  const std::array<const QCommandLineOption*, 2> mitchellOnly{&section, &single};
  for (const QCommandLineOption* option : howell ? mitchellOnly : howellOnly) {
    if (parser.isSet(*option)) {
      return Refuse(QStringLiteral("--") + option->names().first() + QStringLiteral(" is for ") +
                    (howell ? QStringLiteral("mitchell, not howell")
                            : QStringLiteral("howell, not mitchell")));
    }
  }

  CliParse parse;
  parse.action = CliAction::Print;
  parse.status = kExitPrinted;
  CliRequest& request = parse.request;

  if (howell) {
    const std::optional<int> index = HowellIndexOf(tables);
    if (!index) {
      return Refuse(Shown(tables) + QStringLiteral(" is not a number of tables for howell: use ") +
                    tablesAllowed);
    }
    const HowellConfig& config = HowellConfigAt(*index);
    const QString where = QStringLiteral(" for ") + HowellLabel(*index) + QStringLiteral(" tables");
    request.mode = HowellSet;
    request.values.howellIndex = *index;
    request.values.roundsToPlay = config.Rounds;
    request.values.boardsPerRound = config.BoardsPerRound;
    if (parser.isSet(rounds)) {
      if (auto error = CheckBounded(QStringLiteral("--rounds"), parser.value(rounds), 1,
                                    config.MaxRounds, where, request.values.roundsToPlay)) {
        return Refuse(*error);
      }
    }
    if (parser.isSet(boards)) {
      if (auto error = CheckBounded(QStringLiteral("--boards"), parser.value(boards), kMinBoards,
                                    kMaxBoards, {}, request.values.boardsPerRound)) {
        return Refuse(*error);
      }
    }
  } else {
    const std::optional<int> count = ReadWholeNumber(tables);
    if (!count) {
      return Refuse(Shown(tables) +
                    QStringLiteral(" is not a number of tables: use 2 to 18 for mitchell"));
    }
    const std::optional<int> index = MitchellIndexOf(*count);
    if (!index) {
      return Refuse(Shown(tables) + QStringLiteral(" tables is outside 2 to 18 for mitchell"));
    }
    request.mode = parser.isSet(single) ? OneMitchellCard : MitchellSet;
    request.values.mitchellIndex = *index;
    if (parser.isSet(section)) {
      const QString text = parser.value(section);
      const QList<uint> chars = text.toUcs4();
      if (chars.size() > kMaxSectionLength) {
        return Refuse(QStringLiteral("--section ") + Shown(text) +
                      QStringLiteral(" has %1 characters: at most %2")
                          .arg(chars.size())
                          .arg(kMaxSectionLength));
      }
      QString upper;
      for (const uint c : chars) {
        if (!IsPrintableLatin1(c)) {
          const char32_t bad = c;
          return Refuse(QStringLiteral("--section ") + Shown(text) +
                        QStringLiteral(" has a character the cards cannot print (") +
                        Shown(QString::fromUcs4(&bad, 1)) +
                        QStringLiteral("): use printable Latin-1 characters"));
        }
        upper += SectionCapital(QChar(static_cast<char16_t>(c)));
      }
      request.values.sectionText = upper.toLatin1().toStdString();
    }
  }

  if (parser.isSet(pdf) && parser.isSet(printer)) {
    return Refuse(QStringLiteral("--pdf and --printer cannot be used together: choose one"));
  }
  if (parser.isSet(pdf)) {
    request.output = CliOutput::Pdf;
    request.pdfPath = parser.value(pdf);
    if (request.pdfPath.isEmpty()) {
      return Refuse(QStringLiteral("--pdf needs a file name"));
    }
  }
  if (parser.isSet(printer)) {
    request.output = CliOutput::NamedPrinter;
    request.printerName = parser.value(printer);
    if (request.printerName.isEmpty()) {
      return Refuse(QStringLiteral("--printer needs a printer name (see ostrana --list-printers)"));
    }
  }
  if (parser.isSet(paper)) {
    const QString size = parser.value(paper);
    for (const Paper& known : kPapers) {
      if (size.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) {
        request.paper = known.id;
      }
    }
    if (!request.paper) {
      return Refuse(QStringLiteral("unknown paper ") + Shown(size) +
                    QStringLiteral(": use A4, Letter, Legal or A5"));
    }
  }
  return parse;
}

int RunCliRequest(const CliRequest& request) {
  QtPrinter printer;
  QPrinter& device = printer.Device();
  PdfTarget pdf;
  switch (request.output) {
    case CliOutput::NamedPrinter: {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      if (!names.contains(request.printerName)) {
        return BadInput(QStringLiteral("no printer is named ") + Shown(request.printerName) +
                        (names.isEmpty() ? QStringLiteral(": there are no printers")
                                         : QStringLiteral(" (see ostrana --list-printers)")));
      }
      device.setPrinterName(request.printerName);
      break;
    }
    case CliOutput::Pdf:
      if (auto error = PreparePdf(request.pdfPath, pdf)) {
        return BadInput(*error);
      }
      device.setOutputFormat(QPrinter::PdfFormat);
      device.setOutputFileName(pdf.temp->fileName());
      break;
    case CliOutput::DefaultPrinter:
      break;
  }
  if (request.paper && !device.setPageSize(QPageSize(*request.paper))) {
    return BadInput(QStringLiteral("the printer ") + Shown(device.printerName()) +
                    QStringLiteral(" does not take ") + PaperName(*request.paper) +
                    QStringLiteral(" paper"));
  }

  try {
    PrintCardJob(printer, request.mode, request.values);
  } catch (const std::exception& error) {
    // The window's message for the same failure, on one line.
    return Failed(ErrorBoxText(ExceptionMessage(error)).simplified());
  }

  QString where;
  if (request.output == CliOutput::Pdf) {
    if (auto error = CommitPdf(request.pdfPath, pdf)) {
      return Failed(*error);
    }
    where = QStringLiteral("written to ") + Shown(pdf.path);
  } else {
    where = QStringLiteral("sent to ") + Shown(device.printerName());
  }
  WriteLine(stdout, Describe(request) + QLatin1Char(' ') + where);
  return kExitPrinted;
}

int RunCommandLine(const QStringList& args) {
  const CliParse parse = ParseCommandLine(args);
  switch (parse.action) {
    case CliAction::Error:
      WriteLine(stderr, parse.error);
      return parse.status;
    case CliAction::Help:
      Write(stdout, CommandLineHelp());
      return kExitPrinted;
    case CliAction::Version:
      WriteLine(stdout, QStringLiteral("ostrana ") + QLatin1String(kProgramVersion));
      return kExitPrinted;
    case CliAction::ListPrinters: {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      const QString defaultName = QPrinterInfo::defaultPrinterName();
      for (const QString& name : names) {
        WriteLine(stdout, name == defaultName ? name + QStringLiteral(" (default)") : name);
      }
      if (names.isEmpty()) {
        WriteLine(stderr, Prefixed(QStringLiteral("there are no printers")));
      }
      return kExitPrinted;
    }
    case CliAction::Print:
      return RunCliRequest(parse.request);
  }
  return kExitBadInput;
}

namespace {

QtMessageHandler gQtHandler = nullptr;

// Qt's own warnings (no runtime folder, a font replaced) are not for the user of a command line,
// whose standard error carries one line for a refusal; critical and fatal messages still show.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) {
    return;
  }
  if (gQtHandler != nullptr) {
    gQtHandler(type, context, message);
  } else {
    WriteLine(stderr, qFormatLogMessage(type, context, message));
  }
}

}  // namespace

int RunCommandLine(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
    gQtHandler = qInstallMessageHandler(KeepQtQuiet);
  }
  const QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  return RunCommandLine(QCoreApplication::arguments());
}

}  // namespace ostrana

// A PDF file as a job's target, written through Qt's PDF writer alone (no printer plugin, no
// print server), whole or not at all as WholeFile writes any file: a job that fails, is discarded
// or is interrupted leaves an earlier file exactly as it was, and nothing beside it. Standard
// output takes the whole PDF at the commit.
#pragma once

#include <QCoreApplication>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common/whole_file.h"
#include "printing/canvas.h"

class QPdfWriter;

namespace ostrana {

class PdfFileTarget {
 public:
  // What can go wrong with the file: what can with any file written whole.
  using Problem = WholeFile::Problem;

  // A whole file's failure, worded for a PDF, such as "it is a folder; give the PDF a file name";
  // a path as `shown` gives it.
  struct Failure : WholeFile::Failure {
    QString target;               // the file the job was for
    bool standardOutput = false;  // the job was for standard output

    QString Text(const std::function<QString(const QString&)>& shown = &WholeFile::Quoted) const {
      //: What a file holds, in "give the PDF a file name"
      return WholeFile::Failure::Text(QCoreApplication::translate("Failure", "PDF"), shown);
    }
    // The failure in a sentence that names the file: "Cannot write "/a/cards.pdf": No space
    // left on device", "Cannot write the PDF to standard output: Broken pipe".
    QString Sentence() const;
  };

  // The file at `path`, or at the end of the chain of links that `path` names: a link on the
  // way is left a link, and the file it leads to is replaced.
  explicit PdfFileTarget(const QString& path);
  // Discards a job not committed.
  ~PdfFileTarget();
  PdfFileTarget(const PdfFileTarget&) = delete;
  PdfFileTarget& operator=(const PdfFileTarget&) = delete;

  // The file the finished job replaces.
  const QString& Path() const { return file_.Path(); }
  bool IsStandardOutput() const { return file_.IsStandardOutput(); }

  // Checks the target and opens the job's file, with a PDF writer of this page layout and
  // resolution on it. Nothing is written at Path() yet, and nothing new is seen beside it.
  std::optional<Failure> Open(const QPageLayout& layout, int resolution);
  // The writer of the open job; null before Open and after Commit or Discard.
  QPdfWriter* Writer() const { return writer_.get(); }
  // Once a write to the open job's file has failed (the writer's page or its end failing): that
  // failure, in the system's words.
  std::optional<Failure> WriteFailure() const;

  // Once the painter on Writer() has ended: checks that the file was written whole, gives it the
  // target's mode (an earlier file's, else what the umask leaves of 0666) and puts it in Path()'s
  // place. On failure nothing is left of it and Path() is untouched.
  std::optional<Failure> Commit();
  // Drops the open job; Path() is left exactly as it was.
  void Discard();

 private:
  // The whole file's failure, for this target.
  Failure Of(const WholeFile::Failure& failure) const;

  WholeFile file_;
  std::unique_ptr<QPdfWriter> writer_;
};

// A PDF job that could not be written: the user reads the failure's sentence, in UTF-8, and a
// caller that needs its kind reads Failure().
class PdfTargetError : public PrinterError {
 public:
  explicit PdfTargetError(PdfFileTarget::Failure failure)
      : PrinterError(failure.Sentence().toStdString()), failure_(std::move(failure)) {}
  const PdfFileTarget::Failure& Failure() const { return failure_; }

 private:
  PdfFileTarget::Failure failure_;
};

}  // namespace ostrana

// The text split into records in one pass, and a cell written for the file.
#include "movement_file_csv.h"

#include <utility>

#include "movement_file_text.h"

namespace ostrana::movement_file {

int SplitRecords(std::string_view text, std::vector<Record>& records) {
  int line = 1;
  std::size_t i = 0;
  auto atLineEnd = [&] { return i < text.size() && (text[i] == '\n' || text[i] == '\r'); };
  auto passLineEnd = [&] {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
    }
    ++i;
    ++line;
  };
  records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t width = 8;  // cells a record holds: as many as the one before
  while (i < text.size()) {
    Record record;
    record.line = line;
    record.cells.reserve(width);
    while (true) {
      Cell cell;
      std::size_t start = i;
      while (i < text.size() && IsBlank(text[i])) {
        ++i;
      }
      if (i < text.size() && text[i] == '"') {
        const int opened = line;
        cell.quoted = true;
        ++i;
        while (true) {
          if (i >= text.size()) {
            return opened;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              cell.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n' ||
              (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
          }
          cell.text += text[i];
          ++i;
        }
        // Anything after the closing quote belongs to the cell, blanks around it aside.
        start = i;
        while (i < text.size() && text[i] != ',' && !atLineEnd()) {
          ++i;
        }
        cell.text += Trimmed(text.substr(start, i - start));
      } else {
        while (i < text.size() && text[i] != ',' && !atLineEnd()) {
          ++i;
        }
        cell.text = Trimmed(text.substr(start, i - start));
      }
      record.cells.push_back(std::move(cell));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    if (atLineEnd()) {
      passLineEnd();
    }
    width = std::max(width, record.cells.size());
    records.push_back(std::move(record));
  }
  return 0;
}

std::string CsvCell(const std::string& utf8) {
  const bool quote = utf8.find_first_of(",\"\r\n") != std::string::npos ||
                     (!utf8.empty() && (IsBlank(utf8.front()) || IsBlank(utf8.back())));
  if (!quote) {
    return utf8;
  }
  std::string cell = "\"";
  for (char c : utf8) {
    cell += c;
    if (c == '"') {
      cell += '"';
    }
  }
  return cell + "\"";
}

FileRecords ReadRecords(std::string_view bytes, std::optional<TextEncoding> encoding,
                        const RecordRefusals& refusals) {
  FileRecords read;
  if (bytes.size() > kMaxMovementFileBytes) {
    read.problem = FileProblem{0, Say(refusals.tooLarge)};
    return read;
  }
  DecodedText decoded = DecodeText(bytes, encoding);
  read.encoding = decoded.encoding;
  if (decoded.problem) {
    read.problem = std::move(decoded.problem);
    return read;
  }
  if (const int open = SplitRecords(decoded.utf8, read.records); open != 0) {
    read.problem = FileProblem{open, Say(refusals.openQuote)};
    return read;
  }
  std::erase_if(read.records, [](const Record& r) { return r.Blank(); });
  if (read.records.empty()) {
    read.problem = FileProblem{0, Say(refusals.empty)};
  }
  return read;
}

}  // namespace ostrana::movement_file

// Reads CSV text (quoted cells, doubled quotes, line breaks inside quotes, CRLF, a UTF-8 byte
// order mark) into records, each with the line it starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tables {

struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};

class CsvReader {
  public:
    // False with the reason and its line when the text is not well-formed (an unterminated quote,
    // text after a closing quote).
    bool Read(std::string_view text);

    const std::vector<CsvRecord>& records() const { return records_; }
    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }

  private:
    std::vector<CsvRecord> records_;
    std::string error_;
    int errorLine_ = 0;
};

}  // namespace tables

// CSV reading for the table packer.
#include "tools/tables/CsvReader.h"

namespace tables {

// Splits CSV text into records of cells in one pass, with one index moving forward and a line
// counter kept beside it for messages. Each call starts by clearing the former records and error.
// On a fault it returns false with the error and its line set, and the records finished before it
// remain.
bool CsvReader::Read(std::string_view text) {
    records_.clear();
    error_.clear();
    errorLine_ = 0;
    // Otherwise the UTF-8 byte order mark would become part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string cell;
        bool recordDone = false;
        while (!recordDone) {
            cell.clear();
            // A quote opens a quoted cell only as its first character; later in a plain cell it is
            // kept as text.
            if (i < text.size() && text[i] == '"') {
                // Line breaks inside the quotes move the counter on, so an unclosed cell is
                // reported at the line where it opened.
                const int quoteLine = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" reads as a"b.
                        if (i < text.size() && text[i] == '"') {
                            cell += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        if (c == '\n') ++line;
                        cell += c;
                    }
                }
                if (!closed) {
                    error_ = "a quoted cell is not closed";
                    errorLine_ = quoteLine;
                    return false;
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    error_ = "text after a closing quote";
                    errorLine_ = line;
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    cell += text[i++];
            }
            record.cells.push_back(cell);
            // Tested after the cell is stored, so text ending in "a," gives two cells, the second
            // empty.
            if (i >= text.size()) {
                recordDone = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                // Takes "\r\n", "\n" or "\r" as one line end. A blank line becomes a record with
                // one empty cell, while a line end at the very end of the text adds no record.
                if (text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                recordDone = true;
            }
        }
        records_.push_back(std::move(record));
    }
    return true;
}

}  // namespace tables

// The table packer's sheet conversion.
#include "tools/tables/TableConverter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/BundleNames.h"
#include "framework/data/VCellText.h"
#include "tools/common/InputTree.h"
#include "tools/tables/CsvReader.h"

namespace tables {

namespace fs = std::filesystem;

namespace {

// Turns the CSV sheets under each content folder into JSON .asset files, one table per sheet.
// ConvertTree lists the sheets, gets class and asset name from TargetFor, turns away name clashes,
// and passes the text to Convert, which fills a table cell by cell. Faults gather in errors_
// through Fail instead of stopping the run, so one pass reports as many as it can. Finished JSON
// waits in memory, and writing starts only if errors_ is still empty after the last sheet.
constexpr std::string_view kTableFolder = "assets/vbundles/xlsxassets";

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The empty check matters: all_of is true for an empty range, so an empty name would otherwise
// count as digits.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Binary mode keeps line endings as stored, leaving CRLF to the CSV reader. An empty file still
// gives true, with empty text.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

}  // namespace

// With row 3 and column "price" this gives "a.csv:3: price: message"; without a column, "a.csv:3:
// message".
std::string TableError::ToString() const {
    std::string out = file + ":" + std::to_string(row) + ":";
    if (!column.empty()) out += " " + column + ":";
    return out + " " + message;
}

SheetTarget TableConverter::TargetFor(const fs::path& relativePath) {
    const std::string stem = relativePath.stem().string();
    const std::string parent = Lower(relativePath.parent_path().generic_string());
    if (parent == "layout") return {"Lurix.LayoutSheetData", stem};
    // Splits at the first '@': "Item@Extra" gives Lurix.ItemSheetData and "Extra". "Item@" gives
    // an empty asset name, which ConvertTree rejects.
    if (const size_t at = stem.find('@'); at != std::string::npos) {
        return {"Lurix." + stem.substr(0, at) + "SheetData", stem.substr(at + 1)};
    }
    static const std::set<std::string> kLevels = {"AllLevels", "ExpertLevels", "ChristmasLevels",
                                                  "FestivalLevels", "MonthlyLevels"};
    if (kLevels.contains(stem)) return {"Lurix.LevelSheetData", stem};
    if (stem == "product_A" || stem == "product_B") return {"Lurix.ProductSheetData", stem};
    if (AllDigits(stem)) return {"Lurix.ComboSheetData", stem};
    return {"Lurix." + stem + "SheetData", stem};
}

void TableConverter::Fail(const std::string& file, int row, std::string column, std::string message) {
    errors_.push_back(TableError{file, row, std::move(column), std::move(message)});
}

std::shared_ptr<Lurix::VSheetDataBase> TableConverter::Convert(const std::string& file, std::string_view csv,
                                                               const SheetTarget& target) {
    // errors_ may already hold faults of earlier sheets, so success here means the count has not
    // grown, not that the list is empty.
    const size_t errorsBefore = errors_.size();
    const engine::TypeInfo* type = engine::TypeInfo::Find(target.className);
    if (!type || !type->IsSubclassOf(Lurix::VSheetDataBase::StaticType()) || !type->CanCreate()) {
        Fail(file, 0, "", "no table class " + target.className);
        return nullptr;
    }
    auto table = std::dynamic_pointer_cast<Lurix::VSheetDataBase>(type->Create());
    table->setName(target.assetName);

    CsvReader reader;
    if (!reader.Read(csv)) {
        Fail(file, reader.errorLine(), "", reader.error());
        return nullptr;
    }
    const auto& records = reader.records();
    if (records.empty()) {
        Fail(file, 0, "", "no header row");
        return nullptr;
    }

    // Header: every name a column of the row class, none twice, the key among them.
    const CsvRecord& header = records.front();
    std::vector<std::string> columns;
    int keyIndex = -1;
    std::set<std::string> seen;
    for (const std::string& raw : header.cells) {
        const std::string name(Lurix::VCellText::Trim(raw));
        // Added even when the name is faulty, so an index into columns stays equal to the cell's
        // position in a record; keyIndex relies on this.
        columns.push_back(name);
        if (!table->HasColumn(name)) {
            Fail(file, header.line, name, "unknown column of " + table->rowType().fullName());
        } else if (!seen.insert(name).second) {
            Fail(file, header.line, name, "column given twice");
        }
        if (name == "key" && keyIndex < 0) keyIndex = static_cast<int>(columns.size()) - 1;
    }
    if (keyIndex < 0) Fail(file, header.line, "key", "missing key column");
    // Rows are read only under a sound header; otherwise one bad column name would bring an error
    // for every row.
    if (errors_.size() != errorsBefore) return nullptr;

    std::unordered_map<int32_t, int> keyLines;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const bool blank = std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& c) {
            return Lurix::VCellText::Trim(c).empty();
        });
        // Skipped before the key check, so a spacer row of empty cells is not reported as missing
        // its key.
        if (blank) continue;
        // Extra cells count even when empty, since they have no entry in columns to be matched
        // with. A shorter record is accepted as long as it reaches the key column.
        if (record.cells.size() > columns.size()) {
            Fail(file, record.line, "",
                 "more cells than columns (" + std::to_string(record.cells.size()) + " for " +
                     std::to_string(columns.size()) + ")");
            continue;
        }
        auto row = table->NewRow();
        bool rowOk = true;
        for (size_t c = 0; c < record.cells.size(); ++c) {
            std::string error;
            // Tested ahead of SetCell so that an empty key gets its own message. The loop carries
            // on after a fault, to report every bad cell of the row.
            if (static_cast<int>(c) == keyIndex && Lurix::VCellText::Trim(record.cells[c]).empty()) {
                Fail(file, record.line, "key", "missing key");
                rowOk = false;
            } else if (!table->SetCell(*row, columns[c], record.cells[c], error)) {
                Fail(file, record.line, columns[c], error);
                rowOk = false;
            }
        }
        // Covers a record that ends before the key column, which the loop never reached: with
        // keyIndex 2 and two cells, 2 <= 2 reports the key as missing.
        if (static_cast<int>(record.cells.size()) <= keyIndex) {
            Fail(file, record.line, "key", "missing key");
            rowOk = false;
        }
        // A faulty row leaves before its key is registered, so it cannot make a later row look
        // like a repeat.
        if (!rowOk) continue;
        const auto [it, added] = keyLines.emplace(row->key, record.line);
        if (!added) {
            Fail(
                file, record.line, "key",
                "key " + std::to_string(row->key) + " repeats the row on line " + std::to_string(it->second));
            continue;
        }
        table->AppendRow(row);
    }
    return errors_.size() == errorsBefore ? table : nullptr;
}

bool TableConverter::ConvertTree(const fs::path& contentRoot, const fs::path& outRoot) {
    // Both lists describe the latest run only, so one converter can be used again.
    errors_.clear();
    written_.clear();
    struct Pending {
        fs::path out;
        std::string text;
    };
    std::vector<Pending> pending;
    // Shared by all folders and case-sensitive: the same class and name in two folders clash even
    // though their output paths differ.
    std::map<std::pair<std::string, std::string>, std::string> assetFiles;  // (class, name) → file
    // Catches what assetFiles lets through: "Item.csv" and "item.csv" name different classes, yet
    // both would write item.asset.
    std::map<std::string, std::string> outFiles;                            // lower-case output → file

    std::error_code ec;
    if (!fs::is_directory(contentRoot, ec)) {
        Fail(contentRoot.string(), 0, "", "not a folder");
        return false;
    }
    zuvu_tools::InputTree tree(contentRoot);
    std::vector<fs::path> folders;
    for (const fs::path& folder : tree.Folders(contentRoot)) {
        if (fs::is_directory(folder / kTableFolder, ec)) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) {
        const fs::path tableRoot = folder / kTableFolder;
        std::vector<fs::path> sheets;
        for (const fs::path& file : tree.Files(tableRoot)) {
            if (Lower(file.extension().string()) == ".csv") sheets.push_back(file);
        }
        for (const fs::path& sheet : sheets) {
            // Lexically: a link's target must not decide where the asset is written.
            const fs::path relative = sheet.lexically_relative(tableRoot);
            const std::string file = (folder.filename() / kTableFolder / relative).generic_string();
            std::string csv;
            if (!ReadFile(sheet, csv)) {
                Fail(file, 0, "", "cannot be read");
                continue;
            }
            const SheetTarget target = TargetFor(relative);
            // The asset's file must be one the packer takes: not hidden, no bad characters.
            const std::string assetFile = Lower(target.assetName) + ".asset";
            // The empty name is tested by itself because the suffix would turn it into ".asset".
            if (target.assetName.empty() || assetFile.front() == '.' ||
                !engine::CheckBundleName(assetFile).empty()) {
                Fail(file, 0, "",
                     "asset name \"" + target.assetName + "\" gives no usable file name (" +
                         (target.assetName.empty() ? std::string("empty")
                                                   : engine::CheckBundleName(assetFile)) +
                         ")");
                continue;
            }
            const auto [named, fresh] =
                assetFiles.emplace(std::make_pair(target.className, target.assetName), file);
            if (!fresh) {
                Fail(file, 0, "",
                     "asset name \"" + target.assetName + "\" of " + target.className +
                         " is already used by " + named->second);
                continue;
            }
            // Named by the asset, so "<Class>@<name>.csv" writes <name>.asset.
            const fs::path outRelative = relative.parent_path() / (target.assetName + ".asset");
            // The folder and sub folder names are lower-cased as well, but outRoot, joined later,
            // keeps its case.
            const std::string outName =
                Lower((folder.filename() / kTableFolder / outRelative).generic_string());
            const auto [clash, freshOut] = outFiles.emplace(outName, file);
            if (!freshOut) {
                Fail(file, 0, "", "writes the same asset " + outName + " as " + clash->second);
                continue;
            }
            const auto table = Convert(file, csv, target);
            if (!table) continue;
            // Caught per sheet, so text that cannot be serialised becomes an error of that file
            // and the remaining sheets are still checked.
            try {
                pending.push_back({outRoot / outName, table->ToJson().dump(1, '\t') + "\n"});
            } catch (const std::exception& e) {
                Fail(file, 0, "", std::string("cannot be written as JSON (is it UTF-8?): ") + e.what());
            }
        }
    }
    // Taken over before the check below, so a fault met while walking the folders also prevents
    // writing.
    for (const auto& fault : tree.errors()) Fail(fault.path, 0, "", fault.reason);
    if (!errors_.empty()) return false;
    for (const Pending& item : pending) {
        // The result in ec is not examined; if the folder could not be made, opening the file
        // fails and is reported there.
        fs::create_directories(item.out.parent_path(), ec);
        std::ofstream out(item.out, std::ios::binary | std::ios::trunc);
        out << item.text;
        if (!out) {
            Fail(item.out.string(), 0, "", "cannot be written");
            // The other files are still attempted, so a false return can come with a partly filled
            // written_.
            continue;
        }
        written_.push_back(item.out);
    }
    return errors_.empty();
}

}  // namespace tables

// Turns authored CSV sheets into table assets, checking every cell against the row class:
// unknown or repeated columns, a missing key, cells that do not parse, repeated keys and asset
// names that are not unique within their class are errors naming file, row and column.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "framework/data/VSheetDataBase.h"

namespace tables {

struct TableError {
    std::string file;
    // The CSV line the record starts on (the header is line 1); 0 for the file as a whole.
    int row = 0;
    // The column's name, or empty when the fault is not in one column.
    std::string column;
    std::string message;

    // "file:row: column: message"
    std::string ToString() const;
};

// The table class and asset name a sheet holds, by its path under an xlsxassets folder.
struct SheetTarget {
    std::string className;
    std::string assetName;
};

class TableConverter {
  public:
    // "Item.csv" → Lurix.ItemSheetData "Item"; the level ladders and product price sets by their
    // asset names; digits only → the combo table; "layout/<name>.csv" → the layout table;
    // "<Class>@<name>.csv" names both where the file name cannot.
    static SheetTarget TargetFor(const std::filesystem::path& relativePath);

    // Converts one sheet into a table of the given class; null when any error was found.
    std::shared_ptr<Lurix::VSheetDataBase> Convert(const std::string& file, std::string_view csv,
                                                   const SheetTarget& target);

    // Converts every <folder>/assets/vbundles/xlsxassets/**.csv under contentRoot into
    // outRoot/<folder>/assets/vbundles/xlsxassets/[<sub folder>/]<lower-case asset name>.asset. Writes
    // nothing when any sheet has an error. True when everything converted.
    bool ConvertTree(const std::filesystem::path& contentRoot, const std::filesystem::path& outRoot);

    const std::vector<TableError>& errors() const { return errors_; }
    // Paths written by the last ConvertTree.
    const std::vector<std::filesystem::path>& written() const { return written_; }

  private:
    void Fail(const std::string& file, int row, std::string column, std::string message);

    std::vector<TableError> errors_;
    std::vector<std::filesystem::path> written_;
};

}  // namespace tables

#pragma once
// Choosing a file to open: the dictionary file dialog. Its state (title, folder, kept name,
// filters) is the caller's; the chooser only shows it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quadlex {

struct FileDialogRequest {
    std::string title;
    std::string initialDir;
    std::string fileName;     // the name the dialog holds when it opens (kept between uses)
    std::string defaultExt;   // "*.dic"
    std::vector<std::pair<std::string, std::string>> filters;  // (description, pattern), first selected
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The confirmed file, or nothing on Cancel.
    virtual std::optional<std::string> openFile(const FileDialogRequest& dialog) = 0;
};

}  // namespace quadlex

#pragma once

// Runs the PDF tools of the system (qpdf, pdfinfo, pdftotext) on files of a temporary folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace tarq::print2::test {

struct ToolResult {
    int exitCode = -1;
    std::string output;
};

// The command's standard output and exit code; standard error is joined to the output.
inline ToolResult runTool(const std::string& command) {
    ToolResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

inline std::string pdfText(const std::string& path, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return runTool("pdftotext -enc UTF-8" + pages + " " + quoted(path) + " -").output;
}

// A fresh folder, removed with its content at the end of the scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hostprint_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

} // namespace tarq::print2::test

// "del" and "copy": the files of one folder that match a name with the wildcards * and ?,
// compared without regard to case as the OS compares names.
#include "dzcmd.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace dzcmd {
namespace {

// These texts are the OS's own messages and are printed to standard error.
const char *const kPathNotFound = "The system cannot find the path specified.";
const char *const kFileNotFound = "The system cannot find the file specified.";
const char *const kSyntax = "The syntax of the command is incorrect.";

// stat follows symbolic links, so a link to a folder counts as a folder.
bool isFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A link to a regular file counts as a file.
bool isFile(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A switch of the OS's commands ("/q", "/Y"): a slash and one letter. Paths of the host start
// with "/" too, but never are a single letter long.
bool isSwitch(const std::string &word) { return word.size() == 2 && word[0] == '/' && std::isalpha(word[1]); }

struct Pattern {
    std::string folder; // no trailing "/" except for the root
    std::string name;   // may hold * and ?
};

Pattern splitPattern(const std::string &path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string joined(const std::string &folder, const std::string &name) {
    // The root is special-cased so the result never starts with "//".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The regular files of the folder whose names match, in order of name.
std::vector<std::string> matchingFiles(const Pattern &pattern) {
    std::vector<std::string> names;
    DIR *folder = opendir(pattern.folder.c_str());
    // A folder that cannot be opened gives an empty list; callers use isFolder to tell a missing
    // folder from no matches.
    if (!folder)
        return names;
    while (dirent *entry = readdir(folder)) {
        std::string name = entry->d_name;
        // FNM_PERIOD is not set, so "*" also matches names that start with a dot. The isFile check
        // drops "." and "..", as well as subfolders.
        if (fnmatch(pattern.name.c_str(), name.c_str(), FNM_CASEFOLD) == 0 &&
            isFile(joined(pattern.folder, name)))
            names.push_back(name);
    }
    closedir(folder);
    // The sort is by byte value, so it is case-sensitive even though matching is not.
    std::sort(names.begin(), names.end());
    return names;
}

bool confirmed(const std::string &question) {
    std::printf("%s (Y/N)? ", question.c_str());
    std::fflush(stdout);
    std::string answer;
    // End of input or an empty answer counts as No.
    return std::getline(std::cin, answer) && !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

bool copyFile(const std::string &from, const std::string &to) {
    std::error_code error;
    // Errors come back through the error code as false, not as an exception.
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
}

} // namespace

// A quote toggles grouping and also starts a word, so "" yields an empty word. Text joins across
// quotes: a "b c"d gives the two words a and b cd.
std::vector<std::string> words(const std::string &line) {
    std::vector<std::string> result;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                result.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        result.push_back(word);
    return result;
}

std::string hostPath(const std::string &path) {
    std::string result = path;
    // Only backslashes change; a drive letter such as "C:" is kept as it is.
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

int del(const std::vector<std::string> &arguments) {
    bool quiet = false;
    std::vector<std::string> paths;
    for (const std::string &argument : arguments) {
        // Every switch is accepted, but only /q has an effect.
        if (isSwitch(argument))
            quiet = quiet || strcasecmp(argument.c_str(), "/q") == 0;
        else
            paths.push_back(hostPath(argument));
    }
    if (paths.empty()) {
        std::fprintf(stderr, "%s\n", kSyntax);
        return 1;
    }
    int status = 0;
    for (std::string path : paths) {
        // A folder stands for all its files, which the OS deletes only once the person agrees.
        if (isFolder(path)) {
            // A folder the person declines is skipped, and the status stays unchanged.
            if (!quiet && !confirmed(path + "/*, Are you sure"))
                continue;
            path = joined(path, "*");
        }
        Pattern pattern = splitPattern(path);
        if (!isFolder(pattern.folder)) {
            std::fprintf(stderr, "%s\n", kPathNotFound);
            status = 1;
            continue;
        }
        std::vector<std::string> names = matchingFiles(pattern);
        // Finding no files leaves the status at 0.
        if (names.empty())
            std::fprintf(stderr, "Could Not Find %s\n", path.c_str()); // not an error for the OS
        for (const std::string &name : names) {
            std::string file = joined(pattern.folder, name);
            // A file that cannot be removed is reported, but the status stays unchanged.
            if (unlink(file.c_str()) != 0)
                std::fprintf(stderr, "%s\nAccess is denied.\n", file.c_str());
        }
    }
    return status;
}

int copy(const std::vector<std::string> &arguments) {
    std::vector<std::string> paths;
    // All switches are ignored.
    for (const std::string &argument : arguments)
        if (!isSwitch(argument))
            paths.push_back(hostPath(argument));
    // One or two paths are accepted; the default target "." is the current folder.
    if (paths.empty() || paths.size() > 2) {
        std::fprintf(stderr, "%s\n", kSyntax);
        return 1;
    }
    Pattern source = splitPattern(paths[0]);
    std::string target = paths.size() == 2 ? paths[1] : ".";
    std::vector<std::string> names = matchingFiles(source);
    if (names.empty()) {
        std::fprintf(stderr, "%s\n", isFolder(source.folder) ? kFileNotFound : kPathNotFound);
        std::printf("        0 file(s) copied.\n");
        return 1;
    }
    int copied = 0;
    for (const std::string &name : names) {
        // When the target is not a folder, each matching file is copied to that same path in
        // sorted order, overwriting the one before.
        std::string to = isFolder(target) ? joined(target, name) : target;
        if (copyFile(joined(source.folder, name), to))
            ++copied;
        else
            std::fprintf(stderr, "%s\nAccess is denied.\n", to.c_str());
    }
    std::printf("        %d file(s) copied.\n", copied);
    // The status is 1 unless every matching file was copied.
    return copied == static_cast<int>(names.size()) ? 0 : 1;
}

} // namespace dzcmd

#pragma once
// What the fuzz targets share: a check that aborts (so libFuzzer keeps the input), what
// SimpleIni reads from a text, the parts of an input, and a scratch folder of the process in
// memory.
#include <SimpleIni.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#define CHECK(cond)                                                                 \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #cond, __LINE__); \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

namespace fuzz {

inline std::string Fold(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What SimpleIni makes of `text`: sections in load order, and every value by folded names.
struct Model {
    std::vector<std::string> sections;
    std::map<std::pair<std::string, std::string>, std::string> values;
};

inline Model Parse(const std::string& text)
{
    CSimpleIniA ini(false, false, false);
    ini.LoadData(text.data(), text.size());
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    Model m;
    for (const auto& s : sections) {
        if (*s.pItem)
            m.sections.emplace_back(Fold(s.pItem));
        if (const auto* keys = ini.GetSection(s.pItem))
            for (const auto& kv : *keys)
                m.values[{Fold(s.pItem), Fold(kv.first.pItem)}] = kv.second;
    }
    return m;
}

// The `index`th of the parts of a fuzz input that "\x01" separates; empty past the last.
inline std::string Part(const std::string& input, int index)
{
    size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = input.find('\x01', begin);
        if (begin == std::string::npos)
            return {};
        ++begin;
    }
    const size_t end = input.find('\x01', begin);
    return input.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A folder of this process under /dev/shm (or the temporary folder), made once.
inline const std::filesystem::path& ScratchDir(const char* tag)
{
    static const std::filesystem::path dir = [tag] {
        std::filesystem::path d = std::filesystem::exists("/dev/shm")
                                      ? std::filesystem::path("/dev/shm")
                                      : std::filesystem::temp_directory_path();
        d /= std::string("quadlex-") + tag + "-" + std::to_string(::getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace fuzz

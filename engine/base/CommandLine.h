#pragma once
// Command-line options: declared with their help text, then parsed.
// Unknown options and missing values are reported, never guessed.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class CommandLine {
public:
    // A switch (--headless) or, with valueName, an option taking one value (--seed N).
    void Add(std::string name, std::string help, std::string valueName = {});
    // A one-letter spelling of a declared option: -h for --help.
    void Alias(char letter, std::string name);

    // Returns false with a message in error() for unknown options or missing values.
    bool Parse(int argc, const char* const* argv);
    bool Parse(const std::vector<std::string>& args);
    const std::string& error() const { return error_; }

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string Help(const std::string& program) const;

    // "540x960" -> {540, 960}; nullopt when malformed or not positive.
    static std::optional<std::pair<int, int>> ParseSize(const std::string& text);
    // "1,2,3,4" -> four integers; nullopt when malformed.
    static std::optional<std::vector<int>> ParseIntList(const std::string& text, std::size_t count);

private:
    struct Declaration {
        std::string help;
        std::string valueName;
    };
    std::vector<std::string> order_;
    std::map<std::string, Declaration> declared_;
    std::map<char, std::string> aliases_;
    std::map<std::string, std::string> values_;
    std::string error_;
};

}  // namespace engine

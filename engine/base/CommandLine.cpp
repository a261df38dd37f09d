/*
 * Turns an argument list into a map of option names to values, checked against what was declared.
 * Add and Alias must run before Parse, which stops at the first bad argument and leaves a message
 * in error_. Value and Has then read the map, while Help prints the declarations in the order they
 * were added. The static parsers turn the text of a value into numbers.
 */
#include "engine/base/CommandLine.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace engine {

void CommandLine::Add(std::string name, std::string help, std::string valueName) {
    // Declaring a name again replaces its texts but keeps its place in the help.
    if (!declared_.count(name)) order_.push_back(name);
    declared_[name] = {std::move(help), std::move(valueName)};
}

void CommandLine::Alias(char letter, std::string name) { aliases_[letter] = std::move(name); }

bool CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

bool CommandLine::Parse(const std::vector<std::string>& args) {
    // A second Parse starts afresh. After a failure, values read before the bad argument remain.
    values_.clear();
    error_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so --a=b=c gives a the value b=c. Short forms are not split:
        // -s=5 ends as an unknown option.
        if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (arg.size() == 2 && arg[0] == '-' && aliases_.count(arg[1])) arg = "--" + aliases_.at(arg[1]);
        if (arg.rfind("--", 0) != 0) {
            error_ = (arg.size() > 1 && arg[0] == '-' ? "unknown option: " : "unexpected argument: ") + arg;
            return false;
        }
        const std::string name = arg.substr(2);
        auto declared = declared_.find(name);
        if (declared == declared_.end()) {
            error_ = "unknown option: --" + name;
            return false;
        }
        if (declared->second.valueName.empty()) {
            if (inlineValue) {
                error_ = "--" + name + " takes no value";
                return false;
            }
            // A switch is stored as an empty text, so Has is the way to ask whether it was given.
            values_[name] = "";
            continue;
        }
        if (inlineValue) {
            values_[name] = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Steps over the argument it takes, so a value with a leading dash, as in --seed -5,
            // is not read as an option.
            values_[name] = args[++i];
        } else {
            error_ = "--" + name + " needs a value (" + declared->second.valueName + ")";
            return false;
        }
    }
    return true;
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::Help(const std::string& program) const {
    std::ostringstream out;
    out << "Usage: " << program << " [options]\n\nOptions:\n";
    for (const auto& name : order_) {
        const Declaration& option = declared_.at(name);
        std::string shortName;
        for (const auto& [letter, target] : aliases_)
            if (target == name) shortName = std::string("-") + letter + ", ";
        std::string left = "  " + shortName + "--" + name + (option.valueName.empty() ? "" : " " + option.valueName);
        // Pads to 30 characters so the help texts line up; a longer left side gets two spaces
        // instead.
        if (left.size() < 30) left.resize(30, ' ');
        else left += "  ";
        out << left << option.help << "\n";
    }
    return out.str();
}

static bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    // from_chars stops at the first character it cannot use, so the end check rejects 12a.
    // Overflow is reported in ec.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

std::optional<std::pair<int, int>> CommandLine::ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    // 540x960 splits at index 3 into 540 and 960. In 1x2x3 the second part is 2x3, which ParseInt
    // rejects.
    if (!ParseInt(std::string_view(text).substr(0, x), w) || !ParseInt(std::string_view(text).substr(x + 1), h))
        return std::nullopt;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

std::optional<std::vector<int>> CommandLine::ParseIntList(const std::string& text, std::size_t count) {
    std::vector<int> out;
    std::string_view rest = text;
    // For 1,2 with count 4, the loop reads 1, cuts rest to 2, reads that and breaks; the size
    // check then answers nullopt.
    while (!rest.empty() || out.size() < count) {
        const auto comma = rest.find(',');
        int v = 0;
        if (!ParseInt(rest.substr(0, comma), v)) return std::nullopt;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

}  // namespace engine

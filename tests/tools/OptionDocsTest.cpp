// Each tool's option table, its --help and its man page name the same
// options: an option added to one and forgotten in another fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/convert/CommandLine.h"
#include "tools/dict/CommandLine.h"

namespace keyloom {
namespace {

using Names = std::set<std::string>;

// The long options a text mentions anywhere, "--name" or "--name=VALUE".
Names Mentioned(const std::string& text) {
    Names names;
    static const std::regex option("(^|[^-A-Za-z0-9])--([a-z][a-z0-9-]*)");
    for (std::sregex_iterator i(text.begin(), text.end(), option), end; i != end; ++i) {
        names.insert((*i)[2]);
    }
    return names;
}

// The options a --help text lists as options: its lines that begin with one.
Names Listed(const std::string& help) {
    Names names;
    static const std::regex line(R"(^ +(-[A-Za-z], )?--([a-z][a-z0-9-]*))");
    std::istringstream lines(help);
    std::smatch match;
    for (std::string text; std::getline(lines, text);) {
        if (std::regex_search(text, match, line)) {
            names.insert(match[2]);
        }
    }
    return names;
}

// The man page as a reader sees its words: "\-" is "-", font changes
// ("\fB", "\fP") are nothing.
std::string ManPage(const std::string& name) {
    std::ifstream file(std::string(KEYLOOM_MAN_DIR) + "/" + name + ".1");
    EXPECT_TRUE(file) << name;
    std::string text{std::istreambuf_iterator<char>(file), {}};
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

struct ToolDocs {
    const char* tool;
    std::vector<std::string> table;
    std::string help;
};

TEST(OptionDocs, TableHelpAndManPageNameTheSameOptions) {
    const ToolDocs tools[] = {
        {"keyloom-convert", LongOptionNames(), UsageText()},
        {"keyloom-dict", wordlist::LongOptionNames(), wordlist::kUsage},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        const Names table(t.table.begin(), t.table.end());
        ASSERT_FALSE(table.empty());
        const Names inHelp = Mentioned(t.help);
        const Names inMan = Mentioned(ManPage(t.tool));
        for (const auto& name : table) {
            EXPECT_TRUE(inHelp.contains(name)) << "--" << name << " is not in --help";
            EXPECT_TRUE(inMan.contains(name)) << "--" << name << " is not in the man page";
        }
        for (const auto& name : Listed(t.help)) {
            EXPECT_TRUE(table.contains(name)) << "--help lists --" << name << ", no option";
        }
    }
}

}  // namespace
}  // namespace keyloom

// What each built module shows to the dynamic linker.

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/command.h"

namespace lumox::test {
namespace {

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

std::string LibraryOf(const std::string& module) {
    return "'" LUMOX_LIBRARY_FOLDER "/lib" + module + ".so'";
}

TEST(ModulesTest, EachExportsWhatItsHeaderDeclaresAndNothingElse) {
    for (const std::filesystem::path header : {LUMOX_MODULE_HEADERS}) {
        // `\K` drops what was matched before the function's name, and the lookahead leaves out the
        // parenthesis, so grep prints bare names. A declaration counts only if its line starts
        // with LUMOX_EXPORT and also holds the name and the parenthesis.
        const std::string declared =
            OutputOf(R"(grep -oP '^LUMOX_EXPORT [^(]*?\K\w+(?=\()' ')" + header.string() + "'");
        // The header's stem names the library. nm prints the names undecoded, so a function
        // exported without C linkage would not match its declaration.
        const std::string exported = OutputOf("nm --dynamic --defined-only --just-symbols " + LibraryOf(header.stem()));
        EXPECT_THAT(WordsOf(exported), testing::UnorderedElementsAreArray(WordsOf(declared))) << header;
    }
}

TEST(ModulesTest, ThoseWithoutDialogsDoNotLoadQt) {
    using testing::HasSubstr;
    for (const std::string module : {"qrvavi", "rendershell", "quadwarp"}) {
        const std::string loaded = OutputOf("ldd " + LibraryOf(module));
        // Shows that ldd listed something at all, since empty output would pass the next check.
        EXPECT_THAT(loaded, HasSubstr("liblumox_base")) << module;
        EXPECT_THAT(loaded, testing::Not(testing::AnyOf(HasSubstr("libQt"), HasSubstr("not found")))) << module;
    }
}

}  // namespace
}  // namespace lumox::test

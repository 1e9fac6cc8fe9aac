// A dump whose text holds bytes that are not UTF-8 (a damaged save's name) is compared and its
// differences shown without throwing.
#include <gtest/gtest.h>

#include "replay/expect.hpp"

namespace {

TEST(ExpectBytes, InvalidUtf8InTheDumpIsShownReplaced) {
    const nlohmann::json dump = {{"name", std::string("Da\xff")}};
    std::vector<std::string> lines;
    ASSERT_NO_THROW(lines = replay::differences({{"name", "Dadad"}}, dump));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "name: expected \"Dadad\", got \"Da\xef\xbf\xbd\"");
}

}  // namespace

/*
 * Checks text kept in fixed-size fields, strict number parsing, and conversions that saturate and
 * round.
 */
#include "platform/base/text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/numeric.h"

namespace lumox::test {
namespace {

TEST(TextTest, FieldRefusesOrCutsBetweenCharacters) {
    char field[4] = {'f', 'u', 'l', 'l'};
    EXPECT_FALSE(StoreFieldText(field, "four"));
    EXPECT_EQ(FieldText(field), "full");
    // The last character takes two bytes in UTF-8, so only half of it would fit before the
    // terminator; it is dropped whole.
    StoreFieldTextCut(field, "ab\u00E9");
    EXPECT_EQ(std::string_view(field, 4), std::string_view("ab\0\0", 4));
}

TEST(TextTest, NumberMustBeTheWholeText) {
    EXPECT_EQ(ParseInt(" -12 "), -12);
    EXPECT_EQ(ParseDouble("+.5"), 0.5);
    for (const char* text : {"", "-", "1x", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(NumericTest, SaturatesAndRounds) {
    EXPECT_EQ(Saturate<int16_t>(40'000), 32'767);
    EXPECT_EQ(Saturate<int>(-1e30F), INT32_MIN);
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    // 2.5 rounds away from zero to 3, and -2.5 likewise to -3.
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(5, 1, -2), -3);
    // The product, 4,000,000,000,000, needs more than 32 bits before the division brings it back.
    EXPECT_EQ(MulDiv(2'000'000, 2'000'000, 4'000'000), 1'000'000);
}

}  // namespace
}  // namespace lumox::test

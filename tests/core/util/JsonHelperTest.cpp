// The wrapped JSON array reader and writer.
#include <gtest/gtest.h>

#include "core/util/JsonHelper.h"

namespace {

TEST(JsonHelperTest, ReadsTheItemsOfTheWrapper) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> items;
    };
    // An empty array is a valid list with no items, while a missing key, a value that is not an
    // array, a bare array or cut-off text gives no list at all. One element of the wrong type
    // refuses the whole text, so [1,"two"] does not come back as a list holding 1.
    const Case cases[] = {
        {R"({"Items":[3,1,2]})", std::vector<int>{3, 1, 2}},
        {R"({"Items":[]})", std::vector<int>{}},
        {R"({})", std::nullopt},
        {R"({"items":[1]})", std::nullopt}, // the key is case-sensitive
        {R"({"Items":7})", std::nullopt},
        {R"({"Items":[1,"two"]})", std::nullopt},
        {R"([1,2])", std::nullopt},
        {R"({"Items":[1,)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(game::JsonHelper::FromJson<int>(c.text), c.items) << c.text;
}

TEST(JsonHelperTest, WritesCompactOrIndented) {
    const std::vector<int> items{4, 5};
    EXPECT_EQ(game::JsonHelper::ToJson(items), R"({"Items":[4,5]})");
    // Indented output uses four spaces per level and no newline at the end.
    EXPECT_EQ(game::JsonHelper::ToJson(items, true), "{\n    \"Items\": [\n        4,\n        5\n    ]\n}");
    EXPECT_EQ(game::JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(game::JsonHelper::FromJson<int>(game::JsonHelper::ToJson(items)), items);
}

} // namespace

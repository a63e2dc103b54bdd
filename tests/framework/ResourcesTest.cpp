#include "framework/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcesTest, StringsAreFoundByIdWithTheirLineFeeds)
{
    EXPECT_EQ(LoadString(61204), QStringLiteral("\n\nZuvaltrin 2001 v1.00\n\n"));
    EXPECT_TRUE(LoadString(1).isEmpty());
}

TEST(ResourcesTest, FieldsOfTheDocumentString)
{
    EXPECT_EQ(LoadStringField(128, 1), QStringLiteral("Zuvaltrin game"));
    EXPECT_EQ(LoadStringField(128, 3), QStringLiteral("ZuvaGAME (*.zvg)"));
    EXPECT_EQ(LoadStringField(128, 4), QStringLiteral(".zvg"));
    EXPECT_TRUE(LoadStringField(128, 9).isEmpty());
}

} // namespace

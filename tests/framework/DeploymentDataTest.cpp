// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/Resources.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

// Checks that the link strings loaded by id carry the addresses compiled into the build, so the
// expected values come from the same constants.
TEST(DeploymentDataTest, LinkStringsComeFromTheBuildsDeploymentData)
{
    EXPECT_EQ(LoadString(StringId::HomePageLink), QString::fromUtf8(Deployment::HomePageUrl));
    const QString address = QString::fromUtf8(Deployment::FeedbackAddress);
    // Without an address the link must be empty, not a bare "mailto:".
    EXPECT_EQ(LoadString(StringId::FeedbackLink), address.isEmpty() ? QString() : QStringLiteral("mailto:") + address);
    EXPECT_FALSE(LoadString(StringId::HomePageLink).isEmpty()) << "the build's default is a page of our own";
}

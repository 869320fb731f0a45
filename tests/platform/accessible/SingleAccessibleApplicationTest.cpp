// The toolkit's second bridge stays off while the application starts, and only then.
#include "platform/accessible/SingleAccessibleApplication.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

TEST(SingleAccessibleApplication, KeepsTheToolkitsBridgeOffUntilReleasedAndLeavesAUsersOwnSettingAlone)
{
    const struct
    {
        const char* before; // nullptr: not set
        const char* during;
    } rows[] = {{nullptr, "1"}, {"0", "0"}, {"", ""}};
    for (const auto& row : rows) {
        if (row.before)
            qputenv("NO_AT_BRIDGE", QByteArray(row.before));
        else
            qunsetenv("NO_AT_BRIDGE");
        {
            SingleAccessibleApplication single;
            EXPECT_TRUE(qEnvironmentVariableIsSet("NO_AT_BRIDGE"));
            EXPECT_EQ(qgetenv("NO_AT_BRIDGE"), QByteArray(row.during));
            single.release();
            // What programs started from here inherit.
            EXPECT_EQ(qEnvironmentVariableIsSet("NO_AT_BRIDGE"), row.before != nullptr);
        }
        EXPECT_EQ(qEnvironmentVariableIsSet("NO_AT_BRIDGE"), row.before != nullptr);
    }
    qunsetenv("NO_AT_BRIDGE");
}

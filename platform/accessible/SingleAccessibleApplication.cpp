#include "platform/accessible/SingleAccessibleApplication.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
// The switch the toolkit's bridge reads when the toolkit starts.
constexpr char BridgeOff[] = "NO_AT_BRIDGE";
} // namespace

SingleAccessibleApplication::SingleAccessibleApplication()
{
    // A user's own setting stays as it is, and stays for the programs started from here.
    if (qEnvironmentVariableIsSet(BridgeOff))
        return;
    m_set = qputenv(BridgeOff, QByteArrayLiteral("1"));
}

SingleAccessibleApplication::~SingleAccessibleApplication()
{
    release();
}

void SingleAccessibleApplication::release()
{
    if (m_set)
        qunsetenv(BridgeOff);
    m_set = false;
}

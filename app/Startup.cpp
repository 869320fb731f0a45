/*
 * Builds the program's windows and runs it: RunQuorlin sets up the application and accessibility
 * and reads the number separators; CreateForms then sets the name and icon, creates the main form
 * and the About dialog, and hands the main form a callback that shows the dialog over a given
 * widget.
 */
#include "app/Startup.h"

#include "about/About.h"
#include "calculator/Main.h"
#include "controls/accessible/ZelLinkLabelAccessible.h"
#include "platform/accessible/AccessibleFactory.h"
#include "platform/accessible/SingleAccessibleApplication.h"
#include "platform/desktop/NumberSettings.h"
#include "platform/window/Application.h"

#include <QIcon>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quorlin-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void CreateForms(Application& application)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setWindowIcon(programIcon());
    FM_Main = application.createForm<TFM_Main>();
    frmAbout = application.createForm<TfrmAbout>();
    // The callback reads the global frmAbout only when it runs, so the dialog must be assigned on
    // the line above first.
    FM_Main->setAboutBox([](QWidget* over) { frmAbout->ShowModal(over); });
}

int RunQuorlin(int argc, char** argv)
{
    SingleAccessibleApplication oneOnTheBus;
    Application application(argc, argv);
    oneOnTheBus.release();
    InstallPlatformAccessibility();
    InstallControlsAccessibility();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zelmoor.Quorlin"));
    // Separators are read before any window exists; the application reads them again on a locale change.
    LoadNumberSettings();
    CreateForms(application);
    return application.run();
}

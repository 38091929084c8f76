// The program's entry point: start-up in a fixed order, then the event loop
// until the main window closes.

#include "app/application.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/title.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv))
        return *exitCode;

    // The calculation rounds and detects its faults in software, so there is
    // no floating-point control word to load before the first window.
    std::optional<TApplication> started;
    {
        const DisplayCheck displayCheck;
        started.emplace(argc, argv);
        requireDrawableScreen();
    }
    TApplication &Application = *started;
    installControlsAccessibility();
    Application.setTitle(applicationTitle());
    Application.CreateForm(Form1); // the first form is the main window
    Application.CreateForm(Form2);
    Application.CreateForm(Form3);
    return Application.Run();
}

#include "Unit1.h"

int main(int argc, char **argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.SetTitle(QStringLiteral("Крестики-нолики"));
    Application.CreateForm(Form1);
    return Application.Run();
}
